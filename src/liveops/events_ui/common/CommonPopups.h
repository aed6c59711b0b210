#pragma once

#include "liveops/events_ui/common/CommonAvatarBadge.h"
#include "liveops/events_ui/common/CommonEventCorePopupVcBase.h"
#include "liveops/events_ui/common/CommonEventsPopupBackgroundController.h"
#include "liveops/events_ui/common/CommonUiTimer.h"
#include "ui/framework/effects/gradients/LinearGradients.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"

namespace veltrix::events_ui {

/// Initialises the timer for the event with the settings' unit keys and the events' formatter.
void InitializeCommonUiTimer(CommonUiTimer& timer, const CommonUiTimerSettings& settings, uint32_t eventType,
                             uint32_t eventId);

/// What both promo popups' settings carry.
struct CommonPromoPopupSettingsBase : CommonPopupSettingsBase {
    CommonPromoPopupSettingsBase() = default;
    CommonPromoPopupSettingsBase(CommonPopupSettingsBase base, std::string title, std::string text,
                                 std::string playButton, std::string okButton, Action onPlayPressed, Action onOkPressed,
                                 Action onClosePressed, bool needCloseButton, ui::Element contentTemplate)
        : CommonPopupSettingsBase(std::move(base)),
          localizedTitle(std::move(title)),
          localizedText(std::move(text)),
          localizedPlayButton(std::move(playButton)),
          localizedOkButton(std::move(okButton)),
          onPlayPressed(std::move(onPlayPressed)),
          onOkPressed(std::move(onOkPressed)),
          onClosePressed(std::move(onClosePressed)),
          needCloseButton(needCloseButton),
          popupContentTemplate(std::move(contentTemplate)) {}

    std::string localizedTitle;
    std::string localizedText;
    std::string localizedPlayButton;
    std::string localizedOkButton;
    Action onPlayPressed;
    Action onOkPressed;
    /// The close button or the back key.
    Action onClosePressed;
    /// A close button in the corner instead of the Ok button.
    bool needCloseButton = false;
    ui::Element popupContentTemplate;
};

struct CommonPromoPopupSettings : CommonPromoPopupSettingsBase {
    CommonPromoPopupSettings() = default;
    /// Without a click sound.
    CommonPromoPopupSettings(std::optional<std::string> screenId, uint32_t eventType, std::string title,
                             std::string text, std::string playButton, std::string okButton, Action onOpen,
                             Action onClosed, Action onPlayPressed, Action onOkPressed, Action onClosePressed,
                             ui::Element contentTemplate, events::AnalyticsEventMeta eventMeta, uint32_t segment,
                             std::string openPlacement, DateTime finishDateTime, std::string locDKey,
                             std::string locHKey, std::string locMKey, std::string locSKey, bool needCloseButton,
                             platform::AnalyticsParams additions, bool isOverrideSorting, int32_t sortingIndex)
        : CommonPromoPopupSettings(std::move(screenId), eventType, std::move(title), std::move(text),
                                   std::move(playButton), std::move(okButton), std::move(onOpen), std::move(onClosed),
                                   std::move(onPlayPressed), std::move(onOkPressed), std::move(onClosePressed), {},
                                   std::move(contentTemplate), std::move(eventMeta), segment, std::move(openPlacement),
                                   finishDateTime, std::move(locDKey), std::move(locHKey), std::move(locMKey),
                                   std::move(locSKey), needCloseButton, std::move(additions), isOverrideSorting,
                                   sortingIndex) {}
    CommonPromoPopupSettings(std::optional<std::string> screenId, uint32_t eventType, std::string title,
                             std::string text, std::string playButton, std::string okButton, Action onOpen,
                             Action onClosed, Action onPlayPressed, Action onOkPressed, Action onClosePressed,
                             Action soundClick, ui::Element contentTemplate, events::AnalyticsEventMeta eventMeta,
                             uint32_t segment, std::string openPlacement, DateTime finishDateTime, std::string locDKey,
                             std::string locHKey, std::string locMKey, std::string locSKey, bool needCloseButton,
                             platform::AnalyticsParams additions, bool isOverrideSorting, int32_t sortingIndex)
        : CommonPromoPopupSettingsBase(
              CommonPopupSettingsBase(std::move(screenId), eventType, std::move(eventMeta), segment,
                                      std::move(additions), std::move(openPlacement), isOverrideSorting, sortingIndex,
                                      std::move(onOpen), std::move(onClosed), std::move(soundClick)),
              std::move(title), std::move(text), std::move(playButton), std::move(okButton), std::move(onPlayPressed),
              std::move(onOkPressed), std::move(onClosePressed), needCloseButton, std::move(contentTemplate)),
          timer{finishDateTime, std::move(locDKey), std::move(locHKey), std::move(locMKey), std::move(locSKey)} {}

