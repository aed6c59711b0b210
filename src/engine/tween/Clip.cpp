/*
 * Poses a node tree by evaluating each track's curve and handing the value to the track's property
 * function.
 */
#include "engine/tween/Clip.h"

#include "engine/base/Problems.h"

namespace veltrix::engine {

float Clip::Length() const {
    float length = 0;
    for (const Track& track : tracks) length = std::max(length, track.curve.EndTime());
    for (const Cue& cue : cues) length = std::max(length, cue.time);
    return length;
}

// Tracks apply in order, so the later of two that set the same property wins. A missing node is
// reported and the other tracks still apply.
void Clip::Sample(Node& root, float time) const {
    for (const Track& track : tracks) {
        if (Node* node = track.path.empty() ? &root : root.Find(track.path)) {
            track.property(*node, track.curve.Evaluate(time));
        } else {
            Problems::Report("The clip " + name + " finds no node " + track.path);
        }
    }
}

namespace clip {

// Writes back the other coordinate as it stands, so X and Y tracks on one node do not undo each
// other. ScaleX and ScaleY work alike.
void X(Node& node, float value) {
    node.SetAnchoredPosition({value, node.AnchoredPosition().y});
}

void Y(Node& node, float value) {
    node.SetAnchoredPosition({node.AnchoredPosition().x, value});
}

void Rotation(Node& node, float value) {
    node.SetLocalRotation(value);
}

void Scale(Node& node, float value) {
    node.SetLocalScale(value);
}

void ScaleX(Node& node, float value) {
    node.SetLocalScale({value, node.LocalScale().y});
}

void ScaleY(Node& node, float value) {
    node.SetLocalScale({node.LocalScale().x, value});
}

void Active(Node& node, float value) {
    node.SetActive(value >= 0.5f);
}

}  // namespace clip

}  // namespace veltrix::engine
