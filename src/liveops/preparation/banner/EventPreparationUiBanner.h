#pragma once

#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "liveops/banners/views/QuilBannerTimer.h"
#include "liveops/events_ui/banners/EventBannerViews.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/preparation/PreparationRecords.h"
#include "liveops/preparation/banner/EventPreparationBannerStrategy.h"

namespace veltrix::localization {
class LocalizedRichFont;
}

namespace veltrix::engine {
class BundleTemplate;
class CanvasGroup;
class Image;
}  // namespace veltrix::engine

namespace veltrix::preparation {

class PreparationEvent;

/// The small counter of the event's currency, on the banner and on the event screen.
class PreparationEventUiWallet final : public Component {
public:
    static constexpr float kAdditionalWidth = 40;

    static ui::Element Template();

    void Configure(SpritePtr currencyIcon);
    void SetActive(bool active);
    void SetValue(uint32_t count);
    uint32_t CurrentValue() const { return _currentValue; }

private:
    void Awake() override;
    void Bind();

    Ref<Label> _keyValueText;
    Ref<Image> _currencyIconImage;
    uint32_t _currentValue = 0;
};

/// The look of an event that can be played: its picture, title, text and Play.
class EventPreparationBannerStateActive final : public events_ui::CommonEventBannerStateBase {
public:
    static constexpr std::string_view kName = "Active";

    /// The bundle's parameters give the picture and the texts' keys.
    static ui::Element Template(std::shared_ptr<const engine::BundleTemplate> source);

    explicit EventPreparationBannerStateActive(std::shared_ptr<const engine::BundleTemplate> source)
        : CommonEventBannerStateBase(std::string(kName)), _source(std::move(source)) {}

    Graphic* ButtonTargetGraphic() const override { return _targetGraphic.Get(); }
    void Configure(events_ui::EventUiBannerBase& banner, const banners::QuilBannerId& bannerId) override;
    void UpdateWallet();
    /// The appearance after an unlock: the title and Play come in from nothing.
    void PlayAppearance();
    PreparationEventUiWallet* Wallet() const { return _wallet.Get(); }

private:
    ui::Element Compose();
    void OnDestroy() override;

    std::shared_ptr<const engine::BundleTemplate> _source;
    Ref<Graphic> _targetGraphic;
    Ref<PreparationEventUiWallet> _wallet;
    Ref<CanvasGroup> _buttonGroup;
    Ref<Node> _button;
    Ref<Label> _titleText;
    engine::Sequence _sequence;
    uint32_t _eventId = 0;
};

/// The Locked look's button: the progress slider beside its count, as wide as the two need in the current font.
class EventPreparationBannerLockedButtonConfigurator final : public Component {
public:
    static constexpr float kOffset = 10;
    static constexpr float kSpacing = 6;
    static constexpr float kSliderWidth = 64;

    static ui::Element Template();

    void Configure(uint32_t eventId, uint32_t actual, uint32_t target);
    /// The event's mask with `actual` of `target`; nothing without the mask.
    void SetText(uint32_t eventId, uint32_t actual, uint32_t target);
    /// The fill shows only above 0.
    void SetSliderValue(float value);
    /// The slider, the spacing and the text with its margins side by side; the height stays.
    void UpdateSize();
    const std::string& Text() const;
    float SliderValue() const { return _sliderValue; }

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<Label> _text;
    Ref<localization::LocalizedRichFont> _font;
    Ref<Node> _textRect;
    Ref<Node> _slider;
    Ref<Node> _sliderFill;
    float _sliderValue = 0;
    bool _isSubscribed = false;
};

/// The look of an event still held back by its gradual launch: what unlocks it and how far the player is.
class EventPreparationBannerStateLocked final : public events_ui::CommonEventBannerStateBase {
public:
    static constexpr std::string_view kName = "Locked";

    static ui::Element Template(std::shared_ptr<const engine::BundleTemplate> source);

