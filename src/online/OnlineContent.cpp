/*
 * Adds checks of the online records to the content registry. Each check loads its record and adds
 * an issue to the store for every rule it breaks, naming the file and field, without stopping at
 * the first. They test the records as written, not as environment variables may change them at run
 * time. The leaderboard and profile registrations are called from here too.
 */
#include "online/OnlineContent.h"

#include <string>

#include "engine/resources/ContentRegistry.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "online/backend/BackendSettings.h"
#include "online/connectivity/ConnectivitySettings.h"
#include "online/connectivity/InternetConnectionService.h"
#include "online/leaderboard/LeaderboardContent.h"
#include "online/profile/DataProfile.h"
#include "online/profile/ProfileContent.h"

namespace game {

namespace {

void CheckDataProfile(engine::ContentCheckContext& c) {
    const std::string file = std::string(AssetPath::DataProfile) + ".json";
    DataProfile record;
    // A missing or unreadable file ends the check here without an issue of its own; the rules
    // below need a loaded record.
    if (!c.store.Exists(file) || !c.store.LoadRecord(AssetPath::DataProfile, record))
        return;
    if (record._icons.empty())
        c.store.Issues().Add(file, "icons", "a profile needs at least one avatar icon");
    for (const std::string& icon : record._icons) {
        if (!c.store.FindSprite(icon))
            c.store.Issues().Add(file, "icons", "no sprite " + icon);
    }
    // With three icons the valid numbers are 0 to 2. An empty list fails for every number, so it
    // is reported under both fields.
    if (record._defaultIconNum < 0 || record._defaultIconNum >= static_cast<int>(record._icons.size()))
        c.store.Issues().Add(file, "defaultIconNum", "the default icon is not among the icons");
    if (record._defaultName.empty())
        c.store.Issues().Add(file, "defaultName", "the default name is empty");
}

void CheckConnectivity(engine::ContentCheckContext& c) {
    const std::string file = std::string(ConnectivitySettings::kResourcePath) + ".json";
    ConnectivitySettings settings;
    if (!c.store.Exists(file) || !c.store.LoadRecord(ConnectivitySettings::kResourcePath, settings))
        return;
    // The required count comes from kPaths, so adding a probe path also calls for another host in
    // the record; the "four" in the message is fixed text.
    if (settings.Hosts.size() != std::size(InternetConnectionService::kPaths))
        c.store.Issues().Add(file, "Hosts", "four check hosts, one per probe path");
    for (const std::string& host : settings.Hosts) {
        // Stricter than ConnectivitySettings::Load, which also takes plain HTTP to this machine:
        // that is fine for an override but not in the record.
        if (!host.starts_with("https://"))
            c.store.Issues().Add(file, "Hosts", "the check host " + host + " is not HTTPS");
    }
}

void CheckBackendSettings(engine::ContentCheckContext& c) {
    const std::string file = std::string(BackendSettings::kResourcePath) + ".json";
    BackendSettings settings;
    if (!c.store.Exists(file) || !c.store.LoadRecord(BackendSettings::kResourcePath, settings))
        return;
    // An empty address is valid and selects the embedded backend, so only a filled one is tested.
    if (!settings.Url.empty() && !settings.Url.starts_with("https://"))
        c.store.Issues().Add(file, "Url", "the shared backend " + settings.Url + " is not HTTPS");
}

}  // namespace

void RegisterOnlineContent(engine::ContentRegistry& registry) {
    registry.checks.push_back(CheckDataProfile);
    registry.checks.push_back(CheckConnectivity);
    registry.checks.push_back(CheckBackendSettings);
    RegisterLeaderboardContent(registry);
    RegisterProfileContent(registry);
}

}  // namespace game
