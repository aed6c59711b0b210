#include "liveops/preparation/screen/EventPreparationScreenView.h"

#include <algorithm>

#include "core/screen/ScreenUtils.h"
#include "core/time/KTime.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Layout.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/preparation/PreparationData.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/field/EventPreparationParticleLooks.h"
#include "localization/Localized.h"
#include "localization/rtl/TransformArabicFixer.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/builders/Buttons.h"

namespace veltrix::preparation {
namespace {

using A = Constants::Animation;

constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kBlue = Color::Hex(0x2E87ED);
// The steps and the button with room under it for the pointing hand, which hangs below the button's centre.
constexpr float kBottomPadding = 40;
constexpr float kBottomHeight = 12 + 124 + 12 + 56 + kBottomPadding;
// The share of a phone's height (844 points) that the scene shows above the panel.
constexpr float kPhoneSceneShare = (844 - kBottomHeight) / 844;
// More than any bottom inset, so that no strip of the scene shows under the panel.
constexpr float kPanelBleed = 80;

using ThemeKeys = Constants::Themes::Screen;

/// Records the node's graphic under a theme key; it keeps its template colour until the event's theme names one.
auto Themed(std::vector<themes::ThemedColorData>& into, std::string_view key) {
    return [&into, key](Node& node) {
        if (auto* graphic = node.GetComponent<Graphic>()) into.push_back({graphic, std::string(key)});
    };
}

/// The button's face takes the theme's colour of each state in place of the kit's tap feedback.
void AddThemedStates(Node& node) {
    Graphic* face = node.GetComponent<Graphic>();
    for (const auto& [state, key] :
         {std::pair{SelectionState::Normal, "um_event_preparation_play_button"},
          std::pair{SelectionState::Pressed, "um_event_preparation_play_button_pressed"},
          std::pair{SelectionState::Disabled, "um_event_preparation_play_button_disabled"}}) {
        node.AddComponent<ThemedColorListForSelectionState>(
            state, 1.0f, std::vector<ThemedSelectionColorElement>{{face, true, key}});
    }
}

ui::Element ThemedPill(Ref<ButtonWithThemedSelectionStates>& button, Ref<Label>& label, ui::Ink text, float width,
                       std::vector<themes::ThemedColorData>& colors) {
    return ui::Pill(kBlue)
        .Height(56)
        .Width(width)
        .Add(ui::Text("", {.size = 19, .weight = FontWeight::Bold, .color = std::move(text)})
                 .Inset({16, 0})
                 .Into(label)
                 .Finish(Themed(colors, ThemeKeys::PlayButtonText)))
        .With<ButtonWithThemedSelectionStates>()
        .Finish(AddThemedStates)
        .Into(button);
}

}  // namespace

ui::Element EventPreparationScreenBottomContent::Template(bool scorePoints) {
    return ui::View<EventPreparationScreenBottomContent>(&EventPreparationScreenBottomContent::Compose, scorePoints);
}

ui::Element EventPreparationScreenBottomContent::Compose() {
    const bool scorePoints = _scorePoints;
    // The panel runs on below the safe area to the screen's edge; only its controls keep out of the inset. It is
    // opaque: a translucent one let the scene's river and grey rocks show through under the steps.
    const ui::Element panel =
        ui::Element("Panel")
            .Inset({0, 0, 0, -kPanelBleed})
            .Background({.color = Color::White(), .radius = {24, 24, 0, 0}, .shadow = ui::kSoftShadow})
            .IgnoreInput()
            .Finish(Themed(_colorElements, ThemeKeys::Panel));
    return ui::Box(panel,
                   ui::Column({.spacing = 12, .padding = {0, 12, 0, kBottomPadding}},
                              EventPreparationStepsPanel::Template().Height(scorePoints ? 112 : 124).Into(_levelsPanel),
                              ui::Box(ThemedPill(_actionButton, _actionLabel, kWhite, 240, _colorElements),
                                      ui::Element("Badge").Size(36).At(Align::TopRight, {8, 8}).Into(_badgeParent))
                                  .Height(56)
                                  .HugWidth())
                       .Inset())
        .Name(scorePoints ? "BottomContentScorePoints" : "BottomContent")
        .Inset()
        .Finish([this](Node& node) {
            _themedColors = node.AddComponent<events_ui::CommonEventsThemedColorList>(std::move(_colorElements));
        });
}

void EventPreparationScreenBottomContent::Configure(const IPreparationScreenEvent& event,
                                                    const events_ui::CommonEventThemesController* themes,
                                                    const std::string& actionButtonText) {
    if (_actionButton) {
        _actionButton->GetNode()->SetActive(true);
        _actionButton->ChangeStateWithAnimation = false;
        _actionButton->Configure(Constants::Common::EventTypeId, event.EventId(), themes);
    }
    if (_levelsPanel) _levelsPanel->GetNode()->SetActive(true);
    // A content is made for one configuration, so it is bound to one event.
    if (_themedColors) {
        _themedColors->Initialize(Constants::Common::EventTypeId, event.EventId());
        _themedColors->SetEnabled(true);
    }
    localization::ShowText(_actionLabel, actionButtonText);
}

void EventPreparationScreenBottomContent::Subscribe(Action onPlay) {
    if (_actionButton) _actionButton->Clicked.Subscribe({this, [onPlay] { onPlay(); }});
}

void EventPreparationScreenBottomContent::Unsubscribe() {
    if (_actionButton) _actionButton->Clicked.UnsubscribeAll(this);
}

void EventPreparationScreenDynamicConfigurator::Configure() {
    if (!_root || !_animation) return;
    const bool tablet = core::ScreenUtils::IsTablet();
    const float top = tablet ? _settings.TabletConstTopOffset : _settings.PhoneConstTopOffset;
    const float bottom = tablet ? _settings.TabletConstBottomOffset : _settings.PhoneConstBottomOffset;
    const float size = _settings.AnimationObjectSize;
    const float shares = _settings.DynamicTopSpacePercent + _settings.DynamicBottomSpacePercent;
    const float free = _root->Height() - (top + bottom + size);
    // Two zero shares would divide by zero and put the area at NaN; the free height then all goes below it.
    const float above = shares > 0 ? _settings.DynamicTopSpacePercent * free / shares : 0;
    _animation->SetAnchoredPosition({0, -(top + above)});
}

void EventPreparationTutorialHand::StartAnimation(Node* parent, float delay) {
    if (_sequence.IsActive() || !parent) return;
    Node* node = GetNode();
    _defaultParent = node->Parent();
    node->SetParent(parent, false);
    node->SetActive(true);
    Reset();
    _sequence = Sequence::Create(node);
    _sequence.AppendInterval(delay)
        .AppendCallback({node, [node] { node->SetLocalPosition({kStartPositionX, kStartPositionY}); }})
        .Append(tween::LocalMove(node, {0, 0}, kShowDuration))
        .Join(tween::Fade(_image, 1, kShowDuration))
        .Append(tween::Scale(node, kPressScale, kPressDuration))
        .Append(tween::Scale(node, 1, kPressDuration))
        .Append(tween::Fade(_image, 0, kHideDuration))
        .AppendInterval(kEndDelay)
        .SetLoops(-1);
}

void EventPreparationTutorialHand::StopAnimation() {
    _sequence.Kill(true);
    _sequence = nullptr;
    Node* node = GetNode();
    if (_defaultParent && node->Parent() != _defaultParent.Get()) node->SetParent(_defaultParent, false);
    Reset();
    node->SetActive(false);
}

void EventPreparationTutorialHand::Reset() {
    GetNode()->SetLocalPosition({0, 0});
    GetNode()->SetLocalScale(1);
    if (_image) _image->SetAlpha(0);
}

void EventPreparationTutorialHand::ConfigureSortingOrder(int order) {
    Canvas* canvas = GetNode()->GetOrAddComponent<Canvas>();
    canvas->SortAt(order + 1);
}

void EventPreparationTutorialHand::OnDestroy() {
    _sequence.Kill();
}

ui::Element EventPreparationScreenView::Template() {
    return ui::View<EventPreparationScreenView>(&EventPreparationScreenView::Compose);
}

ui::Element EventPreparationScreenView::Compose() {
    const ui::Element field =
        // One picture: turned back in a mirrored window, so that its decorations keep their sides of the house.
        ui::Element("Field")
            .Inset()
            .With<localization::TransformArabicFixer>()
            .Add(ui::Picture().Name("Center").IgnoreInput().Into(_center),
                 ui::Picture().Name("Left").IgnoreInput().Into(_left),
                 ui::Picture().Name("Right").IgnoreInput().Into(_right),
                 ui::Element("Items").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size(0, 0).Into(_itemsNode),
                 ui::Element("Effects").Inset().Finish(
                     [this](Node& node) { _particles = EventPreparationParticleLooks::AddContainer(node); }))
            .Finish([this](Node& node) {
                _field = node.AddComponent<EventPreparationField>(_center, _left, _right);
                _itemsContainer = _itemsNode->AddComponent<EventPreparationItemsContainer>(_field.Get());
            });
    // The titles are the event's own texts and follow a change of language while the screen is open.
    const auto title = [this](Ref<Node>& into, Ref<events_ui::CommonEventsLocalizedRichText>& text,
                              std::string_view key) {
        // A soft ink halo keeps the white title readable where the scene puts a cloud behind it.
        return ui::Text(
                   "",
                   {.size = 24,
                    .weight = FontWeight::Heavy,
                    .color = kWhite,
                    .wrap = false,
                    .shrink = 0.5f,
                    .effects = {.shadowColor = Color::Hex(0x051242, 0.55f), .shadowOffset = {0, -1}, .shadowBlur = 5}})
            .With<events_ui::CommonEventsLocalizedRichText>(std::string(key))
            .Into(text)
            .Into(into)
            .Finish(Themed(_colorElements, ThemeKeys::Title));
    };
    const ui::Element titles =
        ui::Box(title(_title, _titleText, Constants::Localization::UmHolidayTitle),
                title(_completedTitle, _completedTitleText, Constants::Localization::UmHolidayCompletedTitle))
            .Inset({56, 0});
    const ui::Element top =
        ui::Column({.spacing = 4, .padding = {20, 8}},
                   ui::Box(kit::BackButton(kit::PlainWhite).At(Align::Left).Into(_backButton), titles,
                           ui::Circle(44, kBlue)
                               .Add(ui::Icon("help_outline", 28, kWhite).NeverMirrored())
                               .With<ButtonWithThemedSelectionStates>()
                               .Finish(AddThemedStates)
                               .At(Align::Right)
                               .Into(_helpButton))
                       .Height(48),
                   ui::Row({.spacing = 4, .padding = {10, 0}}, ui::Icon("schedule", 18, kWhite).NeverMirrored(),
                           ui::Text("", {.size = 15, .weight = FontWeight::Bold, .color = kWhite, .wrap = false})
                               .Into(_timerLabel)
                               .Finish(Themed(_colorElements, ThemeKeys::TimerText)))
                       .Height(28)
                       .HugWidth()
                       .Background({.color = Color::Hex(0x051242, 0.3f), .radius = ui::kRound})
                       .Into(_timer)
                       .Finish(Themed(_colorElements, ThemeKeys::TimerBackground)))
            .Top();
    const ui::Element safe =
        ui::InSafeArea(ui::Element("Safe")
                           .Inset()
                           .Add(top, PreparationEventScreenUiWallet::Template().At(Align::Top, {0, -96}).Into(_wallet),
                                ui::Element("AnimationArea")
                                    .Anchors({0.5f, 1}, {0.5f, 1})
                                    .Size(118, 118)
                                    .Pivot({0.5f, 1})
                                    .Into(_animationArea),
                                ui::Element("Bottom").Bottom().Height(kBottomHeight).Into(_bottomParent))
                           .Into(_safeArea));
    const ui::Element hand = ui::Picture("hand_point", kWhite)
                                 .Name("TutorialHand")
                                 .Size(56)
                                 .Pivot({0.2f, 0.9f})
                                 .Hidden()
                                 .IgnoreInput()
                                 .Finish([this](Node& node) {
                                     _hand =
                                         node.AddComponent<EventPreparationTutorialHand>(node.GetComponent<Image>());
                                 });
    return ui::Box(ui::Fill(Color::Hex(0x233B7A)), field, safe, hand,
                   ui::Fill(kWhite).Name("AppearOverlay").Hidden().IgnoreInput().Into(_overlay))
        .Name("EventPreparationScreen")
        .Finish([this](Node& node) {
            _windowCanvas = node.GetOrAddComponent<Canvas>();
            _configurator = node.AddComponent<EventPreparationScreenDynamicConfigurator>(_safeArea, _animationArea);
            _selectedItemMaterial = Material::Create(Shader::MultiplyThenOverlay());
        });
}

void EventPreparationScreenView::Init() {
    if (_particles) _particles->Init(_windowCanvas ? _windowCanvas->WorldCamera() : nullptr);
    ui::AbstractWindowView::Init();
}

int EventPreparationScreenView::SortingOrder() const {
    return _windowCanvas ? _windowCanvas->SortingOrder() : 0;
}

void EventPreparationScreenView::Configure(const events_ui::CommonEventThemesController* themes,
                                           const EventPreparationScreenSettings& settings,
                                           const std::vector<uint32_t>& itemsIds, const std::string& actionButtonText,
                                           bool isCompleted) {
    _settings = &settings;
    _themes = themes;
    const IPreparationScreenEvent& event = *settings.Event;
    // A won holiday is ready, while its countdown may still run; only one that ran out is over.
    if (_completedTitleText) {
        _completedTitleText->SetNewKey(std::string(event.IsWin() ? Constants::Localization::UmHolidayFinishTitle
                                                                 : Constants::Localization::UmHolidayCompletedTitle));
    }
    if (_title) _title->SetActive(!isCompleted);
    if (_completedTitle) _completedTitle->SetActive(isCompleted);
    HideTutorialHand();
    if (_helpButton) {
        _helpButton->ChangeStateWithAnimation = false;
        _helpButton->GetNode()->SetActive(true);
        _helpButton->Configure(Constants::Common::EventTypeId, event.EventId(), themes);
    }
    if (_timer) _timer->SetActive(true);

    if (_bottom) DestroyImmediate(_bottom->GetNode());
    _bottom = ui::Build<EventPreparationScreenBottomContent>(
        _bottomParent, EventPreparationScreenBottomContent::Template(settings.ScorePointsStepsPanel));
    _bottom->Configure(event, themes, actionButtonText);
    // A window that opens again is already laid out: the new content gets its sizes now, before the steps are placed.
    Layout::RebuildNow(GetNode());

    if (settings.IsOverrideSortingOrder) {
        ConfigureCanvasSortingOrder(settings.SortingOrder);
        if (_particles) _particles->ConfigureSortingOrder(settings.SortingOrder);
    }
    if (_hand) _hand->ConfigureSortingOrder(SortingOrder());
    if (settings.IsOverrideParticlesSortingLayer && _particles) {
        _particles->ConfigureSortingLayer(settings.ParticlesSortingLayer);
    }
    ConfigureField();
    if (_itemsContainer) {
        _itemsContainer->Configure(settings.FieldSettings.ItemsSettings()
                                       ? settings.FieldSettings.ItemsSettings()->Items()
                                       : std::vector<EventPreparationItemSettings>{},
                                   settings.FieldSettings.Lighting(), settings.ItemsSpritesSettings, itemsIds);
    }
    ConfigureTimer();
    BindTheme(event.EventId());
    if (_wallet) {
        // Hidden until the currency strategy gives it a balance: this view always has a wallet, and the default mode,
        // which never sets one, would show it empty with a stale value.
        _wallet->SetActive(false);
        _wallet->Configure(settings.Services->GetWidgetIcon(), settings.CurrencyFlyIcon);
    }
    if (_configurator && settings.WalletAnimationSettings &&
        settings.WalletAnimationSettings->DynamicConfiguratorSettings) {
        _configurator->Init(*settings.WalletAnimationSettings->DynamicConfiguratorSettings);
        _configurator->Configure();
    }
}

void EventPreparationScreenView::BindTheme(uint32_t eventId) {
    // A list is bound once; the kept window that opens for another event takes a fresh one.
    if (_themedColors && _themedColors->IsInitialized() && _themedColors->EventId() != eventId) {
        DestroyImmediate(_themedColors.Get());
        _themedColors = nullptr;
    }
    if (!_themedColors) _themedColors = GetNode()->AddComponent<events_ui::CommonEventsThemedColorList>(_colorElements);
    _themedColors->Initialize(Constants::Common::EventTypeId, eventId);
    _themedColors->SetEnabled(true);
    for (Ref<events_ui::CommonEventsLocalizedRichText>* text : {&_titleText, &_completedTitleText}) {
        if (!*text) continue;
        // A text is bound once too: for another event it is made anew with the same key.
        if ((*text)->IsInitialized() && _textsEventId != eventId) {
            Node* node = (*text)->GetNode();
            std::string key = (*text)->Key();
            DestroyImmediate(text->Get());
            *text = node->AddComponent<events_ui::CommonEventsLocalizedRichText>(std::move(key));
        }
        (*text)->Initialize(Constants::Common::EventTypeId, eventId);
    }
    _textsEventId = eventId;
}

void EventPreparationScreenView::PlaceField() {
    Node* field = _field->GetNode();
    field->Stretch();
    const float height = GetNode()->Height();
    if (height <= kBottomHeight) return;
    // Every screen shows the same share of the scene above the panel. On a tablet the picture reaches on below the
    // screen's edge, rather than leaving its lower part, plain ground, in view; on a short phone it ends behind the
    // panel, so that what stands on the ground is not cut by it.
    const float bottom = height - (height - kBottomHeight) / kPhoneSceneShare;
    field->SetOffsets({0, core::ScreenUtils::IsTablet() ? std::min(0.0f, bottom) : std::max(0.0f, bottom)}, {0, 0});
}

void EventPreparationScreenView::ConfigureField() {
    if (!_field || !_settings) return;
    PlaceField();
    const bool tablet = _settings->FieldTabletSettings.has_value();
    _field->Init(_settings->Background, tablet ? _settings->LeftSide : nullptr, tablet ? _settings->RightSide : nullptr,
                 _settings->FieldSettings.LandscapeSize());
    if (_itemsContainer) {
        // The items are placed in background pixels from the lower left corner of the picture.
        Node* items = _itemsContainer->GetNode();
        items->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        items->SetPivot({0.5f, 0.5f});
        items->SetSize(_field->CenterRect() ? _field->CenterRect()->Size() : Vec2(0, 0));
        items->SetAnchoredPosition({0, 0});
    }
}

DateTime EventPreparationScreenView::Now() const {
    return _finishIsUtc ? core::KTime::UtcNow() : core::KTime::Now();
}

void EventPreparationScreenView::ConfigureTimer() {
    if (!_timer || !_settings) return;
    const IPreparationScreenEvent& event = *_settings->Event;
    _finish = DateTime::FromUnixSeconds(event.FinishTime());
    _finishIsUtc = event.FinishIsUtc();
    const bool running =
        event.State() == PreparationScreenEventState::Active || event.State() == PreparationScreenEventState::Completed;
    if (Now() >= _finish || !running) {
        StopTimer();
        return;
    }
    _countdown.Stop();
    _timer->SetActive(true);
    _timerWanted = true;
    // A window that opens again is configured while still inactive, where no routine starts: OnEnable starts it then.
    if (GetNode()->IsActiveInHierarchy()) StartCountDown();
}

void EventPreparationScreenView::StartCountDown() {
    using L = Constants::Localization;
    _countdown.Stop();
    events_ui::TimerFormatter formatter;
    formatter.Initialize(kEventTypeId, _settings ? _settings->Event->EventId() : 0, std::string(L::UmHolidayTimerD),
                         std::string(L::UmHolidayTimerH), std::string(L::UmHolidayTimerM),
                         std::string(L::UmHolidayTimerS));
    formatter.Reset();
    _countdown = StartRoutine(CountDown(std::move(formatter)));
}

void EventPreparationScreenView::OnEnable() {
    ui::AbstractWindowView::OnEnable();
    // Deactivation ended the countdown; the time moved on meanwhile.
    if (_timerWanted && !_countdown.IsRunning()) StartCountDown();
}

Routine EventPreparationScreenView::CountDown(events_ui::TimerFormatter formatter) {
    while (true) {
        const TimeSpan left = core::KTime::Until(_finish, _finishIsUtc);
        if (const auto text = formatter.Format(std::max(left, TimeSpan()))) localization::ShowText(_timerLabel, *text);
        if (left <= TimeSpan()) {
            StopTimer();
            co_return;
        }
        // Real seconds: the time left is the wall clock's, which a slowed or paused game does not hold back.
        co_await WaitRealSeconds(1);
    }
}

void EventPreparationScreenView::StopTimer() {
    _timerWanted = false;
    _countdown.Stop();
    if (_timer) _timer->SetActive(false);
}

void EventPreparationScreenView::ConfigureCanvasSortingOrder(int order) {
    if (!_windowCanvas) return;
    if (order >= 0) {
        _windowCanvas->SortAt(order);
    } else {
        _windowCanvas->SetOverrideSorting(false);
    }
}

void EventPreparationScreenView::Subscribe(Action onBack, Action onInfo, Action onPlay, Action /*onAvatarBadgeClick*/) {
    // The view owns its subscriptions, so that dropping them leaves the buttons' own handlers alone.
    if (_backButton) _backButton->Clicked.Subscribe({this, [onBack] { onBack(); }});
    if (_helpButton) _helpButton->Clicked.Subscribe({this, [onInfo] { onInfo(); }});
    if (_bottom) _bottom->Subscribe(std::move(onPlay));
}

void EventPreparationScreenView::OnUnsubscribe() {
    if (_backButton) _backButton->Clicked.UnsubscribeAll(this);
    if (_helpButton) _helpButton->Clicked.UnsubscribeAll(this);
    if (_bottom) _bottom->Unsubscribe();
}

void EventPreparationScreenView::UpdateWalletState(bool activeState, int balance) {
    if (!_wallet) return;
    _wallet->SetActive(activeState);
    if (activeState) _wallet->SetValue(balance);
}

void EventPreparationScreenView::ShowBadge(std::optional<ui::Element> badge) {
    if (_badge) DestroyImmediate(_badge);
    _badge = nullptr;
    if (!badge || !_bottom || !_bottom->ButtonBadgeParent()) return;
    _badge = ui::Build<Node>(_bottom->ButtonBadgeParent(), *badge);
}

void EventPreparationScreenView::ShowPlayButtonTutorial() {
    if (_hand && ActionButton()) _hand->StartAnimation(ActionButton()->GetNode(), 2);
}

void EventPreparationScreenView::HideTutorialHand() {
    if (_hand) _hand->StopAnimation();
}

void EventPreparationScreenView::HideLogic(Action onComplete) {
    if (LevelsPanel()) LevelsPanel()->StopAnimations();
    ui::AbstractWindowView::HideLogic(std::move(onComplete));
}

void EventPreparationScreenView::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    ui::AbstractWindowView::OnOrientationChanged(orientation);
    if (!core::ScreenUtils::IsTablet() || !GetNode()->IsActiveInHierarchy()) return;
    // One frame later, once the new layout has run.
    CallNextFrame({this, [this] {
                       if (LevelsPanel()) LevelsPanel()->OnOrientationChanged();
                       ConfigureField();
                       if (_itemsContainer) _itemsContainer->OnOrientationChanged();
                   }});
}

void EventPreparationScreenView::PlayShow(Action showLogic, Action onComplete) {
    if (!_overlay) {
        showLogic();
        onComplete();
        return;
    }
    _overlay->GetNode()->SetActive(true);
    _overlay->SetAlpha(1);
    showLogic();
    _appear.Kill();
    _appear = nullptr;
    // The scene's pictures are painted on the workers while the cover is whole, so the frame that opens the screen
    // waits for none of them; the cover lifts once they are in place.
    if (!_field) return LiftCover(std::move(onComplete));
    _field->PaintAhead({this, [this, onComplete] { LiftCover(onComplete); }});
}

void EventPreparationScreenView::LiftCover(Action onComplete) {
    _appear.Kill();
    _appear = Sequence::Create(this);
    _appear.Append(tween::Fade(_overlay, 0, A::ScreenAppearDuration).SetEase(Ease::InOutQuad))
        .OnComplete({this, [this, onComplete] {
                         _appear = nullptr;
                         _overlay->GetNode()->SetActive(false);
                         onComplete();
                     }});
}

void EventPreparationScreenView::OnDestroy() {
    StopTimer();
    _appear.Kill();
    ui::AbstractWindowView::OnDestroy();
}

}  // namespace veltrix::preparation
