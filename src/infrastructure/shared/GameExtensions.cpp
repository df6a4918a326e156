/*
 * Keeps the list of core level names and answers index questions about it, next to helpers for
 * weighted draws, colors, the object tree and timers. SetCoreLevels has to run before the index
 * methods can tell levels apart, since an empty list makes them return 1. The saved location and
 * level are joined into a name by GetLevelName, and that name is searched in the list. Table
 * colors pass through ParseColor, and a missing row or malformed text ends as the clear color.
 */
#include "infrastructure/shared/GameExtensions.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/helpers/SetLinkWrapper.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "infrastructure/ticks/Timer.h"

namespace game {

namespace {

// Built on first use, so it does not depend on the order in which statics of other source files
// are set up. CoreLevels hands out this same list, so a reference kept by a caller sees later
// changes by SetCoreLevels and Reset.
std::vector<std::string>& Levels() {
    static std::vector<std::string> levels;
    return levels;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 cannot be mistaken for a digit, as valid results run from 0 to 15.
    return -1;
}

// The 1-based position of the first core level of that name; 0 when none.
int PositionOf(std::string_view name) {
    const auto& levels = Levels();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] == name)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

void GameExtensions::SetCoreLevels(std::vector<std::string> sceneNames) {
    Levels() = std::move(sceneNames);
}

const std::vector<std::string>& GameExtensions::CoreLevels() {
    return Levels();
}

void GameExtensions::Reset() {
    CurrentWorldState = WorldState::Core;
    Levels().clear();
}

std::string GameExtensions::GetLevelName(LocationType location, LevelType level) {
    return fmt::format("{}_{}", engine::EnumToString(location), engine::EnumToString(level));
}

std::string GameExtensions::GetCurrentLevel() {
    const GeneralData& general = *SaveLoadService::Storage().GeneralData;
    return GetLevelName(general.CurrentLocation, general.CurrentLevel);
}

int GameExtensions::GetLevelIndex(std::string_view sceneName) {
    const int position = PositionOf(sceneName);
    // Position 0 means not found and becomes 1, so the result alone does not tell an unknown level
    // from the first one.
    return position == 0 ? 1 : position;
}

int GameExtensions::GetLevelIndex(LocationType location, LevelType level) {
    // The temporary name lives until the call has returned, so the view taken of it stays valid
    // during the search.
    return GetLevelIndex(GetLevelName(location, level));
}

int GameExtensions::GetCurrentLevelIndex() {
    const GeneralData& general = *SaveLoadService::Storage().GeneralData;
    return GetLevelIndex(general.CurrentLocation, general.CurrentLevel);
}

int GameExtensions::GetLevelIndexEventEnterPanel(LocationType location, LevelType level) {
    const int position = PositionOf(GetLevelName(location, level));
    // Levels other than Location_1 give their own position, or 1 when they are not listed.
    if (level != LevelType::Location_1)
        return position >= 2 ? position : 1;
    const int count = static_cast<int>(Levels().size());
    // Location_1 gives the position after its own. With 5 levels, position 3 gives 4, while the
    // last position, 5, has no successor and gives 1, as does an unlisted level.
    return position >= 1 && position < count ? position + 1 : 1;
}

int GameExtensions::GetRandomIndex(std::span<const float> weights, engine::IRandom& random) {
    if (weights.empty())
        return -1;
    float sum = 0;
    for (const float w : weights)
        sum += w;
    // The draw is a point on the weights laid end to end. For weights 1, 3, 6 and a draw of 0.35,
    // t is 3.5; the first weight is passed and leaves 2.5, and 3 > 2.5 picks index 1.
    float t = sum * random.Value();
    for (size_t i = 0; i < weights.size(); ++i) {
        // The strict comparison passes over a zero weight even when t is 0.
        if (weights[i] > t)
            return static_cast<int>(i);
        t -= weights[i];
    }
    // Reached when rounding or a draw at the very top leaves t at or above the last weight, and
    // also when the weights are all zero.
    return static_cast<int>(weights.size()) - 1;
}

double GameExtensions::GetPercentValue(double value, float percent) {
    return value / 100.0 * static_cast<double>(percent);
}

engine::Color GameExtensions::ParseColor(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9))
        return engine::Color::Clear();
    // Alpha starts at 1, so the 7-character form without an alpha pair is opaque.
    float channels[4] = {1, 1, 1, 1};
    // Each pass reads one pair of digits: three passes for 7 characters, four for 9. "#FF8000"
    // gives 255, 128 and 0, so about 1, 0.502 and 0.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        const int high = HexDigit(text[1 + c * 2]);
        const int low = HexDigit(text[2 + c * 2]);
        if (high < 0 || low < 0)
            return engine::Color::Clear();
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