    CommonUiTimerSettings timer;
};

/// The vertical gaps of the promo popup.
struct CommonPromoPopupScaler {
    float heightBeforeTitle = 32;
    float heightBeforeTitleWithCloseButton = 44;
    float heightBeforeContent = 24;
    float heightBeforeTimer = 16;
    float heightBeforeText = 16;
    float heightAfterTextOneButton = 106;
    float heightAfterTextTwoButton = 158;
    int spaceAfterButtonsOneButton = 24;
    int spaceAfterButtonsTwoButton = 16;

    struct Placement {
        float title, content, timer, text, popupHeight, buttonsInset;
    };
    Placement ConfigureHeight(float title, float content, float timer, float text, bool twoButtons,
                              bool closeButton) const;
};

/// Both promo popups: a title, the event's block, a countdown, a text, Play, and Ok or a corner close button, with
/// the back key counting as close. Each one paints its card and orders its parts.
class CommonPromoPopupVcBase : public CommonEventCorePopupVcBase {
public:
    static constexpr std::string_view kScreenId = "events_promo_common";

    std::string ScreenId() const override { return ScreenIdOr(PromoSettings().screenId, kScreenId); }
    const CommonPromoPopupScaler::Placement& Placement() const { return _placement; }

protected:
    /// Where the two differ beside their layout.
    struct Traits {
        /// The height given to a missing content block.
        float noContentHeight;
        /// The countdown also stops and hides when the popup is merely covered.
        bool timerStopsWhenCovered;
    };

    explicit CommonPromoPopupVcBase(Traits traits) : _traits(traits) {}

    virtual const CommonPromoPopupSettingsBase& PromoSettings() const = 0;
    /// None: no countdown.
    virtual const CommonUiTimerSettings* TimerSettings() const = 0;
    /// Colours the card before its texts are measured.
    virtual void Paint() {}
    /// The content block's width: the card's inside its margins, unless a layout says otherwise.
    virtual float ContentWidth() const { return InnerWidth(); }
    /// Where the parts go, from the measured heights.
    virtual CommonPromoPopupScaler::Placement ConfigureHeight(float title, float content, float text) const = 0;

    /// Plays the common opening with the promo's analytics screen.
    void OpenPromo();
    /// The Play and Ok buttons in a column at the card's foot.
    ui::Element ButtonsColumn(ui::Element play, ui::Element ok);
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

    Ref<Label> _title;
    Ref<Label> _text;
    Ref<Node> _contentHolder;
    Ref<CommonUiTimer> _timer;
    Ref<kit::QuilAnimatedButton> _buttonPlay;
    Ref<kit::QuilAnimatedButton> _buttonOk;
    Ref<engine::Button> _buttonClose;

private:
    Traits _traits;
    /// Initialised by the opening, started by the show.
    Ref<Node> _buttons;
    CommonPromoPopupScaler::Placement _placement{};
};

/// Announces an event: title, the event's block, the time left, a text, Play, and Ok or a corner close button.
class CommonPromoPopupVc final : public CommonPromoPopupVcBase, public ui::IOpen<CommonPromoPopupSettings> {
public:
    static ui::Element Template();

