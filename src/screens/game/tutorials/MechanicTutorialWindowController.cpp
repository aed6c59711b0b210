/*
 * Runs the mechanic tutorial popup from opening to close. TryOpen checks that content exists and
 * asks the windows manager for the window; Open stores the settings and picks the content item;
 * ShowLogic locks the board, records the showing, then builds the demonstration and holds it still
 * until the popup animation completes. Closing unlocks the board, calls onClosed and destroys the
 * demonstration. Several hooks reach these closing steps, so flags make the unlock and the
 * callback take effect once. The settings are emptied when the close is reported, so whatever
 * reads them has to run before.
 */
#include "screens/game/tutorials/MechanicTutorialWindowController.h"

#include <fmt/format.h>

#include "board/GameController.h"
#include "core/container/ProjectContext.h"
#include "engine/tween/Tweens.h"
#include "game_data/tutorials/MechanicTutorialDataProvider.h"
#include "game_services/Constants.h"
#include "game_services/analytics/AnalyticsHelper.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/analytics/ScreenAction.h"
#include "platform/analytics/ErrorAnalytics.h"
#include "screens/game/tutorials/MechanicTutorialAnimationAlpha.h"
#include "screens/game/tutorials/demos/MechanicDemo.h"
#include "screens/menu/layout/ParticlesRectClip.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::screens {
namespace {

namespace constants = game_services::constants;
using core::ProjectContext;

constexpr char kActionContinue[] = "continue";
constexpr char kActionGotIt[] = "got_it";
namespace sizes = constants::mechanic_tutorial_popup;

constexpr float kAnimationHeight = 160;
constexpr float kAnimationRadius = 16;
constexpr Color kBackdrop = Color::Hex(0xF1F4FC);
constexpr Color kRim = Color::Hex(0xE4E9F8);

// Null for a value outside the enumerators, in which case TryOpen puts the number in its message.
const char* MechanicName(levels::ArrowMechanic mechanic) {
    switch (mechanic) {
        case levels::ArrowMechanic::Portal: return "Portal";
        case levels::ArrowMechanic::StopPoint: return "StopPoint";
        case levels::ArrowMechanic::RedirectZone: return "RedirectZone";
        case levels::ArrowMechanic::LockedZone: return "LockedZone";
        case levels::ArrowMechanic::TwoSidedArrow: return "TwoSidedArrow";
        case levels::ArrowMechanic::BindedArrows: return "BindedArrows";
    }
    return nullptr;
}

// Without an action the event reports a display; with one, that action. Nothing is sent when no
// analytics controller is registered.
void SendTutorialEvent(const std::string& screen, const char* action = nullptr) {
    auto* analytics = ProjectContext::GetInstance<game_services::GameAnalyticsController>();
    if (!analytics) return;
    if (action) {
        analytics->SendTutorialAction(screen, action);
    } else {
        analytics->SendTutorialDisplay(screen);
    }
}

}  // namespace

bool MechanicTutorialWindowController::TryOpen(ui::IWindowsManager* windowsManager, levels::ArrowMechanic mechanic,
                                               Action onClosed, bool markAsShown) {
    const auto* content = ProjectContext::GetInstance<MechanicTutorialContent>();
    // Checked before the manager, so missing content is reported even when there is nothing to
    // open a window with. MechanicTutorialQueue moves on to its next mechanic when this returns
    // false.
    if (!content || !content->GetItem(mechanic)) {
        const char* name = MechanicName(mechanic);
        platform::ErrorAnalytics::SendHandledException(
            "config", platform::HandledExceptionReason::no_data, "MechanicTutorialContentConfig",
            fmt::format("no tutorial content for mechanic {}",
                        name ? std::string(name) : std::to_string(static_cast<int>(mechanic))));
        return false;
    }
    if (!windowsManager) return false;
    windowsManager->Open<MechanicTutorialWindowController>(
        MechanicTutorialSettings{.mechanic = mechanic, .onClosed = std::move(onClosed), .markAsShown = markAsShown},
        true);
    return true;
}

float MechanicTutorialWindowController::PopupWidth(float screenWidth) {
    // The screen less a fixed free margin, held between the limits: a narrow screen gets the
    // minimum even if that margin is lost.
    return std::clamp(screenWidth - sizes::kMinFreeWidth, sizes::kMinWidth, sizes::kMaxWidth);
}

std::string MechanicTutorialWindowController::ScreenId() const {
    return constants::screen_id::kMechanicTutorial;
}

std::string MechanicTutorialWindowController::AnalyticsScreen() const {
    // Empty once ReportClose has taken the settings.
    return _settings ? game_services::AnalyticsHelper::GetMechanicName(_settings->mechanic) : std::string();
}

// Looks

