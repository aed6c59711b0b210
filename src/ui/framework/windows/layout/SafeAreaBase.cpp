/*
 * Turns the screen's safe area into canvas units and hands it to the subclass's Fit. Apply first
 * has Initialize measure the full-screen size, which is kept until the screen's sides change, and
 * stops there while there is no usable size. LateUpdate applies again when the safe area or the
 * screen's width differs from the last one recorded.
 */
#include "ui/framework/windows/layout/SafeAreaBase.h"

#include "core/screen/ScreenUtils.h"

namespace veltrix::ui {

using core::ScreenUtils;

namespace {

constexpr int kSquareRetries = 2;

// Sorted by length, so a turn of the screen compares equal and only a resize leads to a new
// measurement.
Vec2Int ScreenSides() {
    return {ScreenUtils::MinDimension(), ScreenUtils::MaxDimension()};
}

}  // namespace

void SafeAreaBase::Initialize() {
    // A desktop window can be resized as well as turned.
    if (_isInitialized && _measuredScreen == ScreenSides()) return;
    const std::optional<Vec2> size = MeasureFullScreen();
    _isInitialized = size.has_value();
    if (!size) return;
    _initialSize = *size;
    _measuredScreen = ScreenSides();

    // A square is more likely a rectangle that has not been laid out yet.
    if (_ratioCheckCount < kSquareRetries && static_cast<int>(size->x) == static_cast<int>(size->y)) {
        _isInitialized = false;
        ++_ratioCheckCount;
    }
}

void SafeAreaBase::Apply(bool force) {
    Initialize();
    if (!_isInitialized) return;

    const float shorter = std::min(_initialSize.x, _initialSize.y);
    const float longer = std::max(_initialSize.x, _initialSize.y);
    const Vec2 fullSize = Screen::Width() < Screen::Height() ? Vec2(shorter, longer) : Vec2(longer, shorter);
    _lastArea = force ? ScreenUtils::SafeAreaForce() : ScreenUtils::SafeArea();
    _width = Screen::Width();

    // With a full size of 400 by 800 on a screen of 1200 by 2400 the scale is 1/3, so an area from
    // y 90 to 2310 becomes 30 to 770.
    const Vec2 scale = fullSize / Screen::Size();
    Fit(Rect::FromMinMax(_lastArea.Min() * scale, _lastArea.Max() * scale), fullSize);
    _isApplied = true;
    _applied.Raise();
}

void SafeAreaBase::LateUpdate() {
    if (ScreenUtils::SafeArea() != _lastArea || Screen::Width() != _width) Apply(false);
}

}  // namespace veltrix::ui
