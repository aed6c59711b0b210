#pragma once

#include "engine/base/Event.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/LayoutTypes.h"

namespace veltrix::engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in a range, shown by a fill and a handle whose anchors it drives inside their parents. Made not
/// interactable, it is a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    Event<float> ValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 to 1 across the range.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float value) { SetValue(Lerp(_minValue, _maxValue, value)); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    void SetDirection(SliderDirection direction);

    /// Either may be null. A fill whose image has a fill method is filled instead of resized.
    Node* FillNode() const;
    void SetFill(Node* fill);
    Node* Handle() const;
    void SetHandle(Node* handle);

    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

protected:
    /// The part of its parent that the handle spans: none for a slider's.
    virtual float HandleSpan() const { return 0; }
    void UpdateVisuals();

private:
    Axis SlideAxis() const;
    bool IsReversed() const;
    const Node& Track() const;

    Ref<Node> _fill;
    Ref<Node> _handle;
    SliderDirection _direction = SliderDirection::LeftToRight;
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    /// From the handle's centre to where it was grabbed.
    float _grabOffset = 0;
};

/// A slider whose handle is as long as the visible share of some content. A `ScrollView` drives it.
class Scrollbar : public Slider {
public:
    float Size() const { return _size; }
    void SetSize(float size);

protected:
    float HandleSpan() const override { return _size; }

private:
    float _size = 0.2f;
};

}  // namespace veltrix::engine
