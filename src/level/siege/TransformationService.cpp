/*
 * Keeps the rules of levelling over a saved level and value, which are read anew at each call and
 * clamped to the table. Callers add with Progress and then call CheckTransformation, as adding
 * alone never raises the level.
 */
#include "level/siege/TransformationService.h"

#include <algorithm>

#include "infrastructure/save/SaveLoadService.h"

namespace game {

OtherData& TransformationService::Saved() {
    return SaveLoadService::Storage().OtherData;
}

int TransformationService::GetMaxLevel() const {
    return static_cast<int>(_data.TransformationValues.size());
}

int TransformationService::Level() const {
    return std::clamp(Saved().ProgressLevel, 0, GetMaxLevel());
}

double TransformationService::GetMaxValue() const {
    if (_data.TransformationValues.empty())
        return 0;
    // Once complete, Level equals the table's size, one past the last index; with 3 thresholds,
    // level 3 reads index 2.
    const int index = std::clamp(Level(), 0, GetMaxLevel() - 1);
    return _data.TransformationValues[static_cast<size_t>(index)];
}

double TransformationService::GetValue() const {
    // The upper bound is kept at 0 or more because std::clamp needs ordered bounds.
    return std::clamp(Saved().ProgressValue, 0.0, std::max(GetMaxValue(), 0.0));
}

void TransformationService::Progress(double value) {
    Saved().ProgressValue += value;
}

void TransformationService::CheckTransformation() {
    if (GetValue() >= GetMaxValue())
        Transformation();
}

void TransformationService::Transformation() {
    if (Level() >= GetMaxLevel())
        return;
    OtherData& saved = Saved();
    // Both fields are written before the event, so subscribers read the new level with a value of
    // 0.
    saved.ProgressValue = 0;
    saved.ProgressLevel = Level() + 1;
    transformated_.Raise();
}

bool TransformationService::IsCompleted() const {
    return Level() >= GetMaxLevel();
}

float TransformationService::GetProgress() const {
    const int levels = GetMaxLevel();
    if (levels <= 0)
        return 1;
    const int level = Level();
    float share = 0;
    // A completed level adds no share. With 4 levels, level 1 and 50 of 200 give (0.25 + 1) / 4 =
    // 0.3125.
    if (level < levels) {
        const double max = GetMaxValue();
        share = max > 0 ? static_cast<float>(GetValue() / max) : 0.0f;
    }
    return std::clamp((share + static_cast<float>(level)) / static_cast<float>(levels), 0.0f, 1.0f);
}

}  // namespace game
