/*
 * Builds and runs the popup that shows how far the player is from unlocking a tournament.
 * GradualLockedPopUpHandler gathers the first condition, the bundle's picture and the callbacks
 * into settings and opens the window. Open takes those settings and fixes the width; ShowLogic
 * then fills the texts, measures them and lets the scaler turn the heights into positions, so the
 * width has to be known first. The window is kept between openings, which is why subscriptions and
 * the hide flag are reset on each one. Closing runs from HideLogic to AfterHide, where the
 * caller's callback is called.
 */
#include "liveops/tournaments/gradual/TournamentsGradualLaunchLockedPopup.h"

#include <fmt/format.h>

#include "engine/assets/BundleTemplate.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/banner/TournamentsTimer.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "localization/rtl/RichTextExt.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/kit/builders/Buttons.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::tournaments {

namespace {

// Pinned insets the texts by this on both sides, and ShowLogic takes it off the width twice. The
// two must agree, or texts are measured at another width than they are shown.
constexpr float kSideInset = kit::kPopupSideInset;
constexpr float kSliderWidth = 120;
// What the theme colours; the template's own colours stand for a theme that lacks a key.
const Color kAccent = Color::Hex(0x7B4FE0);
constexpr std::string_view kAccentKey = "tn_gradual_popup_accent";
constexpr std::string_view kTextKey = "tn_gradual_popup_text";

/// Pinned under the card's top, across its inner width; code places it.
ui::Element Pinned(ui::Element element, float inset = kSideInset) {
    return std::move(element).Top(0).Left(inset).Right(inset).Height(0);
}

// Here y counts downwards from the card's top while the node's own axis points up, so 48 is stored
// as -48. The x position is kept, and so is the height when none is given.
void Place(Node* node, float y, std::optional<float> height = {}) {
    node->SetAnchoredPosition({node->AnchoredPosition().x, -y});
    if (height) node->SetHeight(*height);
}

void Place(const Component* component, float y, std::optional<float> height = {}) {
    Place(component->GetNode(), y, height);
}

TournamentsController* Root() {
    return TournamentsController::Instance();
}

// Empty when there is no root or no current tournament, so the analytics events can still be sent.
std::string TournamentName() {
    const TournamentsController* controller = Root();
    const TournamentEvent* tournament = controller ? controller->CurrentTournament() : nullptr;
    return tournament ? tournament->Name : std::string();
}

bool OnMaintenance() {
    const TournamentsController* controller = Root();
    return controller && controller->Maintenance() && controller->Maintenance()->IsOnMaintenance();
}

}  // namespace

// ---- TournamentsGradualLaunchLockedPopupScaler -------------------------------------------------------------------

void TournamentsGradualLaunchLockedPopupScaler::ConfigureWidth(const Node* parent) {
    // The popup takes its full width unless the parent is too narrow for it plus an indent on each
    // side. If the limits were 340 and 16, a parent of 360 would give 328. Without a parent the
    // maximum is used.
    Width = parent ? std::min(_maxWidth, parent->Width() - 2 * _minIndent) : _maxWidth;
}

TournamentsGradualLaunchLockedPopupScaler::Placement TournamentsGradualLaunchLockedPopupScaler::ConfigureHeight(
    float titleHeight, float contentHeight, float textHeight, float lockerHeight, float sliderBlockHeight) const {
    // Positions run down from the card's top: picture, padlock, title, text, slider block. Take
    // heights of 160, 48, 30, 40 and 32 in that order, and gaps of 12 before the title, 8 before
    // the text, 16 before the slider block and 90 after it. The padlock lands at 160, the title at
    // 220, the text at 258 and the slider block at 314, and the popup is 436 high.
    Placement placement{.locker = contentHeight};
    float y = lockerHeight + _heightBeforeTitle + contentHeight;
    placement.title = y;
    y += _heightBeforeText + titleHeight;
    placement.text = y;
    placement.sliderBlock = y + textHeight + _heightBeforeSliderBlock;
    placement.popupHeight = y + _heightAfterSliderBlock + _heightBeforeSliderBlock + textHeight + sliderBlockHeight;
    return placement;
}

// ---- TournamentsGradualLaunchLockedPopupVc -----------------------------------------------------------------------

ui::Element TournamentsGradualLaunchLockedPopupVc::Template() {
    return ui::View<TournamentsGradualLaunchLockedPopupVc>(&TournamentsGradualLaunchLockedPopupVc::Compose);
}