    CommonPromoPopupVc();
    void Open(CommonPromoPopupSettings settings) override;

private:
    ui::Element Compose();
    const CommonPromoPopupSettingsBase& PromoSettings() const override { return _settings; }
    const CommonUiTimerSettings* TimerSettings() const override { return &_settings.timer; }
    CommonPromoPopupScaler::Placement ConfigureHeight(float title, float content, float text) const override;

    CommonPromoPopupSettings _settings;
    CommonPromoPopupScaler _scaler;
};

struct CommonPromoPopupWithGradientSettings : CommonPromoPopupSettingsBase {
    CommonPromoPopupWithGradientSettings() { needCloseButton = true; }
    /// With the close button, and without a click sound, an Ok button, a backdrop, an angled gradient or a timer.
    CommonPromoPopupWithGradientSettings(std::optional<std::string> screenId, std::string title, std::string text,
                                         std::string playButton, Action onOpen, Action onClosed, Action onPlayPressed,
                                         Color gradientColorTop, Color gradientColorBottom, Color buttonShadowColor,
                                         Action onClosePressed, ui::Element contentTemplate,
                                         events::AnalyticsEventMeta eventMeta, uint32_t segment,
                                         std::string openPlacement, platform::AnalyticsParams additions,
                                         bool isOverrideSorting, int32_t sortingIndex)
        : CommonPromoPopupWithGradientSettings(
              std::move(screenId), std::move(title), std::move(text), std::move(playButton), std::move(onOpen),
              std::move(onClosed), std::move(onPlayPressed), gradientColorTop, gradientColorBottom, buttonShadowColor,
              std::move(onClosePressed), {}, std::move(contentTemplate), std::move(eventMeta), segment,
              std::move(openPlacement), std::move(additions), isOverrideSorting, sortingIndex, true, "", {}, {}, {}, 0,
              std::nullopt, false, 0) {}
    CommonPromoPopupWithGradientSettings(std::optional<std::string> screenId, std::string title, std::string text,
                                         std::string playButton, Action onOpen, Action onClosed, Action onPlayPressed,
                                         Color gradientColorTop, Color gradientColorBottom, Color buttonShadowColor,
                                         Action onClosePressed, Action soundClick, ui::Element contentTemplate,
                                         events::AnalyticsEventMeta eventMeta, uint32_t segment,
                                         std::string openPlacement, platform::AnalyticsParams additions,
                                         bool isOverrideSorting, int32_t sortingIndex, bool needCloseButton,
                                         std::string okButton, Action onOkPressed, ui::Element backgroundTemplate,
                                         ui::GradientPoints gradientPoints, float gradientAngle,
                                         std::optional<CommonUiTimerSettings> timerSettings, bool useFullScreenImage,
                                         uint32_t eventType)
        : CommonPromoPopupSettingsBase(
              CommonPopupSettingsBase(std::move(screenId), eventType, std::move(eventMeta), segment,
                                      std::move(additions), std::move(openPlacement), isOverrideSorting, sortingIndex,
                                      std::move(onOpen), std::move(onClosed), std::move(soundClick)),
              std::move(title), std::move(text), std::move(playButton), std::move(okButton), std::move(onPlayPressed),
              std::move(onOkPressed), std::move(onClosePressed), needCloseButton, std::move(contentTemplate)),
          gradientColorTop(gradientColorTop),
          gradientColorBottom(gradientColorBottom),
          buttonShadowColor(buttonShadowColor),
          popupBackgroundTemplate(std::move(backgroundTemplate)),
          gradientPoints(std::move(gradientPoints)),
          gradientAngle(gradientAngle),
          timerSettings(std::move(timerSettings)),
          useFullScreenImage(useFullScreenImage) {}

    Color gradientColorTop = Color::Hex(0x4B9BF5);
    Color gradientColorBottom = Color::Hex(0x1F6FD8);
    Color buttonShadowColor = Color::Black().WithAlpha(0.14f);
    /// Optional: placed behind the popup's parts, as high as the popup and as wide as its template.
    ui::Element popupBackgroundTemplate;
    /// The stops of an angled gradient, which then replaces the two plain colours.
    ui::GradientPoints gradientPoints;
    float gradientAngle = 0;
    /// None: no timer.
    std::optional<CommonUiTimerSettings> timerSettings;
    /// The layout of a picture across the card's whole width at its top.
    bool useFullScreenImage = false;
};

/// The block an event may place behind the gradient promo; the popup only places it, and calls none of these.
class CommonPromoPopupWithGradientBackground : public Component {
public:
    virtual void SetEventId(uint32_t eventId) { _eventId = eventId; }
    virtual void Show() {}
    virtual void AfterHide() {}

