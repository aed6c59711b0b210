#pragma once

#include <vector>

#include "board/boosters/EraserSettings.h"
#include "board/boosters/MagicWandSettings.h"
#include "board_view/arrows/ArrowController.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// The flight of a button's icon onto the board, and its return. The icon is hidden between its arrival and return.
class BoosterIconFlight : public Component {
public:
    bool IsMoveInProgress() const { return _isMoveInProgress; }

protected:
    /// Its image, rectangle and resting place; on creation, those of an icon already set.
    virtual void TakeIcon(Image* icon);
    /// Moves the icon back to where it rests, and fades it in.
    void PlayReturn(const Sequence& sequence) const;
    void StopFlight() { std::exchange(_sequence, {}).Kill(); }
    /// Once a flight: the arrival that the subclass raises.
    bool ConsumeArrival() { return std::exchange(_isMoveInProgress, false); }
    virtual void Arrive() = 0;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    Ref<Node> _iconRect;
    Ref<Image> _icon;
    Vec2 _startAnchoredPosition{0, 0};
    Sequence _sequence;
    bool _isMoveInProgress = false;
};

/// Flies the magic stick's icon to where the wand's animation starts.
class MagicStickButtonAnimation final : public BoosterIconFlight {
public:
    void Initialize(const board::MagicWandSettings& settings, Image* icon);
    /// The completion replaces any earlier one.
    bool FlyToStartPosition(Action onComplete);

    Event<> OnReachedStartPoint;

private:
    void Arrive() override;

    board::MagicWandSettings _settings;
};

/// Flies the eraser's icon to the end of the arrow where the board's sweep begins.
class EraserButtonAnimation final : public BoosterIconFlight {
public:
    using ArrowController = board_view::ArrowController;

    void Initialize(const board::EraserSettings& settings, Image* icon);
    /// `iconPath` is in the board's plane, ending where the sweep begins. The arrival call replaces any earlier one.
    void StartEraserAnimation(Camera* renderCamera, Node* boardRect, ArrowController& arrow,
                              const std::vector<Vec2>& iconPath, Callback<ArrowController&> onReachedTail);

    /// With no icon path at all, the arrival is at once.
    float PostLandingDuration(size_t pathPoints) const;

    Event<ArrowController&> OnEraserReachedTail;

private:
    void TakeIcon(Image* icon) override;
    void Arrive() override;
    Vec2 ToIconParent(Vec2 boardPoint) const;

    board::EraserSettings _settings;
    Ref<ArrowController> _arrow;
    Ref<Node> _boardRect;
    Ref<Camera> _renderCamera;
    Ref<Node> _parentRect;
    int _defaultSiblingIndex = 0;
};

}  // namespace veltrix::screens
