#pragma once

#include <map>
#include <memory>

#include "core/screen/CoreEngineUtils.h"
#include "engine/base/Math.h"

namespace veltrix::core {

/// Measures the part of the screen that bars and cut-outs leave free, in pixels from the lower left.
class ISafeAreaDetector {
public:
    virtual ~ISafeAreaDetector() = default;

    /// While paused, only a forced call measures again.
    virtual bool PauseSafeAreaUpdate() const { return _isPaused; }
    virtual void SetPauseSafeAreaUpdate(bool paused) { _isPaused = paused; }

    virtual Rect SafeArea(bool force) = 0;
    virtual Rect SafeAreaWithoutKeyboard() = 0;

private:
    bool _isPaused = false;
};

/// Says when a measurement is stale: after so many frames, or when a side of the screen has changed.
class SafeAreaRefresh {
public:
    explicit SafeAreaRefresh(int frameInterval) : _frameInterval(frameInterval) {}

    bool IsDue(int side) const;
    bool HasSideChanged(int side) const { return side != _lastSide; }
    void MarkDone(int side);

private:
    int _frameInterval;
    int64_t _lastFrame = INT32_MIN;
    int _lastSide = 0;
};

/// The screen under the status bar and over a fixed bottom margin.
class SafeAreaDetectorAndroid final : public ISafeAreaDetector {
public:
    SafeAreaDetectorAndroid(int safePointsBottom, int frameUpdateInterval,
                            std::shared_ptr<const ICoreEngineUtils> system = std::make_shared<CoreEngineUtils>());

    Rect SafeArea(bool force) override;
    Rect SafeAreaWithoutKeyboard() override;

private:
    int _safePointsBottom;
    SafeAreaRefresh _refresh;
    std::shared_ptr<const ICoreEngineUtils> _system;
    int _top = 0;
    int _bottom = 0;
};

/// The engine's safe area, with room for the status bar on small screens that report none.
class SafeAreaDetectorIos final : public ISafeAreaDetector {
public:
    explicit SafeAreaDetectorIos(int frameUpdateInterval, int iphone5TopSafeSpace = 32);

    Rect SafeArea(bool force) override;
    Rect SafeAreaWithoutKeyboard() override { return SafeArea(true); }

private:
    int _iphone5TopSafeSpace;
    SafeAreaRefresh _refresh;
    Rect _safeAreaCached;
};

/// The engine's safe area as it is.
class SafeAreaDetectorEngine final : public ISafeAreaDetector {
public:
    Rect SafeArea(bool force) override;
    Rect SafeAreaWithoutKeyboard() override { return SafeArea(true); }
};

/// Keeps the lowest area seen for each screen size, so that a bar that hides for a moment moves no layout.
class SafeAreaMinSizeDetector final : public ISafeAreaDetector {
public:
    explicit SafeAreaMinSizeDetector(std::shared_ptr<ISafeAreaDetector> detector) : _detector(std::move(detector)) {}

    bool PauseSafeAreaUpdate() const override { return _detector->PauseSafeAreaUpdate(); }
    void SetPauseSafeAreaUpdate(bool paused) override { _detector->SetPauseSafeAreaUpdate(paused); }
    Rect SafeArea(bool force) override;
    Rect SafeAreaWithoutKeyboard() override { return _detector->SafeAreaWithoutKeyboard(); }

private:
    std::map<std::pair<int, int>, Rect> _safeAreas;
    std::shared_ptr<ISafeAreaDetector> _detector;
};

}  // namespace veltrix::core
