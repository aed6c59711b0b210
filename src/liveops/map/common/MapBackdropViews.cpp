/*
 * Builds and updates the scene nodes behind a map's levels: the background, side decorations, the
 * road and the pieces at both ends. The Create functions assemble nodes once; the pooled views are
 * then filled from layout records through PooledActivate, so one view can serve different records
 * over time. A decoration keeps a pointer to its record, while the other views copy what they
 * need. The road is drawn by the shared Capsule and Dots helpers in the parent's bottom-centre
 * coordinates.
 */
#include "liveops/map/common/MapBackdropViews.h"

#include <cmath>

#include "engine/assets/Sprites.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RoundedImage.h"
#include "engine/ui/layout/Fitters.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::map {

namespace {

/// White, so that the map's colours tint them. The far hills fill the ground to its foot and the near swell rides over
/// them, each with its own crest, so no straight edge shows however wide a tablet stretches them.
SpritePtr FarHills() {
    return engine::Sprites::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="220" viewBox="0 0 800 220">)"
        R"(<path d="M0 70 C70 20 160 6 250 38 C320 62 370 70 430 48 C520 14 620 10 700 44 C740 60 770 62 800 54 V220 H0 Z" fill="#FFFFFF"/></svg>)",
        {.name = "map_hills_far"});
}

SpritePtr NearSwell() {
    return engine::Sprites::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="110" viewBox="0 0 800 110">)"
        R"(<path d="M0 40 C90 12 200 6 300 26 C380 42 440 48 520 30 C610 10 720 12 800 34 V110 H0 Z" fill="#FFFFFF"/></svg>)",
        {.name = "map_hills_near"});
}

/// Light on the near swell's crest and a few flowers or sparkles on its face, over whatever colour the swell takes.
SpritePtr NearLight() {
    // The upper edge of the light band repeats the curve of NearSwell's crest point for point, in
    // the same view box. A change to one crest must be made to the other, or the light slides off
    // the hill.
    return engine::Sprites::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="110" viewBox="0 0 800 110">)"
        R"(<path d="M0 40 C90 12 200 6 300 26 C380 42 440 48 520 30 C610 10 720 12 800 34 V44 C720 22 610 20 520 40 C440 58 380 52 300 36 C200 16 90 22 0 50 Z" fill="#FFFFFF" fill-opacity="0.28"/>)"
        R"(<g fill="#FFFFFF" fill-opacity="0.45"><circle cx="96" cy="70" r="5"/><circle cx="112" cy="78" r="4"/><circle cx="84" cy="82" r="3.5"/><circle cx="618" cy="64" r="5"/><circle cx="634" cy="72" r="4"/><circle cx="214" cy="92" r="4.5"/><circle cx="228" cy="98" r="3"/><circle cx="704" cy="90" r="4.5"/><circle cx="690" cy="98" r="3.5"/><circle cx="332" cy="80" r="3.5"/></g></svg>)",
        {.name = "map_hills_near_light"});
}

float AnchorX(MapLevelAnchor anchor) {
    // The result is a fraction of the parent's width; a positioning other than left or right
    // counts as the middle.
    return anchor == MapLevelAnchor::Left ? 0 : anchor == MapLevelAnchor::Right ? 1 : 0.5f;
}

}  // namespace

// Background

MapBackgroundController* MapBackgroundController::Create(Node* self, Node* viewport, Node* content) {
    // The gradient sits on the same node as the back colour's image, so the Configure functions
    // switch between the two looks by enabling the gradient and changing that image's colour.
    auto* controller = self->AddComponent<MapBackgroundController>();
    controller->_viewRt = viewport;
    controller->_contentRt = content;
    controller->_selfRt = self;
    controller->_backColor = self->AddComponent<engine::Image>();
    controller->_backColor->SetRaycastTarget(false);
    controller->_gradient = self->AddComponent<ui::UIGradient>();
    Node* image = Node::Create("BackImage", self);
    // Stretched along the bottom edge with its pivot there, the picture takes its width from the
    // parent and its height from the fitter, so it grows upward from the foot of the map.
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
        // Any other type falls back to the gradient look, which is also what the type with back
        // objects uses.
        default: ConfigureAsObjected(settings); break;
    }
}

void MapBackgroundController::ConfigureAsObjected(const MapEventVisualSettings& settings) {
    _backImage->GetNode()->SetActive(false);
    _gradient->SetEnabled(true);
    _gradient->color1 = settings.gradientTop;
    _gradient->color2 = settings.gradientBottom;
    _gradient->ManualUpdate();
    // White leaves the gradient's two colours untinted; a colour left from another style would mix
    // into them.
    _backColor->SetColor(Color::White());
}

