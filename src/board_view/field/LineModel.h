#pragma once

#include <memory>
#include <utility>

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

/// The caller's hold on a line of the view; it changes the line as the model does.
class LineController {
public:
    explicit LineController(LineModelPtr model) : _model(std::move(model)) {}

    const LineModelPtr& Model() const { return _model; }

    void SetFrom(Vec2 from) const { _model->SetFrom(from); }
    void SetTo(Vec2 to) const { _model->SetTo(to); }
    void SetFromTo(Vec2 from, Vec2 to) const { _model->SetFromTo(from, to); }
    void SetWidth(float width) const { _model->SetWidth(width); }
    void SetColor(Color color) const { _model->SetColor(color); }
    void SetEnabled(bool isEnabled) const { _model->SetEnabled(isEnabled); }

    Vec2 GetFrom() const { return _model->GetFrom(); }
    Vec2 GetTo() const { return _model->GetTo(); }
    float GetWidth() const { return _model->GetWidth(); }
    Color GetColor() const { return _model->GetColor(); }
    bool GetEnabled() const { return _model->GetEnabled(); }

    /// A line shows at once in its full colour, so appearing leaves it as it is.
    void AnimateAppear() const {}

private:
    LineModelPtr _model;
};

}  // namespace veltrix::board_view
