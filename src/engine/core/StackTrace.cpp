/*
 * Collects the calling thread's return addresses and turns each into a line of text, with C++
 * names demangled where that works and the raw symbol text kept where it does not.
 */
#include "engine/core/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// "binary(mangled+0x1f) [0x...]" -> "demangled+0x1f"
std::string Readable(const char* symbol) {
    std::string s(symbol);
    const auto open = s.find('(');
    const auto plus = s.find('+', open == std::string::npos ? 0 : open);
    // A symbol without a name reads "binary(+0x1f)": the plus follows the parenthesis directly,
    // there is nothing to demangle, and the text stays as it is.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
    const std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !demangled) return s;
    return std::string(demangled.get()) + s.substr(plus, s.find(')', plus) - plus);
}

}  // namespace

std::string CaptureStackTrace(int skipFrames) {
    constexpr int kMaxFrames = 48;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // The pointer array and its strings are one malloc block, so freeing the array frees them all.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string out;
    if (!symbols) return out;
    // Frame 0 is this function, so a skip of 1 starts at its caller; a skip of count or more gives
    // an empty text.
    for (int i = skipFrames; i < count; ++i) {
        out += Readable(symbols.get()[i]);
        out += '\n';
    }
    return out;
}

}  // namespace engine
