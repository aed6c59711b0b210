#pragma once

#include "engine/ui/Ui.h"
#include "localization/components/LocalizedRichTextFieldV2.h"

namespace veltrix::screens {

/// A text of a rate-us window. It keeps its label's size, and takes its words and font from the controllers it is
/// given.
class RateUsLocalizedRichTextField final : public localization::LocalizedRichTextFieldV2 {
public:
    static ui::Element Template(const std::string& key, const ui::TextOptions& options) {
        return ui::Text("", options)
            .With<RateUsLocalizedRichTextField>(key, localization::StyleOfWeight(options.weight));
    }

    RateUsLocalizedRichTextField(const std::string& key, localization::ProjectFontStyle fontStyle)
        : LocalizedRichTextFieldV2(key, fontStyle) {
        needUpdateFontStyleSettings = false;
        needScaleInverse = false;
    }

    /// Shows the text at once, so that a window can measure it before its first frame.
    void SetLocalization(localization::LocalizationControllerBase& strings,
                         localization::RichFontsControllerBase& fonts) {
        _injectedLocalizationController = &strings;
        _injectedFontsController = &fonts;
        CreateLocalizationController();
        CreateFontsController();
        UpdateTextValue();
        UpdateFonts();
    }

    Label* Text() const { return FindTextField(); }

private:
    // The window's pair may be the module's, which is never the game's instance.
    void CreateLocalizationController() override { _localizationController = _injectedLocalizationController; }
    void CreateFontsController() override { _fontsController = _injectedFontsController; }

    Ref<localization::LocalizationControllerBase> _injectedLocalizationController;
    Ref<localization::RichFontsControllerBase> _injectedFontsController;
};

}  // namespace veltrix::screens
