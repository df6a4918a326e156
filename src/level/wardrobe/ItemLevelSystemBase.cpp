/*
 * Turns total progress into levels and bar fills, and keeps a working level that a preview can
 * move without touching the save. CalculateProgress moves that level one step per call;
 * SetNextProgress writes the total kept by StoreNextProgress, with the level LevelForProgress
 * finds for it, and brings the working level in line. The level ranges all come from Threshold, so
 * previewed and saved levels share the same limits.
 */
#include "level/wardrobe/ItemLevelSystemBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace game {

float ItemLevelSystemBase::Threshold(float step, int k) {
    if (k < 0)
        return 0;
    // A broken save's level must not cost a frame billions of additions.
    k = std::min(k, kMaxLevel);
    // With a step of 100, T(0) is 100, T(1) is 100 + 110 = 210 and T(2) is 100 + 2 x 120 = 340.
    const float term = step * 0.1f * static_cast<float>(k) + step;
    float total = step;
    for (int i = 0; i < k; ++i)
        total += term;
    return total;
}

int ItemLevelSystemBase::LevelForProgress(float step, float progress) {
    // The tests are negated so that NaN also ends at level 1.
    if (!(step > 0) || !(progress >= step))
        return 1;
    // T(k) is about 0.1 M k^2 + M k + M: start near the answer and walk to it.
    const double m = step;
    const double guess = (-m + std::sqrt(m * m + 0.4 * m * (static_cast<double>(progress) - m))) / (0.2 * m);
    int level = static_cast<int>(std::clamp(guess, 0.0, static_cast<double>(kMaxLevel - 1))) + 1;
    // The guess is only a starting point and Threshold decides: step 100 and progress 250 give a
    // guess of about 1.32, so level 2, and since 250 is not below T(1) = 210 the level becomes 3.
    while (level > 1 && progress < Threshold(step, level - 2))
        --level;
    while (level < kMaxLevel && progress >= Threshold(step, level - 1))
        ++level;
    return level;
}

float ItemLevelSystemBase::Fill(float progress, int level) const {
    const float low = Threshold(_maxProgress, level - 2);
    const float high = Threshold(_maxProgress, level - 1);
    // A step of 0 makes both limits equal; this keeps the division below from dividing by zero.
    if (!(high > low))
        return 0;
    const float x = (progress - low) / (high - low);
    // Only the fraction counts, so a progress exactly at the upper limit gives an empty bar, not a
    // full one.
    const float fraction = x - std::floor(x);
    if (!(fraction > 0))
        return 0;
    return fraction > 1 ? 1 : fraction;
}

float ItemLevelSystemBase::CalculateProgress(float progress) {
    // The fill uses the level held on entry, even if the level moves: with step 100 at level 2,
    // progress 220 moves it to 3 and gives (220 - 100) / 110, about 1.09, so a fill of 0.09.
    const int n = _level;
    const float low = Threshold(_maxProgress, n - 2);
    const float high = Threshold(_maxProgress, n - 1);
    if (progress >= high && n < kMaxLevel) {
        _level = n + 1;
        levelChanged_.Raise(std::abs(SavedLevel() - _level));
    } else if (n >= 1 && progress < low) {
        _level = n - 1;
        levelChanged_.Raise(std::abs(SavedLevel() - _level));
    }
    return Fill(progress, n);
}

float ItemLevelSystemBase::CalculateStartProgress(float progress) const {
    return Fill(progress, _level);
}

bool ItemLevelSystemBase::IsHideFill() const {
    return _level > SavedLevel();
}

int ItemLevelSystemBase::SavedLevel() const {
    const ItemProgressDataBase* saved = DataProgress();
    return saved ? saved->Level : _level;
}

void ItemLevelSystemBase::StoreNextProgress(float total) {
    _nextProgress = total;
    hasNextProgress_ = true;
}

void ItemLevelSystemBase::SetNextProgress() {
    ItemProgressDataBase* saved = DataProgress();
    if (!saved || !hasNextProgress_)
        return;
    // An infinite or NaN total must not reach the save, so the record and the working level both
    // stay as they are.
    if (!std::isfinite(_nextProgress)) {
        engine::Console::LogError(
            fmt::format("ItemLevelSystem: the total progress {} cannot be stored; the item keeps {}",
                        _nextProgress, saved->Progress));
        return;
    }
    saved->Progress = _nextProgress;
    saved->Level = LevelForProgress(_maxProgress, _nextProgress);
    // The working level starts again from what was stored.
    _level = saved->Level;
}

}  // namespace game