void MapBackgroundController::ConfigureAsSolidSprite(const MapEventVisualSettings& settings) {
    _backImage->GetNode()->SetActive(true);
    // The ratio comes from the settings rather than from the sprite, so the two must agree or the
    // picture is stretched.
    _backImage->SetSprite(settings.singleBack);
    _backImageRatioFitter->SetRatio(settings.singleBackAspect);
    _gradient->SetEnabled(false);
    _backColor->SetColor(settings.singleBackColor);
}

void MapBackgroundController::ConfigureAsApplication(const MapEventVisualSettings& settings) {
    _backImage->GetNode()->SetActive(false);
    _gradient->SetEnabled(false);
    // The colour is set before the early returns below, so it stays as the background when the
    // settings bring no factory.
    _backColor->SetColor(settings.singleBackColor);
    if (!settings.singleBackApplication) return;
    // A backdrop that could not be made leaves the plain colour.
    _application = settings.singleBackApplication(_applicationsParent);
    if (!_application) return;
    // Full anchors with no offset and no extra size make the backdrop cover its parent, whatever
    // size the factory gave it.
    _application->SetAnchors({0, 0}, {1, 1});
    _application->SetAnchoredPosition({0, 0});
    _application->SetSizeDelta({0, 0});
}

void MapBackgroundController::AfterMapBuilt() {
    // Both heights are read here, so the content must already have its final height. A map taller
    // than the viewport leaves the background's height alone.
    const float view = _viewRt->Height();
    const float content = _contentRt->Height();
    if (view >= content) _selfRt->SetHeight(view - content);
}

void MapBackgroundController::OnDestroy() {
    // The sprite reference is let go and the application's node, which this component had made
    // through the settings' factory, is destroyed with it.
    if (_backImage) _backImage->SetSprite(nullptr);
    if (_application) engine::Destroy(_application);
    _application = nullptr;
}

// Decorations

MapBackgroundObjectPooledVc* MapBackgroundObjectPooledVc::Create(Node* parent) {
    // The node is created inactive and switched on once its image is set up. The size here is a
    // starting one: the width stays, while a record with a positive height replaces the height.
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
    // The orientation must be stored before the record is applied, since placing the decoration on
    // a tablet depends on it.
    _isLandscape = isLandscape;
    PooledActivate(data);
}

void MapBackgroundObjectPooledVc::PooledActivate(const MapBackgroundObjectPooledData& data) {
    // The record is kept by address, not copied, so it must stay alive until PooledDeactivate; a
    // later rotation reads it again.
    _data = &data;
    _img->SetSprite(data.sprite);
    // One template serves every decoration here, so the record's height stands for the size its own template would
    // give it; the pool's window measures the same height.
    if (data.height > 0) Rt()->SetSizeDelta({Rt()->SizeDelta().x, data.height});
    ConfigurePosition(true);
}

void MapBackgroundObjectPooledVc::ConfigurePosition(bool isForce) {
    // Activation forces placement. A rotation does not, and then moves just the decorations whose
    // record asks for different offsets.
    if (!_data || (!isForce && !_data->useDifferentOffsets)) return;
    const float anchor = _data->positioning == MapBackgroundPositionType::Left    ? 0
                         : _data->positioning == MapBackgroundPositionType::Right ? 1
                                                                                  : 0.5f;
    // A phone uses one offset in both orientations; landscape matters on tablets alone.
    const int offset = !_isTablet     ? _data->pointsPhone
                       : _isLandscape ? _data->pointsTabletLandscape
                                      : _data->pointsTablet;
    Node* rt = Rt();
    rt->SetAnchors({anchor, 0}, {anchor, 0});
    // The pivot matches the anchor, so the offset runs from the parent's edge to the same edge of
    // the decoration: 10 on the left leaves a gap of 10, and on the right it takes -10 to do so.
    // The record's own x is not used, just its y.
    rt->SetPivot({anchor, 0});
    rt->SetAnchoredPosition({float(offset), _data->position.y});
}

void MapBackgroundObjectPooledVc::OnRotate(bool isLandscape) {
    _isLandscape = isLandscape;
    ConfigurePosition(false);
}

void MapBackgroundObjectPooledVc::PooledDeactivate() {
    // This also runs from OnDestroy, when the image may be gone already, hence the check.
    if (_img) _img->SetSprite(nullptr);
    _data = nullptr;
}

// Road

Color road::VergeColor() {
    return Color::Hex(0x6B4A2B, 0.18f);
}

