/*
 * Plays the show and hide of the window in which a month's cup flies out of the page. Compose
 * builds the tree and fills the references, OnInit gathers the canvases, and PlayShow fills in the
 * month, starts the picture's load and hands over to WinAnimationRoutine, which runs one timed
 * sequence. Beside that sequence the picture reports back through two events, one fading in the
 * flares and one asking for a toast. _canBeClosed gates each way out through OnBack. The window is
 * reused, so HideLogic must undo what a show changed: the cup's parent and scale, the rays' alpha
 * and the burst.
 */
#include "liveops/daily_challenge/cup/DailyChallengeCupWindow.h"

#include <fmt/format.h>

#include "core/app/ApplicationUtils.h"
#include "core/extensions/ComponentExt.h"
#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Layout.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "liveops/daily_challenge/cup/DailyChallengeCupImage.h"
#include "liveops/daily_challenge/entry/DailyChallengeTexts.h"
#include "liveops/daily_challenge/entry/DailyChallengeToastColors.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeServices.h"
#include "liveops/daily_challenge/result/DailyChallengeResultArt.h"
#include "liveops/daily_challenge/widgets/DailyChallengeDecorations.h"
#include "localization/Localized.h"
#include "localization/controller/ILocalizationController.h"
#include "localization/fonts/RichFontsControllerBase.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/Kit.h"
#include "ui/kit/toast/ToastController.h"

