#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/enums/MoneyBoostType.h"
#include "infrastructure/shared/TimeData.h"
#include "infrastructure/ticks/ReverseTimer.h"

namespace engine {
class Engine;
}

namespace game {

class AdInterstitialManager;
struct MoneyBoostPersistentData;
class WalletService;

// The running money boosts, saved with their end times in the shared GeneralData so they run on
// across scenes and restarts. Their multipliers multiply into the wallet's Multiplier. Countdowns
// are objects of the level scene, rebuilt from the saved end times when a scene starts and when the
// app comes back from the background, so none runs past the time it was given.
class MoneyBoostService : public engine::IInitializable {
public:
    static constexpr int MAX_AD_WATCHES = 10;
    static constexpr std::string_view PLACEMENT = "boost_x2";
    static constexpr float kBlockedProgress = 0.91f;

    MoneyBoostService(WalletService& walletService, AdInterstitialManager& adInterstitialManager,
                      engine::Engine& engine);

    // Every saved boost's countdown, or its end when its time has passed; then the wallet's
    // multiplier.
    void Initialize() override;

    // The product of the saved multipliers (1 for none); raises MultiplierChanged.
    float GetMultipliers();
    // None when no countdown of the type runs in this scene.
    ReverseTimer* GetTimer(MoneyBoostType type) const;
    bool HasBoost(MoneyBoostType type) const;
    // The saved end time; empty without one.
    std::string GetTime(MoneyBoostType type) const;

    // Saves the type with the multiplier and no end time, unless it is saved already.
    void AddBoost(MoneyBoostType type, float multiplier);
    // Gives a saved type its end time, duration x multiplier from now, unless it has one, and starts
    // its countdown.
    void Boost(MoneyBoostType type, const TimeData& duration, float multiplier);
    // Asks for the boost's rewarded ad; the ad boost follows a watched one.
    void ShowReward();
    // Starts the ad boost, or extends it while it runs.
    void TryBoost();
    void TryBoost(bool result);
    // Adds duration x multiplier to the running countdown of the type, up to the ad boost's cap.
    void ExtendBoost(MoneyBoostType type, const TimeData& duration, float multiplier);

    bool IsProgressBlocked() const;
    // A rewarded ad is ready and, while the ad boost runs, it is not blocked.
    bool CheckAds() const;

    // The ad boost's multiplier, the Ad_Value skill on top of the base.
    float Multiplier() const;
    // The Ad_Duration skill; 1 without it.
    float TimeMultiplier() const;
    // Minutes one ad gives.
    float Time() const { return TimeMultiplier() * static_cast<float>(_adsTime); }
    // The most the ad boost can hold, in seconds.
    double CapSeconds() const;

    // Rebuilds every countdown from the saved end times.
    void RestartTimers();

    engine::Event<MoneyBoostType>& BoostStarted() { return boostStarted_; }
    engine::Event<MoneyBoostType>& BoostCompleted() { return boostCompleted_; }
    engine::Event<float>& MultiplierChanged() { return multiplierChanged_; }
    engine::Event<float>& ProgressChanged() { return progressChanged_; }

private:
    MoneyBoostPersistentData* Saved(MoneyBoostType type) const;
    // Seconds left by the saved end time; an empty time is now.
    double SecondsLeft(const MoneyBoostPersistentData& boost) const;
    void StartTimer(MoneyBoostType type, bool activation);
    void StopTimer(MoneyBoostType type);
    void EndBoost(MoneyBoostType type);
    void UpdateProgress();

    WalletService& _walletService;
    AdInterstitialManager& _adInterstitialManager;
    engine::Engine& engine_;
    int _adsTime = 5;
    float _adsMultiplier = 2;
    engine::Dictionary<MoneyBoostType, engine::Handle<ReverseTimer>> _timers;
    engine::Event<MoneyBoostType> boostStarted_;
    engine::Event<MoneyBoostType> boostCompleted_;
    engine::Event<float> multiplierChanged_;
    engine::Event<float> progressChanged_;
    // Countdowns and ads that end after the scene must find the service gone.
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
