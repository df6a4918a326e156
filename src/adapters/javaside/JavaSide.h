#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace adapters {

// A static call that failed: the class or method is missing, or it threw on the Java side.
class JavaCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Static calls on named classes of the device's Java side. Any thread.
class IJavaSide {
public:
    virtual ~IJavaSide() = default;
    virtual int64_t CallStaticLong(std::string_view className, std::string_view method) = 0;
    // None for a null string.
    virtual std::optional<std::string> CallStaticString(std::string_view className,
                                                        std::string_view method) = 0;
    // "java.util.Locale": getDefault() then getLanguage(), the default locale's language code.
    virtual std::string DefaultLocaleLanguage() { throw JavaCallError("java.util.Locale is not available"); }
};

}  // namespace adapters
