#pragma once

#include <array>

#include "board_view/arrows/ArrowController.h"
#include "board_view/links/BindedArrowLinkView.h"

namespace veltrix::board_view {

class FieldPointsParameters;

/// Keeps the magnets of one view at the tails of two arrows, in the space of the view's parent.
class BindedArrowLink {
public:
    /// The view is destroyed with this.
    BindedArrowLink(BindedArrowLinkView& view, ArrowController& first, ArrowController& second);
    ~BindedArrowLink();

    BindedArrowLinkView* View() const { return _view; }
    bool Joins(const ArrowController& arrow) const { return _ends[0].arrow == &arrow || _ends[1].arrow == &arrow; }

    void StartFollowing(bool isMistake);
    /// Does nothing unless it is following a bounce.
    void FinishMistakeFollowing();
    /// While being erased, it stands still.
    bool IsErasing() const { return _isErasing; }
    void SetErasing(bool isErasing) { _isErasing = isErasing; }

    void Refresh(const FieldPointsParameters& field, Vec2Int fieldSize);
    /// Lets time pass; false once the link has had its day.
    bool Advance(float seconds);
    /// Gives the arrows their own tails and places back.
    void ReleaseArrows() const;

private:
    /// A magnet's offset from its arrow's tail track, along and across the track.
    struct FollowShift {
        float along = 0;
        float across = 0;
    };

    struct End {
        Ref<ArrowController> arrow;
        bool isFirst = false;
        FollowShift shift;
        /// The magnet's place when following began, and when the clash did.
        Vec2 restMagnet{0, 0};
        Vec2 clashMagnet{0, 0};
        Polyline track;
    };

    bool IsWhole() const { return _view && _ends[0].arrow && _ends[1].arrow; }
    Vec2 MagnetPosition(const End& end) const;
    Vec2 ToLinkLocal(Vec2 point) const;
    float FollowDistance(const End& end) const;
    FollowShift GetFollowShift(const End& end) const;
    void Rest(const FieldPointsParameters& field, Vec2Int fieldSize);
    void Follow(float cellSize);
    /// Collects the end's track up to its magnet, both included.
    void TraceTrack(End& end, float cellSize) const;
    void Wobble();
    /// Draws the arrow as far off its place as its magnet has moved.
    static void PullArrowToMagnet(ArrowController* arrow, Vec2 magnetNow, Vec2 magnetAtStart);
    void StopMistakeFollowing();

    Ref<BindedArrowLinkView> _view;
    std::array<End, 2> _ends;
    Polyline _arcPath;
    float _tailExtension = 0;
    float _followingSeconds = 0;
    bool _isFollowing = false;
    bool _isMistake = false;
    bool _isAnimating = false;
    bool _isErasing = false;
};

}  // namespace veltrix::board_view