    uint32_t EventId() const { return _eventId; }

private:
    uint32_t _eventId = 0;
};

struct CommonPromoPopupWithGradientScaler {
    float contentHorizontalInset = 48;
    float heightBeforeContent = 34;
    float heightBeforeContentWithCloseButton = 30;
    float heightBeforeTitle = 22;
    float heightBeforeTitleWithCloseButton = 30;
    float heightBeforeTimer = 16;
    float heightBeforeText = 16;
    float heightAfterText = 106;
    float heightAfterTextTwoButton = 158;
    int spaceAfterButtonsOneButton = 24;
    int spaceAfterButtonsTwoButton = 16;
    static constexpr float kNoContentHeight = 220;

    CommonPromoPopupScaler::Placement ConfigureHeight(float title, float content, std::optional<float> timer,
                                                      float text, bool twoButtons, bool closeButton) const;
};

/// The promo popup on a coloured gradient: content, timer, title, text, buttons. Its block and its timer may be
/// missing.
class CommonPromoPopupWithGradientVc final : public CommonPromoPopupVcBase,
                                             public ui::IOpen<CommonPromoPopupWithGradientSettings> {
public:
    static ui::Element Template();

    CommonPromoPopupWithGradientVc();
    void Open(CommonPromoPopupWithGradientSettings settings) override;
    /// The full-screen layout's when the settings ask for it.
    const CommonPromoPopupWithGradientScaler& Scaler() const {
        return _settings.useFullScreenImage ? _scalerFullScreen : _scalerDefault;
    }
    Node* BackgroundBlock() const { return _backgroundBlock; }

private:
    ui::Element Compose();
    const CommonPromoPopupSettingsBase& PromoSettings() const override { return _settings; }
    const CommonUiTimerSettings* TimerSettings() const override {
        return _settings.timerSettings ? &*_settings.timerSettings : nullptr;
    }
    void Paint() override;
    float ContentWidth() const override { return Width() - Scaler().contentHorizontalInset; }
    CommonPromoPopupScaler::Placement ConfigureHeight(float title, float content, float text) const override;
    void ShowBackgroundBlock();

    CommonPromoPopupWithGradientSettings _settings;
    CommonPromoPopupWithGradientScaler _scalerDefault;
    /// The picture meets the card's top and sides.
    CommonPromoPopupWithGradientScaler _scalerFullScreen{
        .contentHorizontalInset = 0, .heightBeforeContent = 0, .heightBeforeContentWithCloseButton = 0};
    Ref<RoundedImage> _buttonShadow;
    Ref<ui::QuilLinearGradient> _linearGradient;
    Ref<Node> _backgroundBlock;
};

struct CommonFinishPopupSettings : CommonPopupSettingsBase {
    CommonFinishPopupSettings() = default;
    /// Without a click sound or an event type, whose button keeps its own look.
    CommonFinishPopupSettings(std::optional<std::string> screenId, std::string title, std::string text,
                              std::string button, bool addTimerElapsed, std::string timer, Action onOpen,
                              Action onClosed, Action onButtonPressed, ui::Element contentTemplate,
                              events::AnalyticsEventMeta eventMeta, uint32_t segment, std::string openPlacement,
                              platform::AnalyticsParams additions, bool isOverrideSorting, int32_t sortingIndex)
        : CommonFinishPopupSettings(std::move(screenId), std::move(title), std::move(text), std::move(button),
                                    addTimerElapsed, std::move(timer), std::move(onOpen), std::move(onClosed),
                                    std::move(onButtonPressed), {}, std::move(contentTemplate), std::move(eventMeta),
                                    segment, std::move(openPlacement), std::move(additions), isOverrideSorting,
                                    sortingIndex, 0) {}
    CommonFinishPopupSettings(std::optional<std::string> screenId, std::string title, std::string text,
                              std::string button, bool addTimerElapsed, std::string timer, Action onOpen,
                              Action onClosed, Action onButtonPressed, Action soundClick, ui::Element contentTemplate,
                              events::AnalyticsEventMeta eventMeta, uint32_t segment, std::string openPlacement,
                              platform::AnalyticsParams additions, bool isOverrideSorting, int32_t sortingIndex,
                              uint32_t eventType)
        : CommonPopupSettingsBase(std::move(screenId), eventType, std::move(eventMeta), segment, std::move(additions),
                                  std::move(openPlacement), isOverrideSorting, sortingIndex, std::move(onOpen),
                                  std::move(onClosed), std::move(soundClick)),
          localizedTitle(std::move(title)),
          localizedText(std::move(text)),
          localizedButton(std::move(button)),
          addTimerElapsed(addTimerElapsed),
          localizedTimer(std::move(timer)),
          onButtonPressed(std::move(onButtonPressed)),
          popupContentTemplate(std::move(contentTemplate)) {}

