/*
 * Shows today's daily challenge as a banner, in a view for the carousel and in an older controller
 * that stands on its own. Both hold the same two parts: the logic, which finds the module's
 * controller, reports the loading state and decides what a tap does, and the look, which builds
 * the elements and redraws them from the logic's progress. A show binds, follows the module's
 * events, sets the month, reports and draws, in that order. A new date, a finished migration or a
 * change of language draws again. The last report is kept in engine state, so all the banners
 * share it.
 */
#include "liveops/daily_challenge/banners/DailyChallengeBanners.h"

#include <fmt/format.h>

#include "core/app/ApplicationUtils.h"
#include "core/screen/ScreenUtils.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Layout.h"
#include "liveops/banners/views/BannerPlayButton.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "liveops/daily_challenge/entry/DailyChallengeTexts.h"
#include "liveops/daily_challenge/entry/DailyChallengeUiController.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "liveops/daily_challenge/result/DailyChallengeResultArt.h"
#include "localization/Localized.h"
#include "localization/controller/ILocalizationController.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/kit/Kit.h"

namespace veltrix::daily_challenge {

namespace {

constexpr float kRingSide = banners::BannerLook::kPictureSize;
constexpr float kRingStroke = 6;

// The session and pack state last sent to analytics. A session of -1 stands for nothing reported
// yet.
struct ReportedState {
    int32_t sessionId = -1;
    bool packPresent = false;
};

ReportedState& Reported() {
    return Engine::State<ReportedState>();
}

}  // namespace

// ---- Provider -------------------------------------------------------------------------------------------------------

std::vector<banners::BannerCreationData> DailyChallengeBannersProvider::GetVisibleBanners() {
    // The settings name the phone's template or the tablet's, by the device. Both are this view, which takes the
    // device's look itself; a name that is neither, such as an unset one, gives no banner.
    const std::string& name = _settings.DcBannerTemplate();
    if (name != DailyChallengeBannerView::kPhoneTemplate && name != DailyChallengeBannerView::kTabletTemplate)
        return {};
    // The `true` is `wasShownBefore`: the data counts the banner as seen from the start.
    return {
        {std::make_shared<banners::BannerData>(true, _settings.BannerId(), 0), &DailyChallengeBannerView::Template}};
}

// ---- Shared logic ---------------------------------------------------------------------------------------------------

bool DailyChallengeBannerLogic::Bind() {
    // The pointer is kept even when the answer is false, so a set `_controller` does not by itself
    // mean an initialised one. It is looked up afresh on each call, which picks up a controller
    // bound since the last one.
    _controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
    // A controller not yet initialised has no settings: the state report and the tap would read through a null.
    return _controller && _controller->IsInitialized();
}

void DailyChallengeBannerLogic::ResetMonthDate() {
    const DateTime today = DailyChallengeTimeManager::Today();
    // Cut to the first of the month, the date by which the pack's file is looked up: the 17th
    // becomes the 1st.
    _monthDate = DateTime::From(today.Year(), today.Month(), 1);
}

float DailyChallengeBannerLogic::TodayProgress() const {
    // With no controller the day reads as not started.
    return _controller ? _controller->GetProgressForDay(DailyChallengeTimeManager::Today()) : 0;
}

bool DailyChallengeBannerLogic::IsPackPresent() const {
    // Any service that is not there counts as no pack, which sends a tap to the calendar unless
    // the custom setting is on.
    if (!_controller || !_controller->DataController() || !_controller->CacheManager()) return false;
    const auto* file = _controller->DataController()->GetFileByDateWithRepeatableReplacement(_monthDate);
    return file && _controller->CacheManager()->IsFileAndDataExists(file);
}

// Reports once for each pair of session and pack state. In one session, a first check without the
// pack sends `loading`, a second one sends nothing, and a check after the pack has arrived sends
// `ready`.
void DailyChallengeBannerLogic::CheckBannerState() const {
    if (!_controller || !_controller->AppStateSender()) return;
    const bool present = IsPackPresent();
    const int32_t session = _controller->AppStateSender()->SessionNumber();
    ReportedState& reported = Reported();
    if (session == reported.sessionId && present == reported.packPresent) return;
    // The custom setting outranks the pack: the state is then `local` whether or not the pack is
    // there.
    const LoadingState state = _controller->Settings().UseCustomKvr ? LoadingState::local
                               : present                            ? LoadingState::ready
                                                                    : LoadingState::loading;
    DailyChallengeAnalytics::DailyChallengeBanner(state);
    reported = {session, present};
}

void DailyChallengeBannerLogic::ForgetReportedSession() {
    // The pack state can stay, since a changed session number is enough to make the next check
    // report.
    Reported().sessionId = -1;
}

// Tells whether the tap took the way to the calendar; false means that a level was requested or
// that nothing is bound. `OnBannerClick` carries the same value, and is raised before the calendar
// or the level is asked for.
bool DailyChallengeBannerLogic::Click() const {
    if (!_controller) return false;
    auto* ui = DailyChallengeContext::GetInstance<DailyChallengeUiController>();
    const auto openCalendar = [ui](bool autoPlay) {
        if (ui) ui->OpenCalendar(ShowCalendarPlacement::banner, std::nullopt, DateTime::MinValue(), true, autoPlay);
    };
    const auto click = [this] {
        if (auto* sound = _controller->Sound()) sound->PlayClick();
    };
    // Tested before the pack, so a finished day leads to the calendar, without auto play, even
    // when its level could be started.
    if (IsDone()) {
        OnBannerClick.Raise(true);
        click();
        openCalendar(false);
        return true;
    }
    if (_controller->Settings().UseCustomKvr || IsPackPresent()) {
        OnBannerClick.Raise(false);
        click();
        RequestLevelStart();
        return false;
    }
    OnBannerClick.Raise(true);
    // Being offline adds a report but does not end the tap: the calendar still opens, with auto
    // play on.
    if (!core::ApplicationUtils::IsInternetConnection()) {
        DailyChallengeAnalytics::DailyChallengeNoContent(PopupReason::no_internet);
    }
    openCalendar(true);
    return true;
}

void DailyChallengeBannerLogic::RequestLevelStart() const {
    const DateTime today = DailyChallengeTimeManager::Today();
    // Set before the request goes out, so that whoever handles it already finds the date here.
    _controller->LastRequestedLevelDate = today;
    if (auto* sender = _controller->AppStateSender()) {
        sender->RequestLevelStart(today, TodayProgress(), PlayClickSource::banner,
                                  _controller->Settings().UseCustomKvr);
    }
}

// Subscribes once until Unfollow, and does nothing before Bind has found a controller. The date
// handler holds `this`, so the logic must live as long as the owner's subscriptions do.
void DailyChallengeBannerLogic::Follow(Object* owner, Action redraw, Action sessionStarted) {
    if (_isFollowing || !_controller) return;
    _isFollowing = true;
    if (auto* app = DailyChallengeContext::GetInstance<platform::IQuilAppController>()) {
        app->SessionStateChanged.Subscribe(owner, [sessionStarted](platform::QuilSessionState state) {
            if (state != platform::QuilSessionState::started) return;
            // The session may start after the module has been unbound, so the registry is asked at
            // that moment and not when subscribing.
            if (DailyChallengeContext::GetInstance<DailyChallengeController>()) sessionStarted();
        });
    }
    // The month is renewed before the redraw. Without that, a pack check after the turn of the
    // month would still look up the old month's file.
    const Action onDate{owner, [this, redraw] {
                            ResetMonthDate();
                            redraw();
                        }};
    _controller->OnDateChanged.Subscribe(owner, onDate);
    if (auto* data = _controller->DataController()) data->MigrationCompleted.Subscribe(owner, onDate);
    if (auto* strings = DailyChallengeStrings()) strings->OnLanguageChange.Subscribe(owner, redraw);
}

void DailyChallengeBannerLogic::Unfollow(Object* owner) {
    // A second call ends here, which lets both hiding and destroying call this.
    if (!std::exchange(_isFollowing, false)) return;
    if (auto* app = DailyChallengeContext::GetInstance<platform::IQuilAppController>()) {
        app->SessionStateChanged.UnsubscribeAll(owner);
    }
    // Taken from the registry and not from `_controller`, which may point at a controller that has
    // been unbound since.
    if (DailyChallengeController* controller = DailyChallengeContext::GetInstance<DailyChallengeController>()) {
        controller->OnDateChanged.UnsubscribeAll(owner);
        if (auto* data = controller->DataController()) data->MigrationCompleted.UnsubscribeAll(owner);
    }
    if (auto* strings = DailyChallengeStrings()) strings->OnLanguageChange.UnsubscribeAll(owner);
}

// ---- Look -----------------------------------------------------------------------------------------------------------

ui::Element DailyChallengeBannerLook::Compose() {
    const ui::PanelOptions ring{.color = ui::Themed("dc_banner_ring"), .radius = ui::kRound, .stroke = kRingStroke};
    ui::Element progress =
        ui::Box(
            ui::Panel(ring).Alpha(0.3f),
            ui::Panel(ring).Name("Fill").Into(_progressImage).Into(_progressBarGraphics).Set<Image>([](Image& image) {
                image.SetFill({.method = FillMethod::Radial, .origin = FillOrigin::Top, .clockwise = true});
            }),
            ui::Box(ui::Circle(kRingStroke + 4, ui::Themed("dc_banner_ring"))
                        .At(Align::Top, {0, 2})
                        .Into(_progressBarGraphics))
                .Name("Marker")
                .Into(_progressCircleDynamic))
            .Name("Progress")
            .Into(_progressImageRoot);
    ui::Element badge =
        ui::Box(ui::Circle(kRingSide - 2 * kRingStroke - 4, ui::Themed("dc_banner_disc")).At(Align::Center),
                DailyChallengeStar::Template(30).At(Align::Center).Into(_imageStar), progress)
            .Name("Badge")
            .Size(kRingSide);
    ui::Element button = ui::Pill(ui::Themed("dc_banner_button"))
                             .Name("Button")
                             .Size(kMinimalButtonSize, banners::BannerPlayButton::kHeight)
                             .At(Align::Center)
                             .Into(_buttonImage)
                             .Add(ui::Text("", {.size = 15,
                                                .weight = FontWeight::Bold,
                                                .color = ui::Themed(DailyThemeColorKey::text_banner_default),
                                                .wrap = false})
                                      .Name("ButtonText")
                                      .Height(kButtonTextHeight)
                                      .At(Align::Center)
                                      .Into(_buttonText));
    // Lies in the same area as the button and takes the place of its pill once the day is done.
    ui::Element completed = ui::Pill(ui::Themed("dc_banner_completed_back"))
                                .Name("Completed")
                                .Height(banners::BannerPlayButton::kHeight)
                                .Hidden();
    ui::Element content =
        ui::Column({.spacing = 4, .padding = {12, 14, 12, banners::BannerPlayButton::kBottomInset}}, badge,
                   ui::Text(ui::Localized("dc_banner_title"), {.size = banners::BannerLook::kTitleSize,
                                                               .weight = banners::BannerLook::kTitleWeight,
                                                               .color = ui::Themed("dc_banner_title")})
                       .Name("Title"),
                   ui::Text("", {.size = banners::BannerLook::kLineSize,
                                 .weight = banners::BannerLook::kLineWeight,
                                 .color = ui::Themed("dc_banner_date")})
                       .Name("Date")
                       .Into(_dateText),
                   ui::Spacer(),
                   ui::Box(completed.Into(_completedDayBackground), button)
                       .Name("ButtonArea")
                       .Height(banners::BannerPlayButton::kHeight))
            .Name("Content")
            .With<DailyChallengeBannerButtonFit>()
            .Into(_buttonFit)
            .Into(_contentParent);
    return ui::Box(content).Background({.color = ui::Themed("dc_banner_background"),
                                        .radius = 20,
                                        .gradient = kit::kBlueGradient,
                                        .shadow = ui::kSoftShadow});
}

void DailyChallengeBannerLook::Initialize() {
    _buttonTextDefault = themes::ColorOf(DailyThemeColorKey::text_banner_default);
    _buttonTextCompleted = themes::ColorOf(DailyThemeColorKey::dc_banner_button_text_completed);
    // The fit sits on the content node and cannot see the look's fields, so it is handed the text
    // and the pill here. Until then its Fit returns at once.
    if (_buttonFit) {
        _buttonFit->_buttonText = _buttonText;
        _buttonFit->_buttonImage = _buttonImage;
    }
}

void DailyChallengeBannerLook::SetContentActive(bool active) {
    // Switches the content alone: the outer box, which holds the background and the button
    // component, is not touched here.
    if (_contentParent) _contentParent->SetActive(active);
}

// One clamped value gives both the arc and the angle, so the dot stays at the arc's end. A
// progress of 0.25, if below the cap, gives a fill of 0.25 and a turn of -90 degrees; a negative
// one is drawn as 0.
std::pair<float, float> DailyChallengeBannerLook::RingFor(float progress) {
    const float fill = std::clamp(progress, 0.0f, kMaxRingFill);
    return {fill, -360 * fill};
}

std::string DailyChallengeBannerLook::ButtonTextKey(float progress) {
    // Tested first, as a full day is also above 0, and with a tolerance, as the progress is a
    // float. So 0 gives the play text, 0.4 the continue text and 1 the completed one.
    if (std::abs(1 - progress) < DailyChallengeBannerLogic::kEpsilon) return "dc_banner_completed";
    return progress > 0 ? "dc_banner_continue" : "dc_banner_play";
}

void DailyChallengeBannerLook::Update(const DailyChallengeBannerLogic& logic) {
    const float progress = logic.TodayProgress();
    const bool done = logic.IsDone();
    if (_imageStar) {
        _imageStar->SetColor(
            themes::ColorOf(done ? DailyThemeColorKey::banner_star_unlocked : DailyThemeColorKey::banner_star_locked));
    }
    // At zero the fill and the dot both go, or the dot would stay at the top of an empty ring. The
    // faint track is not in the list and stays.
    for (const auto& graphic : _progressBarGraphics) {
        if (graphic) graphic->SetEnabled(progress > 0);
    }
    if (_progressImageRoot) _progressImageRoot->SetActive(!done);
    const auto [fill, turn] = RingFor(progress);
    if (_progressImage) _progressImage->SetFillAmount(fill);
    if (_progressCircleDynamic) _progressCircleDynamic->SetLocalRotation(turn);
    if (_buttonText) {
        _buttonText->SetText(ShapedForLabel(LocalizedText(ButtonTextKey(progress))));
        _buttonText->SetColor(done ? _buttonTextCompleted : _buttonTextDefault);
        localization::ApplyRichFont(*_buttonText, kPlayButtonFontStyle);
    }
    // Turns off the pill's image and not its node: the text is a child of that node, and must stay
    // to be read on the completed background.
    if (_buttonImage) _buttonImage->SetEnabled(!done);
    if (_completedDayBackground) _completedDayBackground->SetActive(done);
    if (_dateText) {
        const DateTime today = DailyChallengeTimeManager::Today();
        // The month picks the key, padded to two digits, and the day fills it in: the third month
        // reads "month_03_day".
        _dateText->SetText(ShapedForLabel(FormatKey(fmt::format("month_{:02}_day", today.Month()), today.Day())));
    }
    // Comes last, because the width is measured from the text and the font set above.
    if (_buttonFit) _buttonFit->Fit();
}

// Sizes the pill to its text within the room there is. With a room of 100 and margins of 20 in
// all, a text of 50 keeps its width and gets a pill of 70, or the minimal size if that is larger;
// a text of 90 is cut to 80, shrinks to fit, and gets a pill of 100.
void DailyChallengeBannerButtonFit::Fit() {
    if (!_buttonText || !_buttonImage) return;
    // The room is the width the carousel gave the banner, not a width set for the device: a window resized or a
    // carousel that sizes its cards otherwise would leave a button spilling out of the card or cut short inside it.
    const float room = GetNode()->Width() - 2 * DailyChallengeBannerLook::kContentOffset;
    TextStyle style = _buttonText->Style();
    // Auto size may still be on from an earlier fit. It goes off before measuring, so that the
    // width is that of the text at its full size.
    style.autoSize = false;
    _buttonText->SetStyle(style);
    const float text = _buttonText->PreferredWidth();
    const float margins = 2 * DailyChallengeBannerLook::kButtonTextAndContentOffset;
    // With no text or no width yet there is nothing to fit, and the sizes stay as they were.
    if (text <= 0 || room <= 0) return;
    const float width = text + margins > room ? room - margins : text;
    _buttonText->GetNode()->SetSizeDelta({width, DailyChallengeBannerLook::kButtonTextHeight});
    _buttonImage->GetNode()->SetWidth(
        std::min(room, std::max(DailyChallengeBannerLook::kMinimalButtonSize, text + margins)));
    // Shrinking is allowed just when the text got less than it asked for.
    style.autoSize = width < text;
    _buttonText->SetStyle(style);
}

// Gives the target the same pivot, anchors, position and size as the current rect. The position
// and size are relative to the anchors, so copying them alone would not place the target alike.
void DailyChallengeRectDuplication::Duplicate() {
    if (!_currentRect || !_targetRect) return;
    _targetRect->SetPivot(_currentRect->Pivot());
    _targetRect->SetAnchors(_currentRect->AnchorMin(), _currentRect->AnchorMax());
    _targetRect->SetAnchoredPosition(_currentRect->AnchoredPosition());
    _targetRect->SetSizeDelta(_currentRect->SizeDelta());
}

// ---- View -----------------------------------------------------------------------------------------------------------

ui::Element DailyChallengeBannerView::Template() {
    return ui::View<DailyChallengeBannerView>(&DailyChallengeBannerView::Compose);
}

ui::Element DailyChallengeBannerView::Compose() {
    // One button fills both of the base's fields: clicks are heard through `_button`, presses and
    // releases through `_bannerButton`.
    return _look.Compose().With<banners::QuilBannerButton>().Into(_bannerButton).Into(_button);
}

void DailyChallengeBannerView::OnInitialize(banners::BannerData&) {
    // The answer is not needed yet: OnShow binds again and acts on it.
    _logic.Bind();
    _look.Initialize();
}

void DailyChallengeBannerView::OnShow() {
    _look.SetContentActive(true);
    // The base has marked the view as shown before this hook runs, so Hide takes effect here and a
    // later Show tries again.
    if (!_logic.Bind()) return Hide();
    _logic.Follow(this, {this, &DailyChallengeBannerView::UpdateView},
                  {this, &DailyChallengeBannerView::OnSessionStarted});
    // Must come before the report, which looks up the pack by this month.
    _logic.ResetMonthDate();
    _logic.CheckBannerState();
    UpdateView();
}

void DailyChallengeBannerView::OnHide() {
    _logic.Unfollow(this);
    _look.SetContentActive(false);
}

void DailyChallengeBannerView::OnDestroy() {
    QuilBannerViewBase::OnDestroy();
    // A view can be destroyed while it is still shown, and its handlers must not outlive it.
    _logic.Unfollow(this);
}

void DailyChallengeBannerView::OnClick() {
    _logic.Click();
}

void DailyChallengeBannerView::OnSessionStarted() {
    // Forgotten first, so that the check below reports even if the pack state is the same as
    // before.
    DailyChallengeBannerLogic::ForgetReportedSession();
    if (IsShown()) _logic.CheckBannerState();
}

void DailyChallengeBannerView::UpdateView() {
    // Also reached from the module's events, so a banner whose controller is missing hides itself
    // at the next redraw.
    if (!IsInitialized() || !_logic.Controller()) return Hide();
    _look.Update(_logic);
}

// ---- Legacy ---------------------------------------------------------------------------------------------------------

ui::Element DailyChallengeBannerControllerLegacy::Template() {
    return ui::View<DailyChallengeBannerControllerLegacy>(&DailyChallengeBannerControllerLegacy::Compose);
}

ui::Element DailyChallengeBannerControllerLegacy::Compose() {
    // A plain button: this banner takes taps but has no press animations.
    return _look.Compose().Tappable().Into(_button);
}

// Unlike the view's base, this has no guard against a second show: it reads the state and draws
// again, while Follow ignores the repeat.
void DailyChallengeBannerControllerLegacy::Show() {
    _showed = true;
    // Initialised once the module is up, not merely at the first show: a banner first shown before that would keep
    // no services and stay hidden for good.
    if (!_isInitialized && _logic.Bind()) {
        _isInitialized = true;
        _look.Initialize();
    }
    _look.SetContentActive(true);
    // Asked on every show, since the module may have gone after the banner was initialised.
    if (!_logic.Bind()) return Hide();
    _logic.Follow(this, {this, &DailyChallengeBannerControllerLegacy::UpdateView},
                  {this, &DailyChallengeBannerControllerLegacy::OnSessionStarted});
    _logic.ResetMonthDate();
    _logic.CheckBannerState();
    UpdateView();
}

// Drops the click handler too, so after a hide the owner has to call Subscribe again for taps to
// be heard.
void DailyChallengeBannerControllerLegacy::Hide() {
    _showed = false;
    Unsubscribe();
    _logic.Unfollow(this);
    _look.SetContentActive(false);
}

void DailyChallengeBannerControllerLegacy::Subscribe() {
    if (_button) _button->Clicked.Subscribe(this, &DailyChallengeBannerControllerLegacy::BannerClick);
}

void DailyChallengeBannerControllerLegacy::Unsubscribe() {
    if (_button) _button->Clicked.UnsubscribeAll(this);
}

void DailyChallengeBannerControllerLegacy::OnDestroy() {
    // Both are undone here as well, for a banner destroyed without being hidden first.
    Unsubscribe();
    _logic.Unfollow(this);
}

void DailyChallengeBannerControllerLegacy::OnSessionStarted() {
    DailyChallengeBannerLogic::ForgetReportedSession();
    if (_showed) _logic.CheckBannerState();
}

void DailyChallengeBannerControllerLegacy::UpdateView() {
    // The look reads its text colours when it is initialised, so nothing is drawn before that.
    if (!_isInitialized || !_logic.Controller()) return Hide();
    _look.Update(_logic);
}

}  // namespace veltrix::daily_challenge
