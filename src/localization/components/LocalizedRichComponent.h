#pragma once

#include "localization/controller/LocalizationControllerBase.h"
#include "localization/fonts/RichFontsControllerBase.h"
#include "localization/rtl/Mirroring.h"

namespace veltrix::localization {

/// Base of the components that keep a label in step with the language and its fonts.
class LocalizedRichComponent : public Component {
public:
    bool needUpdateFonts = true;
    /// The style's size and spacing come with its font.
    bool needUpdateFontStyleSettings = true;
    /// A mirror also negates the anchored x position.
    bool needInversePosition = false;

    ProjectFontStyle FontStyle() const { return _fontStyle; }
    void SetFontStyle(ProjectFontStyle fontStyle);

    /// Applies the font and the language, and follows them from then on. It runs once; call it to measure the label
    /// before the engine would have.
    void Start() override;

    /// The component has changed its label's text or font.
    Event<> Changed;

protected:
    explicit LocalizedRichComponent(ProjectFontStyle fontStyle) : _fontStyle(fontStyle) {}

    void Awake() override;
    void OnDestroy() override;
    /// Controllers, font and language, in that order.
    void Init();
    void Subscribe();
    void Unsubscribe();
    /// These take the game's controllers, unless one is set already. A module with its own overrides them.
    virtual void CreateLocalizationController();
    virtual void CreateFontsController();
    virtual Label* FindTextField() const;
    virtual void OnLanguageChange() {}
    virtual void OnTextComponentsUpdate() {}
    virtual void UpdateFonts();

    /// Takes the controllers and the label, and tells whether there is a label.
    bool Connect();
    void UpdateFontSettings(const RichFont& font);
    void InvokeChanged() const { Changed.Raise(); }
    bool IsStarted() const { return _isInitialized; }
    bool IsArabic() const { return _localizationController && _localizationController->IsArabic(); }
    std::string TextOf(const std::string& key) const;
    /// Mirrors or restores the layout, by the language's direction.
    void UpdateMirror() { SetMirrored(IsArabic()); }
    void SetMirrored(bool mirrored);

    Ref<LocalizationControllerBase> _localizationController;
    Ref<RichFontsControllerBase> _fontsController;
    Ref<Label> _textField;

private:
    const RichFont* CurrentFont() const { return _fontsController ? _fontsController->GetFont(_fontStyle) : nullptr; }

    ProjectFontStyle _fontStyle;
    MirroredLayout _layout;
    bool _isInitialized = false;
};

}  // namespace veltrix::localization