    std::string localizedTitle;
    std::string localizedText;
    std::string localizedButton;
    /// The timed-out line; it also names the analytics screen.
    bool addTimerElapsed = false;
    std::string localizedTimer;
    /// The button or the back key.
    Action onButtonPressed;
    ui::Element popupContentTemplate;
};

struct CommonFinishPopupScaler {
    float heightBeforeTitle = 32;
    float heightBeforeContent = 24;
    float heightBeforeTimer = 20;
    float heightBeforeTextTimer = 20;
    float heightBeforeTextSimple = 24;
    float heightAfterText = 106;

    struct Placement {
        float title, content, timer, text, popupHeight;
    };
    Placement ConfigureHeight(float title, float content, float text, bool withTimer, float timer) const;
};

/// The finish popup's timed-out line: an icon and a text, centred as one group.
class CommonFinishPopupTimer final : public Component {
public:
    static constexpr float kSpace = 6;
    static constexpr float kMinHeight = 24;
    static ui::Element Template();

    CommonFinishPopupTimer(float space, float minHeight) : _space(space), _minHeight(minHeight) {}
    /// Shows the text and gives the line's height, never below its minimum.
    float SetText(const std::string& text);
    Label* Title() const { return _title; }
    Node* Icon() const { return _icon; }

private:
    void Awake() override;
    void ConfigureLayout();

    Ref<Label> _title;
    Ref<Node> _icon;
    float _space;
    float _minHeight;
};

/// An event is over, won or timed out: title, the event's block, the timed-out line, a text and one button.
class CommonFinishPopupVc : public CommonEventCorePopupVcBase, public ui::IOpen<CommonFinishPopupSettings> {
public:
    static constexpr std::string_view kScreenId = "events_finish_common";
    static ui::Element Template();

