#pragma once

#include <stdexcept>

namespace engine {

// A binding or resolution mistake: a missing required binding, a circular dependency, a type bound
// twice in one context. It is logged through the console before it is thrown.
class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
