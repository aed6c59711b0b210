/*
 * Measures the safe area from bar heights and a fixed margin, from the engine's area with a
 * correction for small screens, or directly from the engine. The first two cache their result and
 * ask `SafeAreaRefresh` whether it is stale, unless the call is forced or updates are paused. A
 * fourth detector wraps another one and remembers the lowest area for each screen size.
 */
#include "core/screen/SafeAreaDetectors.h"

#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace veltrix::core {

namespace {

constexpr int kSmallScreenHeight = 1136;
constexpr float kFullHeightTolerance = 0.1f;

Rect ScreenBetween(int bottom, int top) {
    // On a height of 2400, a bottom of 48 and a top of 100 leave a rectangle that starts at 48 and
    // is 2252 high.
    return {0, static_cast<float>(bottom), Screen::Size().x, static_cast<float>(Screen::Height() - top - bottom)};
}

}  // namespace

bool SafeAreaRefresh::IsDue(int side) const {
    // With an interval of 60, a measurement made in frame 100 is due again from frame 161. The
    // initial `_lastFrame` lies so far back that the first call is due.
    return Time::FrameCount() - _lastFrame > _frameInterval || HasSideChanged(side);
}

void SafeAreaRefresh::MarkDone(int side) {
    _lastFrame = Time::FrameCount();
    _lastSide = side;
}

SafeAreaDetectorAndroid::SafeAreaDetectorAndroid(int safePointsBottom, int frameUpdateInterval,
                                                 std::shared_ptr<const ICoreEngineUtils> system)
    : _safePointsBottom(safePointsBottom), _refresh(frameUpdateInterval), _system(std::move(system)) {}

Rect SafeAreaDetectorAndroid::SafeArea(bool force) {
    const int height = Screen::Height();
    if (force || (!PauseSafeAreaUpdate() && _refresh.IsDue(height))) {
        _top = _system->GetStatusBarHeight();
        // Must run before `MarkDone`, which overwrites the side compared here. The margin is
        // converted only when the height changes; the stored side starts at 0, so the first
        // measurement converts it too.
        if (_refresh.HasSideChanged(height)) _bottom = _system->PointsToPixels(_safePointsBottom);
        _refresh.MarkDone(height);
    }
    return ScreenBetween(_bottom, _top);
}

Rect SafeAreaDetectorAndroid::SafeAreaWithoutKeyboard() {
    return ScreenBetween(_system->GetKeyboardHeight(), _system->GetStatusBarHeight());
}

SafeAreaDetectorIos::SafeAreaDetectorIos(int frameUpdateInterval, int iphone5TopSafeSpace)
    : _iphone5TopSafeSpace(iphone5TopSafeSpace), _refresh(frameUpdateInterval) {}

Rect SafeAreaDetectorIos::SafeArea(bool force) {
    if (force || (!PauseSafeAreaUpdate() && _refresh.IsDue(Screen::Width()))) {
        const Rect area = Screen::SafeArea();
        // A safe area within 0.1 pixel of the full height means that no bar was reported.
        const bool lacksBar =
            Screen::Height() <= kSmallScreenHeight && std::abs(area.height - Screen::Size().y) < kFullHeightTolerance;
        // With the default space of 32, a screen 1136 high gets an area 1104 high.
        _safeAreaCached = lacksBar ? ScreenBetween(0, _iphone5TopSafeSpace) : area;
        _refresh.MarkDone(Screen::Width());
    }
    return _safeAreaCached;
}

Rect SafeAreaDetectorEngine::SafeArea(bool /*force*/) {
    return Screen::SafeArea();
}

Rect SafeAreaMinSizeDetector::SafeArea(bool force) {
    const Rect area = _detector->SafeArea(force);
    const std::pair size(Screen::Width(), Screen::Height());
    // In the middle of a rotation the system may still report the other orientation's area.
    const bool isValid = (area.width > area.height) == (size.first > size.second);

    // With 2200 stored, a valid height of 2100 replaces it, while 2300 still returns the stored
    // area. An invalid area is returned only when nothing is stored for this size, and is not
    // saved.
    const auto stored = _safeAreas.find(size);
    if (stored != _safeAreas.end() && !(isValid && area.height < stored->second.height)) return stored->second;
    if (isValid) _safeAreas[size] = area;
    return area;
}

}  // namespace veltrix::core
