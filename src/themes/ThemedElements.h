#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "themes/ThemeKey.h"
#include "themes/catalog/ThemeTable.h"

// Each of these ties one thing on screen to a key. `Resolve` asks the current theme, and `Show` needs a live `target`.
namespace veltrix::themes {

struct ThemedColorData {
    using Value = Color;

    Ref<Graphic> target;
    ThemeKey key;
    /// Off, the graphic keeps its own alpha.
    bool useAlpha = false;

    static std::optional<Color> Resolve(const ThemeKey& key);
    void Show(Color color) const;
};

struct ThemedSpriteData {
    using Value = ThemeSprite;

    Ref<Image> target;
    ThemeKey key;
    bool usePpu = false;
    bool isSetNativeSize = false;

    static std::optional<ThemeSprite> Resolve(const ThemeKey& key);
    void Show(const ThemeSprite& sprite) const;
};

/// Activates or deactivates a node.
struct ThemedStateData {
    Ref<Node> target;
    ThemeKey key;

    static std::optional<bool> Resolve(const ThemeKey& key);
    void Show(bool state) const { target->SetActive(state); }
};

/// Enables or disables a component.
struct ThemedComponentStateData {
    Ref<Component> target;
    ThemeKey key;

    static std::optional<bool> Resolve(const ThemeKey& key) { return ThemedStateData::Resolve(key); }
    void Show(bool state) const { target->SetEnabled(state); }
};

/// Any other colour, such as a sprite renderer's or one end of a gradient, through its setter. C++ has no properties
/// to find by name at run time, so each entry carries the setter of the one it colours, in place of that name.
struct ThemedColorProperty {
    Callback<Color> target;
    ThemeKey key;

    static std::optional<Color> Resolve(const ThemeKey& key) { return ThemedColorData::Resolve(key); }
    void Show(Color color) const { target(color); }
};

/// A missing target, or a key that the theme lacks, changes nothing.
template <class Element>
void ApplyTheme(const Element& element) {
    if (!element.target) return;
    if (const auto value = Element::Resolve(element.key)) element.Show(*value);
}

}  // namespace veltrix::themes
