#pragma once

#include <memory>

#include "engine/async/Routine.h"

namespace kit {

// Brings up one kit service: the routine ends once the service may be used; `service` is set
// when the call returns.
template <typename TService>
class IServiceInitializer {
public:
    virtual ~IServiceInitializer() = default;
    virtual engine::Routine Initialize(std::shared_ptr<TService>& service) = 0;
};

template <typename TService, typename TContext>
class IServiceInitializerFactory {
public:
    virtual ~IServiceInitializerFactory() = default;
    virtual std::shared_ptr<IServiceInitializer<TService>> Create(TContext context) = 0;
};

}  // namespace kit
