#pragma once

#include "board/setup/BoardField.h"
#include "board_view/CellViewsRenderer.h"
#include "board_view/portals/ArrowFlight.h"

namespace veltrix::board_view {
class ArrowStopPointAnimationController;
class BindedArrowsRendererView;
class PortalsRendererView;
class RedirectZonesRendererView;
class StopPointsRendererView;
}  // namespace veltrix::board_view

namespace veltrix::board {

/// Shows a level's portals, redirect zones, stop points and links, and has them answer to the arrows that pass.
class MechanicViews {
public:
    struct Flight {
        board_view::LaunchOptions launch;
        /// For a flight that ends at a stop point, before it has cleared every portal.
        Action finish;
    };

    MechanicViews(const LevelViews& views, const BoardField& field, const levels::LevelData& level);
    ~MechanicViews();

    /// Null on a level without bound arrows.
    board_view::BindedArrowsRendererView* Links() const;

    /// These three give the arrow its way; the last two also say what happens along it.
    board_view::ArrowFlight ApplyFlightPath(ArrowController& arrow, const levels::FlightPath& path) const;
    Flight PrepareFlight(ArrowController& arrow, const levels::FlightPath& path);
    board_view::DistanceCallbacks PrepareBounce(ArrowController& arrow, const levels::FlightPath& path) const;

    void OnArrowAppeared(const ArrowController& arrow);
    void RevealIdleParticles();
    void RestoreFreedStopPoints();
    void SetActiveByPredicate(const board_view::CellPredicate& isActive);

    void AnimateFinish(const board_view::BoardFinishAnimation& wave);
    /// Shows everything as it was before the first move: as first loaded, when the level was resumed from that.
    void RestoreLevelStart(const levels::LevelData* original);
    /// The board-local points that a picture of the level must hold besides its arrows.
    std::vector<Vec2> FramingPoints() const;

private:
    /// Keeps only the portals that can be played.
    void TakeMarkers(const levels::LevelData& level);
    void PlaceMarkers();
    void PlaceLinks();

    const BoardField& _field;
    /// With only the portals that can be played.
    levels::LevelData _level;
    Ref<board_view::PortalsRendererView> _portals;
    Ref<board_view::RedirectZonesRendererView> _redirectZones;
    Ref<board_view::StopPointsRendererView> _stopPoints;
    Ref<board_view::BindedArrowsRendererView> _links;
    std::unique_ptr<board_view::ArrowStopPointAnimationController> _stopPointAnimation;
};

}  // namespace veltrix::board
