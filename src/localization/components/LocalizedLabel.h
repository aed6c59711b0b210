#pragma once

#include "localization/components/LocalizedRichTextFieldV2.h"

namespace veltrix::localization {

/// The text field behind `ui::Localized`, `ShowLocalized` and `ShowText`. It adds arguments and ready-made texts, keeps
/// the size and weight that the label was built with, and leaves mirroring to the label.
class LocalizedLabel final : public LocalizedRichTextFieldV2 {
public:
    /// The label's own, added on first use.
    static LocalizedLabel& Of(Label& label);

    explicit LocalizedLabel(ProjectFontStyle fontStyle);

    void Show(StringKey key, std::vector<FormatArg> arguments);
    void ShowText(std::string text);

private:
    void Awake() override {}
    std::string ReadText() const override;

    std::vector<FormatArg> _arguments;
    /// Shown while there is no key.
    std::string _text;
};

}  // namespace veltrix::localization
