#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "adapters/attribution/AttributionSdk.h"
#include "engine/async/WorkerThread.h"

namespace adapters {

// Writes what it is sent as JSON lines to a file; enabled once started with a token. The device id
// and the attribution are what the owner set. With `answerOnWorker` the callbacks come from the SDK's
// own thread, in order, as the real SDK's may; they hold the virtual clock and the destructor waits
// for them.
class LocalAttributionSdk : public IAttributionSdk {
public:
    static constexpr std::string_view kDefaultFileName = "analytics/attribution.jsonl";

    LocalAttributionSdk(engine::OutsideOperations& outside, const std::filesystem::path& dataFolder,
                        std::string_view fileName = kDefaultFileName);
    LocalAttributionSdk(const LocalAttributionSdk&) = delete;
    LocalAttributionSdk& operator=(const LocalAttributionSdk&) = delete;

    void AddGlobalCallbackParameter(std::string_view key, std::string_view value) override;
    void Start(AttributionConfig config) override;
    void GetAdid(std::function<void(std::string)> answer) override;
    void IsEnabled(std::function<void(bool)> answer) override;
    void GetAttribution(std::function<void(std::optional<Attribution>)> answer) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;

    // The SDK's side of things, for the owner and tests.
    void SetAdid(std::string adid);
    void SetAttribution(std::optional<Attribution> attribution);
    // Reports a new attribution through the started configuration's callback.
    void ChangeAttribution(Attribution attribution);
    void ReportSessionSuccess(std::string adid);
    void SetEnabledOverride(std::optional<bool> enabled);
    void SetAnswerOnWorker(bool onWorker) { answerOnWorker_ = onWorker; }
    // Waits for the answers given on worker threads so far (those held for the virtual clock run now).
    void JoinWorkers() { worker_.Join(); }

    const std::filesystem::path& FilePath() const { return path_; }
    bool Started() const;
    std::vector<std::pair<std::string, std::string>> GlobalCallbackParameters() const;

private:
    void Write(const std::string& line);
    void Answer(std::function<void()> answer);

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::ofstream out_;
    std::vector<std::pair<std::string, std::string>> globals_;
    std::optional<AttributionConfig> config_;
    std::string adid_;
    std::optional<Attribution> attribution_;
    std::optional<bool> enabledOverride_;
    bool answerOnWorker_ = false;
    engine::WorkerThread worker_;  // last: joined before the rest goes
};

}  // namespace adapters