// The piece is centred between the two points and turned along them. Its length is the distance
// plus one width, so the centres of the round ends fall on the points and stretches that share a
// point join in a full circle. From (0, 0) to (0, 100) at width 30 it is 130 by 30, centred at (0,
// 50) and turned by 90 degrees. Equal points give a plain circle. The caller sets the colour.
engine::Image* road::Capsule(Node* parent, const char* name, Vec2 from, Vec2 to, float width) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    Node* piece = Node::Create(name, parent);
    piece->SetAnchors({0.5f, 0}, {0.5f, 0});
    piece->SetSizeDelta({length + width, width});
    piece->SetAnchoredPosition((from + to) * 0.5f);
    piece->SetLocalRotation(glm::degrees(std::atan2(along.y, along.x)));
    auto* image = piece->AddComponent<engine::RoundedImage>(engine::Corners(width / 2));
    image->SetRaycastTarget(false);
    return image;
}

float road::Dots(Node* parent, Vec2 from, Vec2 to, float carried, std::vector<Ref<Node>>* into) {
    const float length = glm::distance(from, to);
    // Here `at` is the distance from the start of the stretch. The body runs just while it is
    // below the length, so with a carried distance of zero or more a stretch of no length draws
    // nothing and never divides by zero.
    for (float at = carried; at < length; at += kDotSpacing) {
        Node* dot = Node::Create("PathDot", parent);
        dot->SetAnchors({0.5f, 0}, {0.5f, 0});
        dot->SetSizeDelta({8, 8});
        dot->SetAnchoredPosition(glm::mix(from, to, at / length));
        auto* image = dot->AddComponent<engine::RoundedImage>(engine::Corners(4));
        image->SetRaycastTarget(false);
        image->SetColor(Color::Hex(0xFFFFFF, 0.75f));
        // The caller may collect the dots so as to show and hide them later; without a list they
        // simply stay under the parent.
        if (into) into->push_back(dot);
        carried = at + kDotSpacing - length;
    }
    return length <= carried ? carried - length : carried;
}

// Path

MapNodePooledVc* MapNodePooledVc::Create(Node* parent, const MapNodePooledSettings& settings, float width) {
    // The road passes this far above a slot's own position.
    constexpr float kLevelMiddle = 48;
    using road::kDotSpacing;
    Node* root = Node::Create("MapNode", parent, false);
    root->SetAnchors({0, 0}, {1, 0});
    root->SetPivot({0.5f, 0});
    root->SetSizeDelta({0, settings.height});
    auto* view = root->AddComponent<MapNodePooledVc>();

    // The road enters at the middle of the node's bottom, passes every slot, and leaves at the middle of its top,
    // so that consecutive nodes join.
    std::vector<Vec2> points{{0, 0}};
    for (const auto& slot : settings.levels) {
        // Slots are placed from an edge or the middle, while the road counts x from the centre. In
        // a path 600 wide, a left slot at x 80 and y 100 becomes (0 - 0.5) * 600 + 80 = -220 and
        // 100 + 48 = 148.
        points.push_back(
            {(AnchorX(slot->positioning) - 0.5f) * width + slot->position.x, slot->position.y + kLevelMiddle});
    }
    points.push_back({0, settings.height});
    // A sandy road: each stretch a capsule over a slightly wider, darker verge, and a dashed middle line.
    constexpr float kRoadWidth = road::kWidth;
    constexpr float kVerge = road::kVerge;
    constexpr float kClearing = 76;
    const Color verge = road::VergeColor();
    const auto capsule = [root](const char* name, Vec2 from, Vec2 to, float width) {
        return road::Capsule(root, name, from, to, width);
    };
    const auto dots = [root](Vec2 from, Vec2 to, float carried, std::vector<Ref<Node>>* into) {
        return road::Dots(root, from, to, carried, into);
    };

    // The map's first node may run its road on down onto the ground, to a clearing where the walk begins; it is
    // drawn with the node's own road, layer by layer, so the two join without a seam. Shown only on the first node.
    const bool hasFoot = settings.roadStartBelow > 0;
    const Vec2 foot{0, -settings.roadStartBelow};
    // Each image made through this helper is listed in _foot, which PooledActivate shows or hides,
    // and is handed back so that it can be coloured or listed further.
    const auto footPiece = [&](engine::Image* image) {
        view->_foot.push_back(image->GetNode());
        return image;
    };
    // The verge is translucent, so where two of its stretches overlap it shows darker: a foot in line with the first
    // stretch takes that stretch's verge in one piece.
    const bool footInLine = hasFoot && points[1].x == points[0].x;
    if (hasFoot) {
        // Equal end points make the capsule a circle, here 84 across under a clearing of 76, so a
        // rim of 4 shows around it.
        footPiece(capsule("ClearingVerge", foot, foot, kClearing + kVerge))->SetColor(verge);
        footPiece(capsule("FootVerge", foot, footInLine ? points[1] : points[0], kRoadWidth + kVerge))->SetColor(verge);
    }
    // The verges of all stretches are laid before any road surface, so at a bend the surface
    // covers the verge of the neighbouring stretch instead of being crossed by it.
    for (size_t i = 1; i < points.size(); ++i) {
        engine::Image* stretch = capsule("PathVerge", points[i - 1], points[i], kRoadWidth + kVerge);
        stretch->SetColor(verge);
        // The foot's verge already covers this stretch, so the node's own piece is listed to be
        // hidden while the foot shows. Drawing both would double the translucent colour.
        if (i == 1 && footInLine) view->_footless.push_back(stretch->GetNode());
    }
    if (hasFoot) {
        // Surfaces go into _mapPathImages, which Initialize tints with the map's path colour;
        // verges and dots are left out and keep their own colours.
        view->_mapPathImages.push_back(footPiece(capsule("Clearing", foot, foot, kClearing)));
        view->_mapPathImages.push_back(footPiece(capsule("FootRoad", foot, points[0], kRoadWidth)));
    }
    for (size_t i = 1; i < points.size(); ++i) {
        view->_mapPathImages.push_back(capsule("PathRoad", points[i - 1], points[i], kRoadWidth));
    }
    // The foot's dots end half a spacing below the node, where the node's own begin, and stop at the clearing.
    if (hasFoot) {
        // The distance is measured up from the foot. For a foot of 100 the remainder of 100 - 11
        // by 22 is 1, and the loop raises it past the clearing's radius of 38 to 45. The dots then
        // fall at 45, 67 and 89, the last one 11 below the node.
        float first = std::fmod(settings.roadStartBelow - kDotSpacing / 2, kDotSpacing);
        while (first < kClearing / 2) first += kDotSpacing;
        dots(foot, points[0], first, &view->_foot);
    }
    float carried = kDotSpacing / 2;
    for (size_t i = 1; i < points.size(); ++i) carried = dots(points[i - 1], points[i], carried, nullptr);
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
    // Both lists are set on each activation, whichever way the flag goes, because a reused view
    // may still be in the state its last record left.
    for (const auto& piece : _foot) {
        if (piece) piece->SetActive(data.isMapStart);
    }
    for (const auto& piece : _footless) {
        if (piece) piece->SetActive(!data.isMapStart);
    }
}

