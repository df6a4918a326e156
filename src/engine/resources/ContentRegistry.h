#pragma once

#include <functional>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/InstallerRegistry.h"
#include "engine/resources/RecordTypes.h"

namespace engine {

class ResourceStore;

// What content files may name: components, installers and tagged record classes; and the checks of
// content rules no single file shows (a key listed twice across a record, say), which the resource
// check runs after every file, reporting through the store's issues.
struct ContentRegistry {
    ComponentRegistry components;
    InstallerRegistry installers;
    RecordTypes records;
    std::vector<std::function<void(ResourceStore&)>> checks;
};

}  // namespace engine
