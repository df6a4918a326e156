/*
 * Numbers types by their position in one shared list of type infos, and turns a number back into a
 * readable name. The list only grows, under a mutex, so an id keeps its meaning.
 */
#include "engine/di/TypeId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct TypeRegistry {
    std::mutex mutex;
    std::vector<const std::type_info*> types;
};

TypeRegistry& Registry() {
    // Built on first call, so other files' static initialisers can already register types.
    static TypeRegistry registry;
    return registry;
}

}  // namespace

namespace detail {

uint32_t RegisterType(const std::type_info& info) {
    TypeRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    // Comparing the infos, not their addresses, keeps one id per type even if it was instantiated twice.
    for (size_t i = 0; i < r.types.size(); ++i) {
        if (*r.types[i] == info)
            return static_cast<uint32_t>(i);
    }
    r.types.push_back(&info);
    return static_cast<uint32_t>(r.types.size() - 1);
}

}  // namespace detail

std::string TypeNameOf(uint32_t typeId) {
    const std::type_info* info = nullptr;
    {
        // Only the list lookup needs the lock; type infos last until the program ends.
        TypeRegistry& r = Registry();
        std::lock_guard lock(r.mutex);
        if (typeId < r.types.size())
            info = r.types[typeId];
    }
    if (!info)
        return "<unknown type>";
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info->name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(info->name());
}

}  // namespace engine
