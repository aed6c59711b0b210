/*
 * Puts a sprite on a button's background image, either one held directly and drawn sliced or one
 * looked up by theme key.
 */
#include "ui/kit/buttons/QuilButtonLayout.h"

#include "themes/ThemedElements.h"

namespace veltrix::kit {

void QuilButtonSprite::ApplyButtonSprite(Image* image) const {
    if (!image) return;
    image->SetSprite(_sprite);
    image->SetSliced(true);
}

void QuilButtonThemeSprite::ApplyButtonSprite(Image* image) const {
    themes::ApplyTheme(themes::ThemedSpriteData{.target = image, .key = _keySprite, .usePpu = _overridePpu});
}

}  // namespace veltrix::kit
