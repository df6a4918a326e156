/*
 * Starts, extends and ends the money boosts, with the saved dictionary as the authority and the
 * countdowns as its image in the scene. A granted ad goes through TryBoost to AddBoost and then to
 * Boost or ExtendBoost, and both lead to StartTimer, which builds the countdown. EndBoost removes
 * the entry when the countdown completes or the saved end has passed. StartTimer and EndBoost each
 * write the new product into the wallet, so a change to the saved boosts should pass through one
 * of them.
 */
#include "level/boosts/MoneyBoostService.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "infrastructure/shared/GameExtensions.h"
#include "kit/ads/IAdsService.h"
#include "level/boosts/ReturnFromBackgroundListener.h"
#include "level/wallet/WalletService.h"
#include "monetization/AdInterstitialManager.h"

namespace game {

namespace {

engine::Dictionary<MoneyBoostType, MoneyBoostPersistentData>& SavedBoosts() {
    return SaveLoadService::Storage().GeneralData->MoneyMultipliers;
}

// The skill values are used as factors, so 1 leaves the base unchanged when the skill is not
// owned.
float SkillOr1(SkillType skill) {
    const SkillPersistentData* owned = SaveLoadService::Storage().GeneralData->Skills.Find(skill);
    return owned ? owned->Value : 1.0f;
}

// For example, 1 day, 2 hours and 3 minutes are 86400 + 7200 + 180 = 93780 seconds.
double Seconds(const TimeData& duration) {
    return static_cast<double>(duration.Days) * 86400.0 + static_cast<double>(duration.Hours) * 3600.0 +
           static_cast<double>(duration.Minutes) * 60.0;
}

}  // namespace

MoneyBoostService::MoneyBoostService(WalletService& walletService,
                                     AdInterstitialManager& adInterstitialManager, engine::Engine& engine)
    : _walletService(walletService), _adInterstitialManager(adInterstitialManager), engine_(engine) {}

void MoneyBoostService::Initialize() {
    // The types are copied first because StartTimer removes an expired boost from the dictionary,
    // which must not happen while it is being iterated.
    std::vector<MoneyBoostType> types;
    for (const auto& [type, boost] : SavedBoosts())
        types.push_back(type);
    for (MoneyBoostType type : types)
        StartTimer(type, false);
    // With no saved boosts StartTimer never runs, so this is what sets the wallet to 1.
    _walletService.Multiplier = GetMultipliers();
    auto& listener = engine_.CreateObject("MoneyBoosts").AddComponent<ReturnFromBackgroundListener>();
    listener.Returned = [this, alive = std::weak_ptr<char>(lifetime_)] {
        if (!alive.expired())
            RestartTimers();
    };
}

// Each boost still running raises BoostStarted again, so subscribers must accept it more than once
// for the same boost.
void MoneyBoostService::RestartTimers() {
    std::vector<MoneyBoostType> types;
    for (const auto& [type, boost] : SavedBoosts())
        types.push_back(type);
    for (MoneyBoostType type : types)
        StartTimer(type, false);
}

MoneyBoostPersistentData* MoneyBoostService::Saved(MoneyBoostType type) const {
    return SavedBoosts().Find(type);
}

// The event is raised on every call, even when the product is the same, so a MultiplierChanged
// subscriber must not call this method. Boosts of 2 and 1.5 give 3.
float MoneyBoostService::GetMultipliers() {
    float product = 1;
    for (const auto& [type, boost] : SavedBoosts())
        product *= boost.Multiplier;
    multiplierChanged_.Raise(product);
    return product;
}

ReverseTimer* MoneyBoostService::GetTimer(MoneyBoostType type) const {
    const engine::Handle<ReverseTimer>* timer = _timers.Find(type);
    return timer ? timer->Get() : nullptr;
}

bool MoneyBoostService::HasBoost(MoneyBoostType type) const {
    return Saved(type) != nullptr;
}

std::string MoneyBoostService::GetTime(MoneyBoostType type) const {
    const MoneyBoostPersistentData* boost = Saved(type);
    return boost && boost->Time ? *boost->Time : std::string();
}

void MoneyBoostService::AddBoost(MoneyBoostType type, float multiplier) {
    // An entry that exists is left alone, so a running boost keeps the multiplier it was saved
    // with even if the skill has grown since.
    SavedBoosts().TryAdd(type, MoneyBoostPersistentData{.Multiplier = multiplier, .Time = std::string()});
}

void MoneyBoostService::Boost(MoneyBoostType type, const TimeData& duration, float multiplier) {
    MoneyBoostPersistentData* boost = Saved(type);
    if (!boost)
        return;
    DateTimeExtensions::SetEndTime(boost->Time, duration, multiplier, engine_.WallClock());
    StartTimer(type, true);
}

void MoneyBoostService::ShowReward() {
    _adInterstitialManager.ShowReward(std::string(PLACEMENT),
                                      [this, alive = std::weak_ptr<char>(lifetime_)](bool result) {
                                          if (!alive.expired())
                                              TryBoost(result);
                                      });
}

void MoneyBoostService::TryBoost(bool result) {
    if (result)
        TryBoost();
}

void MoneyBoostService::TryBoost() {
    // Has to come first: Boost and ExtendBoost both return at once for a type that is not saved.
    AddBoost(MoneyBoostType::Ad_Boosts, Multiplier());
    const TimeData oneAd{.Days = 0, .Hours = 0, .Minutes = _adsTime};
    if (HasBoost(MoneyBoostType::Ad_Boosts) && GetTimer(MoneyBoostType::Ad_Boosts)) {
        ExtendBoost(MoneyBoostType::Ad_Boosts, oneAd, TimeMultiplier());
    } else {
        Boost(MoneyBoostType::Ad_Boosts, oneAd, TimeMultiplier());
    }
}

void MoneyBoostService::ExtendBoost(MoneyBoostType type, const TimeData& duration, float multiplier) {
    MoneyBoostPersistentData* boost = Saved(type);
    if (!boost || !GetTimer(type))
        return;
    // From the saved end time, not the countdown's: a countdown that lagged must not sell more time.
    const double left = std::max(0.0, SecondsLeft(*boost));
    // With 5 minutes an ad and no skill the cap is 3000 seconds: 120 left becomes 420, while 2900
    // left becomes 3000 and not 3200.
    const double seconds = std::min(Seconds(duration) * static_cast<double>(multiplier) + left, CapSeconds());
    StopTimer(type);
    // Replaces the saved end time, which Boost would have kept.
    DateTimeExtensions::SetDateTime(DateTimeExtensions::After(engine_.WallClock(), seconds), boost->Time);
    StartTimer(type, true);
}

bool MoneyBoostService::IsProgressBlocked() const {
    // The progress is the share of the cap still left, so with a cap of 3000 seconds more ads are
    // blocked from 2730 seconds left upwards.
    return SaveLoadService::Storage().GeneralData->ADBoostProgress >= kBlockedProgress;
}

bool MoneyBoostService::CheckAds() const {
    kit::IAdsService* ads = _adInterstitialManager.Ads();
    if (!ads || !ads->IsRewardedAdReady())
        return false;
    // With no countdown running the saved progress does not count, and a ready ad is enough.
    return !GetTimer(MoneyBoostType::Ad_Boosts) || !IsProgressBlocked();
}

float MoneyBoostService::Multiplier() const {
    return _adsMultiplier * SkillOr1(SkillType::Ad_Value);
}

float MoneyBoostService::TimeMultiplier() const {
    return SkillOr1(SkillType::Ad_Duration);
}

double MoneyBoostService::CapSeconds() const {
    // The base is 1 x 5 x 60 x 10 = 3000 seconds; a duration skill of 1.5 raises it to 4500.
    return static_cast<double>(TimeMultiplier()) * _adsTime * 60.0 * MAX_AD_WATCHES;
}

double MoneyBoostService::SecondsLeft(const MoneyBoostPersistentData& boost) const {
    const engine::IWallClock& clock = engine_.WallClock();
    const auto end = DateTimeExtensions::GetDateTime(boost.Time, clock);
    // Negative once the end has passed; callers either clamp it or treat it as ended.
    return std::chrono::duration<double>(end - clock.UtcNow()).count();
}

// A new activation (not a rebuild) also sends "boost_activated" once the game analytics exist.
void MoneyBoostService::StartTimer(MoneyBoostType type, [[maybe_unused]] bool activation) {
    MoneyBoostPersistentData* boost = Saved(type);
    if (!boost)
        return;
    const double left = SecondsLeft(*boost);
    // A boost that ran out while the app was closed ends here and raises BoostCompleted without
    // BoostStarted.
    if (left <= 0) {
        EndBoost(type);
        return;
    }
    // One countdown per type: a second start replaces the first.
    StopTimer(type);
    const std::weak_ptr<char> alive = lifetime_;
    // The ad boost alone gets the progress callback, since ADBoostProgress belongs to it and other
    // types would overwrite it.
    ReverseTimer& timer = GameExtensions::CreateCountdownTimer(
        engine_, static_cast<float>(left),
        [this, alive, type] {
            if (!alive.expired())
                EndBoost(type);
        },
        {},
        type == MoneyBoostType::Ad_Boosts ? std::function<void()>([this, alive] {
            if (!alive.expired())
                UpdateProgress();
        })
                                          : std::function<void()>(),
        false);
    // Stored before BoostStarted is raised, because subscribers such as the ad button fetch the
    // countdown through GetTimer.
    _timers.InsertOrAssign(type, engine::Handle<ReverseTimer>(timer));
    boostStarted_.Raise(type);
    _walletService.Multiplier = GetMultipliers();
}

void MoneyBoostService::StopTimer(MoneyBoostType type) {
    if (ReverseTimer* timer = GetTimer(type))
        timer->Stop(false);
    _timers.Remove(type);
}

void MoneyBoostService::EndBoost(MoneyBoostType type) {
    // The entry goes before GetMultipliers runs, or the ended boost would still count in the
    // wallet's product.
    SavedBoosts().Remove(type);
    StopTimer(type);
    _walletService.Multiplier = GetMultipliers();
    if (type == MoneyBoostType::Ad_Boosts) {
        SaveLoadService::Storage().GeneralData->ADBoostProgress = 0;
        progressChanged_.Raise(0.0f);
    }
    // Raised last, so subscribers find the entry, the countdown and the multiplier already
    // updated.
    boostCompleted_.Raise(type);
}

void MoneyBoostService::UpdateProgress() {
    float progress = 0;
    const ReverseTimer* timer = GetTimer(MoneyBoostType::Ad_Boosts);
    // A cap of 0 would divide by zero, so progress stays 0 then. With 1500 of 3000 seconds left it
    // is 0.5.
    if (timer && CapSeconds() > 0)
        progress = std::clamp(static_cast<float>(timer->RemainingSeconds() / CapSeconds()), 0.0f, 1.0f);
    SaveLoadService::Storage().GeneralData->ADBoostProgress = progress;
    progressChanged_.Raise(progress);
}

}  // namespace game
