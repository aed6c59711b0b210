#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::kit {

struct ToastColors {
    Color background;
    Color backgroundIcon;
    Color iconOffline;
    Color title;
    Color description;
    Color closeButtonBackground;
    Color closeButtonCrossIcon;

    static ToastColors FromTheme();
};

struct ToastControllerSettings {
    /// Localized, but not shaped.
    std::string titleText;
    std::string descriptionText;
    /// Of the close button. The toast does not hide itself.
    Action onClickEvent;
    /// In place of the template's.
    std::optional<ToastColors> overrideColors;
};

/// The "no connection" notice that slides down into its place on a screen. It starts hidden.
class ToastController : public Component {
public:
    static constexpr float kAnimationOffset = 142;
    static constexpr float kDuration = 0.3f;

    /// Pinned under its parent's top; `.Top(y)` moves it.
    static ui::Element Template() { return ui::View<ToastController>(&ToastController::Compose); }

    Node* Rect() const { return GetNode(); }

    /// Where the toast is now becomes its rest position.
    virtual void OnInit(ToastControllerSettings settings);
    virtual void OnSubscribe() { _closeButton->Clicked.Subscribe(this, &ToastController::OnCloseClick); }
    virtual void OnUnsubscribe() { _closeButton->Clicked.UnsubscribeAll(this); }
    virtual void PlayShow(Action onComplete = {}, bool needAnimation = true);
    virtual void PlayHide(Action onComplete = {}, bool needAnimation = true);
    virtual void OnUnload() { _sequence.Kill(); }
    virtual void OnOrientationChanged();
    virtual void OnLanguageChange(std::string title, std::string description);

protected:
    virtual void ConfigureColors();
    virtual void ConfigureText();
    /// Only a label that does not order right-to-left lines itself needs this.
    virtual void ConfigureTextArabic();
    virtual void ConfigureLayoutWidth();
    virtual void ConfigureLayoutHeight();
    virtual void OnCloseClick() { _settings.onClickEvent(); }

private:
    ui::Element Compose();
    void Slide(Vec2 end, float endAlpha, Action onComplete);

    Ref<Image> _background;
    Ref<Image> _iconOfflineBackground;
    Ref<Image> _iconOffline;
    Ref<Image> _buttonCloseBackground;
    Ref<Image> _iconClose;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<engine::Button> _closeButton;
    Ref<CanvasGroup> _canvasGroup;

    ToastControllerSettings _settings;
    Vec2 _startAnchoredPosition{0, 0};
    Sequence _sequence;
};

}  // namespace veltrix::kit
