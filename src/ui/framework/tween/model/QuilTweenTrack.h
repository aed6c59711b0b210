#pragma once

#include "ui/framework/tween/TweenTimeline.h"
#include "ui/framework/tween/model/QuilTweenStep.h"

namespace veltrix::ui {

class QuilTweenSequence;

enum class QuilTweenTrackKind { Lane = 0, Group = 1 };

/// A lane, which takes one property of one target through its steps, or a group of other tracks.
struct QuilTweenTrack {
    QuilTweenTrackKind kind = QuilTweenTrackKind::Lane;
    std::string name;
    std::vector<QuilTweenTrack> children;
    QuilTweenStepAction action = QuilTweenStepAction::Move;
    QuilTweenTargetKind targetKind = QuilTweenTargetKind::None;
    /// A node or a component, as the kind asks.
    Ref<Object> target;
    /// For `SceneObjectList`.
    std::vector<Ref<Node>> targets;
    /// Names a placeholder for `FillPlaceholder`.
    std::string key;
    std::string materialProperty;
    /// A renderer has one material, so only 0 is in range.
    int materialIndex = 0;
    QuilTweenMode mode = QuilTweenMode::Insert;
    float insertTime = 0;
    bool enabled = true;
    std::vector<QuilTweenStep> steps;

    bool IsGroup() const { return kind == QuilTweenTrackKind::Group; }
    QuilTweenTargetKind TargetKind() const { return QuilTweenActions::KindFor(action, targetKind); }
    int MaterialIndex() const { return TargetKind() == QuilTweenTargetKind::RendererMaterial ? materialIndex : 0; }
    bool IsNested() const { return action == QuilTweenStepAction::SequenceWithPlaceholder; }
    bool HasKey() const { return IsNested() && !key.empty(); }
    bool IsEmptyPlaceholder() const { return HasKey() && !SequenceTarget(); }
    /// Only such a lane can travel a path.
    bool UsesRoute() const;
    bool TravelsPath(const QuilTweenStep& step) const { return UsesRoute() && step.route == QuilTweenRoute::Path; }
    /// Where a straight move goes.
    Vec2 MoveValue(const QuilTweenStep& step) const;

    /// Null when the target is gone or is something else.
    template <class T>
    T* TargetAs() const {
        return dynamic_cast<T*>(target.Get());
    }
    QuilTweenSequence* SequenceTarget() const;
};

using QuilTweenLanes = std::vector<const QuilTweenTrack*>;

/// Walks a tree of tracks, depth first.
class QuilTweenTrackTree {
public:
    static constexpr int kRootLevel = 1;
    static constexpr int kNotFound = 0;

    /// Without the groups.
    static QuilTweenLanes Lanes(const std::vector<QuilTweenTrack>& tracks);
    static int LaneCount(const std::vector<QuilTweenTrack>& tracks) { return static_cast<int>(Lanes(tracks).size()); }
    /// Null at the top level, and for a track that is not in the tree.
    static const QuilTweenTrack* Parent(const std::vector<QuilTweenTrack>& tracks, const QuilTweenTrack* track);
    static int Depth(const std::vector<QuilTweenTrack>& tracks, const QuilTweenTrack* track);
};

}  // namespace veltrix::ui
