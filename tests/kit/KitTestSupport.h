#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "adapters/analytics/HostedAnalytics.h"
#include "adapters/backend/BackendSdk.h"
#include "adapters/backend/LocalCrashReporter.h"
#include "adapters/backend/LocalFunctionCaller.h"
#include "adapters/javaside/JavaSide.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/io/MemoryFileService.h"
#include "engine/io/Preferences.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "kit/core/ILoggerService.h"
#include "kit/core/PlatformLibraryView.h"
#include "kit/core/Zelvanto.h"
#include "support/TempFolder.h"

namespace kittest {

constexpr double kFrame = 1.0 / 60;

// The Java side with a process clock the test sets; `missing` makes every call fail.
class FakeJavaSide : public adapters::IJavaSide {
public:
    int64_t CallStaticLong(std::string_view, std::string_view method) override {
        if (missing)
            throw adapters::JavaCallError("class not found");
        return method == "getMillisecondsSinceProcessStart" ? processMs() : processMs() - 200;
    }
    std::optional<std::string> CallStaticString(std::string_view, std::string_view method) override {
        if (missing)
            throw adapters::JavaCallError("class not found");
        return method == "getSystemLanguage" ? std::optional<std::string>("de")
                                             : std::optional<std::string>("High");
    }

    std::function<int64_t()> processMs = [] { return int64_t{1500}; };
    bool missing = false;
};

// Holds the readiness continuation until the test answers it.
class FakeBackendSdk : public adapters::IBackendSdk {
public:
    void CheckAndFixDependencies(std::function<void(adapters::DependencyStatus)> continuation) override {
        pending = std::move(continuation);
        ++checks;
    }
    void SetDebugLogLevel() override { debugLogLevel = true; }
    void Answer(adapters::DependencyStatus status) {
        auto c = std::move(pending);
        pending = nullptr;
        if (c)
            c(status);
    }

    std::function<void(adapters::DependencyStatus)> pending;
    int checks = 0;
    bool debugLogLevel = false;
};

class FakePlatform : public kit::IPlatformLibraryView {
public:
    State GetState() const override { return state; }
    void Init() override {
        ++initCalls;
        state = initializesAtOnce ? State::Initialized : State::Initializing;
    }
    bool IsDebugDevice() const override { return debugDevice; }
    bool IsLocalConfig() const override { return localConfig; }
    std::string RemoteConfigVersion() const override { return version; }
    const kit::RemoteGameConfig& GetRemoteGameConfig() const override { return config; }
    std::optional<std::string> RemoteConfigJson() const override { return configJson; }
    std::string AppVersion() const override { return "2.0"; }
    std::string DeviceId() const override { return "device-1"; }
    std::string AdvertisingId() const override { return advertisingId; }

    State state = State::Initial;
    bool initializesAtOnce = true;
    int initCalls = 0;
    bool debugDevice = false;
    bool localConfig = false;
    std::string version;
    kit::RemoteGameConfig config;
    std::optional<std::string> configJson;
    std::string advertisingId;
};

// Hosted analytics in memory: the events with their parameters, the user properties.
class RecordingHostedAnalytics : public adapters::IHostedAnalytics {
public:
    struct Logged {
        std::string name;
        std::vector<adapters::AnalyticsParameter> parameters;
        std::vector<std::string> ParameterNames() const;
        // The value of a parameter as text ("" when absent; numbers without trailing zeros).
        std::string Value(const std::string& parameter) const;
        bool Has(const std::string& parameter) const;
    };

    void LogEvent(std::string_view name,
                  const std::vector<adapters::AnalyticsParameter>& parameters) override {
        std::lock_guard lock(mutex_);
        if (throwOnLog)
            throw std::runtime_error("hosted SDK broke");
        events_.push_back({std::string(name), parameters});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        std::lock_guard lock(mutex_);
        userProperties[std::string(name)] = std::string(value);
    }
    void SetConsent(adapters::ConsentKind, bool) override {}

    std::vector<Logged> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<std::string> Names() const;
    // The last event of that name; fails the test when there is none.
    Logged Last(const std::string& name) const;
    void Clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

    std::map<std::string, std::string> userProperties;
    bool throwOnLog = false;

private:
    mutable std::mutex mutex_;
    std::vector<Logged> events_;
};

// Every call, as "L|W|E|K:" + text (errors with " <" + exception message + ">").
class RecordingOutput : public kit::ILoggerOutput {
public:
    void Log(const std::string& line) override { Add("L:" + line); }
    void LogWarning(const std::string& line) override { Add("W:" + line); }
    void LogError(const std::string& line, const std::exception_ptr& error) override;
    void SetCustomKey(const std::string& key, const std::string& value) override {
        Add("K:" + key + "=" + value);
    }

    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // The whole line, or with `prefix` a line that starts with it.
    bool Has(const std::string& line, bool prefix = false) const;
    // Position of the first line that starts with the prefix; -1 when none.
    int IndexOf(const std::string& prefix) const;

    bool throwOnEverything = false;

private:
    void Add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
        if (throwOnEverything)
            throw std::runtime_error("output broke");
    }
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The kit's surroundings: an engine, preferences in memory, a resources folder with the settings.
class KitHarness {
public:
    explicit KitHarness(std::string settings = DefaultSettings());
    ~KitHarness();

    static std::string DefaultSettings() {
        return R"({"version": 3, "config": {"app": {"name": "anvil-test"},
                  "android": {"googlePlay": {"pendravikGameId": "g1", "adjustAppToken": "tok-secret"}}}})";
    }

    kit::ZelvantoDependencies Deps();
    // A later start of the same install: a fresh process on the same files.
    void Restart();
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine->Step(kFrame);
    }
    // Steps until the kit is initialized; the frames it took, or -1 after `limit`.
    int StepUntilInitialized(int limit = 600);

    testsupport::TempFolder folder;
    engine::MemoryFileService files;
    engine::ContentRegistry registry;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Preferences> preferences;
    std::unique_ptr<engine::ResourceStore> resources;
    engine::SeededRandomBytes random{42};
    FakeJavaSide java;
    FakeBackendSdk backend;
    adapters::LocalCrashReporter crash{files};
    adapters::LocalFunctionCaller functions;
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
    std::shared_ptr<RecordingHostedAnalytics> hosted = std::make_shared<RecordingHostedAnalytics>();
    std::vector<engine::Json> reports;  // what reached "exceptionReceiver"
    std::optional<std::string> buildInfo = std::string(R"({"id": "b-17", "gitref": "abc123"})");

private:
    void StartProcess();
};

// The stored analytics events of the facade, by text form.
std::vector<std::string> StoredEvents();
// The names of the hosted events still waiting for the hosted SDK, in order.
std::vector<std::string> WaitingHostedEvents();

}  // namespace kittest