    std::string ScreenId() const override { return ScreenIdOr(_settings.screenId, kScreenId); }
    void Open(CommonFinishPopupSettings settings) override;
    std::string AnalyticsScreen() const;
    const CommonFinishPopupScaler::Placement& Placement() const { return _placement; }
    /// None until a timed-out finish shows.
    CommonFinishPopupTimer* Timer() const { return _timer; }

protected:
    void ShowLogic(Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    ui::Element Compose();
    void OnButton() { Press("ok", _settings.onButtonPressed); }

    CommonFinishPopupSettings _settings;
    CommonFinishPopupScaler _scaler;
    CommonFinishPopupScaler::Placement _placement{};
    Ref<Label> _title;
    Ref<Label> _text;
    Ref<Node> _contentHolder;
    Ref<Node> _timerHolder;
    /// Built only for a timed-out finish.
    ui::Element _timerTemplate = CommonFinishPopupTimer::Template();
    Ref<CommonFinishPopupTimer> _timer;
    Ref<kit::QuilAnimatedButton> _button;
};

struct CommonGradualLaunchLockedPopupSettings : CommonPopupSettingsBase {
    CommonGradualLaunchLockedPopupSettings() = default;
    CommonGradualLaunchLockedPopupSettings(
        std::optional<std::string> screenId, uint32_t eventType, std::string title, std::string sliderText,
        std::string text, std::string okButton, Action onOpen, float sliderValue, Action onClosed, Action onOkPressed,
        Action soundClick, ui::Element contentTemplate, events::AnalyticsEventMeta eventMeta, uint32_t segment,
        std::string openPlacement, DateTime finishDateTime, std::string locDKey, std::string locHKey,
        std::string locMKey, std::string locSKey, std::shared_ptr<IFastThemesAccess> fastThemesAccess,
        CommonBackgroundSettings background, std::string buttonShadowThemeKey, platform::AnalyticsParams additions,
        bool isOverrideSorting, int32_t sortingIndex)
        : CommonPopupSettingsBase(std::move(screenId), eventType, std::move(eventMeta), segment, std::move(additions),
                                  std::move(openPlacement), isOverrideSorting, sortingIndex, std::move(onOpen),
                                  std::move(onClosed), std::move(soundClick)),
          localizedTitle(std::move(title)),
          localizedText(std::move(text)),
          localizedSliderText(std::move(sliderText)),
          localizedOkButton(std::move(okButton)),
          onOkPressed(std::move(onOkPressed)),
          popupContentTemplate(std::move(contentTemplate)),
          timer{finishDateTime, std::move(locDKey), std::move(locHKey), std::move(locMKey), std::move(locSKey)},
          sliderValue(sliderValue),
          buttonShadowThemeKey(std::move(buttonShadowThemeKey)),
          background(std::move(background)),
          fastThemesAccess(std::move(fastThemesAccess)) {}

    std::string localizedTitle;
    std::string localizedText;
    std::string localizedSliderText;
    std::string localizedOkButton;
    /// The Ok button or the back key.
    Action onOkPressed;
    ui::Element popupContentTemplate;
    CommonUiTimerSettings timer;
    /// 0..1.
    float sliderValue = 0;
    /// A theme colour key of the Ok button's shadow; empty for none.
    std::string buttonShadowThemeKey;
    /// Painted under the card's content; without points the card keeps its own colour.
    CommonBackgroundSettings background;
    /// The background's colours; none asks the event's theme.
    std::shared_ptr<IFastThemesAccess> fastThemesAccess;
};

struct CommonGradualLaunchLockedPopupScaler {
    float offset = 10;
    float spacing = 6;
    float heightBeforeTitle = 16;
    float heightBeforeText = 16;
    float heightBeforeSliderBlock = 8;
    float heightAfterSliderBlock = 106;

