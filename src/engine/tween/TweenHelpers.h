#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

// Tweens of common targets on the engine of the target, with the target set (for KillTweensOf).
// Link them to an object with SetLink when they must die with it.
Tween TweenMove(Transform& t, Vector3 to, float duration);
Tween TweenMoveX(Transform& t, float to, float duration);
Tween TweenMoveY(Transform& t, float to, float duration);
Tween TweenMoveZ(Transform& t, float to, float duration);
Tween TweenLocalMove(Transform& t, Vector3 to, float duration);
Tween TweenAnchorPos(RectTransform& r, Vector2 to, float duration);
Tween TweenAnchorPosY(RectTransform& r, float to, float duration);
Tween TweenScale(Transform& t, Vector3 to, float duration);
Tween TweenScale(Transform& t, float uniform, float duration);
Tween TweenScaleX(Transform& t, float to, float duration);
// World Euler angles in degrees, each axis the short way round.
Tween TweenRotate(Transform& t, Vector3 eulerTo, float duration);
Tween TweenRotateY(Transform& t, float yTo, float duration);
Tween TweenFade(CanvasGroup& g, float to, float duration);
// The alpha of an image's or a text's colour.
Tween TweenFade(Graphic& g, float to, float duration);
Tween TweenColor(Graphic& g, Color to, float duration);
Tween TweenFill(Image& i, float to, float duration);
Tween TweenOrthoSize(Camera& c, float to, float duration);

}  // namespace engine
