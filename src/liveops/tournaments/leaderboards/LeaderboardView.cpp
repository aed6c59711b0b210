/*
 * Shows one tournament board as a recycling list and animates the player's row from the place last
 * seen to the present one. The data list supplies rows to the scroll view, turns places into
 * scroll positions and slides rows aside; the view owns the entries, lends the list a pointer to
 * its working copy and sequences the animations. When the place has changed, the working copy is
 * first put back into the seen order, a copy of the player's row then travels above the list, and
 * at the end the data is reordered to match what the slide shows. `Init` has to come first,
 * because it binds the list that the other calls use.
 */
#include "liveops/tournaments/leaderboards/LeaderboardView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/leaderboards/LeaderboardEntryGift.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "themes/Themed.h"

namespace veltrix::tournaments {

namespace {

using constants::kRankChangeAnimationDeltaTime;
using constants::kRankChangeCountUpDuration;
using constants::kRankChangeDelta;
using constants::kRankChangeMovementDurationDistantPlaces;
using constants::kRankChangeMovementDurationNearbyPlace;
using constants::kRankChangeScaleDownDuration;
using constants::kRankChangeScaleMultiplier;
using constants::kRankChangeScaleUpDuration;
using constants::kRankChangeStartDelay;
using constants::kRankChangeVerticalMoveDuration;
constexpr float kShadowsFadeDuration = 0.25f;
// Counted from the last drag step, not from the moment the shadows appeared.
constexpr float kShadowsHoldSeconds = 1;

}  // namespace

// The config is replaced on each call, but the list is wired up only once, so a repeated `Init`
// does not subscribe the scroll handlers a second time.
void TournamentUsersInfoDataList::Initialize(const PlayerEntryConfig* config, kit::RecyclingScrollView& list) {
    _config = config;
    if (_list) return;
    _list = &list;
    _list->SetDataSource(this);
    _list->SetPadding(0, kOffset);
    // The kit's recycling list is the index window and the row pool: it keeps rows for the places within its margin
    // of the viewport, 5 units, hands the others back to its pool, and asks for a row for each place that comes in.
    _list->SetMargin(kDelta);
    _list->Scrolled.Subscribe(this, &TournamentUsersInfoDataList::OnScrolled);
    _list->Scroll().DragStarted.Subscribe(this, &TournamentUsersInfoDataList::OnDragStarted);
}

// Keeps the pointer, not a copy: the vector has to outlive the list's use of it, and whoever
// changes its size has to call this again so that the list reloads its cells.
void TournamentUsersInfoDataList::SetData(const std::vector<LeaderboardUserData>* users, bool resetScroll) {
    _data = users;
    _slide = 0;
    _list->SetMargin(kDelta);
    // Read before the reload, which starts again from 0. The clamp on restoring covers a new board
    // that is shorter than the old one.
    const float position = _list->ScrollPosition();
    _list->ReloadData(0);
    if (!resetScroll) _list->SetScrollPosition(std::clamp(position, 0.0f, _list->ScrollSize()));
}

// For entries changed in place with the count unchanged: the cells stay, their content is filled
// again and any finished slide is undone.
void TournamentUsersInfoDataList::OnDataUpdated() {
    UpdateItemsInTheList(true);
}

int TournamentUsersInfoDataList::GetNumberOfCells(const kit::RecyclingScrollView&) {
    return Count();
}

float TournamentUsersInfoDataList::GetCellViewSize(const kit::RecyclingScrollView&, int) {
    return ItemHeight();
}

// Cells come from the pool with whatever they showed before, so the slot, the visibility, the
// content and the slide are all set again here. The slide matters for a row that scrolls in during
// a replacement: without it, the row would stand out of line with its neighbours.
kit::RecyclingCell* TournamentUsersInfoDataList::GetCellView(kit::RecyclingScrollView& list, int dataIndex) {
    // Nothing while the viewport has no height; the list asks again for the places left empty once it has one.
    if (ViewportHeight() <= 0) return nullptr;
    auto* row = static_cast<LeaderboardPlayerEntryView*>(list.GetCellView({0, LeaderboardPlayerEntryView::Template()}));
    row->Position = dataIndex;
    // A row hidden for a climb may have left the viewport before the climb ended: whatever cell it shows next, it
    // shows.
    row->Shifted()->SetActive(true);
    SetItemContent(*row);
    row->Shifted()->SetAnchoredPosition({0, CalculateShift(dataIndex)});
    return row;
}

void TournamentUsersInfoDataList::SetItemContent(LeaderboardPlayerEntryView& row) const {
    if (!_data || row.Position < 0 || row.Position >= Count()) return;
    const LeaderboardUserData& user = (*_data)[static_cast<size_t>(row.Position)];
    row.SetConfig(_config);
    // The row just above the player's final place has no divider.
    const bool divider = !user.IsPlayer() && user.Pos + 1 != PlayerPosFinal;
    // The place shown is the entry's `Pos`, not the slot in `Position`. The two differ during a
    // rank change, when entries already carry their new places but still sit in their old slots.
    row.ConfigureEntryView(user.Pos, user, divider);
}

float TournamentUsersInfoDataList::ViewportHeight() const {
    return _list ? _list->ViewportSize() : 0;
}

// At least 1, so that the height is never zero, even for an empty board.
float TournamentUsersInfoDataList::ContentHeight() const {
    return std::max(1.0f, ItemHeight() * static_cast<float>(Count()) + kOffset);
}

// How many rows fit above a centred one, rounded down. With rows 56 high and a viewport of 600,
// 600 / 112 = 5.36 gives 5.
int TournamentUsersInfoDataList::EntriesShiftToCenter() const {
    return static_cast<int>(std::floor(ViewportHeight() / (2 * ItemHeight())));
}

// One more than the whole rows that fit, for a row cut by an edge: a viewport of 600 with rows 56
// high gives 10 + 1 = 11.
int TournamentUsersInfoDataList::EntriesAmountInViewport() const {
    return static_cast<int>(std::floor(ViewportHeight() / ItemHeight())) + 1;
}

// The position that brings the row's top to the top of the viewport, as far as the range allows.
// Negative indexes are allowed and give 0; centring relies on this for the first places, where
// subtracting the rows above goes below zero.
float TournamentUsersInfoDataList::GetScrollPositionForIndex(int index) const {
    // A board shorter than the viewport has no range to scroll in.
    const float range = _list ? _list->ScrollSize() : 0;
    if (range <= 0) return 0;
    return std::clamp(ItemHeight() * static_cast<float>(index), 0.0f, range);
}

// Where the top of the row will stand, measured from the top of the viewport with y up, once the
// list is centred on it. With rows 56 high, a viewport of 600 and 100 entries, index 20 gives
// -1120 + 840 = -280. Near the ends the scroll cannot centre: index 2 gives -112 + 0 = -112, and
// index 99 gives -5544 + 5000 = -544, the last row flush with the bottom.
float TournamentUsersInfoDataList::GetAnchoredPositionForIndexCentered(int index) const {
    const float h = ItemHeight();
    const int count = std::max(Count(), 1);
    const float inContent = -h * static_cast<float>(std::clamp(index, 0, count - 1));
    const float offset = std::clamp(h * static_cast<float>(index - EntriesShiftToCenter()), 0.0f,
                                    std::max(0.0f, h * static_cast<float>(Count()) - ViewportHeight()));
    return inContent + offset;
}

// False when the list already stands close enough to the centred position. The tolerance is a
// share of the scroll range, with the range taken as at least 1 so that a board that cannot scroll
// still has a tolerance above zero.
bool TournamentUsersInfoDataList::CanAnimateScrollToIndexCentered(int index) const {
    return std::abs(GetScrollPositionForIndex(index - EntriesShiftToCenter()) - _list->ScrollPosition()) >
           kRankChangeDelta * std::max(_list->ScrollSize(), 1.0f);
}

// Movement is stopped first, or the inertia of an earlier drag would carry the list on from the
// position set here.
void TournamentUsersInfoDataList::ForceScrollToIndex(int index) {
    _list->Scroll().StopMovement();
    _list->SetScrollPosition(GetScrollPositionForIndex(index));
}

// The target is worked out when the tween is made, so a change of the count or the viewport during
// the tween does not move it.
Tween TournamentUsersInfoDataList::AnimateScrollToIndex(int index, float seconds) {
    const float target = GetScrollPositionForIndex(index);
    return tween::ToFloat(
        this, [this] { return _list->ScrollPosition(); }, [this](float value) { _list->SetScrollPosition(value); },
        target, seconds);
}

// How far a row is displaced while the moving entry passes it. For a climb from 8 to 3 with rows
// 56 high and an animated height of 40, rows 3 to 7 stand at -16; at height 0 they stand at -56,
// exactly one place lower. A drop from 3 to 8 moves rows 4 to 8 up in the same way. The moving
// entry's own row is not shifted.
float TournamentUsersInfoDataList::CalculateShift(int index) const {
    if (!_animatingEntryReplacement) return 0;
    const float d = ItemHeight() - _animatedHeight;
    // y is up: a row that slides down one place goes negative.
    if (_toIndex < _fromIndex && index >= _toIndex && index < _fromIndex) return -d;
    if (_fromIndex < _toIndex && index > _fromIndex && index <= _toIndex) return d;
    return 0;
}

void TournamentUsersInfoDataList::UpdateItemsInTheList(bool refreshAll) {
    // While rows stand slid, the window reaches the slide further out on both sides. Moved only towards the sliding
    // rows, as far as they have slid, it would drop the rows at its far edge, which stay where they are: a strip of
    // the viewport up to a row high would show no row while the list follows the entry.
    if (_animatingEntryReplacement) {
        // Grows from 0 to a full row. When the replacement ends it keeps its last value, since the
        // rows stay slid, and only a refill brings it back to 0.
        _slide = ItemHeight() - _animatedHeight;
    } else if (refreshAll) {
        _slide = 0;
    }
    _list->SetMargin(kDelta + _slide);
    _list->SetScrollPosition(_list->ScrollPosition());
    if (refreshAll) {
        for (LeaderboardPlayerEntryView* row : Rows()) SetItemContent(*row);
    }
    // Rows move only with a replacement or a refill: once the slide is over they keep their places until the data is
    // refilled, so that the landing shows the order that the slide made.
    if (refreshAll || _animatingEntryReplacement) ApplyShifts();
}

void TournamentUsersInfoDataList::ApplyShifts() {
    for (LeaderboardPlayerEntryView* row : Rows())
        row->Shifted()->SetAnchoredPosition({0, CalculateShift(row->Position)});
}

// Slides the rows between the two places and scrolls to the new one over the same time. An index
// outside the data gives an empty sequence. The data is not reordered here: the caller does that
// afterwards and refreshes the list, which removes the shifts.
Sequence TournamentUsersInfoDataList::AnimateEntryMovement(int from, int to, float seconds) {
    if (from < 0 || to < 0 || from >= Count() || to >= Count()) return nullptr;
    Sequence sequence = Sequence::Create(this);
    // Set when this step is reached, not when the sequence is built: the caller puts other steps
    // before it, and during those the rows must not count as sliding.
    sequence.AppendCallback({this, [this, from, to] {
                                 _fromIndex = from;
                                 _toIndex = to;
                                 _animatedHeight = ItemHeight();
                                 _animatingEntryReplacement = true;
                             }});
    // The animated height is the gap left at the old place. It closes from a full row to 0 while
    // the displaced rows open one at the new place.
    sequence.Append(tween::ToFloat(
                        this, [this] { return _animatedHeight; },
                        [this](float value) {
                            _animatedHeight = value;
                            UpdateItemsInTheList(false);
                        },
                        0, seconds)
                        .OnComplete({this, [this] { _animatingEntryReplacement = false; }}));
    // The index may be negative here; the scroll position is clamped to the top.
    sequence.Join(AnimateScrollToIndex(to - EntriesShiftToCenter(), seconds));
    return sequence;
}

// Locks the scroll view against dragging during an animation. Animations go on moving the list
// through its scroll position, so each lock needs a matching call with false, or the player can no
// longer scroll.
void TournamentUsersInfoDataList::SetAnimating(bool animating) {
    _animating = animating;
    if (animating) StopScroll();
    _list->Scroll().SetEnabled(!animating);
}

void TournamentUsersInfoDataList::StopScroll() {
    if (_list) _list->Scroll().StopMovement();
}

void TournamentUsersInfoDataList::AddOffsetViewPort() {
    Node* viewport = _list->Scroll().Viewport();
    viewport->SetOffsetMax({viewport->OffsetMax().x, -kOffset});
}

// Moves one edge per call and leaves the other, and the horizontal offsets, as they are; extending
// both edges takes two calls.
void TournamentUsersInfoDataList::AddOffsetToMask(bool up) {
    Node* viewport = _list->Scroll().Viewport();
    if (up) {
        viewport->SetOffsetMax({viewport->OffsetMax().x, kOffsetMaskUp});
    } else {
        viewport->SetOffsetMin({viewport->OffsetMin().x, kOffsetMaskDown});
    }
}

// Callers have to expect null: only places in or near the viewport have a row.
LeaderboardPlayerEntryView* TournamentUsersInfoDataList::RowAt(int index) const {
    return _list ? static_cast<LeaderboardPlayerEntryView*>(_list->GetCellViewAtDataIndex(index)) : nullptr;
}

// A snapshot of the rows that exist now, which says nothing of places outside the window.
std::vector<LeaderboardPlayerEntryView*> TournamentUsersInfoDataList::Rows() const {
    std::vector<LeaderboardPlayerEntryView*> rows;
    if (!_list) return rows;
    for (kit::RecyclingCell* cell : _list->ActiveCellViews())
        rows.push_back(static_cast<LeaderboardPlayerEntryView*>(cell));
    return rows;
}

// Hides the row's content and not the cell, so the list keeps the slot and the gap stays open.
// Does nothing for a place without a row.
void TournamentUsersInfoDataList::SetEntryEnabledAtIndex(int index, bool enabled) {
    if (LeaderboardPlayerEntryView* row = RowAt(index)) row->Shifted()->SetActive(enabled);
}

// Makes a free-standing duplicate of a row that can move over the list. Returns null when the
// place has no row. The caller owns the copy and has to destroy it.
LeaderboardPlayerEntryView* TournamentUsersInfoDataList::CreateCopyOfEntry(int index, bool isWidget) {
    LeaderboardPlayerEntryView* row = RowAt(index);
    if (!row) return nullptr;
    // Under the viewport, the copy stays put while the content scrolls; a widget's list sits one level deeper.
    Node* holder = row->GetNode()->Parent()->Parent();
    if (isWidget && holder->Parent()) holder = holder->Parent();
    LeaderboardPlayerEntryView* copy = ui::Copy(*row, holder);
    // World position, because the copy hangs under a different parent than the row.
    copy->GetNode()->SetPosition(row->GetNode()->Position());
    copy->Position = row->Position;
    copy->SetConfig(_config);
    // The copy is filled from the row's user again and without a divider, which would otherwise
    // travel along with it.
    if (row->User()) copy->ConfigureEntryView(row->User()->Pos, *row->User(), false);
    return copy;
}

// A replacement scrolls the list while rows slide, so the offsets are applied again at each scroll
// step.
void TournamentUsersInfoDataList::OnScrolled(float) {
    if (_animatingEntryReplacement) ApplyShifts();
    // A scroll closes any open popover.
    for (LeaderboardPlayerEntryView* row : Rows()) row->OnScrollChanged();
    // Every step of a drag keeps the edge shadows up.
    if (_list->Scroll().IsDragging()) OnVerticalMove.Raise();
}

ui::Element LeaderboardView::Template() {
    return ui::View<LeaderboardView>(&LeaderboardView::Compose);
}

// The same shadow element serves both edges, turned over by a scale of -1 at the bottom so that
// its gradient runs the other way. Both sit in one box that starts transparent and ignores input,
// so one alpha fades them together and drags reach the list beneath.
ui::Element LeaderboardView::Compose() {
    const ui::Element shadow =
        ui::Panel({.color = ui::Themed("tn_window_bg"), .gradient = {Color::White(), Color::White().WithAlpha(0)}})
            .Height(12);
    // Not joined to the pages' scroll until `InitOuterScroll`.
    return ui::Box(kit::RecyclingList({.elastic = true})
                       .Name("Board")
                       .Set<ScrollView>([](ScrollView& scroll) { scroll.SetForwardsCrossDrags(false); })
                       .Into(_list),
                   ui::Box(ui::Element(shadow).Top(0), ui::Element(shadow).Bottom(0).Scale(-1).Rotation(0))
                       .IgnoreInput()
                       .Alpha(0)
                       .Into(_shadows))
        .Into(_layout)
        .With<TournamentUsersInfoDataList>()
        .Set<TournamentUsersInfoDataList>([this](TournamentUsersInfoDataList& list) { _dataList = &list; });
}

// Keeps a pointer to the config, which has to outlive the view. The list is initialized before the
// reset and the fill, since both work through it.
void LeaderboardView::Init(const PlayerEntryConfig& config, int32_t oldRank, int32_t newRank,
                           const LeaderboardData& board, bool animateScore) {
    _config = &config;
    _dataList->Initialize(_config, *_list);
    ResetValues();
    TakeBoard(board);
    FillLeaderboardData(true, true, oldRank, newRank);
    // With a known old place the player stands in that slot after the fill, so the list opens
    // where a later rank change begins. A board never seen stays at the top.
    if (oldRank != -1) ForceScrollToRank(oldRank);
    _isInited = true;
    _animateScore = animateScore;
}

// The working copy is the one the list shows and the rank change reorders. Its size may change
// here, so a fill has to follow to make the list reload.
void LeaderboardView::TakeBoard(const LeaderboardData& board) {
    _leaderboardData = board.data;
    _leaderboardDataModified = board.data;
    _leaderboardType = board.type;
}

// Opens the page in the order last seen and then, unless the promotion or a gift flight has
// precedence, plays the way to the present place.
void LeaderboardView::ShowLeaderboard(const LeaderboardsOpenData& data, const LeaderboardData& board) {
    ResetValues();
    TakeBoard(board);
    FillLeaderboardData(true, true, data.OldRank, data.NewRank);
    if (CanPlayScrollAnimation()) ScrollToPlayer(data, false);
    // Only the shown page raises its shadows.
    _dataList->OnVerticalMove.UnsubscribeAll(this);
    // With earlier subscriptions removed just before, showing the page twice without hiding it
    // still leaves one handler.
    _dataList->OnVerticalMove.Subscribe(this, &LeaderboardView::OnVerticalMove);
}

// The animations are killed with completion, so that their end steps run: a rank change then puts
// its data in order and removes its copy instead of leaving both half done.
void LeaderboardView::HideLeaderboard() {
    _dataList->OnVerticalMove.UnsubscribeAll(this);
    for (LeaderboardPlayerEntryView* row : _dataList->Rows()) row->OnHide();
    _positionChangeAnimation.Kill(true);
    _flyGiftAnimationSequence.Kill(true);
    ResetValues();
}

// Keeps the scroll position, unlike opening the page. If the place is unchanged or no animation
// may play, the new order appears directly; otherwise the player is put back at the old place
// first, so that the change has a start to move from.
void LeaderboardView::OnLeaderboardUpdated(int32_t oldRank, int32_t newRank, const LeaderboardData& board) {
    TakeBoard(board);
    _dataList->PlayerPosFinal = newRank;
    if (oldRank == newRank || !CanPlayScrollAnimation()) {
        FillLeaderboardData(false, false, oldRank, newRank);
        return;
    }
    FillLeaderboardData(false, true, oldRank, newRank);
    ScrollToPlayer(LeaderboardsOpenData(oldRank, newRank), false);
}

void LeaderboardView::ScrollToPlayer(const LeaderboardsOpenData& data, bool holdAfter) {
    // A running change ends at once: its copy goes, the data is back in server order.
    _positionChangeAnimation.Kill(true);
    // Locked before either path is chosen. Each path has to unlock again, directly through
    // `ForceScrollToRank` or when its sequence completes.
    SetScrollAnimating(true);
    if (data.OldRank == -1) {
        PlayFirstVisit(data.NewRank, holdAfter);
    } else {
        PlayVisit(data);
    }
}

bool LeaderboardView::CanPlayScrollAnimation() const {
    // The fly-in after the promotion scrolls the list itself.
    if (ITournamentsScreensHost::Get().IsPromotionPopupOnTop()) return false;
    if (_config && _config->ScreenView && _config->ScreenView->CanShowPromotionPopup()) return false;
    return !IsFlyAnimationPlaying();
}

bool LeaderboardView::IsFlyAnimationPlaying() const {
    return _flyGiftAnimationSequence.IsActive() && _flyGiftAnimationSequence.IsPlaying();
}

std::vector<LeaderboardPlayerEntryView*> LeaderboardView::GetPrizesElements() const {
    std::vector<LeaderboardPlayerEntryView*> prizes;
    for (LeaderboardPlayerEntryView* row : _dataList->Rows()) {
        if (row->HasGiftToReceive()) prizes.push_back(row);
    }
    // Sorted by slot, so that the flight gets the prizes from the best place down, whatever order
    // the list holds its cells in.
    std::ranges::sort(prizes, {}, &LeaderboardPlayerEntryView::Position);
    return prizes;
}

// True only when each visible gift has its picture. With no gift rows on screen it is true as
// well.
bool LeaderboardView::CanPlayFlyGiftAnimation() const {
    return std::ranges::all_of(GetPrizesElements(),
                               [](const LeaderboardPlayerEntryView* row) { return row->HasGiftAvatarSprite(); });
}

// Flies the gifts in with the scroll locked, moves on past the winning places, and then goes to
// the player. Does nothing without a flight animation.
void LeaderboardView::PlayFlyGiftAnimation(int sortingOrder) {
    if (!_flyGiftAnimation) return;
    _flyGiftAnimationSequence.Kill(true);
    SetScrollAnimating(true);
    Sequence flight = _flyGiftAnimation->CreateFlyAnimation(GetPrizesElements(), sortingOrder);
    // Then the place after the last prize comes to the bottom of the viewport.
    int32_t lastPrize = -1;
    if (_config && _config->Tournament) {
        const auto offers = _config->Tournament->AvailableAvatars.find(_leaderboardType);
        if (offers != _config->Tournament->AvailableAvatars.end() && !offers->second.empty()) {
            lastPrize = offers->second.front().MaxPlace;
        }
    }
    if (lastPrize >= 0) {
        // Places are 0-based, so for a last winning place of 9 the row with index 10 is brought to
        // the bottom, and the winning rows end just above it.
        flight.Append(_dataList->AnimateScrollToIndexBottomed(lastPrize + 1, kRankChangeVerticalMoveDuration));
    }
    flight.OnComplete({this, [this] {
                           SetScrollAnimating(false);
                           // Cleared before the next scroll starts, so that the view no longer
                           // reports a flight as playing. The old place is passed as -1 to get a
                           // plain scroll without a rank change.
                           _flyGiftAnimationSequence = nullptr;
                           ScrollToPlayer(LeaderboardsOpenData(-1, _dataList->PlayerPos), false);
                       }});
    _flyGiftAnimationSequence = flight;
}

// Hands the working copy to the list, either in server order or with the player put back at the
// old place. For a climb from 7 to 3 with `revertPlayer`, the player sits in slot 7 and
// `PlayerPos` is 7, while `PlayerPosFinal` is already 3.
void LeaderboardView::FillLeaderboardData(bool resetScroll, bool revertPlayer, int32_t oldRank, int32_t newRank) {
    _dataList->PlayerPos = newRank;
    _dataList->PlayerPosFinal = newRank;
    if (revertPlayer && oldRank != -1 && oldRank != newRank) {
        RevertToSeenOrder(_leaderboardDataModified, oldRank, newRank);
        _dataList->PlayerPos = oldRank;
    }
    _dataList->SetData(&_leaderboardDataModified, resetScroll);
}

// Takes the player out of the new slot and inserts the entry at the old one. With old 3 and new 1,
// the order A, P, B, C becomes A, B, C, P. Unknown or out-of-range places leave the data as it is.
void LeaderboardView::RevertToSeenOrder(std::vector<LeaderboardUserData>& data, int32_t oldRank, int32_t newRank) {
    const int32_t count = static_cast<int32_t>(data.size());
    if (oldRank < 0 || newRank < 0 || oldRank >= count || newRank >= count || oldRank == newRank) return;
    LeaderboardUserData moved = data[static_cast<size_t>(newRank)];
    data.erase(data.begin() + newRank);
    data.insert(data.begin() + oldRank, std::move(moved));
    // Only entries between the two places have moved, so only these are renumbered.
    for (int32_t i = std::min(oldRank, newRank); i <= std::max(oldRank, newRank); ++i)
        data[static_cast<size_t>(i)].Pos = i;
}

// Changes the places the entries carry but not their slots, so rows can show new numbers before
// they move. With A, B, C, P, old 3 and new 1, P gets 1, B gets 2 and C gets 3. The values come
// from the slot and not from the earlier `Pos`, so a second call gives the same result; the rank
// change relies on this.
void LeaderboardView::ApplyNewPosForModifiedEntries(std::vector<LeaderboardUserData>& data, int32_t oldRank,
                                                    int32_t newRank) {
    const int32_t count = static_cast<int32_t>(data.size());
    if (oldRank < 0 || newRank < 0 || oldRank >= count || newRank >= count) return;
    data[static_cast<size_t>(oldRank)].Pos = newRank;
    if (newRank < oldRank) {
        for (int32_t i = newRank; i < oldRank; ++i) data[static_cast<size_t>(i)].Pos = i + 1;
    } else {
        for (int32_t i = oldRank + 1; i <= newRank; ++i) data[static_cast<size_t>(i)].Pos = i - 1;
    }
}

// The opposite of `RevertToSeenOrder`: moves the player from the old slot to the new one, which
// puts the working copy back in server order.
void LeaderboardView::RevertLeaderboardChange(int32_t oldRank, int32_t newRank) {
    const int32_t count = static_cast<int32_t>(_leaderboardDataModified.size());
    if (oldRank == -1 || oldRank == newRank || oldRank >= count || newRank < 0 || newRank >= count) return;
    LeaderboardUserData moved = _leaderboardDataModified[static_cast<size_t>(oldRank)];
    _leaderboardDataModified.erase(_leaderboardDataModified.begin() + oldRank);
    _leaderboardDataModified.insert(_leaderboardDataModified.begin() + newRank, std::move(moved));
    // Every row is numbered by its index again: a change that ends before its rows were relabelled (no row to copy,
    // or cut short) would otherwise leave the places between the old and the new one off by one.
    for (int32_t i = 0; i < count; ++i) _leaderboardDataModified[static_cast<size_t>(i)].Pos = i;
    _dataList->PlayerPos = newRank;
}

// Only scrolls to the player, as there is no earlier place to move from. With `holdAfter` the
// scroll stays locked for a while longer, even if the list is already in position.
void LeaderboardView::PlayFirstVisit(int32_t newRank, bool holdAfter) {
    if (!_dataList->CanAnimateScrollToIndexCentered(newRank) && !holdAfter) {
        ForceScrollToRank(newRank);
        return;
    }
    Sequence sequence = Sequence::Create(this);
    if (_dataList->CanAnimateScrollToIndexCentered(newRank)) {
        sequence.Append(_dataList->AnimateScrollToIndexCentered(newRank, kRankChangeVerticalMoveDuration));
    } else {
        ForceScrollToRank(newRank);
        // `ForceScrollToRank` has just unlocked the scroll, so it is locked again for the hold.
        SetScrollAnimating(true);
    }
    if (holdAfter) sequence.AppendInterval(kRankChangeVerticalMoveDuration);
    sequence.OnComplete({this, &LeaderboardView::OnScrollFinished});
    _positionChangeAnimation = sequence;
}

void LeaderboardView::PlayVisit(const LeaderboardsOpenData& data) {
    if (data.OldRank == data.NewRank) {
        ForceScrollToRank(data.OldRank);
        return;
    }
    // The old place has to be in view before the copy is made, because only a place with a row can
    // be copied.
    _dataList->ForceScrollToIndexCentered(data.OldRank);
    LeaderboardPlayerEntryView* copy = _dataList->CreateCopyOfEntry(data.OldRank, false);
    if (!copy) {
        // Without a row to copy, for example while the viewport has no height, the change is
        // applied at once and the list jumps to the new place.
        RevertLeaderboardChange(data.OldRank, data.NewRank);
        _dataList->OnDataUpdated();
        ForceScrollToRank(data.NewRank);
        return;
    }
    PlayRankChangeAnimation(data, *copy);
}

// Plays the change in order: the score counts up, the copy grows while gifts and medals
// cross-fade, the copy travels as the rows slide and the list scrolls, and the copy shrinks back.
// The real row stays hidden meanwhile, so the player does not appear twice.
void LeaderboardView::PlayRankChangeAnimation(const LeaderboardsOpenData& data, LeaderboardPlayerEntryView& copy) {
    const int32_t oldRank = data.OldRank;
    const int32_t newRank = data.NewRank;
    const int32_t diff = std::abs(newRank - oldRank);
    Node* copyNode = copy.GetNode();
    const Ref<LeaderboardPlayerEntryView> copyRef(&copy);
    _dataList->SetEntryEnabledAtIndex(oldRank, false);

    Sequence sequence = Sequence::Create(this);
    // An unknown new score (-1) would count the player's score down to nothing.
    if (_animateScore && data.OldScore >= 0 && data.NewScore >= 0) {
        copy.SetScore(data.OldScore, data.NewScore);
        // Grows with the score difference up to a cap, so small gains are quick and large ones do
        // not hold up the rest.
        const float duration =
            std::min(kRankChangeAnimationDeltaTime * static_cast<float>(std::abs(data.NewScore - data.OldScore)),
                     kRankChangeCountUpDuration);
        const int32_t target = data.NewScore;
        // The final score goes along as the maximum at each step, so the space kept for the label
        // does not change while the digits do.
        sequence.Append(tween::ToInt(
                            &copy, [copyRef, start = data.OldScore] { return start; },
                            [copyRef, target](int value) {
                                if (copyRef) copyRef->SetScore(value, target);
                            },
                            target, duration)
                            .SetEase(Ease::OutSine));
    }
    const auto relabel = [this, oldRank, newRank] {
        ApplyNewPosForModifiedEntries(_leaderboardDataModified, oldRank, newRank);
        _dataList->OnDataUpdated();
    };
    // Over several places the rows take their new numbers at once. For a single place this waits
    // until after the cross-fades, because the neighbour's row still has to show its old medal and
    // gift to fade from.
    if (diff > 1) relabel();
    sequence.AppendInterval(kRankChangeStartDelay);
    // The copy's own scale rather than 1, so that the landing returns it to exactly what it had.
    const Vec2 unit = copyNode->LocalScale();
    sequence.Append(tween::Scale(copyNode, unit * kRankChangeScaleMultiplier, kRankChangeScaleUpDuration));
    // By one place, the row at the new place is the one that swaps with the player, and it fades
    // to the old place in parallel.
    LeaderboardPlayerEntryView* neighbour = diff == 1 ? _dataList->RowAt(newRank) : nullptr;
    // By one place the gift fades in from nothing only where the neighbour had one and the player not.
    const bool giftFromZero = diff > 1 || (neighbour && neighbour->HasGiftToReceive() && !copy.HasGiftToReceive());
    sequence.Join(copy.CreateGiftStateChangeAnimation(newRank, giftFromZero));
    sequence.Join(copy.CreateMedalStateChangeAnimation(newRank, diff > 1));
    if (neighbour) {
        const bool neighbourFromZero = !neighbour->HasGiftToReceive() && copy.HasGiftToReceive();
        sequence.Join(neighbour->CreateGiftStateChangeAnimation(oldRank, neighbourFromZero));
        sequence.Join(neighbour->CreateMedalStateChangeAnimation(oldRank, false));
    }
    // For longer moves this repeats the relabelling done above, which changes no numbers; for a
    // single place it is the first time.
    sequence.AppendCallback({this, relabel});
    const float travel = diff == 1 ? kRankChangeMovementDurationNearbyPlace : kRankChangeMovementDurationDistantPlaces;
    sequence.Append(_dataList->AnimateEntryMovement(oldRank, newRank, travel));
    // The copy hangs under the viewport, whose top is the list's top; its pivot is its top edge.
    const Node* viewport = copyNode->Parent();
    // The first term is the viewport's top edge in its local space. With a height of 600 and a
    // pivot of 0.5 that is 300, so a centred offset of -280 ends at y = 20.
    const float endY =
        viewport->Height() * (1 - viewport->Pivot().y) + _dataList->GetAnchoredPositionForIndexCentered(newRank);
    // Between two places that can both be centred the copy has no way to go: it stays put while
    // the list moves beneath it. It only travels near the ends of the board, and then for the same
    // time as the slide.
    if (std::abs(endY - copyNode->LocalPosition().y) > kRankChangeDelta) {
        sequence.Join(tween::LocalMoveY(copyNode, endY, travel));
    }
    sequence.Append(tween::Scale(copyNode, unit, kRankChangeScaleDownDuration));
    sequence.SetEase(Easing(animations::DefaultAnimationCurve()));
    // The order counts. The data is reordered before the refresh, which removes the shifts, so the
    // rows land where the slide left them; the slot hidden at the start is shown again, now with
    // another entry. The copy goes last.
    sequence.OnComplete({this, [this, copyRef, oldRank, newRank] {
                             if (copyRef) copyRef->SetRank(newRank, true);
                             SetScrollAnimating(false);
                             _positionChangeAnimation = nullptr;
                             RevertLeaderboardChange(oldRank, newRank);
                             _dataList->SetEntryEnabledAtIndex(oldRank, true);
                             _dataList->OnDataUpdated();
                             Node* at = copyRef ? copyRef->GetNode() : nullptr;
                             // Raised only for a climb, and before the copy is destroyed, since
                             // the listeners receive its node.
                             if (newRank < oldRank && at) OnParticles.Raise(at);
                             if (copyRef) Destroy(copyRef->GetNode());
                         }});
    _positionChangeAnimation = sequence;
}

// Jumps without animation and leaves the scroll unlocked. The handle is only dropped here, not
// killed; `ScrollToPlayer` ends a running change before it gets this far.
void LeaderboardView::ForceScrollToRank(int32_t rank) {
    _dataList->ForceScrollToIndexCentered(rank);
    SetScrollAnimating(false);
    _positionChangeAnimation = nullptr;
}

// The event is raised on each call, even if the state stays the same.
void LeaderboardView::SetScrollAnimating(bool animating) {
    _dataList->SetAnimating(animating);
    OnAnimatingStateChanged.Raise();
}

void LeaderboardView::OnScrollFinished() {
    SetScrollAnimating(false);
    _positionChangeAnimation = nullptr;
}

void LeaderboardView::SetMinWidth(float width) {
    // The pages' row gives a page its least width, as it asks for no more.
    _layout->SetMinWidth(width);
}

void LeaderboardView::InitOuterScroll() {
    // The engine's scroll view stands for the inner scroll joined to the outer one: a drag that starts more sideways
    // than up or down goes whole to the next drag handler above, the pages' scroll, whose snapping hears its start and
    // its end; any other drag stays the list's.
    _list->Scroll().SetForwardsCrossDrags(true);
}

// Fits the window to the new viewport without filling rows again, so a replacement in progress
// keeps its slide.
void TournamentUsersInfoDataList::OnOrientationChanged() {
    UpdateItemsInTheList(false);
}

void LeaderboardView::OnOrientationChanged() {
    _dataList->OnOrientationChanged();
    for (LeaderboardPlayerEntryView* row : _dataList->Rows()) row->OnOrientationChanged();
}

// The colours are updated before the rows are refilled, or the rows would be drawn with the
// earlier ones.
void LeaderboardView::UpdateTheme() {
    if (_config && _config->Theme) _config->Theme->UpdateColors();
    _dataList->OnDataUpdated();
}

void LeaderboardView::HidePopovers() {
    for (LeaderboardPlayerEntryView* row : _dataList->Rows()) row->HidePopover();
}

void LeaderboardView::UpdateNickname() {
    for (LeaderboardPlayerEntryView* row : _dataList->Rows()) row->UpdateNickname();
}

// Restarts the hold at each drag step. The visibility check is needed because `UpdateShadows`
// toggles: a second call would hide the shadows.
void LeaderboardView::OnVerticalMove() {
    _timeDelta = kShadowsHoldSeconds;
    if (!_isShadowVisible) UpdateShadows(true);
}

// Counts the hold down and fades the shadows out once it reaches zero. A negative value means that
// no hold is running.
void LeaderboardView::Update() {
    if (_timeDelta < 0) return;
    _timeDelta -= Time::Delta();
    if (_timeDelta > 0) return;
    _timeDelta = -1;
    if (_isShadowVisible) UpdateShadows(true);
}

// Flips the state rather than setting it, so callers check `_isShadowVisible` first.
void LeaderboardView::UpdateShadows(bool animated) {
    _isShadowVisible = !_isShadowVisible;
    // Killed without completion, so that a new fade starts from the alpha reached so far and does
    // not jump.
    _shadowTween.Kill();
    const float alpha = _isShadowVisible ? 1.0f : 0.0f;
    if (animated) {
        _shadowTween = tween::Fade(_shadows.Get(), alpha, kShadowsFadeDuration);
    } else {
        _shadows->SetAlpha(alpha);
    }
}

// Hides the shadows at once, without a fade, and ends any hold and list movement, so that nothing
// carries over to the next showing.
void LeaderboardView::ResetValues() {
    _timeDelta = -1;
    _shadowTween.Kill();
    _isShadowVisible = false;
    _shadows->SetAlpha(0);
    _dataList->StopScroll();
}

// Killed without completion, unlike in `HideLeaderboard`: the end steps would work on the list and
// its rows while the view is being destroyed.
void LeaderboardView::OnDestroy() {
    _positionChangeAnimation.Kill();
    _flyGiftAnimationSequence.Kill();
    _shadowTween.Kill();
}

}  // namespace veltrix::tournaments
