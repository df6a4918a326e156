#pragma once

#include <memory>
#include <string>

#include "engine/async/Routine.h"

namespace kit {

class Zelvanto;

// An optional hook the game may supply.
class IExtension {
public:
    virtual ~IExtension() = default;
    // Run before the platform library starts.
    virtual engine::Routine OnPreInit() = 0;
    virtual engine::Routine ShowDefaultConsentDialog(std::string reason) = 0;
};

// Extra start-up work, run at the end of the kit's start-up in registration order.
class IServiceLoader {
public:
    virtual ~IServiceLoader() = default;
    virtual engine::Routine Load(Zelvanto& kit) = 0;
};

}  // namespace kit
