/*
 * Turns pointer positions into a value, and the value into anchors or a fill amount. A press or
 * drag runs through `OnDrag`, `SetNormalizedValue` and `SetValue` to `UpdateVisuals`, which works
 * the same geometry backwards. Both directions measure along `SlideAxis` in the parent that
 * `Track` finds and leave room for `HandleSpan`, so a change to one has to be matched in the
 * other.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/Node.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"

namespace veltrix::engine {
namespace {

void SetAnchorsAlong(Node& node, Axis axis, float from, float to) {
    Vec2 min = node.AnchorMin();
    Vec2 max = node.AnchorMax();
    Along(min, axis) = from;
    Along(max, axis) = to;
    node.SetAnchors(min, max);
}

}  // namespace

// Compares after clamping and rounding, so a request that ends at the old value raises nothing: at
// 1 in a range of 0 to 1, setting 5 is silent.
void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // A NaN must not get into `_value`: it differs even from itself, so `SetValue` would raise the
    // event at each call.
    _value = Clamp(std::isnan(value) ? _minValue : value, _minValue, _maxValue);
    if (_wholeNumbers) _value = Round(_value);
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    // Fits the old value to the new range: an 8 becomes 5 when the range shrinks to 0 to 5, and
    // listeners hear of it.
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

Node* Slider::FillNode() const {
    return _fill;
}

void Slider::SetFill(Node* fill) {
    _fill = fill;
    UpdateVisuals();
}

Node* Slider::Handle() const {
    return _handle;
}

void Slider::SetHandle(Node* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    _grabOffset = 0;
    if (_handle && ContainsScreenPoint(*_handle, event.position)) {
        const Vec2 grabbed = ScreenToLocal(Track(), event.position);
        // `OnDrag` subtracts this, so a handle grabbed 6 units off its centre stays 6 units off
        // the pointer instead of jumping to it.
        _grabOffset = Along(grabbed - RectIn(Track(), *_handle).Center(), SlideAxis());
    } else {
        OnDrag(event);
    }
}

void Slider::OnDrag(PointerEvent& event) {
    const Rect track = Track().LocalRect();
    const float length = Along(track.Size(), SlideAxis());
    // The handle's centre stays half a handle away from either end. On a track of 200 with a span
    // of 0.2 the travel is 160, from 20 to 180, and a pointer at 100 gives (100 - 20) / 160 = 0.5.
    const float travel = length * (1 - HandleSpan());
    // A handle as long as its track, or a track without length, has no travel to divide by.
    if (!IsInteractable() || travel <= 0) return;
    const float centre = Along(ScreenToLocal(Track(), event.position) - track.Min(), SlideAxis()) - _grabOffset;
    const float fraction = Clamp01((centre - length * HandleSpan() / 2) / travel);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::UpdateVisuals() {
    const float value = NormalizedValue();
    const float front = IsReversed() ? 1 - value : value;
    if (_fill) {
        auto* image = _fill->GetComponent<Image>();
        if (image && image->Fill().method != FillMethod::None) {
            // Takes the value rather than `front`, because the image's own fill origin decides
            // which end it starts from.
            image->SetFillAmount(value);
        } else {
            // Right to left at 0.3, `front` is 0.7 and the fill spans 0.7 to 1.
            SetAnchorsAlong(*_fill, SlideAxis(), IsReversed() ? front : 0, IsReversed() ? 1 : front);
        }
    }
    if (_handle) {
        const float start = front * (1 - HandleSpan());
        SetAnchorsAlong(*_handle, SlideAxis(), start, start + HandleSpan());
    }
}

Axis Slider::SlideAxis() const {
    const bool isHorizontal = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    return isHorizontal ? Axis::Horizontal : Axis::Vertical;
}

bool Slider::IsReversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

const Node& Slider::Track() const {
    // Anchors are fractions of the parent, so pointers are measured there too. The handle's parent
    // wins over the fill's.
    const Node* part = _handle ? _handle : _fill;
    return part && part->Parent() ? *part->Parent() : *GetNode();
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    UpdateVisuals();
}

}  // namespace veltrix::engine
