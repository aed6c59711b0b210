/*
 * Creates a view for each mechanic that the level has, and joins those views to the movement of
 * the arrows. The constructor copies the level, filters its portals, creates the views and then
 * fills them. A launch or bounce first writes its path into the arrow's model, then collects
 * callbacks that fire as the arrow covers distance. A mechanic that the level lacks has a null
 * view, so the methods check before they use one.
 */
#include "board/setup/MechanicViews.h"

#include "board_view/links/BindedArrowsRendererView.h"
#include "board_view/particles/MechanicParticlesPool.h"
#include "board_view/portals/PortalsRendererView.h"
#include "board_view/redirects/RedirectZonesRendererView.h"
#include "board_view/stop_points/ArrowStopPointAnimationController.h"
#include "board_view/stop_points/StopPointsRendererView.h"
#include "engine/base/OrderedMap.h"
#include "levels/model/LevelDataExtension.h"

namespace veltrix::board {

using namespace board_view;

MechanicViews::MechanicViews(const LevelViews& views, const BoardField& field, const levels::LevelData& level)
    : _field(field), _level(level) {
    if (auto* pool = MechanicParticlesPool::Instance()) pool->Prepare(levels::GetMechanics(level));
    // This comes before the checks below, so that they see the portals left after validation
    // rather than those in the level's data.
    TakeMarkers(level);
    if (HasPortals(_level)) _portals = views.Add<PortalsRendererView>("Portals");
    if (HasRedirectZones(_level)) _redirectZones = views.Add<RedirectZonesRendererView>("RedirectZones");
    if (HasStopPoints(_level)) _stopPoints = views.Add<StopPointsRendererView>("StopPoints");
    if (HasBindedArrows(_level)) _links = views.Add<BindedArrowsRendererView>("Links");
    PlaceMarkers();
    PlaceLinks();

    if (!_stopPoints) return;
    // The field is captured by reference and must outlive the animation. BoardLevel ensures this
    // by declaring the field before the mechanics.
    const auto isCellTaken = [&field](Vec2Int cell) { return field.IsCellTakenByUnsolvedArrow(cell); };
    _stopPointAnimation =
        std::make_unique<ArrowStopPointAnimationController>(_stopPoints, level.stopPoints, isCellTaken);
    std::vector<ArrowControllerPtr> arrows;
    for (ArrowController* arrow : field.Arrows()) arrows.push_back(arrow->shared_from_this());
    // This needs the stop points already placed and the field's arrows already made.
    _stopPointAnimation->HideOccupied(arrows);
}

MechanicViews::~MechanicViews() = default;

BindedArrowsRendererView* MechanicViews::Links() const {
    return _links;
}

// Turns the path from the rules into board-local geometry, using the field's points and size, and
// writes it into the arrow's model. The returned flight carries the passes and the stop from which
// callers build their callbacks.
ArrowFlight MechanicViews::ApplyFlightPath(ArrowController& arrow, const levels::FlightPath& path) const {
    ArrowFlight flight = ArrowFlight::From(path, _field.Points(), _field.Size());
    flight.ApplyTo(arrow.Model());
    return flight;
}

MechanicViews::Flight MechanicViews::PrepareFlight(ArrowController& arrow, const levels::FlightPath& path) {
    const ArrowFlight way = ApplyFlightPath(arrow, path);
    Flight flight;
    DistanceCallbacks& callbacks = flight.launch.distanceCallbacks;
    if (const auto playback = _portals ? _portals->BuildFlightPlayback(way.portalPasses, arrow.GetLength()) : nullptr) {
        // This assignment replaces the whole list, so it must come before the stop point and
        // redirect callbacks are appended.
        callbacks = playback->Callbacks();
        // The action captures the playback in order to finish it later. Without a playback it
        // stays empty.
        flight.finish = {_portals, [playback] { playback->Finish(); }};
    }
    if (_stopPointAnimation) {
        _stopPointAnimation->AppendLaunchCallbacks(callbacks, arrow, way.stopCell, way.stopDistance);
    }
    if (_redirectZones) _redirectZones->AppendPassCallbacks(callbacks, way.redirectPasses);
    // Setting the stop distance is what makes LaunchArrow choose the flight to a stop point; left
    // unset, the arrow flies away and counts as solved.
    if (way.stopCell) {
        flight.launch.stopDistance = way.stopDistance;
        flight.launch.stopCell = *way.stopCell;
    }
    return flight;
}

// Only redirect zones answer to a bounce. Portal and stop point callbacks are left out, although
// the path itself is applied in full.
DistanceCallbacks MechanicViews::PrepareBounce(ArrowController& arrow, const levels::FlightPath& path) const {
    const ArrowFlight way = ApplyFlightPath(arrow, path);
    DistanceCallbacks callbacks;
    if (_redirectZones) _redirectZones->AppendPassCallbacks(callbacks, way.redirectPasses);
    return callbacks;
}

void MechanicViews::OnArrowAppeared(const ArrowController& arrow) {
    if (_stopPointAnimation) _stopPointAnimation->NotifyArrowAppeared(arrow);
}

void MechanicViews::RevealIdleParticles() {
    if (_portals) _portals->RevealIdleParticles();
}

void MechanicViews::RestoreFreedStopPoints() {
    if (_stopPointAnimation) _stopPointAnimation->RestoreCrashed();
}

void MechanicViews::SetActiveByPredicate(const CellPredicate& isActive) {
    if (_stopPoints) _stopPoints->SetActiveByPredicate(isActive);
    if (_redirectZones) _redirectZones->SetActiveByPredicate(isActive);
    if (_portals) _portals->SetActiveByPredicate(isActive);
}

void MechanicViews::AnimateFinish(const BoardFinishAnimation& wave) {
    if (_portals) _portals->AnimateFinish(wave);
    if (_redirectZones) _redirectZones->AnimateFinish(wave);
    if (_stopPoints) _stopPoints->AnimateFinish(wave);
}

// With null, the markers taken earlier are placed again. No views are created here, so a mechanic
// can be shown only if the level had it at construction.
void MechanicViews::RestoreLevelStart(const levels::LevelData* original) {
    if (original) TakeMarkers(*original);
    PlaceMarkers();
    PlaceLinks();
}

std::vector<Vec2> MechanicViews::FramingPoints() const {
    std::vector<Vec2> points;
    const auto add = [&](Vec2Int cell) { points.push_back(_field.GridToLocal(cell)); };
    for (const levels::StopPointData& stopPoint : _level.stopPoints) add(stopPoint.Cell());
    // A redirect zone adds its exit cell alone, while a portal adds both of its entries.
    for (const levels::RedirectZoneData& zone : _level.redirectZones) add(zone.Exit().cell);
    for (const levels::PortalData& portal : _level.portals) {
        add(portal.EntryA().cell);
        add(portal.EntryB().cell);
    }
    // Two opposite corners are enough, since a box around the points then holds the whole zone.
    for (const levels::LockedZoneData& zone : _level.lockedZones) {
        add({zone.topLeftX, zone.topLeftY});
        add({zone.bottomRightX, zone.bottomRightY});
    }
    return points;
}

// Replaces only these three lists. The arrows and locked zones in the copy stay as they were at
// construction, and PlaceLinks and FramingPoints read them from there.
void MechanicViews::TakeMarkers(const levels::LevelData& level) {
    _level.portals = ArrowPortalController::ValidateLevelPortals(level.portals, level.fieldWidth, level.fieldHeight,
                                                                 std::to_string(level.id));
    _level.redirectZones = level.redirectZones;
    _level.stopPoints = level.stopPoints;
}

void MechanicViews::PlaceMarkers() {
    const Vec2Int size = _field.Size();
    if (_portals) _portals->SetPortals(_level.portals, size.x, size.y);
    if (_redirectZones) _redirectZones->SetRedirectZones(_level.redirectZones, size.x, size.y);
    if (_stopPoints) _stopPoints->SetStopPoints(_level.stopPoints, size.x, size.y);
}

// Rebuilds the links from the arrows' present states, so solved arrows drop out.
void MechanicViews::PlaceLinks() {
    if (!_links) return;
    OrderedMap<uint8_t, std::vector<ArrowController*>> groups;
    for (ArrowController* arrow : _field.Arrows()) {
        // An arrow's index is also its place in the level's records, even when broken records have
        // left gaps among the placed arrows.
        const levels::ArrowData& record = _level.arrows[arrow->Index()];
        if (record.HasLink() && arrow->State() != ArrowState::Solved) groups[record.linkGroup].push_back(arrow);
    }
    std::vector<BindedArrowsRendererView::ArrowPair> pairs;
    for (const auto& [group, members] : groups) {
        // One link joins the first two unsolved members in field order. A group with arrows 2, 5
        // and 7 links 2 to 5, and a group with one member left gets no link.
        if (members.size() > 1) pairs.emplace_back(members[0], members[1]);
    }
    _links->SetLinks(pairs, _field.Size().x, _field.Size().y);
}

}  // namespace veltrix::board
