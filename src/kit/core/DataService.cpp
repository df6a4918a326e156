/*
 * Settles the config versions and the session number at construction, and reads custom config
 * sections on demand. Preferences hold what must last between runs, the first version seen and the
 * session counter, while the platform view supplies the remote config.
 */
#include "kit/core/DataService.h"

#include <limits>

#include "kit/core/ExceptionInfo.h"

namespace kit {

DataService::DataService(const AppRegistrySettings& settings, engine::Preferences& preferences,
                         const IPlatformLibraryView& platform, ILoggerService& logger)
    : settings_(settings), preferences_(preferences), platform_(platform), logger_(logger) {
    // Must be read before the key is written below, since the key's absence is what marks a first
    // start.
    isFirstGameStart_ = !preferences_.HasKey(InitialVersionKey);
    if (isFirstGameStart_) {
        initialConfigVersion_ = platform_.RemoteConfigVersion();
        preferences_.SetString(InitialVersionKey, initialConfigVersion_);
        preferences_.Save();
    } else {
        initialConfigVersion_ = preferences_.GetString(InitialVersionKey);
    }
    logger_.SetCustomKey("initial_config", initialConfigVersion_);
    currentConfigVersion_ = platform_.RemoteConfigVersion();
    logger_.SetCustomKey("current_config", currentConfigVersion_);
    sessionSerialNumber_ = NextSessionSerialNumber();
}

int DataService::NextSessionSerialNumber() {
    const int32_t last = preferences_.GetInt(SessionNumberKey, 0);
    // Stops at the largest int32 instead of overflowing: 0 gives 1, and 2147483647 stays
    // 2147483647.
    const int32_t next = last >= std::numeric_limits<int32_t>::max() ? last : last + 1;
    preferences_.SetInt(SessionNumberKey, next);
    preferences_.Save();
    return next;
}

int DataService::GenerateNextSessionSerialNumber() {
    sessionSerialNumber_ = NextSessionSerialNumber();
    return sessionSerialNumber_;
}

std::shared_ptr<ZelvantoConfig> DataService::FindCustomConfig(std::type_index type, SectionReader read) {
    if (const auto it = customConfigs_.find(type); it != customConfigs_.end())
        return it->second;
    // Missing JSON is not cached, so a later call asks the platform again; a section once read, or
    // found unreadable, is kept for its type.
    const std::optional<std::string> json = platform_.RemoteConfigJson();
    if (!json)
        return nullptr;
    std::string error;
    std::shared_ptr<ZelvantoConfig> section = read(*json, error);
    if (!section) {
        // Kept as none, so the same text is not read and logged again.
        logger_.LogError(LoggerOrigin,
                         "Game config section " + ReadableTypeName(type) + " is not readable: " + error);
    }
    customConfigs_[type] = section;
    return section;
}

}  // namespace kit
