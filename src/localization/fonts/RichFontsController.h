#pragma once

#include "localization/controller/LocalizationControllerBase.h"
#include "localization/fonts/RichFontsControllerBase.h"
#include "localization/fonts/RichFontsProvider.h"

namespace veltrix::localization {

/// Keeps the font file of the current language loaded.
class RichFontsController final : public RichFontsControllerBase {
public:
    RichFontsController(LocalizationControllerBase& localization, RichFontsControllerSettings settings,
                        RichFontsControllerSetup setup);

    /// Becomes the `Instance`, and loads the current language's fonts.
    void Initialize();
    /// The same for a module's own fonts, which leave the game's controller in place.
    void InitializeForModule();

    bool IsFontReady() const { return _currentFontFile != nullptr; }
    const RichFont* GetFont(ProjectFontStyle fontStyle) const override;

private:
    void OnLanguageChanged();
    void OnFontUpdated(const RichFontFileMeta& meta);
    void LoadCurrentFile();

    Ref<LocalizationControllerBase> _localization;
    RichFontsProvider _fontsProvider;
    RichFontFilePtr _currentFontFile;
    const RichFontFileMeta* _currentFontFileMeta = nullptr;
    std::string _currentCode;
};

}  // namespace veltrix::localization
