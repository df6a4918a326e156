/*
 * Reduces a key's type to its bare class name, so game::UnitIdleState becomes UnitIdleState; a
 * type name that cannot be demangled is used in its raw form.
 */
#include "level/units/StateKey.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string StateKey::Name() const {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free
    // and not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type_.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type_.name());
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace game