engine::Color GameExtensions::GetItemColor(RarityType rarity, bool fill) {
    const ItemRareData* data = GameProperties::Items().Find(rarity);
    if (!data)
        return engine::Color::Clear();
    return ParseColor(fill ? data->FillColor : data->Color);
}

engine::Color GameExtensions::GetRewardColor(CurrencyType currency, bool background) {
    const auto& table = background ? GameProperties::RewardColorBG() : GameProperties::RewardColor();
    const std::string* hex = table.Find(currency);
    if (!hex)
        return engine::Color::Clear();
    // The reward tables hold bare digits, unlike the item table, so the sign that ParseColor
    // requires is added here.
    return ParseColor("#" + *hex);
}

bool GameExtensions::IsOfflineTimeMore(float minutes, const engine::IWallClock& clock) {
    using namespace std::chrono;
    const engine::UtcSeconds last =
        DateTimeExtensions::GetDateTime(SaveLoadService::Storage().GeneralData->LastDate, clock);
    // Both sides in whole seconds: an empty date reads as now, and then no time has passed.
    const double passed = duration<double, std::ratio<60>>(engine::UtcNowSeconds(clock) - last).count();
    return passed >= static_cast<double>(minutes);
}

engine::Transform* GameExtensions::FindChildByName(const engine::Transform& parent, std::string_view name) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::Transform& child = parent.GetChild(i);
        if (child.GetGameObject().Name() == name)
            return &child;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child. The parent itself is not tested.
        if (engine::Transform* found = FindChildByName(child, name))
            return found;
    }
    return nullptr;
}

void GameExtensions::SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        SetLayerRecursively(object.Child(i), layer);
}

SetLinkWrapper& GameExtensions::SetLink(engine::GameObject& object, engine::GameObject& linkObject) {
    // The component goes on the link object, whose end it has to notice, and is told which object
    // to act on.
    auto& wrapper = linkObject.AddComponent<SetLinkWrapper>();
    wrapper.Set(object);
    return wrapper;
}

Timer& GameExtensions::CreateTimer(engine::Engine& engine, float seconds, std::function<void()> completed,
                                   std::function<void()> destroyed) {
    auto& timer = engine.CreateObject("Timer").AddComponent<Timer>();
    timer.Set(seconds, std::move(completed), std::move(destroyed));
    return timer;
}

ReverseTimer& GameExtensions::CreateCountdownTimer(engine::Engine& engine, float seconds,
                                                   std::function<void()> completed,
                                                   std::function<void()> destroyed,
                                                   std::function<void()> updated, bool keep) {
    engine::GameObject& object = engine.CreateObject("Timer");
    auto& timer = object.AddComponent<ReverseTimer>();
    timer.Set(seconds, std::move(completed), std::move(destroyed), std::move(updated));
    // Without this call the timer's object belongs to the active scene and goes with it.
    if (keep)
        engine.KeepAcrossLoads(object);
    return timer;
}

ReverseTimer& GameExtensions::CreateCountdownTimer(engine::Engine& engine, float seconds,
                                                   std::weak_ptr<const void> owner,
                                                   std::function<void()> completed) {
    return CreateCountdownTimer(
        engine, seconds,
        [owner = std::move(owner), completed = std::move(completed)] {
            // The weak pointer does not prolong the owner's life; it is tested only when the
            // countdown completes. An empty completion is skipped, since calling an empty
            // std::function throws.
            if (!owner.expired() && completed)
                completed();
        },
        {}, {}, false);
}

}  // namespace game
