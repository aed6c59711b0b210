/*
 * Copies the button's tints, overwrites the states for which the theme has a colour and writes
 * them back together, so other states keep theirs.
 */
#include "ui/kit/buttons/ThemedButton.h"

#include "engine/scene/Node.h"
#include "themes/ThemeManager.h"

namespace veltrix::kit {

void ThemedButton::OnApply() {
    if (!_isButtonGiven && !_button) _button = GetNode()->GetComponent<engine::Button>();
    if (!_button) return;
    StateColors block = _button->Colors();
    for (const ThemeButtonProperty& property : _properties) ApplyButtonPropertyToBlock(property, block);
    _button->SetColors(block);
}

void ThemedButton::ApplyButtonPropertyToBlock(const ThemeButtonProperty& property, StateColors& block) const {
    const std::optional<Color> color = themes::ThemeManager::GetColorStatic(property.key);
    if (!color) return;
    Color& slot = block[property.state];
    // With `useAlpha` off, an opaque theme colour over a slot at alpha 0.5 stays at 0.5.
    slot = property.useAlpha ? *color : color->WithAlpha(slot.a);
}

}  // namespace veltrix::kit
