/*
 * Holds the state that analytics handlers read while events are processed: session counters, the
 * progress of each ad type, level start times and the environment they send to. The ads part keeps
 * one map per kind of value, keyed by ad type, and its getters return a default instead of failing
 * when nothing is recorded. Time comes from one supplied clock function, which may be empty, in
 * which case the time reads as 0.
 */
#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kit/analytics/AdType.h"
#include "kit/analytics/LevelContext.h"
#include "kit/analytics/MaxSdkRecords.h"
#include "kit/core/RemoteGameConfig.h"

namespace adapters {
// Used here only through a shared_ptr, so a forward declaration is enough.
class IAttributionSdk;
}

namespace kit {

struct GameContext {
    std::string CurrentConfigVersion;
    std::string InitialConfigVersion;
    std::string BuildId;
};

// Keeps its own copy of the clock function, so it does not depend on the environment object it
// came from.
class SessionContext {
public:
    explicit SessionContext(std::function<double()> realtime) : realtime_(std::move(realtime)) {}

    int SessionId = 0;
    int SessionEventId = 0;
    // Seconds since the app started (engine real time).
    float EngineTime() const { return realtime_ ? static_cast<float>(realtime_()) : 0.f; }

    // Stops at INT_MAX, because a signed overflow would be undefined behaviour.
    void NextEvent() { SessionEventId = SessionEventId == INT_MAX ? INT_MAX : SessionEventId + 1; }

private:
    std::function<double()> realtime_;
};

// The ad funnel per ad type. Reads of absent entries give the defaults.
class AdsContext {
public:
    void SetRequestStartTime(AdType type, double time) { requestStart_[type] = time; }
    double GetRequestStartTime(AdType type) const { return Get(requestStart_, type, 0.0); }

    void SetAdWatchStartTime(AdType type, double time) { watchStart_[type] = time; }
    double GetAdWatchStartTime(AdType type) const { return Get(watchStart_, type, 0.0); }
    // A later read gives 0.0 again, the same as if the ad type had never been watched.
    void ClearAdWatchStartTime(AdType type) { watchStart_.erase(type); }

    void SetLoadedAd(AdType type, std::shared_ptr<const MaxSdkAdInfo> adInfo) {
        loaded_[type] = std::move(adInfo);
    }
    // Null means that no ad is recorded for this type, so check the pointer before reading it.
    std::shared_ptr<const MaxSdkAdInfo> GetLoadedAd(AdType type) const {
        return Get(loaded_, type, std::shared_ptr<const MaxSdkAdInfo>());
    }
    void ClearLoadedAd(AdType type) { loaded_.erase(type); }

    // The first request stores 1, the second 2, and the count stays at INT_MAX once it gets there.
    void IncrementAdRequestCount(AdType type) {
        auto it = requestCount_.find(type);
        if (it == requestCount_.end())
            requestCount_[type] = 1;
        else if (it->second < INT_MAX)
            ++it->second;
    }
    // The default is 1, not 0, so the value is the same before the first request and after it.
    int GetRequestCount(AdType type) const { return Get(requestCount_, type, 1); }

    void SetLastWatchedAdRequestId(AdType type, int id) { lastWatched_[type] = id; }
    // Falls back to the current request count: after three requests with nothing watched it gives
    // 3, and once 2 is stored it gives 2.
    int GetLastWatchedAdRequestId(AdType type) const {
        auto it = lastWatched_.find(type);
        return it == lastWatched_.end() ? GetRequestCount(type) : it->second;
    }

    void SetCreativeReviewId(AdType type, std::string id) { reviewId_[type] = std::move(id); }
    std::string GetAdReviewCreativeId(AdType type) const { return Get(reviewId_, type, std::string()); }
    void ClearCreativeReviewId(AdType type) { reviewId_.erase(type); }

    void SetLevelContext(AdType type, std::shared_ptr<const LevelContext> context) {
        // Null removes the entry rather than storing it, so GetLevelContext never finds a null
        // pointer in the map and returns the Empty() context instead.
        if (context)
            level_[type] = std::move(context);
        else
            level_.erase(type);
    }
    std::shared_ptr<const LevelContext> GetLevelContext(AdType type) const {
        auto it = level_.find(type);
        return it == level_.end() ? LevelContext::Empty() : it->second;
    }
    void ClearLevelContext(AdType type) { level_.erase(type); }

private:
    template <typename M, typename V>
    static V Get(const M& map, AdType type, V fallback) {
        auto it = map.find(type);
        return it == map.end() ? fallback : it->second;
    }

    std::map<AdType, double> requestStart_;
    std::map<AdType, double> watchStart_;
    std::map<AdType, std::shared_ptr<const MaxSdkAdInfo>> loaded_;
    std::map<AdType, int> requestCount_;
    std::map<AdType, int> lastWatched_;
    std::map<AdType, std::string> reviewId_;
    std::map<AdType, std::shared_ptr<const LevelContext>> level_;
};

struct ProgressionContext {
    // Level key to the real time of that level's last start.
    std::map<std::string, double> LevelsStartTime;
};

// Forward declared for the shared_ptr in the environment below.
class IPendravikEvents;

// Where the handlers send to, and the settings they read. Filled by the service's owner.
struct AnalyticsEnvironment {
    std::function<double()> realtime;  // engine real time, seconds
    std::function<bool()> kitInitialized;
    std::function<bool()> debugDevice;
    std::shared_ptr<IPendravikEvents> pendravik;
    std::shared_ptr<adapters::IAttributionSdk> attribution;
    std::function<AdConfig()> adConfig;
    std::function<bool()> sendAdRevenue;
    std::function<std::string()> userId;  // the kit user id
    bool buildInfoAvailable = false;
};

// Handed to every handler; only the analytics service writes it.
struct AnalyticsContext {
    // The order matters: SessionContext copies the clock before the environment is moved from, and
    // realtime_ then copies it from the stored Environment, not from the emptied parameter.
    // Members are initialized in the order they are declared, so moving a declaration changes this
    // too.
    AnalyticsContext(kit::GameContext game, AnalyticsEnvironment environment)
        : GameContext(std::move(game)),
          SessionContext(environment.realtime),
          Environment(std::move(environment)),
          realtime_(Environment.realtime) {}

    kit::GameContext GameContext;
    kit::SessionContext SessionContext;
    kit::AdsContext AdsContext;
    kit::ProgressionContext ProgressionContext;
    // Const, so its functions and pointers can't be replaced once the context is built.
    const AnalyticsEnvironment Environment;

    // Engine real time now, in seconds.
    double RealtimeNow() const { return realtime_ ? realtime_() : 0.0; }

private:
    std::function<double()> realtime_;
};

}  // namespace kit
