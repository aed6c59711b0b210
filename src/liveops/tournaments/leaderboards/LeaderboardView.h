#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "liveops/tournaments/leaderboards/LeaderboardEntryGift.h"
#include "liveops/tournaments/leaderboards/LeaderboardPlayerEntry.h"

namespace veltrix::engine {
class CanvasGroup;
class LayoutElement;
}  // namespace veltrix::engine

namespace veltrix::tournaments {

/// A board's rows on a recycling list: only the rows near the viewport have views. During a rank change the rows
/// between the old and the new place slide by one row while the list follows the moving entry.
class TournamentUsersInfoDataList final : public Component, public kit::IRecyclingDataSource {
public:
    static constexpr float kDelta = 5;
    static constexpr float kOffset = 8;
    static constexpr float kOffsetMaskUp = -52;
    static constexpr float kOffsetMaskDown = 51;

    void Initialize(const PlayerEntryConfig* config, kit::RecyclingScrollView& list);
    /// None is an empty list; with `resetScroll` the list shows its top.
    void SetData(const std::vector<LeaderboardUserData>* users, bool resetScroll);
    /// The rows again, at the same position.
    void OnDataUpdated();

    int GetNumberOfCells(const kit::RecyclingScrollView& list) override;
    float GetCellViewSize(const kit::RecyclingScrollView& list, int dataIndex) override;
    kit::RecyclingCell* GetCellView(kit::RecyclingScrollView& list, int dataIndex) override;

    float ItemHeight() const { return LeaderboardPlayerEntryView::kHeight; }
    float ViewportHeight() const;
    float ContentHeight() const;
    int Count() const { return _data ? static_cast<int>(_data->size()) : 0; }
    int EntriesShiftToCenter() const;
    int EntriesAmountInViewport() const;
    /// From the top, within the scroll range; 0 when the board is shorter than the viewport.
    float GetScrollPositionForIndex(int index) const;
    /// Where the row of the index stands in the viewport (y up from its top) when the list is centred on it.
    float GetAnchoredPositionForIndexCentered(int index) const;
    bool CanAnimateScrollToIndexCentered(int index) const;
    void ForceScrollToIndex(int index);
    void ForceScrollToIndexCentered(int index) { ForceScrollToIndex(index - EntriesShiftToCenter()); }
    Tween AnimateScrollToIndex(int index, float seconds);
    Tween AnimateScrollToIndexCentered(int index, float seconds) {
        return AnimateScrollToIndex(index - EntriesShiftToCenter(), seconds);
    }
    Tween AnimateScrollToIndexBottomed(int index, float seconds) {
        return AnimateScrollToIndex(index - EntriesAmountInViewport(), seconds);
    }
    /// The replacement of the entry at `from` by those up to `to`, and the scroll that follows it; none for an index
    /// outside the data.
    Sequence AnimateEntryMovement(int from, int to, float seconds);
    /// While an animation owns the list, it cannot be dragged.
    void SetAnimating(bool animating);
    bool Animating() const { return _animating; }
    void StopScroll();
    /// The viewport may have another height: the window of rows again.
    void OnOrientationChanged();
    /// Narrows the viewport by the list's bottom padding at its top.
    void AddOffsetViewPort();
    /// Narrows the viewport at its top, or at its bottom, by the height of a mask over it.
    void AddOffsetToMask(bool up);
    void SetEntryEnabledAtIndex(int index, bool enabled);
    /// A copy of the row that stays where it is while the list scrolls; none when the index has no row. A widget's
    /// copy hangs one level higher, above the widget's own frame.
    LeaderboardPlayerEntryView* CreateCopyOfEntry(int index, bool isWidget = false);
    LeaderboardPlayerEntryView* RowAt(int index) const;
    std::vector<LeaderboardPlayerEntryView*> Rows() const;
    /// The views made so far, shown or pooled.
    int CreatedRowCount() const { return _list ? _list->CreatedViewCount() : 0; }
    kit::RecyclingScrollView& List() const { return *_list; }
    float CalculateShift(int index) const;
    bool AnimatingEntryReplacement() const { return _animatingEntryReplacement; }

    Event<> OnVerticalMove;
    int32_t PlayerPos = -1;
    int32_t PlayerPosFinal = -1;

private:
    void SetItemContent(LeaderboardPlayerEntryView& row) const;
    /// The window of rows again, for the list's position and a running replacement; `refreshAll` refills every row.
    void UpdateItemsInTheList(bool refreshAll);
    void ApplyShifts();
    void OnScrolled(float position);
    void OnDragStarted() { OnVerticalMove.Raise(); }

