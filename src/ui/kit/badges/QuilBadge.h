#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/badges/QuilBadgeData.h"

namespace veltrix::kit {

/// A pill with a count or a word, which sits on another control. It activates and deactivates its own node.
class QuilBadge : public Component {
public:
    using StyleName = QuilBadgeStyle::StyleName;

    /// Hidden until it is shown.
    static ui::Element Template(StyleName style = StyleName::Medium);

    /// Forgets what was shown, and any colour scheme. Accepts null.
    void Initialize(QuilBadgeDataPtr data);
    /// Tells whether it shows. A badge that shows already is only updated when forced, which also asks the data for
    /// fresh content.
    bool Show(bool force = false);
    /// Replaces the data with fixed content, and shows or hides accordingly.
    bool ShowContent(QuilBadgeContentData content);
    void Hide();
    bool IsShown() const { return _isShown; }
    bool IsReallyShown() const { return _isShown && _contentData.isShown; }

    bool HasRuntimeColorScheme() const { return _runtimeColorScheme.has_value(); }
    void ApplyColorScheme(const QuilBadgeColorScheme& scheme);
    void ApplyColorScheme(Color background, Color text) { ApplyColorScheme({background, text}); }
    void ApplyGradientColorScheme(ui::QuilLinearGradientDataSo data, Color text, Color fallback = Color::Clear());
    void ApplyGradientColorScheme(Color start, Color end, Color text, float angle = 0);
    void ResetColorScheme();

    /// Follows the theme.
    void Subscribe();
    void Unsubscribe();

    /// May be null.
    QuilBadgeStylePtr GetStyle() const;
    void UpdateColors();
    void UpdateLayout();
    void UpdateContent();

    StyleName style = StyleName::Medium;
    QuilBadgeStylePtr styleOverride;
    std::optional<QuilBadgeColorScheme> colorOverrides;

private:
    void SetGradient(const ui::QuilLinearGradientDataSo& data);

    Ref<Image> _backgroundImage;
    Ref<Label> _messageText;
    QuilBadgeDataPtr _badgeData;
    QuilBadgeContentData _contentData;
    /// The kit's style for `style`, once asked.
    mutable QuilBadgeStylePtr _cachedStyle;
    std::optional<QuilBadgeColorScheme> _runtimeColorScheme;
    bool _isShown = false;
};

}  // namespace veltrix::kit
