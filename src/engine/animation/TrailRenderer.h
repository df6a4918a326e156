#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// A trail behind a moving object. Headless it is state only, for a front end to draw.
class TrailRenderer : public Component {
public:
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    // Forgets the trail drawn so far.
    void Clear() { ++clears_; }
    int ClearCount() const { return clears_; }

private:
    float time_ = 5;
    float startWidth_ = 1;
    float endWidth_ = 1;
    Color startColor_;
    Color endColor_;
    bool emitting_ = true;
    int clears_ = 0;
};

}  // namespace engine