namespace veltrix::daily_challenge {

namespace {

using Settings = DailyChallengeCupWindowSettings;

// The cup's tint runs from the first colour to the second during its flight.
constexpr auto kCupLocked = DailyThemeColorKey::cup_locked;
constexpr auto kCupUnlocked = DailyThemeColorKey::cup_unlocked;
constexpr auto kRays = DailyThemeColorKey::win_screen_rays_color;
// Side of the slot and of the cup picture; the flares' offsets scale with it.
constexpr float kCupSide = 220;
/// Tablets keep the column of a large phone.
constexpr float kMaxContentWidth = 520;
/// Where the flares sit round the cup, as fractions of its side from its centre, with their sizes.
constexpr std::array<std::array<float, 3>, 4> kFlares = {
    {{-0.42f, 0.36f, 56}, {0.46f, 0.18f, 40}, {0.36f, -0.40f, 48}, {-0.30f, -0.28f, 32}}};

}  // namespace

ui::Element DailyChallengeCupWindow::Template() {
    return ui::View<DailyChallengeCupWindow>(&DailyChallengeCupWindow::Compose);
}

// The cup is composed under the window's root and not in the slot, because its flight starts from
// a place given in fractions of the whole canvas. WinAnimationRoutine moves it into the slot and
// HideLogic takes it back.
ui::Element DailyChallengeCupWindow::Compose() {
    _statusBarStyle = core::StatusBarStyle::Light;
    std::vector<ui::Element> flares;
    // Offsets are fractions and sizes are absolute: the first flare sits at x = -0.42 * 220 =
    // -92.4 and y = 0.36 * 220 = 79.2, with a side of 56.
    for (const auto& [x, y, size] : kFlares) {
        flares.push_back(ui::Picture("dc_screens/flare", ui::Themed("dc_cup_window_flare"))
                             .Name("Flare")
                             .Size(size)
                             .At(Align::Center, {x * kCupSide, y * kCupSide})
                             .IgnoreInput()
                             .Into(_flares));
    }
    // The slot holds the cup's place in the column while the cup is still elsewhere. The flares
    // are its children, so they stay round the cup wherever the layout puts it.
    ui::Element slot = ui::Box(flares).Name("CupSlot").Size(kCupSide).Into(_cupSlot);
    // The description starts empty because the month is known only from the settings of an
    // opening; PlayShow writes it.
    ui::Element texts =
        ui::Column({.spacing = 12, .padding = {24, 0, 24, 0}},
                   ui::Text(ui::Localized("dc_cup_window_title"),
                            {.size = 30,
                             .weight = FontWeight::Heavy,
                             .color = ui::Themed(DailyThemeColorKey::win_screen_title_text_color)})
                       .Into(_title),
                   ui::Text("", {.size = 17,
                                 .weight = FontWeight::Bold,
                                 .color = ui::Themed(DailyThemeColorKey::win_screen_description_text_color)})
                       .Into(_description))
            .Name("Texts")
            .Into(_texts);
    ui::Element buttons = ui::Column({.padding = {24, 0, 24, 16}},
                                     kit::Button(ui::Localized("dc_win_collect"), kit::White, {.size = kit::Large})
                                         .Name("Collect")
                                         .Into(_buttonCollect))
                              .Name("Buttons")
                              .Into(_buttonGroup);
    // The two equal spacers share the free height, which centres cup and texts above the buttons
    // and pushes the buttons to the bottom.
    ui::Element content =
        ui::Column({.spacing = 24, .align = Align::Center}, ui::Spacer(1), slot, texts, ui::Spacer(1), buttons)
            .Name("Content")
            .Inset()
            .MaxWidth(kMaxContentWidth)
            .Into(_content);
    ui::Element rays = ui::Box(DailyChallengeRays::Template().Into(_rays))
                           .Name("Rays")
                           .Size(kit::ByDevice(900.0f, 1500.0f))
                           .At(Align::Center, {0, 90})
                           .IgnoreInput()
                           .Into(_raysGroup);
    return ui::Box(ui::Fill(ui::Themed("dc_cup_window_background")).Name("Background").Into(_background), rays,
                   DailyChallengeBurst::Template().Into(_burst), ui::InSafeArea(content).Into(_rect),
                   DailyChallengeCupImage::Template(awards::AwardResourceType::Fullscreen, kCupSide).Into(_cupImage));
}

// The canvases are gathered once, inactive ones included, and stay off until the cup stands at its
// starting place.
void DailyChallengeCupWindow::OnInit() {
    // The root's canvas, which draws the whole window, and any below it.
    for (Canvas* canvas : GetNode()->GetComponentsInChildren<Canvas>(true)) _windowCanvases.emplace_back(canvas);
    SetWindowCanvasesEnabled(false);
    _sound = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
    // Rays keep the theme's colour with no alpha, so that the fade of the show has something to
    // raise. HideLogic puts them back to the same state.
    for (const auto& ray : _rays) {
        if (ray) ray->SetColor(themes::ColorOf(kRays).WithAlpha(0));
    }
}

// Runs again whenever the window is uncovered, so what it sets up must be taken down in
// OnUnsubscribe, or the button would gain a second handler.
void DailyChallengeCupWindow::OnSubscribe() {
    if (_buttonCollect) _buttonCollect->Clicked.Subscribe(this, &DailyChallengeCupWindow::NextLevel);
    // Back stays swallowed only until the close is unlocked: an empty handler set again after a popup covered the
    // window would leave back dead for the rest of the show.
    if (_manager) _manager->SetOnEscape(_canBeClosed ? Action{this, &DailyChallengeCupWindow::OnBack} : Action([] {}));
    // A toast asked for while the window was not subscribed is replayed one frame later.
    // ReplayToast reads the flag again, as it may have changed by then.
    if (_needToShowToastAfterSubscribe) core::DelayFrames(this, {this, &DailyChallengeCupWindow::ReplayToast}, 1);
    // The toast's close acts only while the window does, so a covered window's toast takes no tap meant for the
    // window above it.
    if (_toast) _toast->OnSubscribe();
}

void DailyChallengeCupWindow::ReplayToast() {
    if (!_needToShowToastAfterSubscribe) return;
    // Cleared before the request, because OnToastRequest raises the flag again if the window has
    // lost its subscription in the meantime; clearing it afterwards would lose that toast.
    _needToShowToastAfterSubscribe = false;
    // The kind of the postponed toast is not remembered but taken from the connection now: one
    // asked for offline comes back as an error if the connection has returned.
    OnToastRequest(core::ApplicationUtils::IsInternetConnection() ? DailyChallengeToastType::error
                                                                  : DailyChallengeToastType::offline);
}

void DailyChallengeCupWindow::OnUnsubscribe() {
    if (_buttonCollect) _buttonCollect->Clicked.UnsubscribeAll(this);
    // Back is given up while the window is covered or hidden; OnSubscribe sets it again to suit
    // _canBeClosed.
    if (_manager) _manager->SetOnEscape({});
    if (_toast) _toast->OnUnsubscribe();
}

void DailyChallengeCupWindow::ShowLogic(Action onComplete) {
    // Only while shown: a late answer for a hidden window asks for no toast.
    if (_cupImage) {
        _cupImage->ToastRequest.Subscribe(this, &DailyChallengeCupWindow::OnToastRequest);
        _cupImage->CupImageStateChanged.Subscribe(this, &DailyChallengeCupWindow::OnCupImageStateChanged);
    }
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // Each kind of toast can appear once per show: OnToastRequest clears the flag of the kind it
    // displays, and the next show raises both again.
    _isToastOfflineAvailable = true;
    _isToastErrorAvailable = true;
}

// Without a localization controller the window counts as not mirrored. The cup's starting place
// and its scale both rest on this answer, so they must agree.
bool DailyChallengeCupWindow::IsMirrored() const {
    const auto* strings = DailyChallengeStrings();
    return strings && strings->IsArabic();
}

// Built in two steps: for March 2024 the key is "month_03_year_in_sentence", filled with 2024, and
// the result then fills the sentence of the description. The text is returned unshaped.
std::string DailyChallengeCupWindow::DescriptionText() const {
    const std::string month =
        FormatKey(fmt::format("month_{:02}_year_in_sentence", _settings.Month.Month()), _settings.Month.Year());
    // A language without the sentence shows the month alone.
    const std::string text = FormatKey(constants::kCupDescription, month);
    return text.empty() ? month : text;
}

void DailyChallengeCupWindow::SetWindowCanvasesEnabled(bool enabled) {
    for (const Ref<Canvas>& canvas : _windowCanvases) {
        if (canvas) canvas->SetEnabled(enabled);
    }
}

// The order matters. The canvases go off first, since an earlier show left them on, and they come
// back only in WinAnimationRoutine, when the cup is in place.
void DailyChallengeCupWindow::PlayShow(Action showLogic, Action onComplete) {
    _canBeClosed = false;
    SetWindowCanvasesEnabled(false);
    if (_content) Layout::RebuildNow(_content.Get());
    // Shaped by the label, which keeps wrapped Arabic lines in reading order.
    localization::ShowText(_description.Get(), DescriptionText());
    // Applied at each show, because the language may have changed since the last one.
    ApplyDescriptionFont();
    showLogic();
    if (_cupImage) {
        // Tinted before the load begins, so that a picture arriving early already has the colour
        // the flight starts from.
        _cupImage->SetColor(themes::ColorOf(kCupLocked));
        _cupImage->LoadCupSprite(_settings.Month);
    }
    // From here the routine owns onComplete and calls it through its sequence.
    StartRoutine(WinAnimationRoutine(std::move(onComplete)));
}

void DailyChallengeCupWindow::ApplyDescriptionFont() {
    // Without the language's font the description keeps the template's.
    if (_description) localization::ApplyRichFont(*_description, kDescriptionFontStyle);
}

void DailyChallengeCupWindow::SetRectByCorners(Node& rect, const std::array<Vec2, 2>& corners, Vec2 canvasSize,
                                               bool mirrored) {
    // With both anchors on the centre, the position is an offset from the middle of the canvas and
    // the size delta is the size itself. An x of 120 becomes -120 when mirrored; y and the size
    // are unaffected.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Vec2 position, size;
    DailyChallengeUiUtils::SetRectByCorners(corners[0], corners[1], position, size, canvasSize);
    // In a mirrored window the local x runs the other way.
    rect.SetAnchoredPosition({mirrored ? -position.x : position.x, position.y});
    rect.SetSizeDelta(size);
}

// Works in two steps parted by a frame: first everything is made transparent and the cup is laid
// over the page's own, then the sequence is built and the canvases are switched on. Tweens
// inserted at 0 run side by side.
Routine DailyChallengeCupWindow::WinAnimationRoutine(Action onComplete) {
    const Color start = themes::ColorOf(kCupLocked);
    const Color end = themes::ColorOf(kCupUnlocked);
    // These are the starting values of the fades below; without them a second show would begin
    // with everything already visible.
    if (_background) _background->SetAlpha(0);
    if (_buttonGroup) _buttonGroup->SetAlpha(0);
    if (_texts) _texts->SetAlpha(0);
    for (const auto& flare : _flares) {
        if (flare) flare->SetAlpha(0);
    }
    Node* cup = _cupImage ? _cupImage->GetNode() : nullptr;
    // Kept active: hiding the picture would stop its loader before it has begun.
    if (cup) SetRectByCorners(*cup, _settings.CupRectCorners, GetNode()->Size(), IsMirrored());
    // The canvases are still off during this wait, so nothing of the preparation is drawn.
    co_await EndOfFrame();

    if (_raysGroup) {
        _raysGroup->SetAlpha(0);
        _raysGroup->GetNode()->SetActive(true);
    }
    // A sequence left from an earlier show would go on moving the same nodes against the new one.
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    _sequence.SetId(this);
    // Without a slot the cup keeps its starting place and its locked tint, while the rest of the
    // show still runs.
    if (cup && _cupSlot) {
        // The cup lands in the slot and stays in it, so that it follows the slot when the screen turns.
        cup->SetParent(_cupSlot.Get(), true);
        // The cup's anchors were set to the centre by SetRectByCorners, so a zero offset is the
        // middle of the slot, whatever the screen's size.
        const Vec2 target{0, 0};
        _sequence.Insert(0, animation::WithEase(tween::AnchorPos(cup, target, Settings::kCupMovingDuration),
                                                animation::kCupShowCupMoving));
        _sequence.Insert(0, animation::WithEase(tween::SizeDelta(cup, _cupSlot->Size(), Settings::kCupMovingDuration),
                                                animation::kCupShowCupMoving));
        DailyChallengeCupImage* image = _cupImage.Get();
        _sequence.Insert(0, animation::WithEase(tween::Float(this, 0, 1, Settings::kCupMovingDuration,
                                                             [image, start, end](float t) {
                                                                 // A straight blend per channel: t = 0 gives the
                                                                 // locked colour, 0.5 the colour halfway and 1 the
                                                                 // unlocked one.
                                                                 image->SetColor(start + (end - start) * t);
                                                             }),
                                                animation::kCupShowCupMoving));
    }
    _sequence.Insert(
        0, animation::WithEase(tween::Fade(_background, 1, Settings::kBackFadeDuration), animation::kCupShowBackFade));
    _sequence.Insert(
        0, animation::WithEase(tween::Fade(_raysGroup, 1, Settings::kBackFadeDuration), animation::kCupShowBackFade));
    // Our burst is drawn in the window's own points from its top edge, so one serves both orientations and is kept
    // between shows rather than made per orientation and destroyed at each hide.
    _sequence.InsertCallback(Settings::kScreenElementsMovingDelay, {this, [this] {
                                                                        // Checked when the moment comes and not when the
                                                                        // sequence is built, so that a turn of the screen
                                                                        // during the delay still cancels the burst.
                                                                        if (_burstDisabled || !_burst) return;
                                                                        auto* burst =
                                                                            _burst->GetComponent<DailyChallengeBurst>();
                                                                        if (burst) burst->Play();
                                                                    }});
    // The rays rise to the alpha of their theme colour and not to 1: a colour with alpha 0.4 ends
    // at 0.4.
    const float raysAlpha = themes::ColorOf(kRays).a;
    for (const auto& ray : _rays) {
        _sequence.Insert(0, animation::WithEase(tween::Fade(ray, raysAlpha, Settings::kScreenElementsMovingDuration),
                                                animation::kCupShowScreenElementsMoving));
    }
    _sequence.Insert(0, animation::WithEase(tween::Fade(_texts, 1, Settings::kScreenElementsMovingDuration),
                                            animation::kCupShowScreenElementsMoving));
    _sequence.Insert(0, animation::WithEase(tween::Fade(_buttonGroup, 1, Settings::kScreenElementsMovingDuration),
                                            animation::kCupShowScreenElementsMoving));
    // The button's fade starts at 0 and lasts kScreenElementsMovingDuration, while the unlock
    // waits for kScreenElementsMovingDelay on top of it, so the button is fully visible before it
    // can close the window.
    _sequence.InsertCallback(kUnlockCloseTime, {this, &DailyChallengeCupWindow::UnlockClose});

    if (cup) {
        cup->SetActive(true);
        // The mirrored window would show the picture flipped; a second flip turns it the right way
        // round.
        if (IsMirrored()) cup->SetLocalScale({-1, 1});
    }
    if (_cupImage) _cupImage->SetCupObjectActive(true);
    if (_sound) _sound->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
    // The window's cup becomes visible before the page is told to hide its own, so there is no
    // moment without a cup.
    SetWindowCanvasesEnabled(true);
    if (_settings.OnHideCup) _settings.OnHideCup();
    // Completion is one more callback on the sequence, so it comes at a fixed time and does not
    // wait for the picture to load.
    _sequence.InsertCallback(kShowCompleteTime, onComplete);
}

void DailyChallengeCupWindow::UnlockClose() {
    // Set even while the window is covered: OnSubscribe reads it later and then installs OnBack
    // itself.
    _canBeClosed = true;
    // While covered the escape handler is the covering window's; taking it would let back close this one from below.
    if (_manager && IsSubscribed()) _manager->SetOnEscape({this, &DailyChallengeCupWindow::OnBack});
}

void DailyChallengeCupWindow::OnBack() {
    // Both the escape key and the button come through here, so neither can close the window before
    // the unlock.
    if (_canBeClosed && _manager) _manager->Back();
}

void DailyChallengeCupWindow::NextLevel() {
    // The click sounds even while closing is still locked; only the step back is held off.
    if (_sound) _sound->PlayClick();
    OnBack();
}

void DailyChallengeCupWindow::OnCupImageStateChanged(bool shown, bool) {
    // Only the arrival of the picture matters here. The flares have a sequence of their own
    // because a slow load may end long after the main one.
    if (!shown) return;
    // A repeated report starts the fade afresh instead of running two at once on the same flares.
    _flareSequence.Kill();
    _flareSequence = Sequence::Create(this);
    _flareSequence.SetId(this);
    for (const auto& flare : _flares) {
        _flareSequence.Join(animation::WithEase(tween::Fade(flare, 1, Settings::kScreenElementsMovingDuration),
                                                animation::kCupShowFlareFade));
    }
}

void DailyChallengeCupWindow::OnToastRequest(DailyChallengeToastType type) {
    // A kind already displayed in this show is dropped before anything else, so it is not
    // postponed either.
    if (type == DailyChallengeToastType::offline && !_isToastOfflineAvailable) return;
    if (type == DailyChallengeToastType::error && !_isToastErrorAvailable) return;
    // Postponed without clearing the kind's flag, so the replay can still get through.
    if (!IsSubscribed()) {
        _needToShowToastAfterSubscribe = true;
        return;
    }
    // Beside the content column rather than in it, where the column's layout would place it as one more row.
    if (!_toast && _rect) _toast = ui::Build<kit::ToastController>(_rect.Get(), kit::ToastController::Template());
    // Reached only when there was no parent to build under. The flag and the analytics event come
    // after this, so they stand for toasts really displayed.
    if (!_toast) return;
    (type == DailyChallengeToastType::offline ? _isToastOfflineAvailable : _isToastErrorAvailable) = false;
    DailyChallengeAnalytics::DailyChallengeToastShow(ToastScreen::cup, type);
    _toast->Rect()->SetAnchoredPosition({0, kToastTopOffset});
    _toast->OnInit(GetToastSettings());
    _toast->PlayShow({this, [this] {
                          // The toast listens for its close only after its entrance, and only if
                          // the window is still subscribed; otherwise OnSubscribe connects it when
                          // the window is uncovered.
                          if (_toast && IsSubscribed()) _toast->OnSubscribe();
                      }});
    // A new toast restarts the count: one at 0 s followed by another at 3 s closes at 8 s, not at
    // 5 s.
    _hideToastTween.Kill();
    _hideToastTween = tween::DelayedCall(this, kToastShowingDuration, this, [this] {
                          _hideToastTween = nullptr;
                          // The player may have closed the toast already, and CloseToast leaves
                          // this timer running, so a toast that is hiding or hidden is left alone.
                          if (!_toastHideAnimationInProgress && _toast && _toast->GetNode()->IsActiveSelf()) {
                              CloseToast();
                          }
                      }).SetRealTime();
}

// Texts follow the connection at the moment of the call. The method is const, but its close
// handler has to change the window, hence the casts.
kit::ToastControllerSettings DailyChallengeCupWindow::GetToastSettings() const {
    const bool online = core::ApplicationUtils::IsInternetConnection();
    return {
        .titleText = GetLocalization(online ? "dc_toast_title" : "dc_toast_offline_title"),
        .descriptionText = GetLocalization(online ? "dc_win_toast_description" : "dc_win_toast_offline_description"),
        .onClickEvent = {const_cast<DailyChallengeCupWindow*>(this),
                         [this] {
                             if (_sound) _sound->PlayClick();
                             const_cast<DailyChallengeCupWindow*>(this)->CloseToast();
                         }},
        .overrideColors = DailyChallengeToastColors()};
}

std::string DailyChallengeCupWindow::GetLocalization(std::string_view key) const {
    // The toast takes its texts unshaped and shapes them itself.
    return LocalizedText(key);
}

void DailyChallengeCupWindow::CloseToast() {
    if (!_toast) return;
    // Disconnected before the hide animation, so that a second tap during it does not start
    // another close. The flag below holds back the timer for the same time.
    _toast->OnUnsubscribe();
    _toastHideAnimationInProgress = true;
    _toast->PlayHide({this, [this] { _toastHideAnimationInProgress = false; }});
}

void DailyChallengeCupWindow::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    // A toast not yet built needs nothing, since OnToastRequest reads its texts afresh.
    if (!_toast) return;
    const kit::ToastControllerSettings texts = GetToastSettings();
    _toast->OnLanguageChange(texts.titleText, texts.descriptionText);
}

