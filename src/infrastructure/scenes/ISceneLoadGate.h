#pragma once

namespace game {

// What a scene load waits for before it begins: the publisher kit, the ad-mediation SDK and the
// player's ad consent.
class ISceneLoadGate {
public:
    virtual ~ISceneLoadGate() = default;
    virtual bool KitInitialized() const = 0;
    // Started, switched off, or its start failed.
    virtual bool MediationReady() const = 0;
    // Finished with any answer, or not run at all.
    virtual bool ConsentFinished() const = 0;
    // A consent form is on screen; waiting for the player is never timed out.
    virtual bool ConsentFormShown() const = 0;
};

// The kit's flag and its ads start-up.
class SceneLoadGate : public ISceneLoadGate {
public:
    bool KitInitialized() const override;
    bool MediationReady() const override;
    bool ConsentFinished() const override;
    bool ConsentFormShown() const override;
};

}  // namespace game
