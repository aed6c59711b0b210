#include "liveops/map/common/MapBackdropViews.h"

#include <cmath>

#include "engine/assets/Sprites.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RoundedImage.h"
#include "engine/ui/layout/Fitters.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::map {

namespace {

/// White, so that the map's colours tint it: rolling hills whose foot runs into the flat ground under them.
SpritePtr Hills() {
    return engine::Sprites::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="120" viewBox="0 0 400 120">)"
        R"(<path d="M0 54 C60 10 130 8 200 44 C260 74 330 28 400 40 V120 H0 Z" fill="#FFFFFF"/></svg>)",
        {.name = "map_hills"});
}

float AnchorX(MapLevelAnchor anchor) {
    return anchor == MapLevelAnchor::Left ? 0 : anchor == MapLevelAnchor::Right ? 1 : 0.5f;
}

}  // namespace

// Background

MapBackgroundController* MapBackgroundController::Create(Node* self, Node* viewport, Node* content) {
    auto* controller = self->AddComponent<MapBackgroundController>();
    controller->_viewRt = viewport;
    controller->_contentRt = content;
    controller->_selfRt = self;
    controller->_backColor = self->AddComponent<engine::Image>();
    controller->_backColor->SetRaycastTarget(false);
    controller->_gradient = self->AddComponent<ui::UIGradient>();
    Node* image = Node::Create("BackImage", self);
    image->SetAnchors({0, 0}, {1, 0});
    image->SetPivot({0.5f, 0});
    controller->_backImage = image->AddComponent<engine::Image>();
    controller->_backImage->SetRaycastTarget(false);
    controller->_backImageRatioFitter = image->AddComponent<engine::AspectRatioFitter>();
    controller->_backImageRatioFitter->SetMode(engine::AspectMode::WidthControlsHeight);
    Node* applications = Node::Create("Applications", self);
    applications->Stretch();
    controller->_applicationsParent = applications;
    return controller;
}

void MapBackgroundController::Setup(const MapEventVisualSettings& settings) {
    _mapType = settings.mapType;
    switch (settings.mapType) {
        case MapType::WithBackImage: ConfigureAsSolidSprite(settings); break;
        case MapType::WithBackApplications: ConfigureAsApplication(settings); break;
        default: ConfigureAsObjected(settings); break;
    }
}

void MapBackgroundController::ConfigureAsObjected(const MapEventVisualSettings& settings) {
    _backImage->GetNode()->SetActive(false);
    _gradient->SetEnabled(true);
    _gradient->color1 = settings.gradientTop;
    _gradient->color2 = settings.gradientBottom;
    _gradient->ManualUpdate();
    _backColor->SetColor(Color::White());
}

void MapBackgroundController::ConfigureAsSolidSprite(const MapEventVisualSettings& settings) {
    _backImage->GetNode()->SetActive(true);
    _backImage->SetSprite(settings.singleBack);
    _backImageRatioFitter->SetRatio(settings.singleBackAspect);
    _gradient->SetEnabled(false);
    _backColor->SetColor(settings.singleBackColor);
}

void MapBackgroundController::ConfigureAsApplication(const MapEventVisualSettings& settings) {
    _backImage->GetNode()->SetActive(false);
    _gradient->SetEnabled(false);
    _backColor->SetColor(settings.singleBackColor);
    if (!settings.singleBackApplication) return;
    // A backdrop that could not be made leaves the plain colour.
    _application = settings.singleBackApplication(_applicationsParent);
    if (!_application) return;
    _application->SetAnchors({0, 0}, {1, 1});
    _application->SetAnchoredPosition({0, 0});
    _application->SetSizeDelta({0, 0});
}

void MapBackgroundController::AfterMapBuilt() {
    const float view = _viewRt->Height();
    const float content = _contentRt->Height();
    if (view >= content) _selfRt->SetHeight(view - content);
}

void MapBackgroundController::OnDestroy() {
    if (_backImage) _backImage->SetSprite(nullptr);
    if (_application) engine::Destroy(_application);
    _application = nullptr;
}

// Decorations

MapBackgroundObjectPooledVc* MapBackgroundObjectPooledVc::Create(Node* parent) {
    Node* root = Node::Create("MapDecoration", parent, false);
    root->SetSizeDelta({120, 120});
    auto* view = root->AddComponent<MapBackgroundObjectPooledVc>();
    view->_img = root->AddComponent<engine::Image>();
    view->_img->SetPreserveAspect(true);
    view->_img->SetRaycastTarget(false);
    root->SetActive(true);
    return view;
}

void MapBackgroundObjectPooledVc::PooledActivate(const MapBackgroundObjectPooledData& data, bool isLandscape) {
    _isLandscape = isLandscape;
    PooledActivate(data);
}

void MapBackgroundObjectPooledVc::PooledActivate(const MapBackgroundObjectPooledData& data) {
    _data = &data;
    _img->SetSprite(data.sprite);
    if (data.height > 0) Rt()->SetSizeDelta({Rt()->SizeDelta().x, data.height});
    ConfigurePosition(true);
}

void MapBackgroundObjectPooledVc::ConfigurePosition(bool isForce) {
    if (!_data || (!isForce && !_data->useDifferentOffsets)) return;
    const float anchor = _data->positioning == MapBackgroundPositionType::Left    ? 0
                         : _data->positioning == MapBackgroundPositionType::Right ? 1
                                                                                  : 0.5f;
    const int offset = !_isTablet     ? _data->pointsPhone
                       : _isLandscape ? _data->pointsTabletLandscape
                                      : _data->pointsTablet;
    Node* rt = Rt();
    rt->SetAnchors({anchor, 0}, {anchor, 0});
    rt->SetPivot({anchor, 0});
    rt->SetAnchoredPosition({float(offset), _data->position.y});
}

