#pragma once

#include <typeinfo>

#include "ui/framework/tween/TweenTimeline.h"
#include "ui/framework/tween/model/QuilTweenStep.h"

namespace veltrix::engine {
class CanvasGroup;
class ClipPlayer;
class Graphic;
class Renderer;
class SpriteRenderer;
}  // namespace veltrix::engine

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

    bool IsLane() const { return kind == QuilTweenTrackKind::Lane; }
    bool IsGroup() const { return kind == QuilTweenTrackKind::Group; }
    QuilTweenTargetKind TargetKind() const { return QuilTweenActions::KindFor(action, targetKind); }
    float InsertTime() const { return std::max(insertTime, 0.0f); }
    int MaterialIndex() const { return TargetKind() == QuilTweenTargetKind::RendererMaterial ? materialIndex : 0; }
    bool IsNested() const { return action == QuilTweenStepAction::SequenceWithPlaceholder; }
    bool IsWait() const { return action == QuilTweenStepAction::Wait; }
    bool IsSetActive() const { return action == QuilTweenStepAction::SetActive; }
    bool IsPlayClip() const { return action == QuilTweenStepAction::PlayClip; }
    bool HasFixedDuration() const { return QuilTweenActions::HasFixedDuration(action); }
    LoopType LoopTypeOf(LoopType loopType) const { return QuilTweenActions::LoopTypeFor(action, loopType); }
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
    /// Null unless the target is of exactly that type, not a kind of it.
    template <class T>
    T* TargetExactly() const {
        Object* object = target.Get();
        return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
    }
    QuilTweenSequence* SequenceTarget() const;
    // Both kinds of transform are nodes here, so a rect target is any node.
    Node* TransformTarget() const { return TargetAs<Node>(); }
    Node* RectTarget() const { return TargetAs<Node>(); }
    Graphic* GraphicTarget() const;
    Renderer* RendererTarget() const;
    CanvasGroup* CanvasGroupTarget() const;
    SpriteRenderer* SpriteRendererTarget() const;
    Node* SceneObjectTarget() const { return TargetAs<Node>(); }
    ClipPlayer* AnimatorTarget() const;
};

using QuilTweenLanes = std::vector<const QuilTweenTrack*>;

/// Walks a tree of tracks, depth first.
class QuilTweenTrackTree {
public:
    static constexpr int kRootLevel = 1;
    static constexpr int kNotFound = 0;

    /// Without the groups.
    static QuilTweenLanes Lanes(const std::vector<QuilTweenTrack>& tracks);
    /// Clears `results` first; nothing without it.
    static void Lanes(const std::vector<QuilTweenTrack>& tracks, QuilTweenLanes* results);
    /// Appends, depth first; groups never appear.
    static void Collect(const std::vector<QuilTweenTrack>& tracks, QuilTweenLanes& results);
    static int LaneCount(const std::vector<QuilTweenTrack>& tracks) { return static_cast<int>(Lanes(tracks).size()); }
    /// Null at the top level, and for a track that is not in the tree.
    static const QuilTweenTrack* Parent(const std::vector<QuilTweenTrack>& tracks, const QuilTweenTrack* track);
    /// `holder` when a child is `track`, else the first hit inside a child.
    static const QuilTweenTrack* FindParent(const QuilTweenTrack& holder, const QuilTweenTrack* track);
    static int Depth(const std::vector<QuilTweenTrack>& tracks, const QuilTweenTrack* track);
};

}  // namespace veltrix::ui
