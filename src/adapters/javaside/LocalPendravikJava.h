#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "adapters/javaside/PendravikJava.h"

namespace adapters {

// The studio platform's Java class on this machine: every event becomes one JSON line of a file in
// the data folder, so that a person can read what the game sent. The advertising id is a setting;
// its look-up ends at once.
class LocalPendravikJava : public IPendravikJava {
public:
    static constexpr std::string_view kDefaultFileName = "analytics/pendravik_events.jsonl";

    explicit LocalPendravikJava(const std::filesystem::path& dataFolder, std::string advertisingId = {},
                                std::string_view fileName = kDefaultFileName);

    void Init(std::string_view appToken, std::string_view gameId) override;
    void SendEvent(const PendravikJavaEvent& event) override;
    void DetermineAdvertisingInfo() override;
    bool CheckIdfa() override;
    std::string Idfa() override;

    const std::filesystem::path& FilePath() const { return path_; }
    int InitCalls() const;
    std::string GameId() const;

private:
    std::filesystem::path path_;
    std::string advertisingId_;
    mutable std::mutex mutex_;
    std::ofstream out_;
    std::string idfa_;
    std::string gameId_;
    int initCalls_ = 0;
};

}  // namespace adapters
