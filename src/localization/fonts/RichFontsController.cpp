/*
 * Follows the localization controller's language. A change drops the previous entry's downloaded
 * file, selects the entry for the new code and loads the best file it has; a finished download
 * reloads the file of the current entry. Both paths end in LoadCurrentFile, which raises
 * FontsUpdated even when no file was found.
 */
#include "localization/fonts/RichFontsController.h"

namespace veltrix::localization {

RichFontsController::RichFontsController(LocalizationControllerBase& localization, RichFontsControllerSettings settings,
                                         RichFontsControllerSetup setup)
    : _localization(&localization), _fontsProvider(std::move(settings), std::move(setup)) {}

void RichFontsController::Initialize() {
    BecomeInstance();
    InitializeForModule();
}

void RichFontsController::InitializeForModule() {
    _fontsProvider.Initialize();
    _fontsProvider.FontsUpdated.Subscribe(this, &RichFontsController::OnFontUpdated);
    _localization->OnLanguageChange.Subscribe(this, &RichFontsController::OnLanguageChanged);
    OnLanguageChanged();
}

const RichFont* RichFontsController::GetFont(ProjectFontStyle fontStyle) const {
    return _currentFontFile ? _currentFontFile->Find(fontStyle) : nullptr;
}

void RichFontsController::OnLanguageChanged() {
    // The first call finds an empty previous code, which IsSameFonts treats as different, so the
    // initial fonts load.
    const std::string previousCode = std::exchange(_currentCode, _localization->GetActual());
    if (_fontsProvider.IsSameFonts(previousCode, _currentCode)) return;
    if (_currentFontFileMeta) _fontsProvider.UnloadFont(*_currentFontFileMeta);
    _currentFontFileMeta = _fontsProvider.SelectFontFileMeta(_currentCode);
    LoadCurrentFile();
}

void RichFontsController::OnFontUpdated(const RichFontFileMeta& meta) {
    // A download for an entry that is no longer current changes nothing here.
    if (&meta == _currentFontFileMeta) LoadCurrentFile();
}

void RichFontsController::LoadCurrentFile() {
    _currentFontFile = _currentFontFileMeta ? _fontsProvider.GetFontFile(*_currentFontFileMeta) : nullptr;
    InvokeFontsUpdated();
}

}  // namespace veltrix::localization
