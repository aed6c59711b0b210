#pragma once

#include "localization/components/LocalizedRichComponent.h"

namespace veltrix::localization {

/// Gives the language's font to a label whose text other code sets.
class LocalizedRichFont : public LocalizedRichComponent {
public:
    explicit LocalizedRichFont(ProjectFontStyle fontStyle = ProjectFontStyle::BodyDefault)
        : LocalizedRichComponent(fontStyle) {}

    /// The label's right-to-left flag follows the language.
    bool needArabicRtlSet = false;
    bool needArabicScaleInverse = false;

    void UpdateArabic();

protected:
    Label* FindTextField() const override { return FindLabel(*GetNode()); }
    void OnLanguageChange() override { UpdateArabic(); }
};

}  // namespace veltrix::localization
