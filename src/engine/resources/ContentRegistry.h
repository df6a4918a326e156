#pragma once

#include <functional>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/InstallerRegistry.h"
#include "engine/resources/RecordTypes.h"

namespace engine {

class Engine;
class ResourceStore;
class TemplateInstantiator;

// What a content check of the game's own works with: the store under check (its issues are the
// check's report) and a scratch engine with an instantiator to build templates in.
struct ContentCheckContext {
    ResourceStore& store;
    TemplateInstantiator& instantiator;
    Engine& engine;
};

// Rules the files alone do not show (keys that must be unique, records naming templates), run by
// the resource check after every file was checked.
using ContentCheck = std::function<void(ContentCheckContext&)>;

// What content files may name: components, installers and tagged record classes.
struct ContentRegistry {
    ComponentRegistry components;
    InstallerRegistry installers;
    RecordTypes records;
    std::vector<ContentCheck> checks;
    // Sets up the check's scratch engine the way the game sets up its own (its layer names).
    std::function<void(Engine&)> prepareEngine;
};

}  // namespace engine