// The ends

MapObjectBeforeStartPooledVc* MapObjectBeforeStartPooledVc::Create(Node* parent, float height) {
    Node* root = Node::Create("MapBeforeStart", parent, false);
    root->SetAnchors({0, 0}, {1, 0});
    root->SetPivot({0.5f, 0});
    root->SetSizeDelta({0, height});
    auto* view = root->AddComponent<MapObjectBeforeStartPooledVc>();
    // With no extra size, a layer fills exactly the part of the root between its two anchors.
    const auto layer = [root](const char* name, Vec2 min, Vec2 max, SpritePtr sprite) {
        Node* node = Node::Create(name, root);
        node->SetAnchors(min, max);
        node->SetSizeDelta({0, 0});
        auto* image = node->AddComponent<engine::Image>(std::move(sprite));
        image->SetRaycastTarget(false);
        return image;
    };
    view->_imageTop = layer("Top", {0, 0}, {1, 1}, FarHills());
    // The swell and its light take the same lower half, which keeps their crests on top of each
    // other. The order of these calls is the order from back to front.
    view->_imageBottom = layer("Bottom", {0, 0}, {1, 0.5f}, NearSwell());
    view->_light = layer("Light", {0, 0}, {1, 0.5f}, NearLight());
    root->SetActive(true);
    return view;
}

void MapObjectBeforeStartPooledVc::PooledActivate(const MapObjectBeforeStartPooledData& data) {
    Rt()->SetAnchoredPosition({0, 0});
    // The height given at creation is kept and the record's position and height are not read, so
    // the piece rests on the parent's bottom edge.
    Rt()->SetSizeDelta({0, Rt()->SizeDelta().y});
    for (engine::Image* image : {_imageTop.Get(), _imageBottom.Get(), _light.Get()}) image->SetEnabled(data.isEnabled);
    // A disabled record carries no colours from the builder, so the tints are left alone. The
    // light gets no tint in either case, as its translucent white works over any swell.
    if (!data.isEnabled) return;
    _imageTop->SetColor(data.topColor);
    _imageBottom->SetColor(data.bottomColor);
}

// Hangs from the parent's top edge and holds a height, with no image of its own.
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
