/*
 * Opens tiles with animation in two separate modes. In the keys mode StartAutoUnlocking picks the
 * tiles, UnlockingRoutine waits for the screen to be visible, DoBatchAnimation buys them and plays
 * one sequence, and BatchEnd brings counters, selection and rewards up to date. Otherwise
 * PrepareWonTile puts the tile of a won level back to its closed look and PlayWonTile opens it
 * later. In both cases the event's progress is ahead of what the screen shows, and the animation
 * catches up with it.
 */
#include <algorithm>
#include <cmath>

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
#include "ui/framework/windows/IWindowsManager.h"

// The tiles' animations: the tile of a level just won, and tiles opened in a batch as keys allow.

namespace veltrix::postcard {

// Returns true only when a batch has been scheduled. The stage view chooses the tiles for the
// current balance and says whether they finish the card. One tile that leaves the card unfinished
// is not opened, while one tile that finishes it is, and so are two or more.
bool PostcardEventScreenVc::StartAutoUnlocking() {
    PostcardEvent* event = Event();
    if (_isWaitTutorial || _isWaitReward || !event || !event->IsThroughProgress() || event->Progress().IsComplete()) {
        return false;
    }
    if (!_cardsViewer) return false;
    const auto& views = _cardsViewer->StageViews();
    const int playable = _cardsViewer->PlayableCardIndex();
    PostcardStageView* stage = playable >= 0 && playable < int(views.size()) ? views[size_t(playable)].Get() : nullptr;
    if (!stage || stage->State() != StageState::Playing) return false;
    auto [completes, tiles] = stage->GetLevelsToComplete(event->Progress().Currency().CurrentBalance());
    // A single affordable tile is the player's to buy.
    if (tiles.empty() || (!completes && tiles.size() < 2)) return false;
    // Switched off already here, so the player cannot move away or buy during the wait before the
    // batch. BatchEnd switches it on again.
    SetNavigationEnabled(false);
    _unlockingRoutine = core::RoutineManager::StartCor(UnlockingRoutine(std::move(tiles), completes));
    return true;
}

Routine PostcardEventScreenVc::UnlockingRoutine(std::vector<PostcardLevelView*> tiles, bool completesStage) {
    // The keys leave the wallet in sight, not behind the cover that waits for the cards' pictures.
    if (!_isRevealed) co_await WaitWhile([this] { return !_isRevealed && !_isDestroyed; });
    co_await WaitSeconds(kOnboardingDelay);
    // The handle is cleared as soon as the waiting is over, before the exit below. The wait above
    // also ends when the screen is destroyed, so that has to be checked before the tiles are
    // touched.
    _unlockingRoutine = nullptr;
    if (_isDestroyed) co_return;
    DoBatchAnimation(std::move(tiles), completesStage);
}

// Sets the stage for PlayWonTile: the won tile looks closed again and its card's counter stands
// one lower. Returns false when there is nothing to open, which includes the keys mode and a won
// level whose card is not the one shown.
bool PostcardEventScreenVc::PrepareWonTile(int shown) {
    _wonTile = nullptr;
    PostcardEvent* event = Event();
    if (!event || event->IsThroughProgress() || !_cardsViewer) return false;
    const std::optional<PostcardLevelProgressData>& won = event->Progress().SelectedLevel();
    const auto& views = _cardsViewer->StageViews();
    if (!won || int(won->stageIndex) != shown || won->stageIndex >= views.size() || !views[won->stageIndex])
        return false;
    PostcardStageView* card = views[won->stageIndex];
    const std::vector<PostcardLevelProgressData> levels = event->Progress().GetStageLevelProgressDatas(won->stageIndex);
    // Looked up by its local index, not by its position in the list.
    const auto wonLevel = std::ranges::find(levels, won->localLevelIndex, &PostcardLevelProgressData::localLevelIndex);
    // A level lost, or won on another screen, has nothing to open here.
    if (wonLevel == levels.end() || wonLevel->state != PostcardLevelState::Complete) return false;
    // A finished card may have no tile views, and then there would be nothing to open. They are
    // built here with the count already full.
    if (card->State() == StageState::Complete && card->LevelViews().empty()) {
        PostcardLevelView* none = nullptr;
        const uint32_t total = uint32_t(levels.size());
        card->ConfigureStagePlayable(none, levels, {this, &PostcardEventScreenVc::OnLevelClick}, total, total,
                                     _dynamicConfigurator ? _dynamicConfigurator->CardSize() : 343, false);
    }
    PostcardLevelView* tile = nullptr;
    for (const Ref<PostcardLevelView>& view : card->LevelViews()) {
        if (view && view->Level().localLevelIndex == won->localLevelIndex) tile = view;
    }
    if (!tile) return false;
    tile->ShowClosed();
    _wonTile = tile;
    // This count already includes the won level. With 4 of 9 solved the counter is set back to 3
    // of 9, and PlayWonTile brings it to 4. The test for zero keeps the unsigned subtraction from
    // wrapping round.
    _wonTileSolved = CompleteCount(won->stageIndex);
    _wonTileLevels = uint32_t(card->LevelViews().size());
    if (card->Counter() && _wonTileSolved > 0) card->Counter()->SetupCountProgress(_wonTileSolved - 1, _wonTileLevels);
    return true;
}

void PostcardEventScreenVc::PlayWonTile() {
    if (!_wonTile) return;
    Ref<PostcardLevelView> tile = _wonTile;
    // Cleared before playing, so a second call returns at once instead of opening the tile again.
    _wonTile = nullptr;
    tile->PlayOpen(GetNode()->GetOrAddComponent<Canvas>()->SortingOrder(), kWonTileDelay);
    const PostcardWalletAnimationSettings& timing = _create.WalletAnimationSettings;
    if (_afterWonTile) {
        // Once the tile is gone and the count has moved on, with a breath before the celebration.
        const float opened =
            kWonTileDelay + kWonTileBreath +
            std::max(timing.LockerScaleDuration * PostcardLevelView::kOpenDurationFactor, timing.FlyDuration);
        // The delay follows whichever takes longer, the tile's opening or the key's flight, so the
        // next step does not start while either is still running.
        _afterWonTileTween = tween::DelayedCall(GetNode(), opened, this, [this] {
            _afterWonTileTween = nullptr;
            // The callback is taken out of the field before it runs, so it cannot run twice and
            // may itself store a new one.
            if (Action then = std::exchange(_afterWonTile, {})) then();
        });
    }
    Ref<PostcardStageCounter> counter = tile->Parent() ? tile->Parent()->Counter() : nullptr;
    // Copied into locals because the delayed callbacks run later, when another PrepareWonTile may
    // have changed the fields.
    const uint32_t solved = _wonTileSolved;
    const uint32_t levels = _wonTileLevels;
    if (!counter || solved == 0) return;
    const float duration = timing.FlyDuration;
    // The handle holds the delay first and then the counting tween, so it refers to whichever is
    // pending.
    _counterTween = tween::DelayedCall(GetNode(), kWonTileDelay, this, [this, counter, solved, levels, duration] {
        // The tween passes through fractions and rounding turns them into whole counts: going from
        // 3 to 4, a value of 3.4 still shows 3 and 3.6 shows 4.
        _counterTween =
            tween::Float(GetNode(), float(solved - 1), float(solved), duration, [counter, levels](float value) {
                if (counter) counter->SetupCountProgress(uint32_t(std::nearbyint(value)), levels);
            }).SetLink(GetNode());
    });
}

uint32_t PostcardEventScreenVc::CompleteCount(uint32_t stage) const {
    PostcardEvent* event = Event();
    if (!event) return 0;
    const auto levels = event->Progress().GetStageLevelProgressDatas(stage);
    return PostcardStageView::GetSolvedCount(levels, levels.size());
}

// Buys the tiles straight away in the loop and leaves the display to one timed sequence, so the
// event is up to date before the first tile moves.
void PostcardEventScreenVc::DoBatchAnimation(std::vector<PostcardLevelView*> tiles, bool completesStage) {
    PostcardEvent* event = Event();
    if (!event || tiles.empty()) return;
    const PostcardWalletAnimationSettings& s = _create.WalletAnimationSettings;
    if (completesStage && _playButton) _playButton->SetWon();
    SetNavigationEnabled(false);
    // The viewer stays unsubscribed while the sequence runs; BatchEnd subscribes it again.
    if (_cardsViewer) _cardsViewer->Unsubscribe();
    // Stage and count are taken before the purchases. Finishing the card moves the current index
    // on, and BatchEnd needs the card where the batch began and the count it had then.
    const uint32_t startStage = event->Progress().CurrentStageIndex();
    const uint32_t startCount = CompleteCount(startStage);
    const int sorting = GetNode()->GetOrAddComponent<Canvas>()->SortingOrder();
    _unlockSequence = Sequence::Create(GetNode());
    _unlockSequence.SetLink(GetNode());
    uint32_t spent = 0;
    int row = 0;
    float reference = tiles.front()->GetNode()->Position().y;
    for (size_t i = 0; i < tiles.size(); ++i) {
        PostcardLevelView* tile = tiles[i];
        // A change of height from the previous row starts a new one, so heights of 0, 0, -100,
        // -100, -200 give rows 0, 0, 1, 1, 2. This relies on the tiles of a row standing together
        // in the list; mixed rows would be counted more than once.
        if (i > 0 && std::abs(tile->GetNode()->Position().y - reference) >= 1e-8f) {
            reference = tile->GetNode()->Position().y;
            ++row;
        }
        uint32_t price = 0;
        // The tiles were chosen because the balance pays for them.
        if (event->TryPurchaseLevel(tile->Level().stageIndex, tile->Level().localLevelIndex, price)) {
            tile->MarkComplete();
        }
        spent += price;
        // The first tile gets no batch selection; its own select animation is stopped at the end
        // of the loop body instead.
        if (i > 0) _unlockSequence.InsertCallback(s.BatchSelectDelay, {tile, [tile] { tile->SelectAnimateBatch(); }});
        if (Tween jump = tile->GetLockerSpringUnlockAnimation()) {
            _unlockSequence.Insert(s.BatchSelectDelay + s.BatchSelectDuration, jump);
        }
        // Rows leave one after another. With a select delay of 0.1, a select duration of 0.2, a
        // hide delay of 0.1 and a row delay of 0.05, row 0 hides at 0.4 and row 2 at 0.5.
        const float hideAt = s.BatchSelectDelay + s.BatchSelectDuration + s.BatchHideDelay +
                             (i > 0 ? s.BatchHideRowDelay * float(row) : 0);
        _unlockSequence.InsertCallback(hideAt, {tile, [tile, sorting] { tile->AnimateHide(sorting, 1); }});
        if (i == 0) tile->StopSelectAnimation();
    }
    if (_wallet) {
        // One animation covers the whole sum spent. Its callbacks are empty because the sequence,
        // not the wallet, drives what follows.
        _wallet->DoSpendAnimation(event->Progress().Currency().CurrentBalance(), spent, tiles, {}, {}, {});
    }
    // The last row's hide time plus the hide duration, less a small lead. With the numbers above
    // and a hide duration of 0.3, that is 0.5 + 0.3 - 0.05 = 0.75. If the settings were all zero
    // the result would be negative, hence the clamp below.
    const float endAt = s.BatchHideDuration + s.BatchSelectDelay + s.BatchSelectDuration + s.BatchHideDelay +
                        s.BatchHideRowDelay * float(row) - 0.05f;
    _unlockSequence.InsertCallback(std::max(endAt, 0.0f), {this, [this, tiles, completesStage, startStage, startCount] {
                                                               BatchEnd(tiles, completesStage, startStage, startCount);
                                                           }});
    // Cleared on completion and on kill alike, since a killed sequence may end without completing.
    _unlockSequence.OnComplete({this, [this] { _unlockSequence = nullptr; }});
    _unlockSequence.OnKill({this, [this] { _unlockSequence = nullptr; }});
}

// Sets the output to null first, so a caller can tell from it whether there is a new tile to
// select.
void PostcardEventScreenVc::RebuildCurrentStage(PostcardLevelView*& selected) {
    selected = nullptr;
    PostcardEvent* event = Event();
    // A complete event's current card is the one just finished: it is not rebuilt, or its tiles would double.
    if (!event || event->Progress().IsComplete() || !_cardsViewer) return;
    _cardsViewer->UpdateStageView(*event, event->Progress().CurrentStageIndex(), selected,
                                  {this, &PostcardEventScreenVc::OnLevelClick});
}

void PostcardEventScreenVc::BatchEnd(std::vector<PostcardLevelView*>, bool completesStage, uint32_t startStage,
                                     uint32_t startCount) {
    PostcardEvent* event = Event();
    if (!event || !_cardsViewer) return;
    PostcardEventProgressController& progress = event->Progress();
    _isComplete = progress.IsComplete();
    // The card goes on, so the next closed tile is selected and the play button takes its price.
    // When no such tile is found, the selection is still passed on as null.
    if (!completesStage) {
        const int playable = ClampStage(_cardsViewer->PlayableCardIndex());
        PostcardStageView* stage = playable < int(_cardsViewer->StageViews().size())
                                       ? _cardsViewer->StageViews()[size_t(playable)].Get()
                                       : nullptr;
        PostcardLevelView* next = stage ? stage->GetNextLevelView() : nullptr;
        SelectDirectly(next);
        if (next) {
            next->SelectAnimate();
            next->DoBlickAnimation(1);
            if (_playButton) _playButton->SetPrice(next->Level().unlockPrice);
        }
    }
    const auto& views = _cardsViewer->StageViews();
    PostcardStageView* startCard = startStage < views.size() ? views[startStage].Get() : nullptr;
    // Counted again on the card where the batch began, so the counter runs from the old number to
    // the new one even if the current card has changed.
    const uint32_t endCount = CompleteCount(startStage);
    const uint32_t levels = progress.LevelsByStages(startStage);
    if (startCard && startCard->Counter()) {
        Ref<PostcardStageCounter> counter = startCard->Counter();
        _counterTween =
            tween::Float(GetNode(), float(startCount), float(endCount), _create.WalletAnimationSettings.FlyDuration,
                         [counter, levels](float value) {
                             if (counter) counter->SetupCountProgress(uint32_t(std::nearbyint(value)), levels);
                         })
                .SetLink(GetNode());
    }
    const uint32_t current = progress.CurrentStageIndex();
    // Ends what the batch had suspended, navigation and the viewer's subscription, before the
    // early return below, so both come back whether or not a reward follows.
    SetNavigationEnabled(true);
    _cardsViewer->Subscribe();
    // Stays at -1 when there is no reward to show. After an unwatched change to card 3 it becomes
    // 2; for a complete event it is the current card, whether or not the change has been watched.
    int rewardCard = -1;
    if (progress.IsUnwatchedStageChange()) {
        rewardCard = progress.IsComplete() ? int(current) : int(current) - 1;
    } else if (progress.IsComplete()) {
        rewardCard = int(current);
    }
    if (rewardCard < 0) return;
    // The index read after the purchases is captured, so the step that follows the reward works
    // with the card reached by this batch.
    ShowRewardAnimation(rewardCard, {this, [this, current] {
                                         OnAnimationDone({this, [this, current] { AfterRewardPopupLogic(current); }});
                                     }});
    if (rewardCard < int(views.size()) && views[size_t(rewardCard)] && views[size_t(rewardCard)]->Counter()) {
        const uint32_t total = progress.LevelsByStages(uint32_t(rewardCard));
        views[size_t(rewardCard)]->Counter()->SetupCountProgress(total, total);
    }
    PostcardLevelView* rebuilt = nullptr;
    RebuildCurrentStage(rebuilt);
    // After a finished card the new card's tile is not selected here.
    if (!completesStage && rebuilt) SetSelectedLevelView(rebuilt);
    // The index is clamped to keep the playable card within the cards that exist.
    _cardsViewer->SetPlayableCardIndex(ClampStage(current));
    if (progress.IsComplete() && _playButton) _playButton->SetWon();
}

}  // namespace veltrix::postcard
