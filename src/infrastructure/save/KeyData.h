#pragma once

#include <string>

namespace game {

// The content of the key file: the per-install key and IV in Base64.
struct KeyData {
    std::string Key;
    std::string IV;

    template <class V>
    void Visit(V& v) {
        v("Key", Key);
        v("IV", IV);
    }
};

}  // namespace game