ui::Element TournamentsGradualLaunchLockedPopupVc::Compose() {
    ui::Element locker = ui::Circle(48, kAccent).Add(ui::Icon("lock", 26, Color::White())).Top(0).Into(_locker);
    ui::Element slider =
        ui::Row({.spacing = 8, .padding = {12, 0}},
                ui::ProgressTrack({.color = kAccent, .track = kAccent.WithAlpha(0.18f), .thickness = 10})
                    .Width(kSliderWidth)
                    .Into(_slider),
                ui::Text("", {.size = 14, .weight = FontWeight::Bold, .color = kAccent, .wrap = false})
                    .HugWidth()
                    .Into(_sliderText))
            .Background({.color = kAccent.WithAlpha(0.08f), .radius = 16})
            .Top(0)
            .Height(32)
            .HugWidth()
            .Into(_sliderBlock);
    ui::Element timer =
        TournamentsTimer::Template({.size = 14, .weight = FontWeight::SemiBold, .color = ui::kDefaultTextColor})
            .Top(0)
            .Height(22)
            .Into(_timer);
    ui::Element ok = kit::Button(ui::Shaped(""), kit::Primary).Bottom(24).Left(kSideInset).Right(kSideInset);
    ok.Into(_buttonOk);
    // The card's height of 400 and the zero tops and heights inside it are only starting values;
    // ShowLogic replaces them once the real texts are measured.
    return kit::AnimatedPopup(
        ui::Element("Card")
            .Background(kit::PopupCardLook())
            .Size(kit::kPopupMaxWidth, 400)
            .Add(Pinned(ui::Element("Content"), 0).Into(_contentHolder), std::move(locker),
                 Pinned(ui::Text("", {.size = 22, .weight = FontWeight::Heavy, .color = ui::kDefaultTextColor}))
                     .Into(_title),
                 Pinned(ui::Text("", {.size = 16, .color = ui::kDefaultTextColor})).Into(_text), std::move(slider),
                 std::move(timer), std::move(ok))
            .Into(_card)
            // Off until the theme gives both of its colours.
            .With<ui::UIGradient>()
            .Set<ui::UIGradient>([](ui::UIGradient& gradient) { gradient.SetEnabled(false); })
            .Into(_gradient)
            .With<TournamentsThemedColorList>()
            .Into(_themedColorList)
            .Finish([this](Node&) {
                // The list points at the parts themselves, so this has to run after the Into calls
                // have filled _slider, _timer and the rest.
                const auto graphic = [](const Node* node) { return node->GetComponent<Graphic>(); };
                const std::string accent(kAccentKey);
                const std::string text(kTextKey);
                // The track and the block's backing keep their own alpha under the accent.
                _themedColorList->elements = {{graphic(_locker), accent, true},
                                              {graphic(_slider->FillNode()), accent, true},
                                              {graphic(_slider->GetNode()), accent, false},
                                              {_sliderText.Get(), accent, true},
                                              {graphic(_sliderBlock), accent, false},
                                              {_title.Get(), text, true},
                                              {_text.Get(), text, true},
                                              {_timer->GetNode()->GetComponentInChildren<Label>(), text, true}};
            }));
}

void TournamentsGradualLaunchLockedPopupVc::Open(GradualLaunchLockedPopupSettings settings) {
    _settings = std::move(settings);
    _isRealHide = false;
    kit::SetWindowSorting(*GetNode(), _settings->IsOverrideSorting, _settings->SortingIndex);
    TournamentsAnalytics::TournamentLockedPopupShow(TournamentName(), _settings->OpenPlacement, OnMaintenance());
    // The width is settled here because ShowLogic measures the wrapped texts against it.
    _scaler.ConfigureWidth(GetNode()->Parent());
    if (GetNode()->Parent()) _card->SetWidth(_scaler.Width);
    _timer->Initialize();
    // The same window may be opened again, so the earlier subscription is removed before a new one
    // is made.
    _timer->OnTimerFinished.UnsubscribeAll(this);
    _timer->OnTimerFinished.Subscribe(this, &TournamentsGradualLaunchLockedPopupVc::OnTimerFinished);
    _themedColorList->Initialize();
    // Called last, after the popup has been set up. For settings made by ProceedPopUp this stores
    // the progress value the player is about to see.
    if (_settings->OnOpen) _settings->OnOpen();
}

float TournamentsGradualLaunchLockedPopupVc::ShowText(Label* label, const std::string& text, float width) {
    localization::ShowText(label, text);
    // The width goes in before the height is asked for, since wrapping decides how many lines the
    // text takes.
    label->GetNode()->SetWidth(width);
    return label->PreferredHeight();
}

std::string TournamentsGradualLaunchLockedPopupVc::FilledText(const std::string& key, int places, uint32_t first,
                                                              uint32_t second) const {
    const std::string text = ui_helpers::Translate(key);
    // The search is literal: one place needs {0}, two need {1} as well. A translation lacking them
    // is reported and gives an empty text, so the player does not read a sentence without its
    // number. For the slider the first value is the progress and the second the target.
    const bool fits = text.find("{0}") != std::string::npos && (places < 2 || text.find("{1}") != std::string::npos);
    if (!fits) {
        TournamentsAnalytics::GameHandledException(
            "TournamentsGradualLaunchLockedPopupVc", ExceptionReason::invalid_value, "localization",
            fmt::format("Invalid localization for key {}, args needed {}", key, places));
        return {};
    }
    return ui_helpers::FormatText(text, std::to_string(first), std::to_string(second));
}

