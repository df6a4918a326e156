#pragma once

#include "engine/core/Event.h"
#include "level/siege/TransformationData.h"
#include "monetization/IProgressProvider.h"

namespace game {

struct OtherData;

// The transformation of a monster or gates level: warriors add their damage to the progress value,
// and at the threshold of the current level the target takes its next form. Level and value live in
// the current world's OtherData.
class TransformationService : public IProgressProvider {
public:
    explicit TransformationService(TransformationData data) : _data(std::move(data)) {}

    // Levels reached, within 0 and the number of levels.
    int Level() const;
    int GetMaxLevel() const;
    // The progress within the level, within 0 and its threshold.
    double GetValue() const;
    // The current level's threshold; the last one once complete.
    double GetMaxValue() const;
    void Progress(double value);
    // Transforms when the value has reached the threshold.
    void CheckTransformation();
    // One level up, when not complete: the value starts again at 0 (what was beyond the threshold
    // is lost).
    void Transformation();
    bool IsCompleted() const;
    float GetProgress() const override;

    engine::Event<>& Transformated() { return transformated_; }
    const TransformationData& Data() const { return _data; }

private:
    static OtherData& Saved();

    TransformationData _data;
    engine::Event<> transformated_;
};

}  // namespace game
