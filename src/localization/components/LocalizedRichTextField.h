#pragma once

#include "localization/components/LocalizedRichComponent.h"
#include "localization/rtl/ArabicTaggedString.h"

namespace veltrix::localization {

/// Fills its label from a key. Arabic is put in visual order, so text that wraps needs `needFixLinesOrder`.
class LocalizedRichTextField : public LocalizedRichComponent {
public:
    explicit LocalizedRichTextField(StringKey key = {}, ProjectFontStyle fontStyle = ProjectFontStyle::BodyDefault)
        : LocalizedRichComponent(fontStyle), _key(std::move(key.text)) {}

    bool needArabicFix = true;
    bool needArabicScaleInverse = true;
    bool needPreserveTags = false;
    bool needFixLinesOrder = false;
    /// The lines are broken anew whenever the width changes.
    bool needFixLinesOrderDynamically = false;
    bool useHinduIfPossible = true;

    const std::string& KeyProperty() const { return _key; }
    /// Shows the key's text at once.
    void SetKeyProperty(StringKey key);
    void UpdateTextValue();
    /// An empty `text` stands for the label's own.
    void FixArabicLinesOrder(const std::string& text = {});

protected:
    void OnLanguageChange() override { UpdateTextValue(); }
    void OnTextComponentsUpdate() override { UpdateTextValue(); }
    void OnRectSizeChanged() override;

private:
    /// A narrower rectangle has not been laid out yet, and a smaller change of width is none.
    static constexpr float kRectTransformSizeDelta = 0.1f;

    std::string ToVisualOrder(const std::string& text);

    // One key only: templates are built in code, so there is no older serialized key to move into this one.
    std::string _key;
    std::string _arabicTextWithoutBreaks;
    float _previousTransformWidth = 0;
    bool _hasDelayedLinesOrderFix = false;
    std::optional<ArabicTaggedString> _taggedString;
};

}  // namespace veltrix::localization
