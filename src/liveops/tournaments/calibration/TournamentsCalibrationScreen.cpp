/*
 * Shows how many calibration levels are left and decides what happens next whenever the screen
 * starts to take input. The view builds the layout and forwards its clicks; the controller holds
 * the settings and picks one follow-up step in OnSubscribe, which RunPending carries out a frame
 * later. Popups do not close the screen directly: they set a flag that the next OnSubscribe turns
 * into leaving. A server answer is acted on at once while the screen takes input, and otherwise
 * kept for the next OnSubscribe. Open has to come before OnShow, which reads the settings it
 * stores.
 */
#include "liveops/tournaments/calibration/TournamentsCalibrationScreen.h"

#include <fmt/format.h>

#include "core/app/ApplicationUtils.h"
#include "core/extensions/ComponentExt.h"
#include "core/screen/ScreenUtils.h"
#include "engine/base/Format.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/tournaments/TournamentsAdapters.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/leaderboards/TournamentsLayoutComponents.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/ui/TournamentsTutorialWindow.h"
#include "localization/Localized.h"
#include "themes/Themed.h"
#include "ui/kit/Kit.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::tournaments {

namespace {

constexpr std::string_view kStartTag = constants::kWidgetCalibrationLabelStartingTag;
constexpr std::string_view kEndTag = constants::kWidgetCalibrationLabelEndingTag;

// Maps a colour part from 0..1 to 0..255, cutting the fraction: 0.5 gives 127, written as 7F. A
// value above 1 would need more than the two hex digits the tags have room for.
int Channel(float value) {
    return static_cast<int>(value * 255);
}

// A missing controller or maintenance object counts as not being on maintenance.
bool OnMaintenance(const TournamentsController* controller) {
    return controller && controller->Maintenance() && controller->Maintenance()->IsOnMaintenance();
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, since an empty one matches
    // everywhere and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// A translation is data: a broken pattern shows as it is rather than failing the screen.
std::string FormatCount(const std::string& pattern, int32_t count) {
    try {
        return Format(pattern, count);
    } catch (const std::invalid_argument&) {
        return pattern;
    }
}

}  // namespace

void TournamentsCalibrationScreenParticleStateSetter::OnOrientationChanged() {
    const bool hide = core::ScreenUtils::IsTablet() && core::ScreenUtils::IsLandscape();
    for (const Ref<Node>& node : objectsToDisableInTabletLandscape) {
        // Set both ways, so that turning the tablet back to portrait shows the objects again.
        if (node) node->SetActive(!hide);
    }
}

ui::Element TournamentsCalibrationScreenView::Template() {
    return ui::View<TournamentsCalibrationScreenView>(&TournamentsCalibrationScreenView::Compose);
}

ui::Element TournamentsCalibrationScreenView::Header(const std::string& titleKey) {
    return ui::Box(kit::BackButton().At(Align::Left, {8, 0}).Name("Back").Into(_backBtn),
                   kit::Title(titleKey).Left(60).Right(60),
                   kit::IconButton("help_outline").At(Align::Right, {-8, 0}).Name("Help").Into(_helpBtn))
        .Height(56);
}

ui::Element TournamentsCalibrationScreenView::PlayButton() {
    // Besides the button itself, its node is kept, because OnPlay hands that node to the play
    // callback.
    return kit::Button("tournaments_play", kit::Primary, {.size = kit::Large})
        .Name("Play")
        .Into(_actionBtnAnimated)
        .Apply([this](Node& node) { _actionButtonAnimatedRect = &node; });
}

ui::Element TournamentsCalibrationScreenView::Compose() {
    // A soft halo behind the cup, in the tournament's own colours.
    const ui::QuilThemesRadialGradientScriptable halo{
        .points = {{0, "tn_player_selector"}, {0.55f, "tn_player_selector"}, {1, "tn_window_bg"}}};
    // The halo keeps one colour up to 0.55 and then runs into the window's background colour, so
    // its rim merges with the fill behind it.
    const ui::Element glow = ui::Fill(Color::White())
                                 .Size(260)
                                 .Name("Glow")
                                 .With<TournamentsQuilThemedRadialGradientMeshEffect>(halo)
                                 .With<LeadebroardsDeviceSpecificComponent>(20, 20, true);
    return ui::Box(
               ui::Fill(ui::Themed("tn_window_bg")),
               ui::InSafeArea(ui::Column({.spacing = 16, .padding = {16, 0, 16, 24}},
                                         Header("tournaments_calibration_title"), ui::Spacer(),
                                         ui::Box(ui::Element(glow).Into(_glow),
                                                 ui::Icon("emoji_events", 120, ui::Themed("tn_main")).Size(140))
                                             .Height(260),
                                         ui::Text("", {.size = 20, .color = ui::Themed("tn_description"), .wrap = true})
                                             .Name("Description")
                                             .MaxWidth(360)
                                             .Into(_description),
                                         ui::Spacer(), PlayButton().MaxWidth(343))))
        .With<TournamentsCalibrationScreenParticleStateSetter>()
        .Into(_particleStateSetter);
}

void TournamentsCalibrationScreenView::Init() {
    AbstractWindowView::Init();
    // Fetched before the screen is shown, because ConfigureCanvasSorting does nothing while this
    // is null.
    Controller = TournamentsController::Instance();
    if (_particleStateSetter) {
        // The list has to be filled before Initialize, which applies the present orientation to it
        // straight away.
        if (_glow) _particleStateSetter->objectsToDisableInTabletLandscape = {_glow};
        _particleStateSetter->Initialize();
    }
}

void TournamentsCalibrationScreenView::ShowLogic(Action onComplete) {
    ConfigureCanvasSorting();
    for (LazyImageSetterController* lazy : LazySetters()) lazy->Show();
    if (_actionBtnAnimated) _actionBtnAnimated->GetNode()->SetActive(true);
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

void TournamentsCalibrationScreenView::ConfigureCanvasSorting() {
    if (!Controller) return;
    const int32_t order = Controller->Settings().ScreenSortingOrder;
    // Zero is a valid order; only a negative one means no override. With 5 the window sorts at 5,
    // with -1 an override on the node's own canvas is switched off, and a node without a canvas is
    // left alone.
    if (order >= 0) {
        kit::SetWindowSorting(*GetNode(), true, order);
    } else if (auto* canvas = GetNode()->GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(false);
    }
}

std::vector<LazyImageSetterController*> TournamentsCalibrationScreenView::LazySetters() const {
    return GetNode()->GetComponentsInChildren<LazyImageSetterController>(true);
}

void TournamentsCalibrationScreenView::HideLogic(Action onComplete) {
    AbstractWindowView::HideLogic(std::move(onComplete));
    for (LazyImageSetterController* lazy : LazySetters()) lazy->Hide();
    // The host is told in this same call and not from onComplete, which belongs to the base
    // class's hiding.
    ITournamentsScreensHost::Get().CloseTournamentsScreen();
}

// Back and help are used unchecked, so a template has to create both, as Header does; the play
// button may be absent. The play callback is stored because a click carries no node, and OnPlay
// adds it.
void TournamentsCalibrationScreenView::Subscribe(Action back, Action info, Callback<Node*> play) {
    _backBtn->Clicked.Subscribe(std::move(back));
    _helpBtn->Clicked.Subscribe(std::move(info));
    _play = std::move(play);
    if (_actionBtnAnimated) _actionBtnAnimated->Clicked.Subscribe(this, &TournamentsCalibrationScreenView::OnPlay);
}

void TournamentsCalibrationScreenView::OnPlay() {
    _play(_actionButtonAnimatedRect.Get());
}

// Clears every listener of these clicks, including any added from outside Subscribe. The stored
// play callback stays but is no longer reached from the button.
void TournamentsCalibrationScreenView::OnUnsubscribe() {
    _backBtn->Clicked.Clear();
    _helpBtn->Clicked.Clear();
    if (_actionBtnAnimated) _actionBtnAnimated->Clicked.Clear();
}

void TournamentsCalibrationScreenView::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    if (_particleStateSetter) _particleStateSetter->OnOrientationChanged();
}

void TournamentsCalibrationScreenView::SetDescriptionText(const std::string& text) {
    if (!_description) return;
    _description->SetWrap(true);
    localization::ShowText(_description, text);
}

TournamentsCalibrationScreenController* TournamentsCalibrationScreenController::OpenScreen(
    ui::IWindowsManager& windows, TournamentsCalibrationScreenSettings settings) {
    return windows.Open<TournamentsCalibrationScreenController>(std::move(settings));
}

// The translation marks its highlighted part with a start and an end tag, which become rich-text
// colour tags here. For 3 levels, a text of "Play", start tag, "{0} levels", end tag, "more"
// becomes "Play", the title colour, "3 levels", the colour's end, "more". The description's alpha
// is set at the very front and, outside Arabic, again after each highlight, so that the text
// behind it has that alpha too.
std::string TournamentsCalibrationScreenController::GetLabelText(int32_t gamesLeft) {
    const Color title = TournamentsColor("tn_title");
    const Color description = TournamentsColor("tn_description");
    const std::string colorTag =
        fmt::format("<color=#{:02X}{:02X}{:02X}>", Channel(title.r), Channel(title.g), Channel(title.b));
    const std::string alphaTag = fmt::format("<alpha=#{:02X}>", Channel(description.a));
    const TournamentsController* controller = TournamentsController::Instance();
    const TournamentsSettings settings = controller ? controller->Settings() : TournamentsSettings();
    // One level left has a text of its own that gets no number filled in. Every other count, zero
    // included, takes the "many" text and its placeholder.
    std::string text = localization::Localize(gamesLeft == 1 ? settings.CalibrationOneLevelLeftKey
                                                             : settings.CalibrationManyLevelsLeftKey);
    if (localization::IsArabic()) {
        const size_t start = text.find(kStartTag);
        // The end tag is searched from the start tag onwards, so one that stands earlier is not
        // taken for its partner.
        const size_t end = start == std::string::npos ? std::string::npos : text.find(kEndTag, start);
        if (end != std::string::npos) {
            // Arabic puts the highlighted part on a line of its own and drops what follows it. Neither piece is
            // shaped here: the description label shapes what it shows, and shaping twice would reverse it again.
            const std::string head = text.substr(0, start);
            std::string part = text.substr(start + kStartTag.size(), end - start - kStartTag.size());
            // Only the highlighted piece is formatted, so in Arabic the placeholder has to stand
            // between the two tags.
            if (gamesLeft != 1) part = FormatCount(part, gamesLeft);
            text = head + "\n" + colorTag + part + "</color>";
        }
        return alphaTag + text;
    }
    ReplaceAll(text, kEndTag, "</color>" + alphaTag);
    ReplaceAll(text, kStartTag, colorTag);
    // The number is filled in after the tags are swapped, which works because the colour and alpha
    // tags contain no braces for the formatter to trip over.
    if (gamesLeft != 1) text = FormatCount(text, gamesLeft);
    return alphaTag + text;
}

void TournamentsCalibrationScreenController::Open(TournamentsCalibrationScreenSettings settings) {
    _controller = TournamentsController::Instance();
    _settings = std::move(settings);
    // Comes last, since it reads both the controller and the settings stored above.
    OpenAnalytics();
}

void TournamentsCalibrationScreenController::OpenAnalytics() {
    if (!IsSettingsValid()) return;
    TournamentsAnalytics::TournamentScreen(_settings->Tournament->Name, PopupType::tr_calibration, _settings->Placement,
                                           OnMaintenance(_controller),
                                           _settings->Tournament->GetLocalCalibrationGamesLeft());
}

// Takes the CloseAction as an int and casts it back; without a tournament nothing is sent.
void TournamentsCalibrationScreenController::ClickAnalytics(int action) {
    if (!IsSettingsValid()) return;
    TournamentsAnalytics::TournamentScreenAction(_settings->Tournament->Name, PopupType::tr_calibration,
                                                 static_cast<CloseAction>(action), OnMaintenance(_controller));
}

void TournamentsCalibrationScreenController::OnShow(bool playAnimation, Action onComplete) {
    _shouldReturnToPreviousScreen = false;
    if (IsSettingsValid()) {
        _settings->Tournament->Data->SetVisitedTournamentScreen(true);
        // The text is set before the base class shows the window, so the label already has its
        // count when the showing starts.
        _view->SetDescriptionText(GetLabelText(_settings->Tournament->GetLocalCalibrationGamesLeft()));
    } else {
        // Settings without a tournament are dropped whole. ReturnToWinScreen goes with them, so
        // ReturnToPreviousScreen then passes false.
        _settings.reset();
    }
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

// The order of the checks is the priority of the steps. Leaving wins over everything, then comes
// the tutorial. Being offline matters only with no levels left: offline with 2 left and no stored
// answer ends in None, offline with 0 left ends in NoInternet even if an answer is stored, and
// that answer stays stored.
void TournamentsCalibrationScreenController::OnSubscribe() {
    _view->Subscribe({this, &TournamentsCalibrationScreenController::OnBackButton},
                     {this, &TournamentsCalibrationScreenController::OnInfoButton},
                     {this, &TournamentsCalibrationScreenController::OnPlayButton});
    _manager->SetOnEscape({this, &TournamentsCalibrationScreenController::OnBackButton});
    // A step still waiting from an earlier subscription is cancelled, so at most one is scheduled.
    _waitRoutine.Stop();
    // Without a tournament the count is 0, so the screen takes the same path as with calibration
    // finished.
    const int32_t gamesLeft = IsSettingsValid() ? _settings->Tournament->GetLocalCalibrationGamesLeft() : 0;
    if (_shouldReturnToPreviousScreen) {
        _pending = Pending::Return;
    } else if (!ITournamentsScreensHost::Get().IsTutorialPopUpShown()) {
        _pending = Pending::Tutorial;
    } else if (!core::ApplicationUtils::IsInternetConnection() && gamesLeft == 0) {
        _pending = Pending::NoInternet;
    } else if (_requestResult) {
        _pending = Pending::StoredResult;
    } else if (gamesLeft > 0) {
        _pending = Pending::None;
    } else {
        _pending = Pending::Request;
    }
    if (_pending != Pending::None) {
        // The wait lets this method finish first, so _isSubscribed is set by the time the step
        // runs.
        _waitRoutine = core::DelayFrames(_view.Get(), {this, &TournamentsCalibrationScreenController::RunPending}, 1);
    }
    _isSubscribed = true;
}

void TournamentsCalibrationScreenController::RunPending() {
    // The step is cleared before it runs, so a new one chosen while it runs is not wiped
    // afterwards.
    switch (std::exchange(_pending, Pending::None)) {
        case Pending::Return: return ReturnToPreviousScreen();
        case Pending::Tutorial: return ITournamentsScreensHost::Get().ShowTutorialPopUp();
        case Pending::NoInternet: return ShowNoInternetPopup();
        // StoredResult is picked only while an answer is held, and OnHide, which empties it, also
        // stops this routine, so there is a value to read here. Taking it out keeps the same
        // answer from being shown twice.
        case Pending::StoredResult: return TryShowCalibrationPassedPopup(*std::exchange(_requestResult, std::nullopt));
        case Pending::Request: return RequestInfo();
        case Pending::None: return;
    }
}

void TournamentsCalibrationScreenController::RequestInfo() {
    // With no back end to ask, no answer would ever come and the screen would wait for good: report a failure.
    if (!_controller || !_controller->BackendController()) return TryShowCalibrationPassedPopup(false);
    _controller->BackendController()->RequestTournamentInfo(
        RequestReason::click, {this, &TournamentsCalibrationScreenController::OnTournamentUpdated});
}

void TournamentsCalibrationScreenController::OnHide(bool playAnimation, Action onComplete) {
    // Everything tied to this showing is dropped, so the next one starts without an old answer or
    // a leftover wish to leave.
    _settings.reset();
    _shouldReturnToPreviousScreen = false;
    _requestResult.reset();
    _waitRoutine.Stop();
    AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void TournamentsCalibrationScreenController::OnTournamentUpdated(bool success) {
    // An answer that arrives after the screen was hidden is ignored; storing it would leak it into
    // the next showing.
    if (!IsShown()) return;
    if (_isSubscribed) {
        TryShowCalibrationPassedPopup(success);
    } else {
        // Kept until OnSubscribe picks it up. A second answer before then replaces the first.
        _requestResult = success;
    }
}

// The result counts only while there is a current tournament. With none, the screen reports a
// close and leaves, whether the request succeeded or not.
void TournamentsCalibrationScreenController::TryShowCalibrationPassedPopup(bool success) {
    if (_controller && _controller->CurrentTournament()) {
        if (success) {
            ShowCalibrationPassedPopup();
        } else {
            ShowSomethingIsWrongPopup();
        }
        return;
    }
    ClickAnalytics(static_cast<int>(CloseAction::close));
    ReturnToPreviousScreen();
}

void TournamentsCalibrationScreenController::ShowCalibrationPassedPopup() {
    ITournamentsScreensHost& host = ITournamentsScreensHost::Get();
    // The host may refuse the popup; then nothing is shown or marked, and the screen stays open.
    // The controller is not checked here, because the caller has already done so.
    if (!host.CanShowCalibrationPassedPopup(_controller->CurrentTournament())) return;
    // MarkToLeave only sets the flag; the leaving happens in the next OnSubscribe.
    host.ShowPopUp(PopUpType::CalibrationPassed, {this, &TournamentsCalibrationScreenController::MarkToLeave});
}

void TournamentsCalibrationScreenController::ShowSomethingIsWrongPopup() {
    ITournamentsScreensHost::Get().ShowPopUp(PopUpType::SmthWrong,
                                             {this, &TournamentsCalibrationScreenController::AfterSomethingWrong});
}

void TournamentsCalibrationScreenController::AfterSomethingWrong() {
    // The popup leaves it to its close action to go back; marked first, so the screen leaves as it takes input again.
    _shouldReturnToPreviousScreen = true;
    if (_manager) _manager->Back();
}

void TournamentsCalibrationScreenController::ShowNoInternetPopup() {
    ITournamentsScreensHost::Get().ShowPopUp(PopUpType::NoInternet,
                                             {this, &TournamentsCalibrationScreenController::MarkToLeave});
}

void TournamentsCalibrationScreenController::ReturnToPreviousScreen() {
    ITournamentsScreensHost::Get().ReturnToPreviousScreen(_settings && _settings->ReturnToWinScreen, nullptr);
}

void TournamentsCalibrationScreenController::OnInfoButton() {
    ClickAnalytics(static_cast<int>(CloseAction::info));
    SoundClick();
    ITournamentsScreensHost::Get().ShowTutorialPopUp();
}

void TournamentsCalibrationScreenController::OnBackButton() {
    // Reported before leaving: OnHide drops the settings, and without them ClickAnalytics sends
    // nothing.
    ClickAnalytics(static_cast<int>(CloseAction::close));
    SoundClick();
    ReturnToPreviousScreen();
}

void TournamentsCalibrationScreenController::OnPlayButton(Node* rect) {
    ClickAnalytics(static_cast<int>(CloseAction::play));
    SoundClick();
    // The screen does not close itself here; it only passes the request on, together with the
    // button's node.
    if (_controller && _controller->Data()) _controller->Data()->AppStateSender.PlayLevelRequested(rect);
}

// Stays silent when there is no controller or it has no data.
void TournamentsCalibrationScreenController::SoundClick() {
    if (_controller && _controller->Data())
        _controller->Data()->SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
}

}  // namespace veltrix::tournaments
