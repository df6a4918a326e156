#pragma once

#include <filesystem>

#include "engine/resources/ContentRegistry.h"
#include "engine/resources/ResourceIssues.h"

namespace engine {

// Loads every resource under the folder and resolves every reference in it: manifests and the files
// they name, records (typed by "$type" where they carry one), templates and scene files (built in a
// scratch engine, their components' fields read), installers and their settings, sprite sheets;
// then the registry's content checks.
// Runs with no other engine alive.
ResourceIssues CheckResources(const std::filesystem::path& root, const ContentRegistry& registry);

}  // namespace engine
