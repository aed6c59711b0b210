/*
 * Clamps the point's viewport fractions to 0..1, then measures them from the picture's pivot and
 * scales them by its size to reach world space.
 */
#include "screens/game/tutorials/pointers/BoardPointing.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace veltrix::screens {

Vec2 PointOnBoardPicture(const Camera& camera, const Node& picture, Vec2 offset) {
    const Vec2 viewport = camera.WorldToViewportPoint(camera.GetNode()->Position() + offset);
    return picture.TransformPoint((Vec2(Clamp01(viewport.x), Clamp01(viewport.y)) - picture.Pivot()) * picture.Size());
}

}  // namespace veltrix::screens
