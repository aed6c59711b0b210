#include "ui/framework/tween/model/QuilTweenActions.h"

#include <algorithm>

#include "engine/base/Enum.h"

namespace veltrix::ui {

using Act = QuilTweenStepAction;
using Kind = QuilTweenTargetKind;

namespace {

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
        default: return kKinds<RectTransform, Transform>;
    }
}

Kind QuilTweenActions::KindFor(Act action, Kind kind) {
    return std::ranges::count(Kinds(action), kind) > 0 ? kind : DefaultKindFor(action);
}

Kind QuilTweenActions::DefaultKindFor(Act action) {
    return Kinds(action).empty() ? Kind::None : Kinds(action).front();
}

bool QuilTweenActions::SupportsRelative(Act action) {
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

LoopType QuilTweenActions::LoopTypeFor(Act action, LoopType loopType) {
    const bool isOffered = loopType == LoopType::Incremental ? action != Act::PlayClip : IsEnumDefined(loopType);
    return isOffered ? loopType : LoopType::Restart;
}

}  // namespace veltrix::ui
