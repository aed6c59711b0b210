#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "liveops/map/common/MapLayout.h"

namespace veltrix::ui {
class UIGradient;
}

namespace veltrix::engine {
class AspectRatioFitter;
}

namespace veltrix::map {

/// The sandy road of the map, shared by the nodes and the bridges between stages. Points are in the bottom-centre
/// coordinates of the parent.
namespace road {
inline constexpr float kWidth = 30;
inline constexpr float kVerge = 8;
inline constexpr float kDotSpacing = 22;
Color VergeColor();
/// A stretch with round ends, `width` across.
engine::Image* Capsule(Node* parent, const char* name, Vec2 from, Vec2 to, float width);
/// The middle line's dots from `carried` along the stretch on; gives the distance past `to` at which the next falls.
float Dots(Node* parent, Vec2 from, Vec2 to, float carried, std::vector<Ref<Node>>* into = nullptr);
}  // namespace road

/// Paints the whole map's background in the style its visual settings choose.
class MapBackgroundController : public engine::Component {
public:
    /// Lays the backdrop's parts under `self`, which spans the content.
    static MapBackgroundController* Create(Node* self, Node* viewport, Node* content);

    void Setup(const MapEventVisualSettings& settings);
    void ConfigureAsObjected(const MapEventVisualSettings& settings);
    void ConfigureAsSolidSprite(const MapEventVisualSettings& settings);
    void ConfigureAsApplication(const MapEventVisualSettings& settings);
    void AfterMapBuilt();

    MapType GetMapType() const { return _mapType; }
    engine::Image* BackColor() const { return _backColor; }
    ui::UIGradient* Gradient() const { return _gradient; }
    engine::Image* BackImage() const { return _backImage; }
    Node* Application() const { return _application; }

protected:
    void OnDestroy() override;

private:
    Ref<Node> _viewRt;
    Ref<Node> _contentRt;
    Ref<Node> _selfRt;
    Ref<engine::Image> _backColor;
    Ref<ui::UIGradient> _gradient;
    Ref<engine::Image> _backImage;
    Ref<engine::AspectRatioFitter> _backImageRatioFitter;
    Ref<Node> _applicationsParent;
    Ref<Node> _application;
    MapType _mapType = MapType::WithBackObjects;
};

/// A side or bottom decoration beside the path.
class MapBackgroundObjectPooledVc : public engine::Component {
public:
    static MapBackgroundObjectPooledVc* Create(Node* parent);

    Node* Rt() const { return GetNode(); }
    const MapBackgroundObjectPooledData* Data() const { return _data; }
    void SetLandscape(bool isLandscape) { _isLandscape = isLandscape; }

    void Initialize(bool isTablet) { _isTablet = isTablet; }
    void PooledActivate(const MapBackgroundObjectPooledData& data, bool isLandscape);
    void PooledActivate(const MapBackgroundObjectPooledData& data);
    void PooledDeactivate();
    void ConfigurePosition(bool isForce);
    void OnRotate(bool isLandscape);

protected:
    void OnDestroy() override { PooledDeactivate(); }

private:
    Ref<engine::Image> _img;
    bool _isTablet = false;
    bool _isLandscape = false;
    const MapBackgroundObjectPooledData* _data = nullptr;
};

/// The piece of the road that links one node's level slots.
class MapNodePooledVc : public engine::Component {
public:
    /// Dots along a curve through `slots`, as the holder of levels places them in a path `width` wide.
    static MapNodePooledVc* Create(Node* parent, const MapNodePooledSettings& settings, float width);

    Node* Rt() const { return GetNode(); }
    const std::vector<Ref<engine::Image>>& PathImages() const { return _mapPathImages; }

    void Initialize(Color pathColor);
    void PooledActivate(const MapNodePooledData& data);
    void PooledDeactivate() {}

private:
    std::vector<Ref<engine::Image>> _mapPathImages;
    /// The road's stretch onto the ground and its clearing, which only the map's first node shows.
    std::vector<Ref<Node>> _foot;
    /// What the foot stands in for while it shows.
    std::vector<Ref<Node>> _footless;
};

/// The ground below the first stage.
class MapObjectBeforeStartPooledVc : public engine::Component {
public:
    static MapObjectBeforeStartPooledVc* Create(Node* parent, float height);

    Node* Rt() const { return GetNode(); }
    engine::Image* ImageTop() const { return _imageTop; }
    engine::Image* ImageBottom() const { return _imageBottom; }

    void PooledActivate(const MapObjectBeforeStartPooledData& data);
    void PooledDeactivate() {}

private:
    Ref<engine::Image> _imageTop;
    Ref<engine::Image> _imageBottom;
    Ref<engine::Image> _light;
};

/// The decoration above the last stage; its template places it.
class MapObjectAfterFinishPooledVc : public engine::Component {
public:
    static MapObjectAfterFinishPooledVc* Create(Node* parent, float height);

    Node* Rt() const { return GetNode(); }
    void PooledActivate(const MapObjectAfterFinishPooledData&) {}
    void PooledDeactivate() {}
};

}  // namespace veltrix::map
