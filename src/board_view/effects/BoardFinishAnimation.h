#pragma once

#include <functional>

#include "engine/base/Namespace.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace veltrix::board_view {

/// The wave that ends a level: each element swells and vanishes, later the further it lies from the centre.
class BoardFinishAnimation {
public:
    static constexpr float kDelayPerUnit = 0.03f;
    static constexpr float kScale = 1.5f;
    static constexpr float kScaleInDuration = 0.15f;
    static constexpr float kScaleOutDuration = 0.3f;

    BoardFinishAnimation(Sequence sequence, Vec2 center) : _sequence(std::move(sequence)), _center(center) {}

    /// Ignores a missing node, and one that has vanished already.
    void AppendDisappear(Node* target) const;
    /// For what is no node, such as a dot: `setScale` gets the factor on its size for as long as `owner` lives.
    void AppendDisappear(Owner owner, Vec2 position, std::function<void(float)> setScale) const;

private:
    Sequence _sequence;
    Vec2 _center;
};

}  // namespace veltrix::board_view
