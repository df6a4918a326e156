#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/data/JsonRecord.h"
#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/SaveTestSupport.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/windows/UIManager.h"
#include "kit/ads/IAdsService.h"
#include "support/LevelWindowBindings.h"

namespace incometest {

// Rewarded ads that end when the test says, in the order they were asked for.
class FakeRewardedAds : public kit::IAdsService {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMrec() override {}
    void HideMrec() override {}
    void ShowInterstitial(const std::string&, std::shared_ptr<kit::LevelContext>, Callback) override {}
    void ShowInterstitialForced(const std::string&, std::shared_ptr<kit::LevelContext>, Callback) override {}
    bool IsInterstitialReady() override { return false; }
    bool IsInterstitialReadyForShow() override { return false; }
    void ShowRewardedAd(const std::string& placement, Callback action,
                        std::shared_ptr<kit::LevelContext>) override {
        placements.push_back(placement);
        pending.push_back(std::move(action));
    }
    bool IsRewardedAdReady() override { return ready; }
    bool IsRewardedAdReadyForShow() override { return ready; }

    // The oldest ad ends with the result.
    void Finish(bool result) {
        ASSERT_FALSE(pending.empty()) << "no ad is showing";
        Callback action = std::move(pending.front());
        pending.pop_front();
        action(result);
    }

    std::vector<std::string> placements;
    std::deque<Callback> pending;
    bool ready = true;
};

// The wall clock of a headless run: a start moment plus the engine's real time, plus time spent
// away from the game that the engine never stepped.
class FollowingClock : public engine::IWallClock {
public:
    FollowingClock(engine::Engine& engine, engine::WallTime start) : engine_(engine), start_(start) {}
    engine::WallTime UtcNow() const override {
        const double seconds = engine_.GetTime().RealtimeSinceStartup() + away_;
        return start_ + std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000.0));
    }
    int64_t LocalOffsetSeconds(engine::WallTime) const override { return 0; }
    void Away(double seconds) { away_ += seconds; }

private:
    engine::Engine& engine_;
    engine::WallTime start_;
    double away_ = 0;
};

// A record of the class from its JSON fields.
template <typename T>
std::shared_ptr<T> Make(const std::string& json) {
    auto record = std::make_shared<T>();
    EXPECT_TRUE(engine::ReadJson(json, *record).Ok()) << json;
    return record;
}

// A level over the game's own content with its window bindings and a loaded save; the test binds
// its services, then starts the level with its UI root and containers.
class LevelUiFixture : public savetest::SaveFixture {
protected:
    LevelUiFixture() {
        save.Load();
        game::RegisterGameContent(registry);
        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
    }

    void StartLevel() {
        level.Start();
        Ui().CreateUIRoot();
        Ui().CreateContainers();
    }
    game::UIManager& Ui() { return level.Resolve<game::UIManager>(); }
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            engine.Step(seconds);
    }

    game::SaveLoadService save = MakeService();
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    game::DataScene data;
    engine::Context& level = container.CreateContext("Level");
};

}  // namespace incometest
