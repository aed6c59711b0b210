/*
 * Spends the event's keys on the selected tile and carries the result through the wallet, the tile
 * and the cards. TryPurchaseLevel changes the event before it touches the display, so later steps
 * read the new progress from the event. A refused purchase leads to the popup; an accepted one
 * runs the locker, button and completion callbacks, either from the wallet's animation or
 * directly. PurchaseCompleted then updates a counter or, when a card is finished, starts the
 * reward and prepares the next card.
 */
#include <algorithm>

#include "core/extensions/SpriteExt.h"
#include "core/runtime/RoutineManager.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "ui/framework/windows/IWindowsManager.h"

// Buying a tile with keys in the keys mode, and the offer of more keys.

namespace veltrix::postcard {

void PostcardEventScreenVc::TryPurchaseLevel() {
    PostcardEvent* event = Event();
    PostcardLevelView* tile = _selectedLevelView;
    if (!event || !tile) return;
    uint32_t price = 0;
    if (!event->TryPurchaseLevel(tile->Level().stageIndex, tile->Level().localLevelIndex, price)) {
        // A price of 0 is charged as 1, as the purchase does.
        OpenGetMoreCurrencyPopup(std::max(1u, tile->Level().unlockPrice));
        return;
    }
    tile->MarkComplete();
    tile->StopSelectAnimation();
    // Refreshed here because this purchase may have been the event's last tile.
    _isComplete = event->Progress().IsComplete();
    // Navigation stays off until the button callback below turns it on again, so that callback has
    // to run on both the wallet path and the direct path.
    SetNavigationEnabled(false);
    const int sorting = GetNode()->GetOrAddComponent<Canvas>()->SortingOrder();
    // The locker callback may run after the card has been rebuilt, so it holds a Ref and tests it
    // instead of relying on the raw tile pointer.
    Ref<PostcardLevelView> bought = tile;
    const Action locker{this, [bought, sorting] {
                            if (bought) bought->HideWithLockerSpring(sorting);
                        }};
    const Action button{this, [this] {
                            SetNavigationEnabled(true);
                            SelectNextAnimated();
                        }};
    if (_wallet) {
        // The balance is read after the purchase has gone through, and the price comes from the
        // out parameter that the purchase filled.
        _wallet->DoSpendAnimation(event->Progress().Currency().CurrentBalance(), price, tile->GetNode(), locker, button,
                                  {this, &PostcardEventScreenVc::PurchaseCompleted}, {});
    } else {
        // With no wallet to animate, the same three steps run at once: the tile opens, navigation
        // returns, then the cards are updated.
        locker();
        button();
        PurchaseCompleted();
    }
}

void PostcardEventScreenVc::PurchaseCompleted() {
    PostcardEvent* event = Event();
    if (!event || !_cardsViewer) return;
    PostcardEventProgressController& progress = event->Progress();
    const uint32_t current = progress.CurrentStageIndex();
    const auto& views = _cardsViewer->StageViews();
    // The card still has closed tiles, so its counter is the one thing to update.
    if (!progress.IsUnwatchedStageChange() && !progress.IsComplete()) {
        if (current < views.size() && views[current] && views[current]->Counter()) {
            views[current]->Counter()->SetupCountProgress(CompleteCount(current), progress.LevelsByStages(current));
        }
        return;
    }
    // Finishing a card moves the current index on, so the reward belongs to the one before: with
    // current at 3, card 2 is rewarded. A complete event has no next card and its index stays on
    // the last, so current itself is used.
    const int rewardCard = progress.IsComplete() ? int(current) : int(current) - 1;
    ShowRewardAnimation(rewardCard,
                        {this, [this] {
                             OnAnimationDone({this, [this] {
                                                  // The reward may have taken a while, so the event is
                                                  // fetched again and the card index read afresh. A
                                                  // complete event has no further card to slide to.
                                                  PostcardEvent* live = Event();
                                                  if (_isDestroyed || !live || live->Progress().IsComplete()) return;
                                                  if (IsLastChanceOrTimeout()) return OpenStartScreen();
                                                  const int card = int(live->Progress().CurrentStageIndex());
                                                  if (_cardsViewer)
                                                      _cardsViewer->MoveContentToSlideIndex(card, true, kMoveDuration,
                                                                                            true, false);
                                                  if (_paginator) _paginator->Select(card);
                                              }});
                         }});
    // The lower bound matters: an index of -1 cast to size_t would become a huge number. The
    // finished card shows a full count, total out of total.
    if (rewardCard >= 0 && rewardCard < int(views.size()) && views[size_t(rewardCard)] &&
        views[size_t(rewardCard)]->Counter()) {
        const uint32_t total = progress.LevelsByStages(uint32_t(rewardCard));
        views[size_t(rewardCard)]->Counter()->SetupCountProgress(total, total);
    }
    // For a complete event the rebuild leaves this null, and the current selection is kept.
    PostcardLevelView* rebuilt = nullptr;
    RebuildCurrentStage(rebuilt);
    if (rebuilt) SetSelectedLevelView(rebuilt);
    _cardsViewer->SetPlayableCardIndex(ClampStage(current));
    if (_playButton) {
        _playButton->SetPlayIndex(int(current));
        if (progress.IsComplete()) _playButton->SetWon();
    }
}

// The action is reported before the UI is checked, so it is counted even when no popup can open.
void PostcardEventScreenVc::OpenGetMoreCurrencyPopup(uint32_t price) {
    PostcardEvent* event = Event();
    if (!event) return;
    PostcardAnalytics::OnScreenAction(*event, "ge_screen", "g_event_get_more_moves");
    SubControllerUi* ui = Ui();
    if (!ui) return;
    // The callbacks keep the id and look the event up when they run, because the event may have
    // ended while the popup was open.
    const uint32_t id = _eventId;
    PostcardController* controller = Controller();
    // The callbacks go by position: opened, start a level, close, closed. Three of them take no
    // arguments, so swapping two of those would still compile.
    ui->TryOpenGetMorePopup(*event, "ge_screen",
                            {this,
                             [controller, id] {
                                 if (PostcardEvent* live = controller->GetEvent(id))
                                     live->StateController().OnGetMorePopupOpen();
                             }},
                            // The level start animates from the popup's main button, which it passes.
                            {this,
                             [controller, id](Ref<Node> button) {
                                 if (PostcardEvent* live = controller->GetEvent(id)) live->RequestStartAnyLevel(button);
                             }},
                            {this,
                             [controller] {
                                 if (controller->Ui()) controller->Ui()->CloseGetMorePopup(true);
                             }},
                            {this,
                             [controller, id] {
                                 if (PostcardEvent* live = controller->GetEvent(id))
                                     live->StateController().OnGetMorePopupClosed();
                             }},
                            price);
}

}  // namespace veltrix::postcard