    explicit EventPreparationBannerStateLocked(std::shared_ptr<const engine::BundleTemplate> source)
        : CommonEventBannerStateBase(std::string(kName)), _source(std::move(source)) {}

    Graphic* ButtonTargetGraphic() const override { return _targetGraphic.Get(); }
    void Configure(events_ui::EventUiBannerBase& banner, const banners::QuilBannerId& bannerId) override;
    /// What unlocks the event, with the progress shown so far: `shown` of `target`.
    void Show(uint32_t conditionId, uint32_t shown, uint32_t target, const std::string& bannerType);
    void SetFocus(bool isFocus);
    void SetReadyForAnimation();
    /// The slider's text and fill for `value` of `target`.
    void SetSlider(float value, uint32_t target);
    EventPreparationBannerLockedButtonConfigurator* SliderButton() const { return _sliderConfigurator.Get(); }
    const std::string& SliderText() const;

    /// Raised when the unlock has gone far enough for the Active look to come in.
    Event<> UnlockStarted;

private:
    ui::Element Compose();
    void DoAnimationIfNeeded();
    void PlaySlider(uint32_t conditionId, uint32_t from, uint32_t to, uint32_t target);
    void PlayUnlock(uint32_t from, uint32_t target);
    void OnDestroy() override;

    std::shared_ptr<const engine::BundleTemplate> _source;
    Ref<Graphic> _targetGraphic;
    Ref<Label> _titleText;
    Ref<events_ui::CommonEventsLocalizedRichText> _titleKey;
    Ref<EventPreparationBannerLockedButtonConfigurator> _sliderConfigurator;
    Ref<Node> _sliderButton;
    Ref<CanvasGroup> _sliderGroup;
    Ref<Node> _locker;
    Ref<CanvasGroup> _lockerGroup;
    Ref<CanvasGroup> _titleGroup;
    engine::Sequence _sequence;
    uint32_t _eventId = 0;
    bool _isFocus = false;
    bool _isReadyForAnimation = false;
};

/// The preparation event's banner in the main menu's carousel: Locked while its gradual launch holds it back, then
/// Active for good, with a countdown to the finish and, in currency mode, the event's balance.
class EventPreparationUiBanner final : public events_ui::EventUiBannerBase {
public:
    enum class BannerState : uint8_t { Active, Locked };

    static ui::Element Template(std::shared_ptr<const engine::BundleTemplate> source);
    /// Makes the banner from the Banner package's "EventPreparationBanner" templates.
    static void RegisterBuilder();

    explicit EventPreparationUiBanner(std::shared_ptr<const engine::BundleTemplate> source);

    bool IsFirstShow() const override;
    BannerState CurrentBannerState() const { return _currentBannerState; }
    banners::QuilBannerTimer* Timer() const { return _timer.Get(); }
    EventPreparationBannerStrategyBase* Strategy() const { return _strategy.get(); }
    /// Runs the countdown to the event's finish, or stops and hides it once the event is over.
    void SetupCountdown();
    void StopCountdown();

protected:
    std::string GetCurrentStateName() const override;
    void SetState() override;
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
    PreparationEvent* Event() const;
    void OnEventStateChanged(PreparationEventState state);
    /// Builds the Active look under the Locked one and takes it over while the Locked look leaves.
    void SwitchToActive();
    void TryShowPromo();
    Routine ShowPromoNextFrame();

    std::shared_ptr<const engine::BundleTemplate> _source;
    Ref<banners::QuilBannerTimer> _timer;
    std::unique_ptr<EventPreparationBannerStrategyBase> _strategy;
    std::unique_ptr<events_ui::CommonEventBannerAnalytics> _analytics;
    BannerState _currentBannerState = BannerState::Active;
    engine::Sequence _sequence;
    Ref<events_ui::CommonEventBannerStateBase> _previousState;
    uint32_t _eventId = 0;
    bool _isEventSubscribed = false;
    bool _isSubscribed = false;
    bool _requestToShowPomoPopup = false;
};

}  // namespace veltrix::preparation
