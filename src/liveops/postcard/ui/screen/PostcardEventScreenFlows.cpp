/*
 * Drives the postcard screen through its reward and tutorial sequences and decides where the
 * player lands afterwards. A won stage plays its win animation, holds for a moment, opens the
 * rewards popup, and then scrolls to the current stage and tries auto-unlocking. A reward without
 * the animation and the onboarding tutorial run as routines that wait first and then open their
 * popup. The steps are chained through continuations, and the wait flags and control state they
 * share must be released along each path. A last-chance or timed-out event is sent to the start
 * screen instead of on to further stages.
 */
#include "core/extensions/SpriteExt.h"
#include "core/runtime/RoutineManager.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "ui/framework/windows/IWindowsManager.h"

// The tutorials, the reward and award popups, and what the screen does after them.

namespace veltrix::postcard {

// False when there is no event, so callers then take their ordinary path.
bool PostcardEventScreenVc::IsLastChanceOrTimeout() const {
    const PostcardEvent* event = Event();
    return event && (event->Progress().isLastChance || event->MetaData().finishReason == PostcardFinishReason::Timeout);
}

void PostcardEventScreenVc::ShowRewardAnimation(int card, Action then) {
    PostcardEvent* event = Event();
    if (!event || !_cardsViewer) return;
    const PostcardEventScreenCreateSettings& create = _create;
    // The particle maker is created on the first reward and reused by later ones.
    if (!_particleMakerInstance) {
        PostcardParticleMaker* maker = create.ParticleMakerNewTemplate.Instantiate<PostcardParticleMaker>(GetNode());
        if (maker) {
            maker->GetNode()->SetName("Postcard.ParticlesMaker");
            maker->GetNode()->SetPosition({0, 10000});
            maker->GetNode()->SetLocalRotation(0);
            maker->SetupRawImageAndReferenceRect(_rawImage, _rawImage ? _rawImage->GetNode()->Parent() : nullptr);
            _particleMakerInstance = maker;
        }
    }
    if (_particleMakerInstance) _particleMakerInstance->RenderForSecondsFromParticles(true);
    if (Controller()->Sounds())
        Controller()->Sounds()->PlaySound(_eventId, PostcardCommonSoundPlacement::event_postcard_win);
    const auto& views = _cardsViewer->StageViews();
    // An index outside the viewer's stages gives null, for example card 3 with three views, whose
    // last index is 2.
    PostcardStageView* stage = card >= 0 && card < int(views.size()) ? views[size_t(card)].Get() : nullptr;
    // The wait flag is cleared and the controls restored before `then` runs, so the continuation
    // may open a popup or change the controls again.
    const Action held{this, [this, then] {
                          _isWaitReward = false;
                          RestoreControls();
                          then();
                      }};
    const Action finished{this, [this, held] {
                              _holdTween =
                                  tween::DelayedCall(GetNode(), kRewardHold, this, [held] { held(); }).SetRealTime();
                          }};
    // With no card to animate, the sequence still goes through the hold, so the controls come back
    // and `then` is called as usual.
    if (!stage) return finished();
    stage->StartWinAnimation(finished, create.WalletAnimationSettings, create.WalletSprites.BlickSprite);
}

void PostcardEventScreenVc::OnAnimationDone(Action continuation) {
    if (PostcardEvent* event = Event()) event->ShowRewardsPopup(std::move(continuation));
}

void PostcardEventScreenVc::StartAwardOpening(int card) {
    // Read before the animation and captured, so the later scroll and page dot use the stage that
    // was current at the start, whatever happens to progress meanwhile. `card` only selects which
    // card plays the win.
    const uint32_t current = Event() ? Event()->Progress().CurrentStageIndex() : 0;
    ShowRewardAnimation(card,
                        {this, [this, current] {
                             OnAnimationDone({this, [this, current] {
                                                  if (_isDestroyed) return;
                                                  SetNavigationEnabled(true);
                                                  // A finished event has no next stage to scroll to,
                                                  // so only navigation is turned back on.
                                                  if (_isComplete || (Event() && Event()->Progress().IsComplete()))
                                                      return;
                                                  if (IsLastChanceOrTimeout()) return OpenStartScreen();
                                                  if (_cardsViewer)
                                                      _cardsViewer->MoveContentToSlideIndex(int(current), true,
                                                                                            kMoveDuration, true, false);
                                                  if (_paginator) _paginator->Select(int(current));
                                                  StartAutoUnlocking();
                                              }});
                         }});
}

Routine PostcardEventScreenVc::RewardOnlyRoutine() {
    co_await NextFrame();
    // The handle is dropped as soon as the wait ends, before any exit, so it never refers to a
    // routine that has finished.
    _rewardOnlyRoutine = nullptr;
    _isWaitReward = false;
    if (_isDestroyed) co_return;
    // A rewards popup that does not open gives no input back, so no subscription would wire the controls: they are
    // wired here, once.
    if (IsLastChanceOrTimeout()) {
        RestoreControls();
        OnAnimationDone({this, &PostcardEventScreenVc::OpenStartScreen});
    } else {
        OnAnimationDone({this, [this] {
                             SetNavigationEnabled(true);
                             if (!StartAutoUnlocking()) RestoreControls();
                         }});
    }
}

void PostcardEventScreenVc::StartOnboarding() {
    if (!_isNeedToShowTutorial) return;
    // Cleared before the routine starts, so a second call during the delay doesn't start another
    // tutorial.
    _isNeedToShowTutorial = false;
    _isWaitTutorial = true;
    _tutorialRoutine = core::RoutineManager::StartCor(TutorialRoutine());
}

Routine PostcardEventScreenVc::TutorialRoutine() {
    co_await WaitSeconds(kOnboardingDelay);
    _tutorialRoutine = nullptr;
    _isWaitTutorial = false;
    if (_isDestroyed) co_return;
    // Offered once, even when its popup fails to open.
    PostcardEvent* event = Event();
    Controller()->CommonData().SetFlag(PostcardCommonFlags::TutorialShown, true);
    SubControllerUi* ui = Ui();
    // A missing event or UI controller counts as a popup that did not open and takes the same
    // fallback below.
    const bool opened =
        event && ui &&
        ui->OpenTutorialPopup(*event, 0, {this, [this] { StartAutoUnlocking(); }}, true, event->IsThroughProgress());
    if (opened) co_return;
    // Without the popup no close will wire the controls, so they are wired here, once.
    if (!StartAutoUnlocking()) {
        SetNavigationEnabled(true);
        RestoreControls();
    }
}

void PostcardEventScreenVc::AfterRewardPopupLogic(uint32_t stage) {
    PostcardEvent* event = Event();
    // Applied even if the screen is already destroyed, and before the completion check, which has
    // to see the updated progress.
    if (event) event->Progress().ApplyWatchedStep();
    if (_isDestroyed || !event || event->Progress().IsComplete()) return;
    if (IsLastChanceOrTimeout()) return OpenStartScreen();
    if (!_cardsViewer) return;
    _cardsViewer->MoveContentToSlideIndex(
        int(stage), true, kMoveDuration, true, false,
        {this, [this, stage] {
             if (_playButton) _playButton->SetPlayIndex(int(stage));
             SelectNextAnimated();
             // Fetched again because this callback belongs to the move and may run after the event
             // has changed or gone.
             PostcardEvent* live = Event();
             const auto& views = _cardsViewer->StageViews();
             const int playable = _cardsViewer->PlayableCardIndex();
             PostcardStageView* card =
                 playable >= 0 && playable < int(views.size()) ? views[size_t(playable)].Get() : nullptr;
             if (!live || !card || card->State() != StageState::Playing) return;
             auto [completes, tiles] = card->GetLevelsToComplete(live->Progress().Currency().CurrentBalance());
             // A single tile is batched only if it completes the card; two or more are batched
             // either way. So one affordable tile out of several left starts nothing here.
             if (!tiles.empty() && (completes || tiles.size() >= 2)) DoBatchAnimation(std::move(tiles), completes);
         }});
    // Selected outside the callback, so the paginator does not depend on the move finishing.
    if (_paginator) _paginator->Select(int(stage));
}

}  // namespace veltrix::postcard
