/*
 * Builds the KeyCode enumeration from one macro list, handed to ANVIL_ENUM together with the type
 * name. The list applies ITEM to a name, and for None to a name and a value, so whatever is passed
 * as ITEM has to take both forms. Digits appear as Alpha0 to Alpha9 because a C++ identifier
 * cannot begin with a digit.
 */
#pragma once

#include "engine/data/Enum.h"

namespace engine {

// Keys the game and the desktop front end know, by name.
#define ANVIL_KEY_CODE(ITEM)                                                                                \
    ITEM(None, 0)                                                                                           \
    ITEM(A) ITEM(B) ITEM(C) ITEM(D) ITEM(E) ITEM(F) ITEM(G) ITEM(H) ITEM(I) ITEM(J) ITEM(K) ITEM(L) ITEM(M) \
        ITEM(N) ITEM(O) ITEM(P) ITEM(Q) ITEM(R) ITEM(S) ITEM(T) ITEM(U) ITEM(V) ITEM(W) ITEM(X) ITEM(Y)     \
            ITEM(Z) ITEM(Alpha0) ITEM(Alpha1) ITEM(Alpha2) ITEM(Alpha3) ITEM(Alpha4) ITEM(Alpha5)           \
                ITEM(Alpha6) ITEM(Alpha7) ITEM(Alpha8) ITEM(Alpha9) ITEM(Space) ITEM(Return) ITEM(Escape)   \
                    ITEM(Backspace) ITEM(Tab) ITEM(LeftShift) ITEM(RightShift) ITEM(LeftControl)            \
                        ITEM(RightControl) ITEM(LeftAlt) ITEM(RightAlt) ITEM(UpArrow) ITEM(DownArrow)       \
                            ITEM(LeftArrow) ITEM(RightArrow) ITEM(F1) ITEM(F2) ITEM(F3) ITEM(F4) ITEM(F5)   \
                                ITEM(F6) ITEM(F7) ITEM(F8) ITEM(F9) ITEM(F10) ITEM(F11) ITEM(F12)           \
                                    ITEM(Count)
// A key added to the list reaches the enumeration through this line, with no second place to edit.
ANVIL_ENUM(KeyCode, ANVIL_KEY_CODE)

}  // namespace engine
