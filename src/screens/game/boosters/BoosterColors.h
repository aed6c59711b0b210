#pragma once

#include <memory>
#include <optional>

#include "themes/ThemeKey.h"
#include "ui/kit/buttons/QuilBoosterButton.h"
#include "ui/kit/buttons/QuilToggleButton.h"

namespace veltrix::screens {

/// The booster controls of the game screen lay tinted overlays over their face and badge, instead of recolouring them.
struct QuilBoosterButtonColoredColors : kit::QuilBoosterButtonColors {
    Color disabledOverlayColor = Color::Clear();
    Color pressedOverlayColor = Color::Clear();
    Color badgeDisabledOverlayColor = Color::Clear();
    Color badgePressedOverlayColor = Color::Clear();
    Color badgeTextColor = Color::Clear();
};

struct QuilToggleButtonColoredColors : kit::QuilToggleButtonColors {
    Color disabledOverlayColor = Color::Clear();
    Color pressedOverlayColor = Color::Clear();
};

/// The badge text colour lies in the base's `text`.
struct QuilToggleButtonColoredColorsInApps : QuilToggleButtonColoredColors {
    Color disabledBadgeOverlayColor = Color::Clear();
    Color pressedBadgeOverlayColor = Color::Clear();
};

/// Theme keys of one state; a key of "None" asks for no colour.
struct QuilBoosterColorsDescription {
    themes::ThemeKey disabledOverlayColor;
    themes::ThemeKey pressedOverlayColor;
    themes::ThemeKey badgeDisabledOverlayColor;
    themes::ThemeKey badgePressedOverlayColor;
    themes::ThemeKey badgeTextColor;
};

/// The colours of the booster controls by state, resolved through the current theme.
class QuilBoosterColorsProvider {
public:
    using ButtonState = kit::BadgedButtonState;

    QuilBoosterColorsProvider(std::optional<QuilBoosterColorsDescription> normal,
                              std::optional<QuilBoosterColorsDescription> pressed,
                              std::optional<QuilBoosterColorsDescription> disabled)
        : _normalColors(std::move(normal)), _pressedColors(std::move(pressed)), _disabledColors(std::move(disabled)) {}

    /// The game screen's own.
    static const QuilBoosterColorsProvider& Default();

    /// Null for a state that has none.
    const QuilBoosterColorsDescription* GetValue(ButtonState state) const;
    /// Empty colours for a state without a description.
    QuilBoosterButtonColoredColors GetColors(ButtonState state) const;
    /// The colours of a toggle's layout. Layouts share the states' type, so this cannot overload `GetColors`.
    QuilToggleButtonColoredColors GetToggleColors(ButtonState layout) const;
    QuilToggleButtonColoredColorsInApps GetInAppsColors(ButtonState layout) const;

private:
    std::optional<QuilBoosterColorsDescription> _normalColors;
    std::optional<QuilBoosterColorsDescription> _pressedColors;
    std::optional<QuilBoosterColorsDescription> _disabledColors;
};

}  // namespace veltrix::screens
