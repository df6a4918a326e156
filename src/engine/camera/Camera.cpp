/*
 * Converts points between world, viewport and screen space and tracks which camera is active.
 * World and screen points meet in viewport space: each conversion between them chains two steps,
 * and HalfExtents supplies the view's size for both projections. Cameras enter the engine's
 * registry when enabled and leave it when disabled. The registry holds checked handles, so a freed
 * camera reads as empty.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/camera/Screen.h"
#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"

namespace engine {

void Camera::SetOrthographicSize(float size) {
    // Written as a negated test so that NaN is refused too; the old size stays.
    if (!(size > 0)) {
        Console::LogWarning("Camera '" + GetGameObject().Name() + "': orthographic size must be above 0");
        return;
    }
    orthographicSize_ = size;
}

void Camera::SetFieldOfView(float degrees) {
    if (!(degrees > 0 && degrees < 180)) {
        Console::LogWarning("Camera '" + GetGameObject().Name() + "': field of view must be within (0, 180)");
        return;
    }
    fieldOfView_ = degrees;
}

Rect Camera::PixelRect() const {
    const Screen& s = GetEngine().GetScreen();
    const float w = static_cast<float>(s.Width()), h = static_cast<float>(s.Height());
    // A viewport of width 0.5 on a screen 1080 wide is 540 pixels wide.
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // An empty rectangle counts as square, which avoids dividing by 0.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtents(float distance) const {
    const float aspect = Aspect();
    if (orthographic_)
        return {orthographicSize_ * aspect, orthographicSize_};
    // Half the vertical angle spans the half height: 60 degrees at distance 10 gives tan(30°) *
    // 10, about 5.77.
    const float half = std::tan(fieldOfView_ * 0.5f * std::numbers::pi_v<float> / 180.0f) * distance;
    return {half * aspect, half};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    const Vector3 v = t.Rotation().Inverse() * (world - t.Position());
    // Perspective points on the camera plane have no projection; keep them finite.
    const float depth = orthographic_ ? 1.0f : (std::fabs(v.z) < 1e-6f ? 1e-6f : v.z);
    const Vector2 h = HalfExtents(depth);
    // The returned z is the real depth, not the adjusted one, so a negative value still tells that
    // the point is behind the camera. With orthographic size 5, a point 2.5 above the axis gets y
    // = 2.5 / 10 + 0.5 = 0.75.
    return {v.x / (2 * h.x) + 0.5f, v.y / (2 * h.y) + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // In perspective z decides the result: at 0 the extents vanish and every viewport point lands
    // on the camera's position.
    const Vector2 h = HalfExtents(viewport.z);
    const Vector3 local{(viewport.x - 0.5f) * 2 * h.x, (viewport.y - 0.5f) * 2 * h.y, viewport.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = PixelRect();
    return {r.width != 0 ? (screen.x - r.x) / r.width : 0, r.height != 0 ? (screen.y - r.y) / r.height : 0,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 vp = ScreenToViewportPoint(screen);
    // Replaces the caller's z, so the ray starts on the near plane whatever depth was passed.
    vp.z = nearClip_;
    const Vector3 origin = ViewportToWorldPoint(vp);
    if (orthographic_)
        return Ray(origin, GetTransform().Forward());
    // Perspective rays spread from the camera's position, so the direction is the offset from
    // there to the near point.
    return Ray(origin, origin - GetTransform().Position());
}

void Camera::MakeActive() {
    GetEngine().Cameras().SetActive(this);
}

bool Camera::IsActiveCamera() const {
    return GetEngine().Cameras().Active() == this;
}

void Camera::OnEnable() {
    GetEngine().Cameras().Add(*this);
}

void Camera::OnDisable() {
    GetEngine().Cameras().Remove(*this);
}

// ---- registry --------------------------------------------------------------------------------

Camera* CameraRegistry::Active() const {
    // A disabled choice is passed over but not forgotten: it becomes active again once enabled,
    // unless another was chosen meanwhile.
    if (Camera* c = chosen_.Get(); c && c->IsActiveAndEnabled())
        return c;
    for (const auto& h : enabled_) {
        if (Camera* c = h.Get(); c && c->IsActiveAndEnabled())
            return c;
    }
    return nullptr;
}

std::vector<Camera*> CameraRegistry::All() const {
    std::vector<Camera*> out;
    for (const auto& h : enabled_) {
        if (Camera* c = h.Get(); c && c->IsActiveAndEnabled())
            out.push_back(c);
    }
    return out;
}

void CameraRegistry::Add(Camera& camera) {
    // Entries of freed cameras are swept out here, so they do not pile up.
    std::erase_if(enabled_, [](const Handle<Camera>& h) { return !h; });
    enabled_.emplace_back(camera);
}

void CameraRegistry::Remove(Camera& camera) {
    const Handle<Camera> h(camera);
    std::erase_if(enabled_, [&](const Handle<Camera>& e) { return e == h || !e; });
}

}  // namespace engine