ui::Element MechanicTutorialWindowController::Compose() {
    // The demonstration goes between the backdrop and the rim, which stays above it.
    const ui::Element animationContainer =
        ui::Box(ui::Panel({.color = kBackdrop, .radius = kAnimationRadius}).Name("Backdrop"),
                ui::Panel({.color = Color::Clear(), .radius = kAnimationRadius, .border = {.width = 1, .color = kRim}})
                    .Name("Rim")
                    .IgnoreInput())
            .Name("AnimationContainer")
            .Height(kAnimationHeight)
            .Into(_animationContainer);
    const ui::Element card =
        ui::Column({.spacing = 16, .padding = {kit::kPopupSideInset, 32, kit::kPopupSideInset, 24}},
                   kit::PopupTitle().Into(_titleText), animationContainer, kit::PopupText().Into(_descriptionText),
                   kit::Button("common_got_it", kit::Primary)
                       .Name("GotIt")
                       .OnTap({this, &MechanicTutorialWindowController::OnGotItClicked})
                       .Into(_gotItButton))
            .Name("Card")
            .Background(kit::PopupCardLook())
            .Width(sizes::kMaxWidth)
            .HugHeight()
            .Into(_popupRoot);
    return kit::AnimatedPopup(card).Into(_animation);
}

void MechanicTutorialWindowController::ApplyWidth() {
    const float screenWidth = GetNode()->Width();
    // A width of zero leaves the card as it is, at first with the maximum set in Compose.
    if (screenWidth > 0) _popupRoot->SetWidth(PopupWidth(screenWidth));
}

void MechanicTutorialWindowController::ApplyTexts() {
    if (!_item) return;
    if (!_item->titleLocKey.empty()) localization::ShowLocalized(_titleText, _item->titleLocKey);
    if (!_item->textLocKey.empty()) localization::ShowLocalized(_descriptionText, _item->textLocKey);
}

// Life

void MechanicTutorialWindowController::OnInit() {
    // The content and the services may be absent, so their uses in this class check for null.
    _content = ProjectContext::GetInstance<MechanicTutorialContent>();
    _gameController = ProjectContext::GetInstance<board::GameController>();
    _dataProvider = ProjectContext::GetInstance<game_data::MechanicTutorialDataProvider>();
    _animation->ShowCompleted.Subscribe(this, &MechanicTutorialWindowController::ReleaseAnimation);
    _animation->Fading.Subscribe(this, [this](float alpha) {
        if (_animationAlpha) _animationAlpha->Apply(alpha);
    });
}

void MechanicTutorialWindowController::Open(MechanicTutorialSettings settings) {
    _settings = std::move(settings);
    // Null without content; the texts and the demonstration are then skipped while the popup
    // itself still shows.
    _item = _content ? _content->GetItem(_settings->mechanic) : nullptr;
    _isClickable = true;
}

void MechanicTutorialWindowController::ShowLogic(Action onComplete) {
    // Locks only if this window is not holding the lock yet, so a repeated show needs no second
    // unlock.
    if (!_boardInputLocked && _gameController) {
        _gameController->LockInput();
        _boardInputLocked = true;
    }
    _closeReported = false;
    if (_settings && _settings->markAsShown) {
        if (_dataProvider) _dataProvider->SetTutorialCompleted(_settings->mechanic);
        SendTutorialEvent(AnalyticsScreen());
    }
    // Width, texts and demonstration are in place before the base class starts the show, and the
    // demonstration is already held still.
    ApplyWidth();
    ApplyTexts();
    BuildAnimation();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

// The card is not mirrored as other windows are: only its demonstration is, and that at each show.
void MechanicTutorialWindowController::ApplyLocalization(const std::string&) {
    ApplyTexts();
}

void MechanicTutorialWindowController::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    ApplyWidth();
}

void MechanicTutorialWindowController::OnUnsubscribe() {
    StopAnimation();
}

