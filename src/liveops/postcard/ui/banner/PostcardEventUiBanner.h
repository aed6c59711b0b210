/*
 * Declares the pieces of the postcard event's banner: a root that is either active or locked, one
 * component for each of those looks, and the wallet, pill and background they are built from. The
 * root holds the event id, the current state and the flags for switching and for an owed promo
 * popup, while each look receives the banner as its base type through Configure. The active look
 * works through its wallet and the locked one through its pill. Both looks and the root own a
 * sequence each, so ending one animation does not end the others.
 */
#pragma once

#include <memory>

#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "liveops/events/timers/EventsTimerBehaviour.h"
#include "liveops/events_ui/banners/EventBannerViews.h"
#include "liveops/events_ui/common/CommonEventCountdown.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"
#include "localization/components/LocalizedRichFont.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::engine {
// An incomplete type is enough here, because the class is used only by reference and inside a
// shared_ptr. A member held by value would need the full header.
class BundleTemplate;
}

namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;
// Declared ahead of its definition because the locked look, which comes first, returns a pointer
// to it.
class PostcardEventUiBanner;

/// The key balance on the active banner.
class PostcardEventBannerWallet final : public Component {
public:
    static ui::Element Template(float additionalWidth);
    explicit PostcardEventBannerWallet(float additionalWidth) : _additionalWidth(additionalWidth) {}
    void Configure(uint32_t count);
    void SetActive(bool active) { GetNode()->SetActive(active); }
    // Hands out a reference, not a copy, so a caller that wants to keep the text across a later
    // Configure must copy it.
    const std::string& Text() const;

private:
    void Awake() override;
    Ref<Label> _keyValueText;
    Ref<localization::LocalizedRichFont> _font;
    // Set by the constructor and without a setter, so a different width needs a new component.
    float _additionalWidth;
};

/// The locked banner's pill: the gate's progress as a text and a slider.
class PostcardEventBannerLockedButtonConfigurator final : public Component {
public:
    static ui::Element Template(const PostcardBannerSettings& settings);
    // Copies two numbers out of the settings and keeps no reference to them. The caller's object
    // may therefore go away afterwards, and later changes to it do not reach the pill.
    explicit PostcardEventBannerLockedButtonConfigurator(const PostcardBannerSettings& settings)
        : _offset(settings.SliderOffset), _spacing(settings.SliderSpacing) {}

    // Both values are whole numbers, while SetSliderValue takes a float. A fraction made from them
    // has to be converted before dividing: 3 / 10 in uint32_t is 0, not 0.3.
    void Configure(uint32_t eventId, uint32_t actualVal, uint32_t targetVal);
    void SetText(uint32_t actual, uint32_t target);
    void SetSliderValue(float value);
    void UpdateSize();
    CanvasGroup* Group() const { return _cg; }
    Node* Rect() const { return GetNode(); }
    const std::string& Text() const;
    float SliderValue() const;
    float Offset() const { return _offset; }
    float Spacing() const { return _spacing; }
    Node* SliderRect() const { return _sliderRect; }

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<Label> _text;
    Ref<localization::LocalizedRichFont> _font;
    Ref<Slider> _slider;
    Ref<Node> _sliderRect;
    Ref<CanvasGroup> _cg;
    uint32_t _eventId = 0;
    float _offset;
    float _spacing;
    bool _isSubscribed = false;
};

/// The banner's background: the Banner package's gradient, or one solid colour.
class PostcardBannerGradients final : public Component {
public:
    // Takes the settings by value and moves them into the member, so the component owns its copy
    // and does not depend on how long the caller's object lives.
    explicit PostcardBannerGradients(PostcardBannerSettings settings) : _settings(std::move(settings)) {}
    void Initialize(uint32_t eventId);
    void SetColors();

private:
    void Awake() override;
    void OnDestroy() override;

    PostcardBannerSettings _settings;
    Ref<ui::UIGradient> _gradient;
    uint32_t _eventId = 0;
    bool _subscribed = false;
};

/// The "Active" look: title, play, and in the keys mode the wallet.
class PostcardEventBannerStateActive final : public events_ui::CommonEventBannerStateBase {
public:
    static constexpr std::string_view kName = "Active";
    static ui::Element Template(const PostcardBannerSettings& settings);
    explicit PostcardEventBannerStateActive(PostcardBannerSettings settings)
        : CommonEventBannerStateBase(std::string(kName)), _settings(std::move(settings)) {}

    Graphic* ButtonTargetGraphic() const override { return _targetGraphic; }
    void Configure(events_ui::EventUiBannerBase& banner, const banners::QuilBannerId& bannerId) override;
    void UpdateWalletState();
    void DoSwitchStateAnimation();
    PostcardEventBannerWallet* Wallet() const { return _wallet; }
    CanvasGroup* Group() const { return _canvasGroup; }

private:
    // Works on the instance and can therefore read the settings and fill in the Ref members, which
    // the static Template cannot do.
    ui::Element Compose();
    void AddOwnParts() override;
    // The sequence must not outlive the component, or its tweens would go on working on labels and
    // canvas groups that are being torn down.
    void OnDestroy() override { _sequence.Kill(); }

