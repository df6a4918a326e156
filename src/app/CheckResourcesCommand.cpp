/*
 * Registers the game's content, checks the resources folder against it and prints one line per
 * issue, then a summary.
 */
#include "app/CheckResourcesCommand.h"

#include <ostream>

#include "engine/resources/ResourceCheck.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/content/GameContent.h"

namespace app {

int RunCheckResources(const std::string& root, std::ostream& out) {
    engine::ContentRegistry registry;
    // Has to come before the check, which is given this registry.
    game::RegisterGameContent(registry);
    const std::filesystem::path folder = root.empty() ? engine::ResourceStore::DefaultRoot() : std::filesystem::path(root);
    const engine::ResourceIssues issues = engine::CheckResources(folder, registry);
    for (const auto& issue : issues.All()) out << issue.Describe() << "\n";
    out << (issues.Empty() ? "resources: no problems" : "resources: " + std::to_string(issues.Size()) + " problem(s)")
        << " in " << folder.string() << "\n";
    // An exit code for scripts: three issues give "resources: 3 problem(s)" and 1, none gives 0.
    return issues.Empty() ? 0 : 1;
}

}  // namespace app
