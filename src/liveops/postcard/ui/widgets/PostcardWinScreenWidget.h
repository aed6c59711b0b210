#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/postcard/PostcardSettings.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"
#include "ui/widgets/framework/QuilAbstractWidgetContent.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContentData.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::localization {
class LocalizedRichFont;
}

namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;

/// What the event's widget provider hands the content; the controller adds its header's parts.
struct PostcardWinScreenWidgetContentData final : widgets::QuilAbstractWidgetContentData {
    explicit PostcardWinScreenWidgetContentData(PostcardEvent& event);

    Ref<PostcardEvent> Ev;
    Ref<widgets::QuilWidgetButton> Button;
    Ref<widgets::QuilWidgetTimer> Timer;
    Ref<CanvasGroup> ButtonCanvasGroup;
    /// With gradual-launch conditions not yet fully shown: the locked look's data and the template it is drawn with.
    std::shared_ptr<widgets::QuilPromoWidgetContentData> PromoData;
    ui::UiTemplate LockedStateContent;

    /// What the widget provider hands the card: the event's own data with the locked look, when there is one.
    static widgets::WidgetContentDataPtr Make(PostcardEvent& event,
                                              std::shared_ptr<widgets::QuilPromoWidgetContentData> promo,
                                              ui::UiTemplate lockedContent);
};

/// The current stage's bar: a title with the stage, a text with the solved levels.
class PostcardWinScreenWidgetProgress final : public Component {
public:
    static ui::Element Template();

    void Configure(uint32_t progress, uint32_t target, const std::string& text, const std::string& title);
    Sequence GetProgressSequence(uint32_t progress, float duration, const std::string& text);
    float FillShare() const;
    const std::string& Title() const;
    const std::string& Text() const;

private:
    void Awake() override;

    Ref<Label> _title;
    Ref<Label> _text;
    Ref<Node> _progressBar;
    Ref<Node> _progress;
    uint32_t _target = 0;
};

/// The widget's content: the progress look, or the locked look of a gated event and its unlocking.
class PostcardWinScreenWidgetContent final : public widgets::QuilAbstractWidgetContent {
public:
    /// The coloured panel stands inside the widget's card as the other cards' contents do: apart from the header and
    /// clear of the card's edges. The template's height is the panel's; the content adds these.
    static constexpr Insets kPanelInsets{12, 4, 12, 12};

    explicit PostcardWinScreenWidgetContent(PostcardWinScreenWidgetSettings settings = {})
        : _settings(std::move(settings)) {}
    static ui::Element Template(PostcardWinScreenWidgetSettings settings = {});
    /// The builders of the package's widget and content templates.
    static void RegisterBuilders();

    float GetContentHeight() const override;
    bool OnInit(widgets::WidgetContentDataPtr data) override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override;
    void LaunchAnimation(Action onComplete) override;

    PostcardWinScreenWidgetState State() const { return _state; }
    PostcardWinScreenWidgetProgress* Progress() const { return _progress; }
    Image* Picture() const { return _picture; }
    bool IsTerminated() const { return _isTerminated; }
    bool IsUnlocking() const { return _sequence.IsActive(); }
    events_ui::CommonEventsThemedColorList* ThemedColorList() const { return _commonEventsThemedColorList; }
    Graphic* DefaultStatesBackground() const { return _defaultStatesBg; }

private:
    ui::Element Compose();
    void UpdateState();
    void ConfigureProgressBar();
    void InitLockedState();
    void StartUnlocking(Action onComplete);
    void OnTerminated();
    PostcardEvent* Event() const;
    void BindEventLook(uint32_t eventId);

    PostcardWinScreenWidgetSettings _settings;
    Ref<PostcardWinScreenWidgetProgress> _progress;
    /// The current card's picture, or the package's when the card has none.
    Ref<Image> _picture;
    Ref<Node> _activeState;
    Ref<CanvasGroup> _activeStateCanvasGroup;
    Ref<Graphic> _defaultStatesBg;
    Ref<events_ui::CommonEventsThemedColorList> _commonEventsThemedColorList;
    std::vector<Ref<events_ui::CommonEventsLocalizedRichText>> _localizedRichTexts;
    std::vector<Ref<localization::LocalizedRichFont>> _localizedRichFonts;
    std::shared_ptr<PostcardWinScreenWidgetContentData> _data;
    Ref<widgets::QuilPromoWidgetLockedStateContent> _lockedContent;
    PostcardWinScreenWidgetState _state = PostcardWinScreenWidgetState::Active;
    Sequence _sequence;
    uint32_t _eventId = 0;
    bool _isInternalSubscribed = false;
    bool _isTerminated = false;
    float _animatedAdditionalHeight = 0;
    /// The progress look's height, which the content takes back after the unlock.
    float _activeHeight = 0;
};

/// The widget of an event: shown only while the event lives.
class PostcardBaseWidgetController final : public widgets::QuilBaseWidgetController {
public:
    static ui::Element Template();
    void Initialize(widgets::WidgetDataPtr data) override;
    void Show() override;
};

}  // namespace veltrix::postcard
