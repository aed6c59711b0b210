/*
 * Runs the shared life of the localized label components. `Awake` gives the label its font early,
 * `Start` applies font and language once and subscribes, and `OnDestroy` unsubscribes only if
 * `Start` has run. `Connect` fills only the references that are still null, so derived classes can
 * call it before each use of the label.
 */
#include "localization/components/LocalizedRichComponent.h"

#include "engine/scene/Node.h"
#include "localization/Localize.h"

namespace veltrix::localization {

void LocalizedRichComponent::SetFontStyle(ProjectFontStyle fontStyle) {
    // The new style is stored before the comparison, so `UpdateFonts` already sees it. Setting the
    // same style again does nothing.
    if (std::exchange(_fontStyle, fontStyle) != fontStyle) UpdateFonts();
}

void LocalizedRichComponent::Awake() {
    if (_isInitialized || !Connect()) return;
    if (const RichFont* font = CurrentFont()) _textField->SetFont(font->asset);
}

void LocalizedRichComponent::Start() {
    // The flag is set before the work, so after an early call from code the engine's own call
    // returns here and does not subscribe twice.
    if (std::exchange(_isInitialized, true)) return;
    Init();
    Subscribe();
}

void LocalizedRichComponent::OnDestroy() {
    if (_isInitialized) Unsubscribe();
}

void LocalizedRichComponent::Init() {
    Connect();
    UpdateFonts();
    // The text comes after the font, because an override may measure it, as the line-order fix
    // does, and needs the final font and size.
    OnLanguageChange();
}

void LocalizedRichComponent::Subscribe() {
    if (_localizationController) {
        _localizationController->OnLanguageChange.Subscribe(this, &LocalizedRichComponent::OnLanguageChange);
        _localizationController->TextComponentsUpdate.Subscribe(this, &LocalizedRichComponent::OnTextComponentsUpdate);
    }
    if (_fontsController) _fontsController->FontsUpdated.Subscribe(this, &LocalizedRichComponent::UpdateFonts);
}

void LocalizedRichComponent::Unsubscribe() {
    if (_localizationController) {
        _localizationController->OnLanguageChange.Unsubscribe(this, &LocalizedRichComponent::OnLanguageChange);
        _localizationController->TextComponentsUpdate.Unsubscribe(this,
                                                                  &LocalizedRichComponent::OnTextComponentsUpdate);
    }
    if (_fontsController) _fontsController->FontsUpdated.Unsubscribe(this, &LocalizedRichComponent::UpdateFonts);
}

void LocalizedRichComponent::CreateLocalizationController() {
    if (!_localizationController) _localizationController = LocalizationControllerBase::Instance();
}

void LocalizedRichComponent::CreateFontsController() {
    if (!_fontsController) _fontsController = RichFontsControllerBase::Instance();
}

Label* LocalizedRichComponent::FindTextField() const {
    return GetNode()->GetComponent<Label>();
}

void LocalizedRichComponent::UpdateFonts() {
    const RichFont* const font = CurrentFont();
    // In these cases the label stays as it is and `Changed` is not raised.
    if (!font || !_textField || !needUpdateFonts) return;
    _textField->SetFont(font->asset);
    // A font asset comes with its material; a label given effects of its own keeps them.
    if (font->material && _textField->Effects() == TextEffects{}) _textField->SetEffects(font->material->effects);
    if (needUpdateFontStyleSettings) UpdateFontSettings(*font);
    InvokeChanged();
}

bool LocalizedRichComponent::Connect() {
    CreateLocalizationController();
    CreateFontsController();
    if (!_textField) _textField = FindTextField();
    return _textField != nullptr;
}

void LocalizedRichComponent::UpdateFontSettings(const RichFont& font) {
    TextStyle style = _textField->Style();
    style.characterSpacing = font.charSpace;
    style.lineSpacing = font.lineSpace;
    style.size = static_cast<float>(font.fontSize);
    // The old maximum must not outlive the old size: a font size of 24 sets both to 24.
    style.maxSize = style.size;
    _textField->SetStyle(style);
}

std::string LocalizedRichComponent::TextOf(const std::string& key) const {
    // With no controller connected, `Localize` asks for the current one itself. If there is none,
    // it reports the key and gives an empty text.
    return _localizationController ? _localizationController->GetValueByKey(key) : Localize(key);
}

void LocalizedRichComponent::SetMirrored(bool mirrored) {
    _layout.RecordDefaults(GetNode(), _textField);
    _layout.SetMirrored(mirrored, {.pivot = true, .position = needInversePosition});
}

}  // namespace veltrix::localization
