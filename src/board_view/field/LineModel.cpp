/*
 * Stores a line's state and announces each accepted change to the view that draws it.
 */
#include "board_view/field/LineModel.h"

#include "board_view/arrows/Polyline.h"
#include "board_view/field/IsSameColor.h"

namespace veltrix::board_view {

void LineModel::SetFromTo(Vec2 from, Vec2 to) {
    // Both ends are compared together, so moving the whole line raises one event, not two.
    if (IsSamePosition(from, _from) && IsSamePosition(to, _to)) return;
    _from = from;
    _to = to;
    MarkDirty();
}

void LineModel::SetWidth(float width) {
    if (Approximately(width, _width)) return;
    // A negative width becomes 0, which the view replaces with its default width.
    _width = std::max(width, 0.0f);
    MarkDirty();
}

void LineModel::SetColor(Color color) {
    if (IsSameColor(color, _color)) return;
    _color = color;
    MarkDirty();
}

void LineModel::SetEnabled(bool isEnabled) {
    if (isEnabled == _isEnabled) return;
    _isEnabled = isEnabled;
    MarkDirty();
}

void LineModel::MarkDirty() {
    // Must precede the event, so that subscribers find the line already dirty.
    _dirty = true;
    OnChanged.Raise(*this);
}

}  // namespace veltrix::board_view
