#pragma once

#include <map>
#include <memory>

#include "themes/ThemeKey.h"
#include "ui/kit/buttons/QuilButtonColors.h"

namespace veltrix::kit {

enum class QuilButtonState { None, Normal, Pressed, Disabled };

enum class ButtonStyle { None, Filled, Elevated, Tonal, Text };

/// The theme keys of a button's colours in each state.
class QuilButtonStyle {
public:
    struct ButtonColorsData {
        themes::ThemeKey backgroundColorKey;
        themes::ThemeKey textColorKey;
        /// May be empty.
        themes::ThemeKey shadowColorKey;
    };

    virtual ~QuilButtonStyle() = default;

    virtual const ButtonColorsData& GetButtonColorsData(QuilButtonState state) const;
    /// Cached until it is asked with another theme.
    virtual QuilButtonColors GetButtonColors(QuilButtonState state, int themeId);
    /// After a change of keys.
    void ClearCache() { _buttonColorsCached.clear(); }

    ButtonStyle style = ButtonStyle::None;
    ButtonColorsData normalColors;
    ButtonColorsData pressedColors;
    ButtonColorsData disabledColors;
    /// Pressed is then the normal look at `pressedColorsAlpha`.
    bool useNormalColorsWithAlpha = true;
    float pressedColorsAlpha = 0.8f;

protected:
    /// From the theme; a style with colours of its own overrides it.
    virtual Color GetColor(const themes::ThemeKey& key) const;

private:
    std::map<QuilButtonState, QuilButtonColors> _buttonColorsCached;
    int _cachedTheme = -1;
};

using QuilButtonStylePtr = std::shared_ptr<QuilButtonStyle>;

}  // namespace veltrix::kit
