#pragma once

namespace adapters {

// The device's vibration: a global switch and the light-impact preset.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    // Nothing while switched off.
    virtual void LightImpact() = 0;
};

// Headless and desktop: counts the impulses it would have played.
class LocalHaptics : public IHaptics {
public:
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }
    void LightImpact() override {
        if (enabled_)
            ++lightImpacts_;
    }
    int LightImpactCount() const { return lightImpacts_; }

private:
    bool enabled_ = true;
    int lightImpacts_ = 0;
};

}  // namespace adapters