void MapBackgroundObjectPooledVc::OnRotate(bool isLandscape) {
    _isLandscape = isLandscape;
    ConfigurePosition(false);
}

void MapBackgroundObjectPooledVc::PooledDeactivate() {
    _img->SetSprite(nullptr);
    _data = nullptr;
}

// Path

MapNodePooledVc* MapNodePooledVc::Create(Node* parent, const MapNodePooledSettings& settings, float width) {
    constexpr float kLevelMiddle = 48;
    constexpr float kDotSpacing = 22;
    Node* root = Node::Create("MapNode", parent, false);
    root->SetAnchors({0, 0}, {1, 0});
    root->SetPivot({0.5f, 0});
    root->SetSizeDelta({0, settings.height});
    auto* view = root->AddComponent<MapNodePooledVc>();

    // The road enters at the middle of the node's bottom, passes every slot, and leaves at the middle of its top,
    // so that consecutive nodes join.
    std::vector<Vec2> points{{0, 0}};
    for (const auto& slot : settings.levels) {
        points.push_back(
            {(AnchorX(slot->positioning) - 0.5f) * width + slot->position.x, slot->position.y + kLevelMiddle});
    }
    points.push_back({0, settings.height});
    // A sandy road: each stretch a capsule over a slightly wider, darker verge, and a dashed middle line.
    constexpr float kRoadWidth = 30;
    constexpr float kVerge = 8;
    const auto capsule = [root](const char* name, Vec2 from, Vec2 to, float width) {
        const Vec2 along = to - from;
        const float length = glm::length(along);
        Node* piece = Node::Create(name, root);
        piece->SetAnchors({0.5f, 0}, {0.5f, 0});
        piece->SetSizeDelta({length + width, width});
        piece->SetAnchoredPosition((from + to) * 0.5f);
        piece->SetLocalRotation(glm::degrees(std::atan2(along.y, along.x)));
        auto* image = piece->AddComponent<engine::RoundedImage>(engine::Corners(width / 2));
        image->SetRaycastTarget(false);
        return image;
    };
    for (size_t i = 1; i < points.size(); ++i) {
        capsule("PathVerge", points[i - 1], points[i], kRoadWidth + kVerge)->SetColor(Color::Hex(0x6B4A2B, 0.18f));
    }
    for (size_t i = 1; i < points.size(); ++i) {
        view->_mapPathImages.push_back(capsule("PathRoad", points[i - 1], points[i], kRoadWidth));
    }
    float carried = kDotSpacing / 2;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        const float length = glm::distance(from, to);
        for (float at = carried; at < length; at += kDotSpacing) {
            Node* dot = Node::Create("PathDot", root);
            dot->SetAnchors({0.5f, 0}, {0.5f, 0});
            dot->SetSizeDelta({8, 8});
            dot->SetAnchoredPosition(glm::mix(from, to, at / length));
            auto* image = dot->AddComponent<engine::RoundedImage>(engine::Corners(4));
            image->SetRaycastTarget(false);
            image->SetColor(Color::Hex(0xFFFFFF, 0.75f));
            carried = at + kDotSpacing - length;
        }
        if (length <= carried) carried -= length;
    }
    root->SetActive(true);
    return view;
}

void MapNodePooledVc::Initialize(Color pathColor) {
    for (const auto& image : _mapPathImages) {
        if (image) image->SetColor(pathColor);
    }
}

void MapNodePooledVc::PooledActivate(const MapNodePooledData& data) {
    Rt()->SetAnchoredPosition(data.position);
}

// The ends

MapObjectBeforeStartPooledVc* MapObjectBeforeStartPooledVc::Create(Node* parent, float height) {
    Node* root = Node::Create("MapBeforeStart", parent, false);
    root->SetAnchors({0, 0}, {1, 0});
    root->SetPivot({0.5f, 0});
    root->SetSizeDelta({0, height});
    auto* view = root->AddComponent<MapObjectBeforeStartPooledVc>();
    const auto band = [root](const char* name, Vec2 min, Vec2 max) {
        Node* node = Node::Create(name, root);
        node->SetAnchors(min, max);
        node->SetSizeDelta({0, 0});
        auto* image = node->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        return image;
    };
    view->_imageBottom = band("Bottom", {0, 0}, {1, 0.4f});
    view->_imageTop = band("Top", {0, 0.3f}, {1, 1});
    view->_imageTop->SetSprite(Hills());
    root->SetActive(true);
    return view;
}

void MapObjectBeforeStartPooledVc::PooledActivate(const MapObjectBeforeStartPooledData& data) {
    Rt()->SetAnchoredPosition({0, 0});
    Rt()->SetSizeDelta({0, Rt()->SizeDelta().y});
    _imageTop->SetEnabled(data.isEnabled);
    _imageBottom->SetEnabled(data.isEnabled);
    if (!data.isEnabled) return;
    _imageTop->SetColor(data.topColor);
    _imageBottom->SetColor(data.bottomColor);
}

MapObjectAfterFinishPooledVc* MapObjectAfterFinishPooledVc::Create(Node* parent, float height) {
    Node* root = Node::Create("MapAfterFinish", parent, false);
    root->SetAnchors({0, 1}, {1, 1});
    root->SetPivot({0.5f, 1});
    root->SetSizeDelta({0, height});
    auto* view = root->AddComponent<MapObjectAfterFinishPooledVc>();
    root->SetActive(true);
    return view;
}

}  // namespace veltrix::map
