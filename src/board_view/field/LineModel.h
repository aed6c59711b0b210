#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Namespace.h"

namespace veltrix::board_view {

/// A straight line in the board's space, with square ends. Setters ignore a change too small to see.
class LineModel {
public:
    /// A width that is not positive means the view's default.
    LineModel(Vec2 from, Vec2 to, float width, Color color, bool isEnabled = true)
        : _from(from), _to(to), _width(width), _color(color), _isEnabled(isEnabled) {}

    Event<LineModel&> OnChanged;

    Vec2 GetFrom() const { return _from; }
    Vec2 GetTo() const { return _to; }
    float GetWidth() const { return _width; }
    Color GetColor() const { return _color; }
    bool GetEnabled() const { return _isEnabled; }

    void SetFrom(Vec2 from) { SetFromTo(from, _to); }
    void SetTo(Vec2 to) { SetFromTo(_from, to); }
    void SetFromTo(Vec2 from, Vec2 to);
    void SetWidth(float width);
    void SetColor(Color color);
    void SetEnabled(bool isEnabled);

    bool IsDirty() const { return _dirty; }
    void MarkDirty();
    void ClearDirtyFlag() { _dirty = false; }

private:
    Vec2 _from;
    Vec2 _to;
    float _width;
    Color _color;
    bool _isEnabled;
    bool _dirty = true;
};

using LineModelPtr = std::shared_ptr<LineModel>;
/// A line needs nothing beyond its model: it shows at once, without an animation.
using LineController = LineModelPtr;

}  // namespace veltrix::board_view
