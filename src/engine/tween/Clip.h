#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"

namespace veltrix::engine {

/// Keyframed animation of a tree of nodes. With nodes as bones, it is also the skeletal animation.
struct Clip {
    using Property = std::function<void(Node&, float)>;

    struct Track {
        /// From the animated root; empty for the root itself.
        std::string path;
        /// One of those in `clip`, or any other.
        Property property;
        Curve curve;
    };

    /// A named moment, which a player announces as it passes.
    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    std::vector<Track> tracks;
    std::vector<Cue> cues;

    /// Up to the last key or cue.
    float Length() const;
    /// Poses the tree as it stands at that time.
    void Sample(Node& root, float time) const;
};

namespace clip {

/// Positions are anchored ones.
void X(Node& node, float value);
void Y(Node& node, float value);
void Rotation(Node& node, float value);
void Scale(Node& node, float value);
void ScaleX(Node& node, float value);
void ScaleY(Node& node, float value);
/// Active from a half up.
void Active(Node& node, float value);

/// The alpha of the node's `T`: a canvas group, or anything with a colour.
template <class T>
void Alpha(Node& node, float value) {
    T& target = *Ref(node.GetComponent<T>());
    if constexpr (requires { target.GetColor(); }) {
        target.SetColor(target.GetColor().WithAlpha(value));
    } else {
        target.SetAlpha(value);
    }
}

}  // namespace clip

}  // namespace veltrix::engine