void DailyChallengeCupWindow::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    // The flag stops a burst still to come and the line below hides one already playing; both last
    // until HideLogic.
    _burstDisabled = true;
    if (_burst) _burst->SetActive(false);
    if (_toast) _toast->OnOrientationChanged();
}

void DailyChallengeCupWindow::HideLogic(Action onComplete) {
    if (_cupImage) {
        // Unsubscribed before the picture is cleared, so that a change of state caused by the
        // clearing does not come back to this window.
        _cupImage->ToastRequest.UnsubscribeAll(this);
        _cupImage->CupImageStateChanged.UnsubscribeAll(this);
        _cupImage->ClearCupSprite();
    }
    if (_settings.OnCloseWindow) _settings.OnCloseWindow();
    // Otherwise the delayed close could fire on a window that is already hidden.
    _hideToastTween.Kill();
    _hideToastTween = nullptr;
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    // The next show bursts again, whatever turned during this one.
    _burstDisabled = false;
    if (_burst) _burst->SetActive(true);
    for (const auto& ray : _rays) {
        if (ray) ray->SetColor(themes::ColorOf(kRays).WithAlpha(0));
    }
    if (_cupImage) {
        Node* cup = _cupImage->GetNode();
        // Back under the root, where the next show places the cup by fractions of the canvas. The
        // scale is reset because this show may have been mirrored and the next one not.
        cup->SetParent(GetNode(), false);
        cup->SetLocalScale({1, 1});
        _cupImage->SetCupObjectActive(false);
    }
}

void DailyChallengeCupWindow::OnDestroy() {
    for (Sequence* sequence : {&_sequence, &_flareSequence}) {
        // The member is emptied before the kill, so whatever the kill sets off finds no sequence
        // there. The local handle keeps hold of the running one.
        const Sequence running = *sequence;
        *sequence = nullptr;
        if (running.IsActive()) running.Kill(true);
    }
    AbstractWindowViewController::OnDestroy();
}

}  // namespace veltrix::daily_challenge