void TournamentsGradualLaunchLockedPopupVc::ShowLogic(Action onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    if (!_settings) return;
    const float inner = _scaler.Width - 2 * kSideInset;
    const float title = ShowText(_title, ui_helpers::Translate("tournaments_leaderboards_title"), inner);
    const float text = ShowText(_text, FilledText(_settings->TextKey, 1, _settings->TargetValue, 0), inner);
    // The block is built on the first showing only: the window is kept for the next opening, and so is its block.
    if (!_contentBlock && _settings->PopupContentTemplate) {
        _contentBlock = _settings->PopupContentTemplate.Build(_contentHolder);
        // The template wraps the bundle's block, which carries the component on a node of its own.
        if (_contentBlock)
            _content = _contentBlock->GetComponentInChildren<TournamentsGradualLaunchLockedPopupContent>(true);
    }
    // The bundle's own component knows its height best; a block without it gives its node's
    // height, and no block at all gives 0, which moves the padlock to the top.
    const float content = _content ? _content->ShowAndGetHeight() : _contentBlock ? _contentBlock->Height() : 0;
    localization::ShowText(_sliderText, FilledText("tournaments_gradual_popup_criterion_mask", 2,
                                                   _settings->ActualValue, _settings->TargetValue));
    _scaler.ConfigureSlider(_sliderText->PreferredWidth());
    _timer->StartTimer(_settings->FinishDateTime, true);
    _slider->SetValueWithoutNotify(_settings->SliderValue);
    // Set both ways, so a fill hidden at 0 comes back when the kept window opens later with some
    // progress.
    if (Node* fill = _slider->FillNode()) fill->SetActive(_settings->SliderValue != 0);
    ShowBackground();
    _buttonOk->SetText(ui_helpers::Translate("tournaments_ok"));

    // Needs the measured title, text and picture heights, so it comes after all of them have been
    // filled in.
    _placement = _scaler.ConfigureHeight(title, content, text, _locker->Height(), _sliderBlock->Height());
    Place(_contentHolder, 0, content);
    // The padlock sits right under the picture, the title under the padlock.
    Place(_locker, _placement.locker);
    Place(_title, _placement.title, title);
    Place(_text, _placement.text, text);
    Place(_sliderBlock, _placement.sliderBlock);
    // The time left under the progress, in the room the layout keeps above the button.
    Place(_timer.Get(), _placement.sliderBlock + _sliderBlock->Height() + 10);
    // The button is pinned to the card's bottom and follows this height, so the gap after the
    // slider block has to hold both the timer and the button.
    _card->SetHeight(_placement.popupHeight);
    // Wrapped right-to-left lines read from the bottom up until turned round, once the texts have their widths.
    if (localization::IsArabic()) {
        for (Label* label : {_title.Get(), _text.Get(), _sliderText.Get()})
            localization::RichTextExt::FixArabicLines(label);
    }
}

// The gradient needs both theme colours. If either is missing the method returns early and leaves
// the gradient as it was, which on the first showing is off, as Compose set it.
void TournamentsGradualLaunchLockedPopupVc::ShowBackground() {
    const TournamentsController* controller = Root();
    const TournamentsThemesController* themes = controller ? controller->ThemesController() : nullptr;
    Color top;
    Color bottom;
    if (!themes || !themes->GetColor(std::string(kGradientColorKeyTop), top, true) ||
        !themes->GetColor(std::string(kGradientColorKeyBottom), bottom, true))
        return;
    _gradient->color1 = top;
    _gradient->color2 = bottom;
    _gradient->SetEnabled(true);
    _gradient->ManualUpdate();
}

// Only the timer disappears; the popup stays open until the player closes it.
void TournamentsGradualLaunchLockedPopupVc::OnTimerFinished() {
    _timer->GetNode()->SetActive(false);
}

// Escape comes here as well and is reported as ok too. The report is sent before OnOkPressed, so
// it names the tournament that was current when the button was pressed.
void TournamentsGradualLaunchLockedPopupVc::OnOkButtonPressed() {
    TournamentsAnalytics::TournamentLockedPopupAction(TournamentName(), _settings ? _settings->OpenPlacement : "",
                                                      CloseAction::ok, OnMaintenance());
    if (const TournamentsController* controller = Root(); controller && controller->Data())
        controller->Data()->SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
    if (_settings && _settings->OnOkPressed) _settings->OnOkPressed();
    // The callback may have opened a window over this one: the close is this one's.
    _manager->BackFrom(*this);
}

