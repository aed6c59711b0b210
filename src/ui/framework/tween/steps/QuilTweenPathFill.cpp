/*
 * Merges waypoints supplied by code with a step's own rows and checks that the result can be
 * travelled as a path. `Validate` runs `Merge`, asks `Issue` for the first problem and turns it
 * into a message through `Fail`, which gives back an empty list. `Issue` itself reports nothing,
 * so it can also be used just to test a list of rows.
 */
#include "ui/framework/tween/steps/QuilTweenPathFill.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "ui/framework/tween/QuilTweenFail.h"

namespace veltrix::ui {

using tween::PathType;

namespace {

size_t MinRows(PathType pathType) {
    return static_cast<size_t>(QuilTweenStep::MinPathWaypoints(pathType));
}

}  // namespace

bool QuilTweenPathFill::FormsWholeSegments(size_t waypointCount, PathType pathType) {
    // Zero rows pass as whole segments, since having too few is a separate check in `Issue`.
    return pathType != PathType::CubicBezier || waypointCount % QuilTweenStep::kWaypointsPerSegment == 0;
}

int QuilTweenPathFill::FirstControlPointRowNamingAnObject(const Waypoints& waypoints, PathType pathType) {
    if (pathType != PathType::CubicBezier) return -1;
    for (size_t row = 0; row < waypoints.size(); ++row) {
        // The first row of each segment is its end point, which may be an object. With three rows
        // to a segment, rows 1, 2, 4 and 5 are the control points.
        if (row % QuilTweenStep::kWaypointsPerSegment != 0 && waypoints[row].IsObject()) return static_cast<int>(row);
    }
    return -1;
}

int QuilTweenPathFill::FirstRowNamingNothing(const Waypoints& waypoints) {
    for (size_t row = 0; row < waypoints.size(); ++row) {
        // Rows that hold a number are passed over; only an object row can lack its object.
        if (waypoints[row].IsObject() && !waypoints[row].reference) return static_cast<int>(row);
    }
    return -1;
}

namespace {

Waypoints Fail(const std::string& message) {
    return QuilTweenFail::Raise(QuilTweenArgumentError(message, "code"), Waypoints());
}

}  // namespace

Waypoints QuilTweenPathFill::Merge(const Waypoints& own, const WaypointFill& code, PathType pathType) {
    if (code.size() < MinRows(pathType)) {
        return Fail(fmt::format(
            "A {} path needs at least {} waypoint(s), and the list handed to FillPath holds {}. The merged list is as "
            "long as the code list, so a short one cannot be topped up from the template.",
            EnumName(pathType), MinRows(pathType), code.size()));
    }
    Waypoints merged;
    for (size_t row = 0; row < code.size(); ++row) {
        // A gap is filled from the same row number in `own`, so it fails once `own` is too short.
        // Own rows past the end of `code` are dropped: a gap followed by (3, 4), over three own
        // rows, gives own row 0 and then (3, 4).
        if (!code[row] && row >= own.size()) {
            return Fail(fmt::format(
                "FillPath left waypoint {} to the template, but the Path Step has only {} row(s) of its own, so there "
                "is nothing to take there.",
                row, own.size()));
        }
        merged.push_back(code[row] ? *code[row] : own[row]);
    }
    return merged;
}

Waypoints QuilTweenPathFill::Validate(const Waypoints& own, const WaypointFill& code, PathType pathType) {
    const Waypoints merged = Merge(own, code, pathType);
    // The messages below look the row up again with the same functions that `Issue` used, so the
    // row they name is a real one and not -1.
    switch (Issue(merged, pathType)) {
        case QuilTweenStepIssue::WaypointsNotInThrees:
            return Fail(fmt::format(
                "A {} path is read in Segments of {} waypoints — the point, the Control point out, the Control point "
                "in — and the merged list holds {}, which leaves rows over. TweenPackage builds such a path, logs "
                "nothing and moves the object nowhere.",
                EnumName(pathType), QuilTweenStep::kWaypointsPerSegment, merged.size()));
        case QuilTweenStepIssue::ControlPointIsObject:
            return Fail(fmt::format(
                "Waypoint {} of the merged path is a Control point and names an object. A Control point bends the "
                "curve near a point rather than being one, so it is a number and never a place.",
                FirstControlPointRowNamingAnObject(merged, pathType)));
        case QuilTweenStepIssue::MissingWaypointObject:
            return Fail(fmt::format(
                "Waypoint {} of the merged path names no object. A Key means code fills the gaps, so a gap left open "
                "would move the target through 0,0,0 with no word said.",
                FirstRowNamingNothing(merged)));
        // An empty list from a failed `Merge` also leaves here, so its failure is not reported a
        // second time.
        default: return merged;
    }
}

QuilTweenStepIssue QuilTweenPathFill::Issue(const Waypoints& waypoints, PathType pathType) {
    // The order decides which problem is named when there are several. A control point that names
    // a lost object is reported as a control point being an object, because that test comes before
    // the one for missing objects.
    if (waypoints.size() < MinRows(pathType)) return QuilTweenStepIssue::NotEnoughWaypoints;
    if (!FormsWholeSegments(waypoints.size(), pathType)) return QuilTweenStepIssue::WaypointsNotInThrees;
    if (FirstControlPointRowNamingAnObject(waypoints, pathType) >= 0) return QuilTweenStepIssue::ControlPointIsObject;
    if (FirstRowNamingNothing(waypoints) >= 0) return QuilTweenStepIssue::MissingWaypointObject;
    return QuilTweenStepIssue::None;
}

}  // namespace veltrix::ui
