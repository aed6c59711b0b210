/*
 * Builds the nodes that show colour space: points, dots, lines and a cube. Lines between existing
 * points follow those points, while lines between colours get points of their own from Init.
 */
#include "ui/framework/effects/color_space/DrawUtils.h"

#include <bit>

#include <fmt/format.h>

#include "engine/scene/Scenes.h"

namespace veltrix::ui {

namespace {

ColorLine* NewLine(const std::string& from, const std::string& to, Node* parent, float scale, float lineWidth) {
    auto* line = Node::Create(fmt::format("Line {}-{}", from, to), parent)->AddComponent<ColorLine>();
    line->SetScale(scale);
    line->SetLineWidth(lineWidth);
    return line;
}

}  // namespace

SpacePoint* DrawUtils::CreatePointObject(Vec3 position, Node* parent, float scale, std::string name) {
    if (name.empty()) name = fmt::format("Point [{},{},{}]", position.x, position.y, position.z);
    auto* point = Node::Create(std::move(name), parent)->AddComponent<SpacePoint>();
    point->SetPosition(position * scale);
    return point;
}

ColorPoint* DrawUtils::CreatePoint(Color color, float diameter, Node* parent, float scale,
                                   std::optional<Vec3> position) {
    auto* point = Node::Create("Point_" + color.ToHexRgb(), parent)->AddComponent<ColorPoint>();
    point->SetColor(color);
    point->SetScale(scale);
    // The colour (1, 0.5, 0) at scale 10 goes to (10, 5, 0). This overload records the place, so
    // the next Update keeps the colour even when another place was given.
    point->SetPosition(position.value_or(SpacePoint::PositionOf(color)) * scale, diameter);
    return point;
}

ColorLine* DrawUtils::CreateLine(SpacePoint& start, SpacePoint& end, Node* parent, float scale, float lineWidth) {
    ColorLine* line = NewLine(start.GetNode()->Name(), end.GetNode()->Name(), parent, scale, lineWidth);
    line->GetNode()->SetPosition(start.GetNode()->Position());
    // Both are set before Init, which makes new points for ends that have none.
    line->SetPoint(0, &start);
    line->SetPoint(1, &end);
    line->Init();
    return line;
}

ColorLine* DrawUtils::CreateLine(Color start, Color end, Node* parent, float scale, float lineWidth) {
    ColorLine* line = NewLine(start.ToHexRgb(), end.ToHexRgb(), parent, scale, lineWidth);
    // Init makes the points that SetPosition needs and paints both ends, so the places and colours
    // can only follow it.
    line->Init();
    for (int index = 0; const Color color : {start, end}) {
        line->SetPosition(index, SpacePoint::PositionOf(color) * scale);
        line->SetColor(index++, color);
    }
    return line;
}

Node* DrawUtils::CreateColorCube(float scale, float lineWidth) {
    Node* cube = CreateUniqueRoot("ColorCube");
    if (!cube) return nullptr;
    // The bits of a corner's number are its red, green and blue; an edge changes one of them.
    std::array<SpacePoint*, 8> corners;
    for (unsigned i = 0; i < corners.size(); ++i) {
        // Corner 5 is binary 101, so it stands for (1, 0, 1), which is magenta.
        corners[i] = CreatePointObject(Vec3(i & 1, i >> 1 & 1, i >> 2), cube, SpacePoint::kDefaultScale);
        for (unsigned j = 0; j < i; ++j) {
            // Corners 5 and 4 differ in one bit and are joined; 5 and 2 differ in three and are
            // not. With j below i, each of the 12 edges is drawn once.
            if (std::has_single_bit(i ^ j)) CreateLine(*corners[j], *corners[i], cube, scale, lineWidth);
        }
    }
    return cube;
}

Node* DrawUtils::CreateUniqueRoot(const std::string& name) {
    const bool exists = std::ranges::any_of(Scenes::Roots(), [&](const Node* root) { return root->Name() == name; });
    return exists ? nullptr : Node::Create(name);
}

}  // namespace veltrix::ui
