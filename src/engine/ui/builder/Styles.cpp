/*
 * Wraps plain colours and strings as functions applied later to a graphic or label, and picks a
 * sprite, where a name wins.
 */
#include "engine/ui/builder/Styles.h"

#include "engine/assets/Sprites.h"
#include "engine/ui/graphics/Label.h"

namespace veltrix::ui {

Ink::Ink(Color color) : _bind([color](Graphic& graphic) { graphic.SetColor(color); }) {}

Wording::Wording(std::string text) : _bind([text = std::move(text)](Label& label) { label.SetText(text); }) {}

SpritePtr Art::Load() const {
    return _name.empty() ? _sprite : Sprites::Get(_name);
}

}  // namespace veltrix::ui
