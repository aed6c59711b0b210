/*
 * Declares an event window whose scene lies behind the titles, countdown, buttons and wallet of
 * the safe area. The Compose methods fill the Ref fields; Configure then keeps the settings,
 * builds the bottom content anew and binds theme, timer and field to the event. Subscribe and
 * ShowBadge reach into that bottom content, so they come after Configure. The settings are held by
 * pointer and read again when the countdown starts or a tablet turns, so they must outlive that
 * use.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/events_ui/core/TimerFormatter.h"
#include "liveops/preparation/screen/EventPreparationScreenSettings.h"
#include "liveops/preparation/screen/field/EventPreparationField.h"
#include "liveops/preparation/screen/field/EventPreparationItems.h"
#include "liveops/preparation/screen/field/EventPreparationParticles.h"
#include "liveops/preparation/screen/steps/EventPreparationStepsPanel.h"
#include "liveops/preparation/screen/wallet/ButtonWithThemedSelectionStates.h"
#include "liveops/preparation/screen/wallet/PreparationEventScreenUiWallet.h"
#include "ui/framework/windows/AbstractWindowView.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::preparation {

/// The steps panel and the action button under the field.
class EventPreparationScreenBottomContent final : public Component {
public:
    /// The score-points look shows the steps without numbers of levels.
    static ui::Element Template(bool scorePoints);
    explicit EventPreparationScreenBottomContent(bool scorePoints) : _scorePoints(scorePoints) {}

    void Configure(const IPreparationScreenEvent& event, const events_ui::CommonEventThemesController* themes,
                   const std::string& actionButtonText);
    void Subscribe(Action onPlay);
    void Unsubscribe();

    EventPreparationStepsPanel* LevelsPanel() const { return _levelsPanel; }
    ButtonWithThemedSelectionStates* ActionButton() const { return _actionButton; }
    Node* ButtonBadgeParent() const { return _badgeParent; }

private:
    ui::Element Compose();

    bool _scorePoints;
    // Gathered by the Themed callbacks while the nodes are built, then moved into `_themedColors`,
    // so it holds nothing useful after the build.
    std::vector<themes::ThemedColorData> _colorElements;
    Ref<events_ui::CommonEventsThemedColorList> _themedColors;
    Ref<EventPreparationStepsPanel> _levelsPanel;
    Ref<ButtonWithThemedSelectionStates> _actionButton;
    Ref<Label> _actionLabel;
    Ref<Node> _badgeParent;
};

/// Places the wallet's animation area between the top and the steps, by the shares of the free height.
class EventPreparationScreenDynamicConfigurator final : public Component {
public:
    EventPreparationScreenDynamicConfigurator(Node* root, Node* animation) : _root(root), _animation(animation) {}
    void Init(EventPreparationScreenDynamicConfiguratorSettings settings) { _settings = settings; }
    // Needs Init and a laid-out root, since it reads the root's height. The shares are weighed
    // against their sum: with height 800, offsets 100 and 200, size 100 and shares 1 and 3, 400 is
    // free, 100 of it goes above, and the area lands at y = -200.
    void Configure();

private:
    Ref<Node> _root;
    Ref<Node> _animation;
    EventPreparationScreenDynamicConfiguratorSettings _settings;
};

/// The hand that points at the play button of a player who never pressed it.
class EventPreparationTutorialHand final : public Component {
public:
    // The start delay is part of the loop too: with a delay of 2, one round takes 2 + 4 × 0.3 + 2
    // = 5.2 seconds.
    static constexpr float kEndDelay = 2.0f;
    static constexpr float kStartPositionX = 26.0f;
    static constexpr float kStartPositionY = -24.0f;
    static constexpr float kShowDuration = 0.3f;
    static constexpr float kPressDuration = 0.3f;
    static constexpr float kPressScale = 0.8f;
    static constexpr float kHideDuration = 0.3f;

    explicit EventPreparationTutorialHand(Image* image) : _image(image) {}

    // Does nothing while a sequence runs, so a second call cannot record the button as the default
    // parent.
    void StartAnimation(Node* parent, float delay);
    // Moves the hand back to its default parent. The view calls this before it destroys the old
    // bottom content, because a hand still hanging on the button would be destroyed with it.
    void StopAnimation();
    void ConfigureSortingOrder(int order);
    void Reset();
    bool IsRunning() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override;

private:
    Ref<Image> _image;
    Ref<Node> _defaultParent;
    Sequence _sequence;
};

/// The event screen: the scene, its steps and action button, the timer, help and back, and the wallet in currency
/// mode.
class EventPreparationScreenView final : public ui::AbstractWindowView, public ui::IShowAnimation {
public:
    static ui::Element Template();

    // Built for one event's package and gone when it closes, so that its unload gives back the event's settings and
    // the next opening, of this event or another, is built from its own package.
    EventPreparationScreenView() { _isOneOff = true; }

    using ui::AbstractWindowView::Subscribe;

    void Init() override;
    void Configure(const events_ui::CommonEventThemesController* themes, const EventPreparationScreenSettings& settings,
                   const std::vector<uint32_t>& itemsIds, const std::string& actionButtonText, bool isCompleted);
    void Subscribe(Action onBack, Action onInfo, Action onPlay, Action onAvatarBadgeClick);
    // Shows the countdown only for an active or completed event whose finish lies ahead; otherwise
    // it hides the timer.
    void ConfigureTimer();
    /// On the clock that `_finish` is read on.
    DateTime Now() const;
    void StopTimer();
    void UpdateWalletState(bool activeState, int balance);
    void ShowBadge(std::optional<ui::Element> badge);
    void ShowPlayButtonTutorial();
    void HideTutorialHand();
    // A negative order gives up the canvas's own sorting. The hand's order is taken from the
    // canvas, so it is set after this.
    void ConfigureCanvasSortingOrder(int order);
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    // The cover is opaque before `showLogic` runs, and `onComplete` waits until it has faded.
    // Without an overlay both run at once.
    void PlayShow(Action showLogic, Action onComplete) override;

    EventPreparationStepsPanel* LevelsPanel() const { return _bottom ? _bottom->LevelsPanel() : nullptr; }
    ButtonWithThemedSelectionStates* ActionButton() const { return _bottom ? _bottom->ActionButton() : nullptr; }
    EventPreparationScreenBottomContent* BottomContent() const { return _bottom; }
    Node* Timer() const { return _timer; }
    Button* BackButton() const { return _backButton; }
    ButtonWithThemedSelectionStates* HelpButton() const { return _helpButton; }
    EventPreparationItemsContainer* ItemsContainer() const { return _itemsContainer; }
    EventPreparationParticleSystemsContainer* ParticleSystemsContainer() const { return _particles; }
    EventPreparationField* Field() const { return _field; }
    const MaterialPtr& SelectedItemMaterial() const { return _selectedItemMaterial; }
    PreparationEventScreenUiWallet* Wallet() const { return _wallet; }
    EventPreparationTutorialHand* TutorialHand() const { return _hand; }
    int SortingOrder() const;
    Node* Title() const { return _title; }
    Node* CompletedTitle() const { return _completedTitle; }
    events_ui::CommonEventsLocalizedRichText* CompletedTitleText() const { return _completedTitleText; }

protected:
    void OnEnable() override;
    void OnUnsubscribe() override;
    void HideLogic(Action onComplete) override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    // Solves for the bottom offset that leaves 600/844 of the picture above the 244-point panel. A
    // height of 1000 gives about -63, used on a tablet and clamped to 0 on a phone; 700 gives
    // about 59, used on a phone and clamped to 0 on a tablet.
    void PlaceField();
    void ConfigureField();
    void BindTheme(uint32_t eventId);
    void LiftCover(Action onComplete);
    void StartCountDown();
    Routine CountDown(events_ui::TimerFormatter formatter);

    Ref<Canvas> _windowCanvas;
    Ref<EventPreparationField> _field;
    Ref<Node> _itemsNode;
    Ref<EventPreparationItemsContainer> _itemsContainer;
    Ref<EventPreparationParticleSystemsContainer> _particles;
    Ref<Node> _title;
    Ref<Node> _completedTitle;
    Ref<events_ui::CommonEventsLocalizedRichText> _titleText;
    Ref<events_ui::CommonEventsLocalizedRichText> _completedTitleText;
    // Updated only after both titles are bound, so that each is compared with the previous event.
    uint32_t _textsEventId = 0;
    Ref<Node> _timer;
    Ref<Label> _timerLabel;
    RoutineHandle _countdown;
    // Remembers a countdown that could not start in an inactive window; StopTimer clears it, so
    // OnEnable does not revive a finished one.
    bool _timerWanted = false;
    DateTime _finish;
    bool _finishIsUtc = false;
    Ref<Button> _backButton;
    Ref<ButtonWithThemedSelectionStates> _helpButton;
    Ref<EventPreparationTutorialHand> _hand;
    Ref<Node> _safeArea;
    Ref<Node> _bottomParent;
    Ref<PreparationEventScreenUiWallet> _wallet;
    Ref<EventPreparationScreenDynamicConfigurator> _configurator;
    Ref<Image> _overlay;
    Ref<Image> _center;
    Ref<Image> _left;
    Ref<Image> _right;
    Ref<Node> _animationArea;
    MaterialPtr _selectedItemMaterial;
    // Copied into the themed list, not moved, because BindTheme needs it again for another event.
    std::vector<themes::ThemedColorData> _colorElements;
    Ref<events_ui::CommonEventsThemedColorList> _themedColors;

    const EventPreparationScreenSettings* _settings = nullptr;
    const events_ui::CommonEventThemesController* _themes = nullptr;
    Ref<EventPreparationScreenBottomContent> _bottom;
    Ref<Node> _badge;
    Sequence _appear;
};

}  // namespace veltrix::preparation
