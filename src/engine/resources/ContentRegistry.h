#pragma once

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/InstallerRegistry.h"
#include "engine/resources/RecordTypes.h"

namespace engine {

// What content files may name: components, installers and tagged record classes.
struct ContentRegistry {
    ComponentRegistry components;
    InstallerRegistry installers;
    RecordTypes records;
};

}  // namespace engine