void TournamentsGradualLaunchLockedPopupVc::HideLogic(Action onComplete) {
    _timer->StopTimer(false);
    _isRealHide = true;
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void TournamentsGradualLaunchLockedPopupVc::AfterHide() {
    _timer->StopTimer(false);
    // Only HideLogic sets the flag, so an AfterHide that comes without it stops the timer and
    // nothing more. Taking the flag back at once lets OnClosed run a single time for each real
    // hide.
    if (!std::exchange(_isRealHide, false) || !_settings) return;
    if (_settings->OnClosed) _settings->OnClosed();
    if (_content) _content->AfterHide();
}

void TournamentsGradualLaunchLockedPopupVc::OnSubscribe() {
    _buttonOk->Clicked.Subscribe(this, &TournamentsGradualLaunchLockedPopupVc::OnOkButtonPressed);
    _manager->SetOnEscape({this, &TournamentsGradualLaunchLockedPopupVc::OnOkButtonPressed});
}

void TournamentsGradualLaunchLockedPopupVc::OnUnsubscribe() {
    _buttonOk->Clicked.UnsubscribeAll(this);
    _manager->SetOnEscape({});
}

void TournamentsGradualLaunchLockedPopupVc::OnDestroy() {
    // The timer can be missing if the window is destroyed before its content was composed.
    if (_timer) _timer->OnTimerFinished.UnsubscribeAll(this);
    AbstractWindowViewController::OnDestroy();
}

// ---- GradualLockedPopUpHandler -----------------------------------------------------------------------------------

std::string GradualLockedPopUpHandler::TextKey(uint32_t conditionId, uint32_t target) {
    // A target of 1 has a wording of its own. Condition 3 with target 1 gives
    // tournaments_gradual_3_popup_text_1lvl, and with target 5 tournaments_gradual_3_popup_text.
    return fmt::format("tournaments_gradual_{}_popup_text{}", conditionId, target == 1 ? "_1lvl" : "");
}

// Returns true only if the window opened. When the manager, the bundle data or the popup's picture
// is missing it returns false without calling closeAction, so a caller that waits for the close
// has to go on by itself.
bool GradualLockedPopUpHandler::ProceedPopUp(TournamentEvent& tournament, Action closeAction) {
    ui::IWindowsManager* windows = _controller.UiController()->WindowsManager();
    TournamentsEventController& events = *_controller.EventController();
    const TournamentsBundleDataController& bundle = events.ResourcesLoader().BundleDataController();
    const std::shared_ptr<TournamentsBundleData> data = bundle.CurrentBundleData();
    if (!windows || !data || !bundle.HasGradualPopup() || !data->GradualLockedPopupContent) return false;
    // The shared pointer is captured by the template below, which keeps the picture alive until
    // the window builds it, even if the bundle data is dropped before then.
    const std::shared_ptr<const engine::BundleTemplate> content = data->GradualLockedPopupContent;
    // The block is one of the bundle's pictures, whose builders join on first use.
    TournamentsUiAssets::RegisterTemplates();

    // Only the first condition is shown. If there is none, all three values are 0, which the
    // slider value below allows for.
    const auto [condition, target, current] = events.GradualLaunchController().GetConditionCount(0);
    const uint32_t id = condition;
    const uint32_t shown = current;
    // Opening shows the present value, so the banner and the widget start their sliders from it.
    TournamentEvent* opened = &tournament;
    TournamentsController* controller = &_controller;
    // The tournament can change between this call and the opening. The kept pointer is therefore
    // compared with the current tournament before it is used, and the value is dropped if they
    // differ.
    Action onOpen{controller, [controller, opened, id, shown] {
                      if (controller->CurrentTournament() == opened) RememberGradualShownValue(*opened, id, shown);
                  }};
    // The slider runs from 0 to 1: a current value of 3 with a target of 5 gives 0.6. A target of
    // 0 gives 0 and avoids dividing by it.
    GradualLaunchLockedPopupSettings settings{
        .TextKey = TextKey(condition, target),
        .TargetValue = target,
        .ActualValue = current,
        .OnOpen = std::move(onOpen),
        .OnClosed = std::move(closeAction),
        .SliderValue = target ? static_cast<float>(current) / static_cast<float>(target) : 0.f,
        .PopupContentTemplate = ui::Element("Content").Finish([content](Node& node) { content->Instantiate(&node); }),
        .FinishDateTime = Optimize::ConvertFromUnixTimestamp(tournament.FinishDate),
        .IsOverrideSorting = _overrideSorting,
        .SortingIndex = _sortingOrder};
    return windows->Open<TournamentsGradualLaunchLockedPopupVc>(std::move(settings), true) != nullptr;
}

}  // namespace veltrix::tournaments
