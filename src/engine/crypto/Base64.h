#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

// Standard Base64 with "=" padding and no line breaks.
std::string Base64Encode(ByteView bytes);

// Spaces, tabs and line breaks anywhere are skipped. Anything else outside the alphabet, a length
// that is not a multiple of four, or padding in the wrong place gives an error.
CryptoResult Base64Decode(std::string_view text);

}  // namespace engine
