/*
 * Turns a stored exception or a type into readable text. An exception_ptr can't be inspected
 * directly, so both exception readers rethrow it and let the catch clauses sort it.
 */
#include "kit/core/ExceptionInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace kit {

namespace {

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. When it fails, the
    // mangled name is used as it is.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

}  // namespace

std::string ExceptionTypeName(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // Caught by reference, so typeid sees the dynamic type: a thrown ApplicationException
        // gives "kit::ApplicationException", not "std::exception".
        return Demangle(typeid(e).name());
    } catch (...) {
        return "unknown exception";
    }
}

std::string ReadableTypeName(std::type_index type) {
    return Demangle(type.name());
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace kit
