#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/WallClock.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/io/DataFolder.h"
#include "engine/io/LocalFileService.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/save/SaveCipherSettings.h"
#include "infrastructure/save/SaveLoadService.h"

namespace testsupport {

// The dump a headless run printed last.
inline nlohmann::json LastDumpLine(const std::string& out) {
    const size_t end = out.find_last_not_of('\n');
    const size_t start = out.rfind('\n', end);
    return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end - start));
}

// Whether a list of the dump holds the item.
inline bool Lists(const nlohmann::json& list, const std::string& item) {
    for (const auto& entry : list)
        if (entry == item)
            return true;
    return false;
}

// The save of the data folder, changed by `edit` and written by the game's own save service, as
// a player's earlier runs would have left it. The process's storage is fresh again afterwards.
inline void EditGameSave(const std::function<void(game::LocalStorage&)>& edit) {
    engine::ContentRegistry content;
    game::RegisterGameContent(content);
    engine::ResourceStore resources(engine::ResourceStore::DefaultRoot(), content);
    engine::LocalFileService files(engine::ResolveDataFolder());
    engine::SystemWallClock clock;
    engine::SecureRandomBytes randomBytes;
    game::SaveLoadService save(files, clock, randomBytes, game::SaveCipherSettings::Load(resources));
    save.Load();
    edit(game::SaveLoadService::Storage());
    EXPECT_TRUE(save.Save());
    game::SaveLoadService::ResetStorage();
}

}  // namespace testsupport
