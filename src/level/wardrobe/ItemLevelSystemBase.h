#pragma once

#include "engine/core/Event.h"
#include "infrastructure/save/records/ItemProgressData.h"

namespace game {

// The level arithmetic of an upgradable item, in single precision. With the step M, T(k) is 0 below
// 0, M at 0 and M + k x (M + 0.1 x M x k) above; an item at level n has a total progress from
// T(n - 2) up to T(n - 1). The working level starts at the saved level and follows the previewed
// progress one level per call; only SetNextProgress writes to the saved record.
class ItemLevelSystemBase {
public:
    // The highest level a progress is read as (a broken save could otherwise ask for any).
    static constexpr int kMaxLevel = 100000;

    ItemLevelSystemBase(float maxProgress, int savedLevel) : _maxProgress(maxProgress), _level(savedLevel) {}
    virtual ~ItemLevelSystemBase() = default;
    ItemLevelSystemBase(const ItemLevelSystemBase&) = delete;
    ItemLevelSystemBase& operator=(const ItemLevelSystemBase&) = delete;

    // The saved progress record of the item being upgraded; none when the item has none.
    virtual ItemProgressDataBase* DataProgress() const = 0;

    // The fill of the progress within the working level's range; moves the working level by at most
    // one towards the progress first (raising LevelChanged).
    float CalculateProgress(float progress);
    // The same fill without moving the working level.
    float CalculateStartProgress(float progress) const;
    // The working level is above the saved one.
    bool IsHideFill() const;
    // The computed total becomes the saved progress, and the level that total gives the saved and
    // the working level (the working level may lag behind while a preview animates). Nothing until
    // a total was computed.
    void SetNextProgress();

    int WorkingLevel() const { return _level; }
    float MaxProgress() const { return _maxProgress; }
    // With the distance between the saved level and the new working level.
    engine::Event<int>& LevelChanged() { return levelChanged_; }

    // T(k) for the step.
    static float Threshold(float step, int k);
    // The level whose range holds the progress, at least 1.
    static int LevelForProgress(float step, float progress);

protected:
    void StoreNextProgress(float total);
    int SavedLevel() const;

    float _maxProgress;
    float _nextProgress = 0;
    int _level;

private:
    float Fill(float progress, int level) const;

    bool hasNextProgress_ = false;
    engine::Event<int> levelChanged_;
};

}  // namespace game
