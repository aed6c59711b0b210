/*
 * Declares the placeholder for one shape and the controller that switches a group of them
 * together. Callers build a controller from a size and a list of shapes, pass it the theme data,
 * then drive it with SetState alone; the controller starts and stops the skeletons itself.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/awards/icons/AwardIconSettings.h"

namespace veltrix::awards {

/// What a picture's placeholder shows.
enum class StubCellState : int32_t { None = -1, Off = 0, Loading = 1, NoWifi = 2 };

/// One placeholder shape with a light that sweeps across it while the picture loads.
class AwardSkeleton : public Component {
public:
    // The light moves between `from` and `to` along x, so the defaults give a path of 160 units,
    // from -80 to 80.
    struct Shape {
        Vec2 size{100, 100};
        Vec2 offset{0, 0};
        float radius = 16;
        float from = -80;
        float to = 80;
        float duration = 1.1f;
        float delay = 0.2f;
    };

    static ui::Element Template(Shape shape);

    void SetData(const AwardSkeletonData* data);
    void SetScale(float factor);
    void StartAnimation();
    void StopAnimation();

private:
    struct Placement {
        Vec2 position;
        Vec2 size;
    };
    // The layout at a factor of 1, including the ends of the sweep, which have to scale with the
    // shape.
    struct OriginalState {
        Placement rect;
        Placement background;
        Placement light;
        float from = 0;
        float to = 0;
    };

    ui::Element Compose(Shape shape);

    Ref<Image> _light;
    Ref<Image> _background;
    float _from = 0;
    float _to = 0;
    float _duration = 0;
    float _delay = 0;
    bool _needScale = true;
    // Empty until the first SetScale that takes effect.
    std::optional<OriginalState> _originalState;
    // Either the delayed first sweep or the loop that follows it, never both.
    Tween _tween;
    // Where the light stood before the last start; empty until then.
    std::optional<Vec2> _lightStartPosition;
};

/// The placeholders of one icon and its no-connection mark.
class SkeletonsController : public Component {
public:
    /// The shapes lie over a picture of `size`.
    static ui::Element Template(Vec2 size, std::vector<AwardSkeleton::Shape> shapes);

    void SetData(const AwardSkeletonData* data, std::vector<Ref<Node>> hideOnActivate);
    void SetState(StubCellState state);
    StubCellState State() const { return _currentState; }
    void SetScale(float factor);

private:
    ui::Element Compose(Vec2 size, std::vector<AwardSkeleton::Shape> shapes);
    void ActivateSkeletons();
    void DeactivateSkeletons();
    void ShowNoWifi(bool shown);

    Ref<Image> _noWifiIcon;
    std::vector<Ref<AwardSkeleton>> _skeletons;
    bool _needScaleNoWifi = true;
    std::vector<Ref<Node>> _hideOnActivate;
    StubCellState _currentState = StubCellState::None;
    // Anchored position first, size delta second.
    std::optional<std::pair<Vec2, Vec2>> _originalNoWifi;
};

}  // namespace veltrix::awards
