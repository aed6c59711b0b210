#pragma once

#include "localization/components/LocalizedRichComponent.h"

namespace veltrix::localization {

/// Fills its label from a key. Arabic stays in reading order and the label runs right to left, so it wraps by itself.
class LocalizedRichTextFieldV2 : public LocalizedRichComponent {
public:
    explicit LocalizedRichTextFieldV2(StringKey key = {}, ProjectFontStyle fontStyle = ProjectFontStyle::BodyDefault)
        : LocalizedRichComponent(fontStyle), _key(std::move(key.text)) {}

    bool needArabicFix = true;
    bool needScaleInverse = true;
    bool needPreserveTags = false;

    const std::string& Key() const { return _key; }
    /// Shows the key's text at once.
    void SetKey(StringKey key);
    void UpdateTextValue();
    void SetInversedScale() { SetMirrored(true); }
    void SetDirectScale() { SetMirrored(false); }
    /// Shapes the label's text in reading order; the label's right-to-left flag does the rest.
    void FixArabicText();

protected:
    void OnLanguageChange() override { UpdateTextValue(); }
    void OnTextComponentsUpdate() override { UpdateTextValue(); }
    /// What is to be shown, before it is shaped.
    virtual std::string ReadText() const { return TextOf(_key); }

private:
    std::string _key;
};

}  // namespace veltrix::localization
