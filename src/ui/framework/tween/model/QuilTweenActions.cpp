/*
 * Answers for an action which target kinds it accepts and which step options apply to it. `Kinds`
 * is the table behind `KindFor` and `DefaultKindFor`, and the order within a row matters because
 * its first entry is the default. No state is kept, so the answers depend on the arguments alone,
 * and steps and tracks use them to correct stored settings as they read them.
 */
#include "ui/framework/tween/model/QuilTweenActions.h"

#include <algorithm>

#include "engine/base/Enum.h"

namespace veltrix::ui {

using Act = QuilTweenStepAction;
using Kind = QuilTweenTargetKind;

namespace {

// Static storage keeps the spans that `Kinds` returns valid after the call.
template <Kind... List>
constexpr std::array<Kind, sizeof...(List)> kKinds{List...};

}  // namespace

std::span<const Kind> QuilTweenActions::Kinds(Act action) {
    using enum Kind;
    switch (action) {
        case Act::Rotate:
        case Act::Scale: return kKinds<Transform>;
        case Act::SizeDelta: return kKinds<RectTransform>;
        case Act::Fade: return kKinds<CanvasGroup>;
        case Act::Color: return kKinds<Graphic, SpriteRenderer, RendererMaterial, GraphicMaterial>;
        case Act::Wait: return {};
        case Act::SetActive: return kKinds<SceneObject, SceneObjectList>;
        case Act::MaterialFloat:
        case Act::MaterialVector: return kKinds<RendererMaterial, GraphicMaterial>;
        case Act::SequenceWithPlaceholder: return kKinds<Sequence>;
        case Act::PlayClip: return kKinds<Animator>;
        // `Move` lands here, and so does a number without an enumerator, such as 6.
        default: return kKinds<RectTransform, Transform>;
    }
}

Kind QuilTweenActions::KindFor(Act action, Kind kind) {
    // `Fade` with `Graphic` becomes `CanvasGroup`, while `Color` with `GraphicMaterial` keeps its
    // kind.
    return std::ranges::count(Kinds(action), kind) > 0 ? kind : DefaultKindFor(action);
}

Kind QuilTweenActions::DefaultKindFor(Act action) {
    // `Wait` has no kinds, and `front()` on an empty span is undefined, so emptiness is tested
    // first.
    return Kinds(action).empty() ? Kind::None : Kinds(action).front();
}

bool QuilTweenActions::SupportsRelative(Act action) {
    // An undefined value is let through because it counts as `Move`.
    return action == Act::Move || action == Act::Rotate || !IsEnumDefined(action);
}

bool QuilTweenActions::SupportsLoops(Act action) {
    return action != Act::Wait && action != Act::SetActive;
}

bool QuilTweenActions::SupportsEase(Act action) {
    return SupportsLoops(action) && action != Act::PlayClip;
}

bool QuilTweenActions::HasFixedDuration(Act action) {
    return action == Act::SetActive || action == Act::SequenceWithPlaceholder || action == Act::PlayClip;
}

std::span<const LoopType> QuilTweenActions::LoopTypesFor(Act action) {
    // A clip's pose does not add up from one loop to the next.
    static constexpr std::array kAll{LoopType::Restart, LoopType::Yoyo, LoopType::Incremental};
    // The count of 2 drops `Incremental`, so that entry has to stay last in the array.
    return std::span(kAll).first(action == Act::PlayClip ? 2 : 3);
}

LoopType QuilTweenActions::LoopTypeFor(Act action, LoopType loopType) {
    const std::span<const LoopType> offered = LoopTypesFor(action);
    // A clip set to `Incremental` falls back to `Restart`.
    return std::ranges::count(offered, loopType) > 0 ? loopType : offered.front();
}

std::span<const Act> QuilTweenActions::BuiltActions() {
    using enum Act;
    static constexpr std::array kBuilt{Move,
                                       Rotate,
                                       Scale,
                                       SizeDelta,
                                       Fade,
                                       Color,
                                       Wait,
                                       SetActive,
                                       MaterialFloat,
                                       MaterialVector,
                                       SequenceWithPlaceholder,
                                       PlayClip};
    return kBuilt;
}

}  // namespace veltrix::ui
