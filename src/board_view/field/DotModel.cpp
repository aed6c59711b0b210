/*
 * Holds a dot's state and tells subscribers when something drawn has changed.
 */
#include "board_view/field/DotModel.h"

#include <fmt/format.h>

#include "board_view/arrows/ArrowController.h"
#include "board_view/field/IsSameColor.h"

namespace veltrix::board_view {

void DotModel::SetPosition(Vec2 position) {
    // An ignored value is not stored, so tiny steps add up against the old position until they
    // count.
    if (IsSamePosition(position, _position)) return;
    _position = position;
    MarkDirty();
}

void DotModel::SetRadius(float radius) {
    if (Approximately(radius, _radius)) return;
    _radius = radius;
    MarkDirty();
}

void DotModel::SetColor(Color color) {
    if (IsSameColor(color, _color)) return;
    _color = color;
    MarkDirty();
}

void DotModel::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    MarkDirty();
}

void DotModel::AttachArrow(ArrowController* arrow) {
    // Raises no event, since a dot's quad depends only on position, radius, colour and enabled
    // state.
    _arrow = arrow;
}

void DotModel::MarkDirty() {
    // Set before the event, because the renderer's refresh skips a dot that is not dirty.
    _dirty = true;
    OnChanged.Raise(*this);
}

std::string DotModel::ToString() const {
    return fmt::format("Dot:\nIndex = ({}, {}), Position = ({:.2f}, {:.2f}), Radius = {}", _index.x, _index.y,
                       _position.x, _position.y, _radius);
}

}  // namespace veltrix::board_view
