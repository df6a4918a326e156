#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "adapters/device/DeviceInfo.h"
#include "adapters/javaside/PendravikJava.h"
#include "engine/data/JsonRecord.h"
#include "engine/net/HttpClient.h"
#include "kit/platform/Pendravik.h"

namespace pendraviktest {

constexpr const char* kToken = "tok.en-secret";
// The built-in copy the harness ships for game "g1" at app version "2.0".
constexpr const char* kBuiltInName = "GameConfig_g1_2.0";

class FakePendravikJava : public adapters::IPendravikJava {
public:
    struct InitCall {
        std::string token, gameId;
        bool operator==(const InitCall&) const = default;
    };

    void Init(std::string_view token, std::string_view gameId) override {
        inits.push_back({std::string(token), std::string(gameId)});
    }
    void SendEvent(const adapters::PendravikJavaEvent& e) override { events.push_back(e); }
    void DetermineAdvertisingInfo() override { ++lookups; }
    bool CheckIdfa() override { return checking; }
    std::string Idfa() override { return idfa; }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            out.push_back(e.eventName);
        return out;
    }
    std::vector<adapters::PendravikJavaEvent> Named(const std::string& name) const {
        std::vector<adapters::PendravikJavaEvent> out;
        for (const auto& e : events) {
            if (e.eventName == name)
                out.push_back(e);
        }
        return out;
    }

    std::vector<InitCall> inits;
    std::vector<adapters::PendravikJavaEvent> events;
    bool checking = false;
    std::string idfa = "idfa 1";
    int lookups = 0;
};

class FakeDeviceInfo : public adapters::IDeviceInfo {
public:
    std::string AppVersion() const override { return appVersion; }
    std::string DeviceModel() const override { return "Pixel 8"; }
    std::string UniqueId() override {
        ++uniqueIdCalls;
        return "device 1/a";
    }
    std::string OperatingSystem() const override { return "Android 14"; }
    bool IsPlaying() const override { return true; }

    std::string appVersion = "2.0";
    int uniqueIdCalls = 0;
};

// A configuration document with the given version; `extra` members are merged over it.
inline std::string Document(const std::string& version, engine::Json extra = engine::Json::object()) {
    engine::Json doc = {
        {"version", version},
        {"debug", false},
        {"game_config", {{"sessionTracking", {{"minimalGapBetweenSessions", 77}}}, {"Coins", 5}}},
        {"localization", engine::Json::array()}};
    doc.update(extra);
    return doc.dump();
}

// The kit installed around a real platform library with fake Java side and device, on the kit
// harness's engine, files and resources. The kit's settings name the game "g1".
class PendravikHarness {
public:
    PendravikHarness() {
        kit.folder.Write(std::string(kBuiltInName) + ".json", Document("builtin-1"));
        kit::Zelvanto::Install(kit.Deps());
    }

    // A library on the harness; with withHttp, requests go through a real HTTP client.
    kit::Pendravik& Make(std::string configHost = {}, bool withHttp = false, std::string infoHost = {}) {
        if (withHttp && !http)
            http = std::make_unique<engine::HttpClient>(*kit.engine);
        library = kit::Pendravik::Create({.engine = *kit.engine,
                                          .files = kit.files,
                                          .resources = *kit.resources,
                                          .device = device,
                                          .java = java,
                                          .javaSide = kit.java,
                                          .http = http.get(),
                                          .server = {.ConfigHost = std::move(configHost),
                                                     .InfoHost = std::move(infoHost),
                                                     .AppToken = kToken},
                                          .systemLanguage = nullptr});
        return *library;
    }

    // Steps frames of 1/60 s until the library is initialized; false after `seconds`.
    bool StepUntilInitialized(double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (library->GetState() == kit::IPlatformLibraryView::State::Initialized)
                return true;
            kit.Step();
        }
        return library->GetState() == kit::IPlatformLibraryView::State::Initialized;
    }
    void StepSeconds(double seconds) { kit.Step(static_cast<int>(seconds * 60 + 0.5)); }

    // A later start of the same install: the files stay, everything else is new.
    void Restart() {
        library.reset();
        http.reset();
        java = FakePendravikJava{};
        kit.Restart();
        kit::Zelvanto::Install(kit.Deps());
    }

    std::optional<kit::PendravikSavedSettings> SavedFile() const {
        const engine::FileText read = kit.files.Read(kit::Pendravik::SettingsFileName);
        if (!read.Ok())
            return std::nullopt;
        kit::PendravikSavedSettings saved;
        engine::ReadJson(read.text, saved, {.log = false});
        return saved;
    }
    void WriteSavedFile(const kit::PendravikSavedSettings& saved) {
        kit.files.Write(kit::Pendravik::SettingsFileName, engine::WriteJson(saved));
    }

    // Declared first, so they outlive the engine the library's routines run on.
    FakePendravikJava java;
    FakeDeviceInfo device;
    kittest::KitHarness kit;
    std::unique_ptr<engine::HttpClient> http;
    std::shared_ptr<kit::Pendravik> library;
};

}  // namespace pendraviktest