    /// The block hugs the slider and its text.
    float SliderBlockWidth(float textWidth, float sliderWidth) const {
        return spacing + 2 * offset + textWidth + sliderWidth;
    }
    struct Placement {
        float locker, title, text, sliderBlock, popupHeight;
    };
    Placement ConfigureHeight(float title, float content, float text, float locker, float sliderBlock) const;
};

/// An event waits behind a gradual launch: the event's block with a lock, the time left, the progress and Ok.
class CommonGradualLaunchLockedPopupVc : public CommonEventCorePopupVcBase,
                                         public ui::IOpen<CommonGradualLaunchLockedPopupSettings> {
public:
    static constexpr std::string_view kScreenId = "g_locked_popup";
    static constexpr float kSliderWidth = 120;
    /// The countdown's distance from the top of the event's block.
    static constexpr float kTimerInset = 12;
    static ui::Element Template();

    std::string ScreenId() const override { return ScreenIdOr(_settings.screenId, kScreenId); }
    void Open(CommonGradualLaunchLockedPopupSettings settings) override;
    const CommonGradualLaunchLockedPopupScaler::Placement& Placement() const { return _placement; }

protected:
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    ui::Element Compose();
    void ConfigureArabic();
    void OnOkButtonPressed() { Press("ok", _settings.onOkPressed); }
    float ShowSliderText();
    void ShowSlider();
    void ShowBackground();
    /// The settings' colours, else the event's.
    std::shared_ptr<IFastThemesAccess> Themes() const;
    void InitializeButtons();
    void SetButtonShadow();
    void ConfigureSlider(float textWidth);

    CommonGradualLaunchLockedPopupSettings _settings;
    CommonGradualLaunchLockedPopupScaler _scaler;
    CommonGradualLaunchLockedPopupScaler::Placement _placement{};
    Ref<Label> _title;
    Ref<Label> _text;
    Ref<Label> _sliderText;
    Ref<Node> _contentHolder;
    Ref<Node> _locker;
    Ref<Node> _sliderBlock;
    Ref<Slider> _slider;
    Ref<CommonUiTimer> _timer;
    Ref<kit::QuilAnimatedButton> _buttonOk;
    Ref<CommonEventsPopupBackgroundController> _background;
};

/// The popups that promote the avatar an event awards and that hand it over. They carry their screen ids and their
/// layouts; the event screen that opens one puts its avatar, buttons and countdown in, then calls `Layout`.
class CommonAvatarPopupVcBase : public CommonEventCorePopupVcBase {
public:
    Label* TitleLabel() const { return _title; }
    Label* TextLabel() const { return _text; }
    /// As wide as the card's inside and as high as the layout's avatar.
    Node* AvatarHolder() const { return _avatar; }
    /// Shows both texts, measured across the card under the width rule, and places the parts.
    const CommonAvatarPopupPlacement& Layout(const std::string& title, const std::string& text);
    const CommonAvatarPopupPlacement& Placement() const { return _placement; }

protected:
    ui::Element ComposeParts(bool withTimer);
    virtual CommonAvatarPopupPlacement ConfigureHeight(float title, float text) const = 0;
    virtual float HeightBeforeTitle() const = 0;
    virtual float HeightAvatar() const = 0;
    /// The layout places the avatar by its centre or by its top edge.
    virtual float AvatarTop(const CommonAvatarPopupPlacement& placement) const = 0;

    Ref<Label> _title;
    Ref<Label> _text;
    Ref<Node> _avatar;
    Ref<CommonUiTimer> _timer;

private:
    CommonAvatarPopupPlacement _placement{};
};

/// Shows the avatar to be won, the time left to win it and how.
class CommonAvatarPromotionPopupVc final : public CommonAvatarPopupVcBase {
public:
    static constexpr std::string_view kScreenId = "events_avatar_promo";
    static ui::Element Template();

    std::string ScreenId() const override { return std::string(kScreenId); }
    /// Idle until the event screen starts it.
    CommonUiTimer* Timer() const { return _timer; }

private:
    ui::Element Compose() { return ComposeParts(true); }
    CommonAvatarPopupPlacement ConfigureHeight(float title, float text) const override {
        return _scaler.ConfigureHeight(title, text);
    }
    float HeightBeforeTitle() const override { return _scaler.heightBeforeTitle; }
    float HeightAvatar() const override { return _scaler.heightAvatar; }
    float AvatarTop(const CommonAvatarPopupPlacement& placement) const override {
        return placement.avatar - _scaler.heightAvatar / 2;
    }

    CommonAvatarPromotionPopupScaler _scaler;
};

/// Hands the won avatar over.
class CommonAvatarRewardPopupVc final : public CommonAvatarPopupVcBase {
public:
    static constexpr std::string_view kScreenId = "events_avatar_reward";
    static ui::Element Template();

    std::string ScreenId() const override { return std::string(kScreenId); }

private:
    ui::Element Compose() { return ComposeParts(false); }
    CommonAvatarPopupPlacement ConfigureHeight(float title, float text) const override {
        return _scaler.ConfigureHeight(title, text);
    }
    float HeightBeforeTitle() const override { return _scaler.heightBeforeTitle; }
    float HeightAvatar() const override { return _scaler.heightAvatar; }
    float AvatarTop(const CommonAvatarPopupPlacement& placement) const override { return placement.avatar; }

    CommonAvatarRewardPopupScaler _scaler;
};

}  // namespace veltrix::events_ui
