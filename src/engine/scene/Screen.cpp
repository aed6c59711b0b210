/*
 * Holds the simulated display's measurements and the game's wishes about turning and sleeping in
 * one state kept by the engine. The request methods only store a wish for others to read. New
 * measurements come in through SetMetrics, which raises Changed.
 */
#include "engine/scene/Screen.h"

#include <set>

#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"

namespace veltrix::engine {

namespace {

struct ScreenState {
    ScreenMetrics metrics;
    ScreenOrientation requested = ScreenOrientation::AutoRotation;
    // Stores the exceptions, so that an empty set allows every turn.
    std::set<ScreenOrientation> forbiddenTurns;
    bool keepAwake = false;
    Event<> changed;
};

ScreenState& State() {
    return Engine::State<ScreenState>();
}

}  // namespace

const ScreenMetrics& Screen::Metrics() {
    return State().metrics;
}

Rect Screen::SafeArea() {
    // With no safe area given, a screen of 390 by 844 yields the rectangle from (0, 0) to (390,
    // 844).
    return Metrics().safeArea.IsEmpty() ? Rect::FromMinMax({0, 0}, Size()) : Metrics().safeArea;
}

ScreenOrientation Screen::Orientation() {
    // A square screen counts as portrait.
    return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

ScreenOrientation Screen::RequestedOrientation() {
    return State().requested;
}

void Screen::RequestOrientation(ScreenOrientation orientation) {
    State().requested = orientation;
}

bool Screen::IsAutoRotationAllowed(ScreenOrientation orientation) {
    return !State().forbiddenTurns.contains(orientation);
}

void Screen::AllowAutoRotation(ScreenOrientation orientation, bool allowed) {
    if (allowed) {
        State().forbiddenTurns.erase(orientation);
    } else {
        State().forbiddenTurns.insert(orientation);
    }
}

bool Screen::KeepsAwake() {
    return State().keepAwake;
}

void Screen::SetKeepAwake(bool keepAwake) {
    State().keepAwake = keepAwake;
}

void Screen::SetMetrics(const ScreenMetrics& metrics) {
    // The new metrics are stored before the comparison with the old ones, so handlers of Changed
    // already read the new values.
    if (std::exchange(State().metrics, metrics) == metrics) return;
    Guarded([] { Changed().Raise(); });
}

Event<>& Screen::Changed() {
    return State().changed;
}

}  // namespace veltrix::engine
