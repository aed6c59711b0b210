/*
 * Builds a finish block around a gradient, finds that gradient again by its node name on `Awake`,
 * and recolours it whenever the block's height is asked for. A missing gradient, theme or colour
 * leaves the gradient as it stands.
 */
#include "liveops/events_ui/common/CommonThemedFinishContent.h"

namespace veltrix::events_ui {

ui::Element CommonThemedFinishContent::Template(Look look, ThemesGetter themes, ui::Element art) {
    // Read before `look` is moved into the component, so nothing below uses a moved-from value.
    const float height = look.height;
    const Color top = look.top;
    const Color bottom = look.bottom;
    return ui::Box(ui::Panel({.color = Color::White(), .radius = 20})
                       .Name("Gradient")
                       .Inset()
                       .IgnoreInput()
                       .With<ui::UIGradient>(top, bottom, 0),
                   std::move(art))
        .Name("FinishContent")
        .Height(height)
        .With<CommonThemedFinishContent>(std::move(look), std::move(themes));
}

void CommonThemedFinishContent::Awake() {
    if (Node* gradient = GetNode()->Find("Gradient")) _gradient = gradient->GetComponent<ui::UIGradient>();
}

void CommonThemedFinishContent::SetColors() {
    if (!_gradient || !_themes) return;
    const auto [themes, part] = _themes();
    if (!themes) return;
    const ThemeLookup own{.globalFallback = false, .otherFallback = false};
    const std::optional<Color> top = themes->GetColor(EventId(), _look.colorKeyTop, own, part);
    // Both colours or neither: with a top but no bottom, the gradient keeps its present pair
    // instead of mixing two sources.
    const std::optional<Color> bottom =
        top ? themes->GetColor(EventId(), _look.colorKeyBottom, own, part) : std::nullopt;
    if (!top || !bottom) return;
    _gradient->color1 = *top;
    _gradient->color2 = *bottom;
    _gradient->SetEnabled(true);
    _gradient->ManualUpdate();
}

}  // namespace veltrix::events_ui
