#pragma once

#include "engine/base/Math.h"

namespace veltrix::engine {
class Camera;
class Node;
}  // namespace veltrix::engine

namespace veltrix::screens {

/// The world point of the board's picture that shows what lies `offset` board units from the camera's centre. What is
/// out of view gives the picture's edge.
Vec2 PointOnBoardPicture(const Camera& camera, const Node& picture, Vec2 offset);

}  // namespace veltrix::screens
