/*
 * Writes each event of the studio platform as one line of JSON, appended to a file that stays open
 * for the object's life. One mutex guards the file, the recorded game id, the call count and the
 * advertising id. That id stays empty until DetermineAdvertisingInfo copies the configured value
 * into place.
 */
#include "adapters/javaside/LocalPendravikJava.h"

#include <system_error>

#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"

namespace adapters {

LocalPendravikJava::LocalPendravikJava(const std::filesystem::path& dataFolder, std::string advertisingId,
                                       std::string_view fileName)
    : path_(dataFolder / fileName), advertisingId_(std::move(advertisingId)) {
    std::error_code error;
    // A failure here is not reported by itself; it shows when the file cannot be opened, and
    // events are then dropped without an error.
    std::filesystem::create_directories(path_.parent_path(), error);
    out_.open(path_, std::ios::app);
    if (!out_)
        engine::Console::LogWarning("Studio platform event file cannot be opened: " + path_.string());
}

// The app token is left unnamed and unused, which keeps it out of logs and files.
void LocalPendravikJava::Init(std::string_view, std::string_view gameId) {
    std::lock_guard lock(mutex_);
    gameId_ = std::string(gameId);
    ++initCalls_;
}

void LocalPendravikJava::SendEvent(const PendravikJavaEvent& e) {
    engine::Json line = engine::Json::object();
    line["event"] = e.eventName;
    line["level"] = e.level;
    line["stage"] = e.stage;
    line["context"] = e.context;
    line["app_version"] = e.appVersion;
    line["device"] = e.deviceModel;
    line["device_id"] = e.deviceId;
    line["device_idfa"] = e.advertisingId;
    line["os"] = e.operatingSystem;
    line["fps"] = e.fpsList;
    line["source"] = e.source;
    line["campaign"] = e.campaign;
    // The line is built before the lock is taken, so only the write is serialised and lines cannot
    // mix.
    std::lock_guard lock(mutex_);
    if (out_) {
        // Indent -1 keeps the object on one line. The replace handler swaps invalid UTF-8 for a
        // substitute character, where the default would throw.
        out_ << line.dump(-1, ' ', false, engine::Json::error_handler_t::replace) << '\n';
        out_.flush();
    }
}

void LocalPendravikJava::DetermineAdvertisingInfo() {
    std::lock_guard lock(mutex_);
    idfa_ = advertisingId_;
}

// The look-up has finished by the time its call returns, so it is never seen running.
bool LocalPendravikJava::CheckIdfa() {
    return false;
}

std::string LocalPendravikJava::Idfa() {
    std::lock_guard lock(mutex_);
    return idfa_;
}

int LocalPendravikJava::InitCalls() const {
    std::lock_guard lock(mutex_);
    return initCalls_;
}

std::string LocalPendravikJava::GameId() const {
    std::lock_guard lock(mutex_);
    return gameId_;
}

}  // namespace adapters
