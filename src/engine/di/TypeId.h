#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

namespace detail {
uint32_t RegisterType(const std::type_info& info);
}  // namespace detail

// A small dense number per type, handed out on first use; the container indexes its tables by it.
template <typename T>
uint32_t TypeId() {
    static const uint32_t id = detail::RegisterType(typeid(T));
    return id;
}

// The readable name of a type that has an id, e.g. "level::WalletService".
std::string TypeNameOf(uint32_t typeId);

template <typename T>
std::string TypeName() {
    return TypeNameOf(TypeId<T>());
}

}  // namespace engine