    PostcardBannerSettings _settings;
    Ref<Graphic> _targetGraphic;
    Ref<PostcardEventBannerWallet> _wallet;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasGroup> _buttonCanvasGroup;
    Ref<Node> _buttonRt;
    Ref<Label> _titleText;
    Sequence _sequence;

    // Gives the banner access to the button's canvas group and node and to the title label, which
    // have no getters. Renaming or retyping these members can therefore affect the banner's code
    // as well.
    friend class PostcardEventUiBanner;
};

/// The "Locked" look: the gate's text and progress, and the lock.
class PostcardEventBannerStateLocked final : public events_ui::CommonEventBannerStateBase {
public:
    static constexpr std::string_view kName = "Locked";
    static ui::Element Template(const PostcardBannerSettings& settings);
    explicit PostcardEventBannerStateLocked(PostcardBannerSettings settings)
        : CommonEventBannerStateBase(std::string(kName)), _settings(std::move(settings)) {}

    Graphic* ButtonTargetGraphic() const override { return _targetGraphic; }
    void Configure(events_ui::EventUiBannerBase& banner, const banners::QuilBannerId& bannerId) override;
    void OnFocusChanged(bool isFocus);
    void DoAnimationIfNeeded();
    void DoShowAnimation();
    PostcardEventUiBanner* PostcardEventBanner() const;
    PostcardEventBannerLockedButtonConfigurator* Slider() const { return _sliderConfigurator; }
    // This look has a single sequence, so a true result does not tell a slider run from a state
    // change.
    bool IsAnimating() const { return _sequence.IsActive(); }

private:
    ui::Element Compose();
    void Awake() override;
    void OnDestroy() override;
    // Here the target comes before the actual value, the reverse of Configure and SetText on the
    // pill. All four parameters are uint32_t, so swapped arguments compile without a warning.
    void DoSliderAnimation(uint32_t conditionId, uint32_t target, uint32_t actual, uint32_t start);
    void DoStateChangeAnimation(uint32_t conditionId, uint32_t target, uint32_t start);
    PostcardEvent* Event() const;

    PostcardBannerSettings _settings;
    Ref<Graphic> _targetGraphic;
    Ref<PostcardEventBannerLockedButtonConfigurator> _sliderConfigurator;
    Ref<events_ui::CommonEventsLocalizedRichText> _titleLoc;
    Ref<Label> _titleText;
    Ref<Node> _lockerRt;
    Ref<CanvasGroup> _lockerCg;
    bool _isFocus = false;
    bool _isReadyForAnimation = false;
    bool _isDestroyed = false;
    Sequence _sequence;
};

/// The postcard event's banner in the main screen's carousel.
class PostcardEventUiBanner final : public events_ui::EventUiBannerBase {
public:
    enum class BannerState { Active, Locked };

    static ui::Element Template(const PostcardBannerSettings& settings);
    /// From a Banner package's template, with its parameters and picture.
    static ui::Element Template(const engine::BundleTemplate& source);
    /// "PostcardEventUiBanner" of a Banner package: its parameters are a `PostcardBannerSettings`.
    static void RegisterBuilder();
    /// The banner that a Banner package's template makes, with its view on the root, where the carousel looks.
    static ui::Element ElementOf(std::shared_ptr<const engine::BundleTemplate> source);

    explicit PostcardEventUiBanner(PostcardBannerSettings settings);

    void DoSwitchStateAnimation();
    void ShowPromoPopup();

    BannerState CurrentBannerState() const { return _currentBannerState; }
    // Reports a plain flag, not the state of the sequence. Killing the sequence does not clear it
    // by itself, so code that cuts a switch short has to reset the flag too.
    bool IsSwitching() const { return _switchStateAnimation; }
    bool IsPromoOwed() const { return _requestToShowPomoPopup; }
    events_ui::CommonEventCountdown* Countdown() const { return _timer; }
    bool IsButtonInteractable() const;
    bool IsFirstShow() const override;

protected:
    std::string GetCurrentStateName() const override;
    void SetState() override;
    void InternalSubscribe() override;
    void InternalUnsubscribe() override;
    void OnInitialize(banners::BannerData& data) override;
    void OnShow() override;
    void OnHide() override;
    void OnFocusChanged(bool isFocus) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnClick() override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    PostcardEvent* Event() const;
    bool IsLocked(PostcardEvent& event) const;
    void SetupTimers();
    void OnEventStateChanged();
    void SetButtonInteractable(bool interactable);
    void ReportShown();
    // As a coroutine this can resume after other code has run, so members checked before a
    // suspension need checking again after it.
    Routine PromoAtFrameEnd();

    PostcardBannerSettings _settings;
    Ref<PostcardBannerGradients> _gradients;
    Ref<events_ui::CommonEventCountdown> _timer;
    Ref<events_ui::CommonEventsLocalizedRichText> _localizedHeader;
    uint32_t _eventId = 0;
    // Starts as Active, so CurrentBannerState() answers Active even before a state has been
    // chosen.
    BannerState _currentBannerState = BannerState::Active;
    bool _hasState = false;
    Sequence _sequence;
    bool _switchStateAnimation = false;
    bool _requestToShowPomoPopup = false;
    // Kept apart from the flag below, so one subscription can be held or dropped without changing
    // what is recorded for the other.
    bool _subscribedToEvent = false;
    bool _isBannerSubscribed = false;
};

}  // namespace veltrix::postcard
