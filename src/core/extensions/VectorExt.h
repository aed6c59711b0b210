#pragma once

#include "engine/base/Math.h"

// Whether components differ by strictly less than epsilon: the extension classes of 2D and 3D vectors, as free
// functions (see DictionaryExt.h).
namespace veltrix::core {

/// The default epsilon of both vector kinds.
inline constexpr float kVectorEpsilon = 1e-5f;

inline bool EqualsX(Vec3 a, Vec3 b, float epsilon = kVectorEpsilon) {
    return std::abs(a.x - b.x) < epsilon;
}

inline bool EqualsY(Vec3 a, Vec3 b, float epsilon = kVectorEpsilon) {
    return std::abs(a.y - b.y) < epsilon;
}

inline bool EqualsZ(Vec3 a, Vec3 b, float epsilon = kVectorEpsilon) {
    return std::abs(a.z - b.z) < epsilon;
}

inline bool EqualsXY(Vec3 a, Vec3 b, float epsilon = kVectorEpsilon) {
    return EqualsX(a, b, epsilon) && EqualsY(a, b, epsilon);
}

inline bool EqualsXY(Vec2 a, Vec2 b, float epsilon = kVectorEpsilon) {
    return EqualsXY(Vec3(a, 0), Vec3(b, 0), epsilon);
}

inline bool EqualsXYZ(Vec3 a, Vec3 b, float epsilon = kVectorEpsilon) {
    return EqualsXY(a, b, epsilon) && EqualsZ(a, b, epsilon);
}

}  // namespace veltrix::core