    const PlayerEntryConfig* _config = nullptr;
    Ref<kit::RecyclingScrollView> _list;
    const std::vector<LeaderboardUserData>* _data = nullptr;
    int _fromIndex = -1;
    int _toIndex = -1;
    float _animatedHeight = 0;
    bool _animatingEntryReplacement = false;
    /// How far the rows stand slid, from a replacement until the next refill.
    float _slide = 0;
    bool _animating = false;
};

/// One page of the leaderboards screen: one board, the climb or fall since the player last looked, and the edge
/// shadows while the player drags.
class LeaderboardView final : public Component {
public:
    static ui::Element Template();

    void Init(const PlayerEntryConfig& config, int32_t oldRank, int32_t newRank, const LeaderboardData& board,
              bool animateScore);
    bool IsInited() const { return _isInited; }
    const PlayerEntryConfig* Config() const { return _config; }
    /// The next `Init` takes a board anew, as for another tournament.
    void ForgetBoard() { _isInited = false; }
    void ShowLeaderboard(const LeaderboardsOpenData& data, const LeaderboardData& board);
    void HideLeaderboard();
    void OnLeaderboardUpdated(int32_t oldRank, int32_t newRank, const LeaderboardData& board);
    /// `holdAfter` waits a second once there.
    void ScrollToPlayer(const LeaderboardsOpenData& data, bool holdAfter);
    bool CanPlayScrollAnimation() const;
    /// The gifts fly in from the screen's start point, then the list returns to the player.
    void PlayFlyGiftAnimation(int sortingOrder);
    bool IsFlyAnimationPlaying() const;
    /// Every prize row's gift has its avatar; true without prizes.
    bool CanPlayFlyGiftAnimation() const;
    /// The rows with a gift to receive, from the top.
    std::vector<LeaderboardPlayerEntryView*> GetPrizesElements() const;
    void SetFlyGiftAnimation(TournamentsFlyGiftAnimation* animation) { _flyGiftAnimation = animation; }
    bool Animating() const { return _dataList->Animating(); }
    void SetMinWidth(float width);
    /// Joins the page's list to the pages' scroll and its snapping: a drag that starts sideways moves the pages.
    void InitOuterScroll();
    void OnOrientationChanged();
    void UpdateTheme();
    void UpdateNickname();
    /// Before a gift opens its popover.
    void HidePopovers();
    /// Bursts over the given node as a climb does.
    void PlayParticlesAnimation(Node* at) { OnParticles.Raise(at); }
    TournamentUsersInfoDataList& DataList() const { return *_dataList; }
    kit::RecyclingScrollView& ListView() const { return *_list; }
    const std::vector<LeaderboardUserData>& Shown() const { return _leaderboardDataModified; }
    bool ShadowsVisible() const { return _isShadowVisible; }

    /// The player's row climbed: burst over this node.
    Event<Node*> OnParticles;
    Event<> OnAnimatingStateChanged;

    /// Moves the entry at `newRank` back to `oldRank` and numbers the rows between by index, so that the list shows
    /// the order the player last saw.
    static void RevertToSeenOrder(std::vector<LeaderboardUserData>& data, int32_t oldRank, int32_t newRank);
    /// The numbers that the rows show after the moving entry has passed them.
    static void ApplyNewPosForModifiedEntries(std::vector<LeaderboardUserData>& data, int32_t oldRank, int32_t newRank);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    void ResetValues();
    void TakeBoard(const LeaderboardData& board);
    void FillLeaderboardData(bool resetScroll, bool revertPlayer, int32_t oldRank, int32_t newRank);
    void RevertLeaderboardChange(int32_t oldRank, int32_t newRank);
    void PlayFirstVisit(int32_t newRank, bool holdAfter);
    void PlayVisit(const LeaderboardsOpenData& data);
    void PlayRankChangeAnimation(const LeaderboardsOpenData& data, LeaderboardPlayerEntryView& copy);
    void ForceScrollToRank(int32_t rank);
    void SetScrollAnimating(bool animating);
    void OnScrollFinished();
    void OnVerticalMove();
    void UpdateShadows(bool animated);

    Ref<CanvasGroup> _shadows;
    Ref<TournamentUsersInfoDataList> _dataList;
    Ref<kit::RecyclingScrollView> _list;
    /// Its least width is the page's width.
    Ref<LayoutElement> _layout;
    bool _isInited = false;
    const PlayerEntryConfig* _config = nullptr;
    bool _animateScore = false;
    std::vector<LeaderboardUserData> _leaderboardData;
    std::vector<LeaderboardUserData> _leaderboardDataModified;
    LeaderboardType _leaderboardType = LeaderboardType::None;
    float _timeDelta = -1;
    bool _isShadowVisible = false;
    Tween _positionChangeAnimation;
    Sequence _flyGiftAnimationSequence;
    Ref<TournamentsFlyGiftAnimation> _flyGiftAnimation;
    Tween _shadowTween;
};

}  // namespace veltrix::tournaments
