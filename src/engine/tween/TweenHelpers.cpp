/*
 * Builds ready-made tweens for common component properties. Each helper wraps a property in
 * lambdas that capture the component by reference and hands them to the tween manager of the
 * component's engine. Most go through On, which reads a start value and writes interpolated ones;
 * rotation instead animates a factor from 0 to 1 and works out the angles itself.
 */
#include "engine/tween/TweenHelpers.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The lambdas may keep a raw reference: a tween whose target is freed is killed before it runs.
namespace {

// T is deduced from the end value and fixes what the setter receives. The SetTarget call is what
// the rule above rests on: a helper that does not use On must set the target itself, as
// TweenRotate does.
template <typename T, typename G, typename S>
Tween On(Component& target, G get, S set, T to, float duration) {
    return target.GetEngine().Tweens().To<T>(std::move(get), std::move(set), to, duration).SetTarget(target);
}

// Returns an end angle at most 180 degrees from the start, which may lie outside 0 to 360. From
// 350 to 10, d is -340, then 20, so the result is 370 and the turn passes through 360 instead of
// going back through 180.
float ShortAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return from + d;
}

}  // namespace

Tween TweenMove(Transform& t, Vector3 to, float duration) {
    return On(
        t, [&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); }, to, duration);
}

Tween TweenMoveX(Transform& t, float to, float duration) {
    return On(
        t, [&t] { return t.Position().x; },
        [&t](float x) {
            // The position is read again at each step, so changes that other code or another tween
            // makes to y and z are kept.
            Vector3 p = t.Position();
            p.x = x;
            t.SetPosition(p);
        },
        to, duration);
}

Tween TweenMoveY(Transform& t, float to, float duration) {
    return On(
        t, [&t] { return t.Position().y; },
        [&t](float y) {
            Vector3 p = t.Position();
            p.y = y;
            t.SetPosition(p);
        },
        to, duration);
}

Tween TweenMoveZ(Transform& t, float to, float duration) {
    return On(
        t, [&t] { return t.Position().z; },
        [&t](float z) {
            Vector3 p = t.Position();
            p.z = z;
            t.SetPosition(p);
        },
        to, duration);
}

Tween TweenLocalMove(Transform& t, Vector3 to, float duration) {
    return On(
        t, [&t] { return t.LocalPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, to, duration);
}

Tween TweenAnchorPos(RectTransform& r, Vector2 to, float duration) {
    return On(
        r, [&r] { return r.AnchoredPosition(); }, [&r](Vector2 v) { r.SetAnchoredPosition(v); }, to,
        duration);
}

Tween TweenAnchorPosY(RectTransform& r, float to, float duration) {
    return On(
        r, [&r] { return r.AnchoredPosition().y; },
        [&r](float y) {
            r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        },
        to, duration);
}

Tween TweenScale(Transform& t, Vector3 to, float duration) {
    return On(
        t, [&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, to, duration);
}

Tween TweenScale(Transform& t, float uniform, float duration) {
    return TweenScale(t, Vector3{uniform, uniform, uniform}, duration);
}

Tween TweenScaleX(Transform& t, float to, float duration) {
    return On(
        t, [&t] { return t.LocalScale().x; },
        [&t](float x) {
            Vector3 s = t.LocalScale();
            s.x = x;
            t.SetLocalScale(s);
        },
        to, duration);
}

Tween TweenRotate(Transform& t, Vector3 eulerTo, float duration) {
    // The short way is measured from where the rotation is when the tween starts (after its delay).
    struct Path {
        bool begun = false;
        Vector3 start, end;
    };
    // The lambda is mutable because it keeps the path between calls. The angles are read once:
    // reading them at each step would measure from a rotation that this tween has already changed.
    auto step = [&t, eulerTo, path = Path{}](float k) mutable {
        if (!path.begun) {
            path.begun = true;
            path.start = t.EulerAngles();
            path.end = {ShortAngle(path.start.x, eulerTo.x), ShortAngle(path.start.y, eulerTo.y),
                        ShortAngle(path.start.z, eulerTo.z)};
        }
        t.SetEulerAngles(path.start + (path.end - path.start) * k);
    };
    return t.GetEngine().Tweens().Virtual<float>(0, 1, duration, std::move(step)).SetTarget(t);
}

Tween TweenRotateY(Transform& t, float yTo, float duration) {
    // The x and z goals are the angles at the time of this call, while TweenRotate reads its start
    // at the first step.
    const Vector3 e = t.EulerAngles();
    return TweenRotate(t, {e.x, yTo, e.z}, duration);
}

Tween TweenFade(CanvasGroup& g, float to, float duration) {
    return On(
        g, [&g] { return g.Alpha(); }, [&g](float a) { g.SetAlpha(a); }, to, duration);
}

Tween TweenFade(Graphic& g, float to, float duration) {
    return On(
        g, [&g] { return g.Alpha(); }, [&g](float a) { g.SetAlpha(a); }, to, duration);
}

Tween TweenColor(Graphic& g, Color to, float duration) {
    return On(
        g, [&g] { return g.GetColor(); }, [&g](Color c) { g.SetColor(c); }, to, duration);
}

Tween TweenFill(Image& i, float to, float duration) {
    return On(
        i, [&i] { return i.FillAmount(); }, [&i](float f) { i.SetFillAmount(f); }, to, duration);
}

Tween TweenOrthoSize(Camera& c, float to, float duration) {
    return On(
        c, [&c] { return c.OrthographicSize(); }, [&c](float s) { c.SetOrthographicSize(s); }, to, duration);
}

}  // namespace engine
