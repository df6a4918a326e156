#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/resources/FieldReader.h"

namespace engine {

class Context;

// The installers that scene files name. An installer binds services into the scene's context and
// reads its settings (values and references to the scene's objects) through the reader.
class InstallerRegistry {
public:
    using Installer = std::function<void(Context&, FieldReader&)>;

    void Register(std::string name, Installer installer) { installers_[std::move(name)] = std::move(installer); }
    bool Has(std::string_view name) const { return installers_.find(name) != installers_.end(); }
    const Installer* Find(std::string_view name) const {
        auto it = installers_.find(name);
        return it == installers_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Installer, std::less<>> installers_;
};

}  // namespace engine
