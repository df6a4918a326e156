#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

// A view of the world from its object's transform: it looks along its forward axis (+z) with +y up.
// Screen points are pixels from the lower-left corner of the screen, their z the distance in front
// of the camera; viewport points are fractions of the camera's own rectangle.
class Camera : public Component {
public:
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the height of the view in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    // Vertical, in degrees, for the perspective mode.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float NearClip() const { return nearClip_; }
    void SetNearClip(float distance) { nearClip_ = distance; }
    float FarClip() const { return farClip_; }
    void SetFarClip(float distance) { farClip_ = distance; }
    // The part of the screen it draws to, in fractions (0,0,1,1 is the whole screen).
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(Rect rect) { viewport_ = rect; }
    Rect PixelRect() const;
    float Aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3{screen.x, screen.y, 0}); }

    // Makes this the engine's active camera.
    void MakeActive();
    bool IsActiveCamera() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half extents of the view at `distance` in front of the camera.
    Vector2 HalfExtents(float distance) const;

    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float nearClip_ = 0.3f;
    float farClip_ = 1000;
    Rect viewport_{0, 0, 1, 1};
};

// The cameras of one engine. Several can be live; the active one is the one chosen last while it is
// live and enabled, else the first camera enabled that still is.
class CameraRegistry {
public:
    Camera* Active() const;
    // None goes back to the default choice.
    void SetActive(Camera* camera) { chosen_ = Handle<Camera>(camera); }
    // Live and enabled cameras in the order they were enabled.
    std::vector<Camera*> All() const;

private:
    friend class Camera;
    void Add(Camera& camera);
    void Remove(Camera& camera);

    std::vector<Handle<Camera>> enabled_;
    Handle<Camera> chosen_;
};

}  // namespace engine
