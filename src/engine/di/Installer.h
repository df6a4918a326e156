#pragma once

namespace engine {

class Context;

// Binds a group of services into a context; installers run before the context starts.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Context& context) = 0;
};

}  // namespace engine
