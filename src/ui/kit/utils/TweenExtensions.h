#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace veltrix::kit {

/// Stops a tween that still runs, completing it first if asked. Its callbacks may reassign the handle.
inline void SafeKill(Tween tween, bool complete = false) {
    tween.Kill(complete);
}

/// A linear sequence that dies with the component, and that `tween::Kill(node)` finds by the component's node.
inline Sequence SequenceOf(Component& component) {
    const Sequence sequence = Sequence::Create(&component);
    sequence.SetId(component.GetNode());
    return sequence;
}

/// An even scale that keeps a mirrored node mirrored.
inline Vec2 ScaleKeepingMirror(const Node& node, float scale) {
    return {node.LocalScale().x > 0 ? scale : -scale, scale};
}

}  // namespace veltrix::kit
