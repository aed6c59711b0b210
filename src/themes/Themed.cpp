#include "themes/Themed.h"

#include "engine/ui/builder/Leaves.h"
#include "themes/components/ThemedGraphics.h"

namespace veltrix::ui {

Ink Themed(themes::ThemeKey key) {
    // Applied at once, so that code which recolours the graphic before it first shows has the last word.
    return Ink([key](Graphic& graphic) { graphic.GetNode()->AddComponent<themes::ThemedColorCommon>(key)->Apply(); });
}

Element ThemedPicture(themes::ThemeKey key, Ink tint) {
    return Picture(themes::ThemeManager::GetSpriteStatic(key), std::move(tint))
        .With<themes::ThemedSpriteCommon>(key)
        .Set<themes::ThemedSpriteCommon>([](themes::ThemedSpriteCommon& themed) { themed.Apply(); });
}

}  // namespace veltrix::ui
