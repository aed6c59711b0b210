/*
 * Keeps drawn lines and dots in step with places in colour space. Update compares each place with
 * the one last recorded and, on a move, redraws and recolours it. The position setters record the
 * place themselves, so a colour set by hand lasts until a point is moved by other means.
 */
#include "ui/framework/effects/color_space/ColorLine.h"

namespace veltrix::ui {

void ColorLine::Init() {
    for (const int end : {0, 1}) {
        // A point given through SetPoint before this is kept.
        if (!_ends[end].point) {
            _ends[end].point = Node::Create("Point" + std::to_string(end + 1), GetNode())->AddComponent<SpacePoint>();
        }
        UpdateEnd(end);
    }
}

void ColorLine::SetPosition(int end, Vec3 position) {
    auto& [point, previous] = _ends.at(end);
    if (!SpacePoint::Differ(position, previous)) return;
    point->SetPosition(position);
    previous = position;
    // Drawn where the oblique view put the node, not at the colour-space place.
    RenderedEnd(end).position = point->GetNode()->Position();
}

void ColorLine::Update() {
    for (const int end : {0, 1}) {
        const auto& [point, previous] = _ends[end];
        if (point && SpacePoint::Differ(point->Position(), previous)) UpdateEnd(end);
    }
}

void ColorLine::UpdateEnd(int end) {
    auto& [point, previous] = _ends[end];
    previous = point->Position();
    RenderedEnd(end) = {point->GetNode()->Position(), SpacePoint::ColorAt(previous, _scale)};
}

void ColorPoint::SetPosition(Vec3 position, float size) {
    SetPosition(position);
    _previous = position;
    Dot().width = size;
    Dot().start.position = GetNode()->Position();
    Dot().end.position = GetNode()->Position();
}

void ColorPoint::SetColor(Color color) {
    Dot().start.color = color;
    Dot().end.color = color;
}

void ColorPoint::Update() {
    if (!Differ(Position(), _previous)) return;
    SetPosition(Position(), Dot().width);
    SetColor(ColorAt(Position(), _scale));
}

}  // namespace veltrix::ui
