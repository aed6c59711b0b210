/*
 * Paints a popup's background from themed colour points, on a child node of its own behind the
 * view's other children. `Load` turns the asset's sprite names into sprites, and `Initialize`
 * rebuilds the painted node and picks the way to fill it by the number of points: nothing, one
 * colour, a single gradient, or stacked bands. Colours are looked up by key in the given themes,
 * and the shapes come from sprites or, where a sprite is missing, from a rounded image.
 */
#include "liveops/events_ui/common/CommonEventsPopupBackgroundController.h"

#include "engine/assets/Bundle.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/RoundedImage.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::events_ui {

CommonBackgroundSettings CommonPopupBackgroundScriptable::Load(const engine::Bundle& bundle) const {
    const auto sprite = [&bundle](const std::string& name) {
        // An empty name gives no sprite, which later makes `AddImage` draw the shape itself.
        return name.empty() ? SpritePtr() : bundle.LoadSprite(name);
    };
    CommonBackgroundSettings settings{.fullCircle = sprite(BackgroundSettings.FullCircle),
                                      .halfCircle = sprite(BackgroundSettings.HalfCircle),
                                      .pixelSprite = sprite(BackgroundSettings.PixelSprite),
                                      .ppu = BackgroundSettings.Ppu,
                                      .radius = BackgroundSettings.Radius};
    // The points keep the asset's order. They are not sorted, so for bands they should be listed
    // by rising position.
    for (const Point& point : BackgroundSettings.Points) settings.points.push_back({point.ColorKey, point.Position});
    return settings;
}

void CommonEventsPopupBackgroundController::Initialize(CommonBackgroundSettings settings,
                                                       std::shared_ptr<IFastThemesAccess> themes) {
    _settings = std::move(settings);
    _themes = std::move(themes);
    // A reused view paints afresh instead of stacking a second background over the first.
    if (_layer) Destroy(_layer.Get());
    // These refer to the images of the layer just destroyed.
    _painted.clear();
    _layer = Node::Create("Painted", GetNode());
    _layer->SetAnchors({0, 0}, {1, 1});
    _layer->SetOffsets({0, 0}, {0, 0});
    // First among its siblings, so the content of the view is drawn over it.
    _layer->SetAsFirstSibling();
    const auto& points = _settings.points;
    if (points.empty()) return;
    if (points.size() == 1) return DoSolidColor(points[0].colorKey);
    if (points.size() == 2) return DoSimpleGradient(points[0].colorKey, points[1].colorKey);
    DoComplicatedGradient(points);
}

std::optional<Color> CommonEventsPopupBackgroundController::ColorOf(const std::string& key) const {
    return _themes ? _themes->GetColor(key) : std::nullopt;
}

Image* CommonEventsPopupBackgroundController::AddImage(Node& node, const SpritePtr& sprite, float multiplier,
                                                       float radius) {
    Image* image = nullptr;
    // With a sprite the rounding comes from the sprite and `radius` is not used; without one
    // `multiplier` is not used. A multiplier of 0 leaves the sprite unsliced.
    if (sprite) {
        image = node.AddComponent<Image>();
        image->SetSprite(sprite);
        if (multiplier != 0) {
            image->SetSliced(true);
            image->SetPixelsPerUnitMultiplier(multiplier);
        }
    } else {
        image = node.AddComponent<RoundedImage>(Corners(radius));
    }
    // The background is only for show and must not catch touches.
    image->SetRaycastTarget(false);
    _painted.emplace_back(image);
    return image;
}

void CommonEventsPopupBackgroundController::DoSolidColor(const std::string& key) {
    Image* image = AddImage(*_layer, _settings.fullCircle, _settings.ppu, _settings.radius);
    // For an unknown key the image stays, in the colour it was created with.
    if (const auto color = ColorOf(key)) image->SetColor(*color);
}

void CommonEventsPopupBackgroundController::DoSimpleGradient(const std::string& key1, const std::string& key2) {
    AddImage(*_layer, _settings.fullCircle, _settings.ppu, _settings.radius);
    auto* gradient = _layer->AddComponent<ui::UIGradient>();
    const auto color1 = ColorOf(key1);
    const auto color2 = ColorOf(key2);
    // The gradient needs both colours; with one missing it keeps its own defaults.
    if (color1 && color2) {
        gradient->color1 = *color1;
        gradient->color2 = *color2;
        gradient->ManualUpdate();
    }
}

void CommonEventsPopupBackgroundController::DoComplicatedGradient(const std::vector<GradientPoint>& points) {
    // Needs at least three points, as `Initialize` sends fewer elsewhere, and makes one band less
    // than there are points.
    const size_t n = points.size();
    // The first point's and the last point's positions are not used: the bands always cover 0 to 1.
    CreateGradientSegment(0, points[1].position, points[0].colorKey, points[1].colorKey, _settings.halfCircle, true,
                          _settings.ppu, _settings.radius);
    // Fills the middle between the two rounded ends. Four points with inner positions 0.3 and 0.7
    // give bands 0 to 0.3, 0.3 to 0.7 and 0.7 to 1; with three points this loop does not run and
    // the two ends meet.
    for (size_t i = 2; i + 1 < n; ++i) {
        CreateGradientSegment(points[i - 1].position, points[i].position, points[i - 1].colorKey, points[i].colorKey,
                              _settings.pixelSprite, false, 0, 0);
    }
    CreateGradientSegment(points[n - 2].position, 1, points[n - 2].colorKey, points[n - 1].colorKey,
                          _settings.halfCircle, false, _settings.ppu, _settings.radius);
}

void CommonEventsPopupBackgroundController::CreateGradientSegment(float start, float end, const std::string& startKey,
                                                                  const std::string& endKey, const SpritePtr& sprite,
                                                                  bool mirror, float multiplier, float radius) {
    Node* band = Node::Create("GradientSegment", _layer);
    // The positions serve directly as vertical anchors, so a band from 0.3 to 0.7 covers the
    // middle 40% of the height at any popup size.
    band->SetAnchors({0, start}, {1, end});
    band->SetPivot({0.5f, 0.5f});
    // Flipped about its centre, which the pivot above sets, so a mirrored band stays within its
    // own anchors.
    band->SetLocalScale({1, mirror ? -1.0f : 1.0f});
    band->SetOffsets({0, 0}, {0, 0});
    // A half circle is rounded at its top only; mirrored, the bottom band is rounded at the bottom.
    const Corners corners = sprite || radius == 0 ? Corners() : Corners(radius, radius, 0, 0);
    Image* image = AddImage(*band, sprite, multiplier, 0);
    // `AddImage` takes one radius for all corners, so it gets 0 and the band's own corners are set
    // here. An image made from a sprite fails the cast and keeps the sprite's shape.
    if (auto* rounded = dynamic_cast<RoundedImage*>(image)) rounded->SetRadius(corners);
    auto* gradient = band->AddComponent<ui::UIGradient>();
    const auto startColor = ColorOf(startKey);
    const auto endColor = ColorOf(endKey);
    if (!startColor || !endColor) return;
    // The gradient's first colour is at its top, which a mirrored band turns to the bottom.
    gradient->color1 = mirror ? *startColor : *endColor;
    // For a mirrored band from A to B the first colour is A, at the top before the flip and at the
    // bottom after it. An unmirrored band from B to C has C first, so B lies at its bottom and
    // meets the B of the band below.
    gradient->color2 = mirror ? *endColor : *startColor;
    gradient->ManualUpdate();
}

}  // namespace veltrix::events_ui
