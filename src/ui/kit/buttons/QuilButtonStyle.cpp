/*
 * Turns a button state and a theme id into colours by choosing a set of theme keys and resolving
 * them. Results are kept per state for one theme at a time, so edited keys or alphas show only
 * once the cache is cleared.
 */
#include "ui/kit/buttons/QuilButtonStyle.h"

#include "themes/ThemeManager.h"

namespace veltrix::kit {

const QuilButtonStyle::ButtonColorsData& QuilButtonStyle::GetButtonColorsData(QuilButtonState state) const {
    if (state == QuilButtonState::Disabled) return disabledColors;
    return state == QuilButtonState::Pressed && !useNormalColorsWithAlpha ? pressedColors : normalColors;
}

QuilButtonColors QuilButtonStyle::GetButtonColors(QuilButtonState state, int themeId) {
    if (std::exchange(_cachedTheme, themeId) != themeId) ClearCache();
    if (const auto cached = _buttonColorsCached.find(state); cached != _buttonColorsCached.end()) return cached->second;

    const ButtonColorsData& keys = GetButtonColorsData(state);
    QuilButtonColors colors{.background = GetColor(keys.backgroundColorKey), .text = GetColor(keys.textColorKey)};
    if (!keys.shadowColorKey.IsNone()) colors.shadow = GetColor(keys.shadowColorKey);
    if (state == QuilButtonState::Pressed && useNormalColorsWithAlpha) {
        colors.background.a = pressedColorsAlpha;
        colors.text.a = pressedColorsAlpha;
        // The smaller alpha wins, so a style without a shadow key does not gain a shadow when
        // pressed: min(0, 0.8) stays 0.
        colors.shadow.a = std::min(colors.shadow.a, pressedColorsAlpha);
    }
    return _buttonColorsCached[state] = colors;
}

Color QuilButtonStyle::GetColor(const themes::ThemeKey& key) const {
    return themes::ColorOf(key);
}

}  // namespace veltrix::kit
