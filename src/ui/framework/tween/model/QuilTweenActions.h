#pragma once

#include <span>

#include "engine/tween/Tween.h"

namespace veltrix::ui {

/// What a lane animates. A value outside the list counts as `Move`.
enum class QuilTweenStepAction {
    Move = 0,
    Rotate = 1,
    Scale = 2,
    SizeDelta = 3,
    Fade = 4,
    Color = 5,
    Wait = 7,
    SetActive = 8,
    MaterialFloat = 9,
    MaterialVector = 10,
    SequenceWithPlaceholder = 11,
    PlayClip = 12,
};

/// What a lane's target is. Both kinds of transform are nodes: one moves by its anchored position, the other by its
/// local one. An animator is a `ClipPlayer`.
enum class QuilTweenTargetKind {
    None,
    RectTransform,
    Transform,
    Graphic,
    CanvasGroup,
    SpriteRenderer,
    RendererMaterial,
    GraphicMaterial,
    SceneObject,
    SceneObjectList,
    Sequence,
    Animator,
};

/// What each action accepts.
class QuilTweenActions {
public:
    /// The default first.
    static std::span<const QuilTweenTargetKind> Kinds(QuilTweenStepAction action);
    /// `kind` if it is accepted, else the default.
    static QuilTweenTargetKind KindFor(QuilTweenStepAction action, QuilTweenTargetKind kind);
    static QuilTweenTargetKind DefaultKindFor(QuilTweenStepAction action);
    static bool HasKindChoice(QuilTweenStepAction action) { return Kinds(action).size() > 1; }

    static bool SupportsRelative(QuilTweenStepAction action);
    static bool SupportsLoops(QuilTweenStepAction action);
    static bool SupportsEase(QuilTweenStepAction action);
    /// A step's length does not come from its duration.
    static bool HasFixedDuration(QuilTweenStepAction action);
    /// `Restart` first.
    static std::span<const LoopType> LoopTypesFor(QuilTweenStepAction action);
    /// `loopType` if it is offered, else `Restart`.
    static LoopType LoopTypeFor(QuilTweenStepAction action, LoopType loopType);
    /// Every action that has a kind of step, in their order.
    static std::span<const QuilTweenStepAction> BuiltActions();
};

}  // namespace veltrix::ui