void MechanicTutorialWindowController::HideLogic(Action onComplete) {
    // The board is freed before onClosed runs, so a handler finds this window's lock already
    // released.
    UnlockBoard();
    ReportClose();
    DestroyAnimation();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void MechanicTutorialWindowController::OnUnload() {
    UnlockBoard();
    ReportClose();
    DestroyAnimation();
}

void MechanicTutorialWindowController::UnlockBoard() {
    // Reached from hide, disable, destroy and unload alike; clearing the flag here gives one
    // unlock per lock, whichever comes first.
    if (!std::exchange(_boardInputLocked, false)) return;
    if (_gameController) _gameController->UnlockInput();
}

void MechanicTutorialWindowController::ReportClose() {
    // HideLogic followed by OnUnload calls onClosed once: the first call raises the flag and the
    // second returns.
    if (std::exchange(_closeReported, true) || !_settings) return;
    // The settings are cleared before the callback runs and the handler lives in a local, so a
    // handler that opens this window again cannot have its new settings wiped.
    const Action onClosed = std::exchange(_settings, std::nullopt)->onClosed;
    if (onClosed) onClosed();
}

// The got-it button

void MechanicTutorialWindowController::OnGotItClicked() {
    // A second tap while the click plays is dropped, since the flag stays down until the next
    // Open.
    if (!_isClickable || !IsSubscribed()) return;
    _isClickable = false;
    // Sent before the close, while the settings still name the mechanic.
    if (ShouldReportAnalytics()) SendTutorialEvent(AnalyticsScreen(), kActionContinue);
    game_services::ScreenAction::Send(constants::screen_id::kMechanicTutorial, kActionGotIt, {},
                                      constants::screen_id::kGameScreen);
    // A popup may open over this one while the click plays (a late purchase answer): the close is this one's.
    kit::PlayClick({this, [this] { _manager->BackFrom(*this); }});
}

// The demonstration

void MechanicTutorialWindowController::BuildAnimation() {
    // A show without a preceding hide would otherwise leave two demonstrations in the container.
    DestroyAnimation();
    if (!_item || !_item->animationTemplate || !_animationContainer) return;
    // The container then has backdrop, rim and demonstration, 3 children, so the index below is 3
    // - 2 = 1 and the rim stays last.
    _animationInstance = _item->animationTemplate().Build(_animationContainer);
    // Between the backdrop and the rim.
    _animationInstance->SetSiblingIndex(std::max(_animationContainer->ChildCount() - 2, 0));
    const bool isArabic = _localization && _localization->IsArabic();
    // Set at each build and not only for Arabic, so a change of language also turns the mirroring
    // back. The backdrop and rim flip too, which their symmetry hides.
    _animationContainer->SetLocalScale({isArabic ? -1.0f : 1.0f, _animationContainer->LocalScale().y});
    _animationAlpha = _animationInstance->GetOrAddComponent<MechanicTutorialAnimationAlpha>();
    // HoldAnimation fills the particle list that ClipParticles reads, so it goes first.
    HoldAnimation();
    ClipParticles();
}

// The demonstration's particles stay within its rounded backdrop, and the clip goes with the demonstration.
void MechanicTutorialWindowController::ClipParticles() {
    if (_animationParticles.empty()) return;
    auto* clip = _animationInstance->AddComponent<ParticlesRectClip>(
        _animationContainer.Get(), std::vector<Ref<Renderer>>(_animationParticles.begin(), _animationParticles.end()));
    clip->_radius = kAnimationRadius;
}

// Nothing moves while the card pops up.
void MechanicTutorialWindowController::HoldAnimation() {
    // The original playOnAwake and speed go into lists parallel to the objects, so that releasing
    // can restore them by index.
    for (auto* system : _animationInstance->GetComponentsInChildren<ParticleSystem>(true)) {
        _animationParticles.emplace_back(system);
        _animationParticlesPlayOnAwake.push_back(system->Settings().playOnAwake);
        system->Settings().playOnAwake = false;
        system->StopAndClear(false);
    }
    for (auto* demo : _animationInstance->GetComponentsInChildren<MechanicDemo>(true)) {
        _animationAnimators.emplace_back(demo);
        _animationAnimatorsSpeed.push_back(demo->Speed());
        demo->SetSpeed(0);
    }
    // Particles may start while the card is still popping up; this call then releases them, and
    // ReleaseAnimation leaves them alone.
    if (_item->playParticlesDuringShow) {
        _particlesReleaseTween = tween::DelayedCall(_animationInstance.Get(), _item->particlesShowDelay, this,
                                                    &MechanicTutorialWindowController::ReleaseParticles)
                                     .SetRealTime(true);
    }
}

void MechanicTutorialWindowController::ReleaseAnimation() {
    if (!_animationInstance) return;
    // A reference may have gone null since the capture; it is skipped, not removed, so that the
    // later indices still match their speeds.
    for (size_t index = 0; index < _animationAnimators.size(); ++index) {
        if (_animationAnimators[index]) _animationAnimators[index]->SetSpeed(_animationAnimatorsSpeed[index]);
    }
    if (!_item || !_item->playParticlesDuringShow) ReleaseParticles();
}

void MechanicTutorialWindowController::ReleaseParticles() {
    for (size_t index = 0; index < _animationParticles.size(); ++index) {
        ParticleSystem* system = _animationParticles[index];
        if (!system) continue;
        system->Settings().playOnAwake = _animationParticlesPlayOnAwake[index];
        system->Play(true);
    }
}

// Frozen where it is, so that it fades out as it stands.
void MechanicTutorialWindowController::StopAnimation() {
    // A delayed release still pending would start the particles again after the freeze.
    _particlesReleaseTween.Kill();
    if (!_animationInstance) return;
    for (const Ref<MechanicDemo>& demo : _animationAnimators) {
        if (demo) demo->SetEnabled(false);
    }
    for (const Ref<ParticleSystem>& system : _animationParticles) {
        // Speed zero, rather than a stop, keeps the live particles there for BeginFollow to
        // capture.
        if (system) system->Settings().simulationSpeed = 0;
    }
    // Last, so that the captured alphas belong to the frozen frame.
    if (_animationAlpha) _animationAlpha->BeginFollow();
}

void MechanicTutorialWindowController::DestroyAnimation() {
    // The lists are cleared together because they are parallel; leftovers would pair a new
    // demonstration's entries with old values.
    _particlesReleaseTween.Kill();
    if (_animationInstance) Destroy(_animationInstance.Get());
    _animationInstance = nullptr;
    _animationAlpha = nullptr;
    _animationParticles.clear();
    _animationParticlesPlayOnAwake.clear();
    _animationAnimators.clear();
    _animationAnimatorsSpeed.clear();
}

}  // namespace veltrix::screens
