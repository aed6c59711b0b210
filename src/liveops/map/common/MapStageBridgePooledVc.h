/*
 * Declares the three components of a stage bridge: the padlock, the clouds and the view that owns
 * the calls to both. Callers talk to the view, while the padlock and the clouds keep their own
 * state and can be reached through it for reading. State is held as small enums, so that repeated
 * calls can be recognised and skipped. Create binds the child nodes, after which Initialize must
 * supply the settings before a stage is activated.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "liveops/map/common/MapLayout.h"

namespace veltrix::map {

using engine::Action;

/// The padlock of a stage bridge, with the "{stage}/{total}" caption.
class MapStageBridgePooledLocker : public engine::Component {
public:
    // None matches neither target, so the first SetState always applies its pose. Animation is a
    // state of its own, during which the padlock is neither locked nor unlocked.
    enum class LockerState : uint8_t { None, Locked, Unlocked, Animation };
    // Start comes before the first move; each of the others is reported once its own move has
    // ended. ArcY precedes ArcX when unlocking and Alpha comes first when locking.
    enum class LockerAnimationState : uint8_t { None, Start, ArcY, ArcX, Alpha };

    void Bind(engine::Label* text, engine::CanvasGroup* group, Node* arc);
    void Initialize(const MapStageBridgePooledLockerSettings& settings);
    void PooledActivate(bool isUnlocked, const std::string& caption);
    void SetState(bool isUnlocked, bool isAnimated, std::function<void(LockerAnimationState)> onAnimationStep,
                  Action onAnimationDone);

    LockerState State() const { return _state; }
    float Alpha() const { return _lockerCG->Alpha(); }
    Vec2 ArcPosition() const { return _lockerArc->AnchoredPosition(); }
    const std::string& Caption() const;

protected:
    void OnDestroy() override;

private:
    void SetStateAnimated(LockerState target);
    void SetStateSimple(LockerState target);

    Ref<engine::Label> _lockerText;
    Ref<engine::CanvasGroup> _lockerCG;
    Ref<Node> _lockerArc;
    MapStageBridgePooledLockerSettings _settings;
    // Both callbacks belong to the running animation and are emptied when it completes.
    Action _onAnimationDone;
    std::function<void(LockerAnimationState)> _onAnimationStep;
    LockerState _state = LockerState::None;
    engine::Sequence _sequence;
};

/// The two banks of clouds over a bridge, which part as the map scrolls past an unlocked bridge.
class MapStageBridgePooledClouds : public engine::Component {
public:
    // The pose last asked for, which a move may still be on its way to. None makes the next
    // request apply in any case.
    enum class ViewState : uint8_t { None, Locked, Mid, Unlocked };

    void Bind(Node* left, Node* right, std::vector<engine::Image*> transparent, std::vector<engine::Image*> solid);
    void Initialize(const MapStageBridgePooledCloudsSettings& settings, bool isTablet);
    void SetColors();
    void SelectDeviceStateValues();
    void ApplyScrollRectValues(float viewHeight, float contentHeight, float ownY, bool isLandscape);
    // Sets the flag only; the banks stay put until the next SetPercent.
    void SetState(bool isUnlocked) { _isUnlocked = isUnlocked; }
    void SetPercent(float percent, bool animated);
    void ShowLockFull(bool animated);
    void ShowUnlockFull(bool animated);
    void ShowMidState(float percent, bool animated);
    // `x` is the left bank's position; the right bank gets its negative.
    void ShowPosition(float x, bool animated, float duration);
    void PooledDeactivate();

    ViewState GetViewState() const { return _viewState; }
    float TopPercent() const { return _topPercent; }
    float BottomPercent() const { return _bottomPercent; }
    float LeftX() const { return _cloudsLeft->AnchoredPosition().x; }
    float RightX() const { return _cloudsRight->AnchoredPosition().x; }

protected:
    void OnDestroy() override { _moveSequence.Kill(); }

private:
    Ref<Node> _cloudsLeft;
    Ref<Node> _cloudsRight;
    std::vector<Ref<engine::Image>> _transparentClouds;
    std::vector<Ref<engine::Image>> _solidClouds;
    MapStageBridgePooledCloudsSettings _settings;
    bool _isUnlocked = false;
    bool _isTablet = false;
    bool _isLandscape = false;
    // Chosen for the device by SelectDeviceStateValues, and 0 until ApplyScrollRectValues has run.
    float _unlockedPos = 0;
    float _percentScreenTop = 0;
    float _percentScreenBottom = 0;
    // Scroll percents between which the clouds are part-open: closed below the top one, open above
    // the bottom one.
    float _topPercent = 0;
    float _bottomPercent = 0;
    ViewState _viewState = ViewState::None;
    engine::Sequence _moveSequence;
};

/// The bridge between two stages: a padlock and the clouds.
class MapStageBridgePooledVc : public engine::Component {
public:
    // Listed in the order in which an unlocking reports them; None is never reported.
    enum class StageBridgeAnimationState : uint8_t { None, Start, LockerUnlock, LockerDone, Done };
    using StateCallback = std::function<void(StageBridgeAnimationState)>;

    /// The bridge's default look, built under `parent`.
    static MapStageBridgePooledVc* Create(Node* parent);

    Node* Rt() const { return GetNode(); }
    MapStageBridgePooledLocker& Locker() const { return *_lockerController; }
    MapStageBridgePooledClouds& Clouds() const { return *_cloudsController; }

    /// `roadColor` is the map's, as its nodes' roads take it.
    void Initialize(const MapStageBridgePooledSettings& settings, Color roadColor);
    void PooledActivate(const MapStageBridgePooledData& data);
    void PooledDeactivate();
    // The callback replaces the former one, even with an empty function, and is kept until the
    // next SetState or PooledDeactivate.
    void SetState(bool isUnlocked, bool animated, StateCallback onAnimationStateChanged);
    // To be called after PooledActivate, and again when the view, the content or the orientation
    // changes, since the bounds depend on all of these and on the bridge's y.
    void ApplyScrollRectValues(float viewHeight, float contentHeight, bool isLandscape);
    void SetPercent(float percent, bool animated);
    void SetPercentAnimated(float percent) { SetPercent(percent, true); }

protected:
    void OnDestroy() override { _onAnimationStateChanged = nullptr; }

private:
    void RunAnimation(bool isUnlocked);
    void Report(StageBridgeAnimationState state) const;

    Ref<MapStageBridgePooledLocker> _lockerController;
    Ref<MapStageBridgePooledClouds> _cloudsController;
    Ref<engine::Image> _road;
    StateCallback _onAnimationStateChanged;
};

}  // namespace veltrix::map
