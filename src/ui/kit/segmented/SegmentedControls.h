#pragma once

#include "engine/base/OrderedMap.h"
#include "ui/kit/segmented/SegmentSeparators.h"
#include "ui/kit/segmented/SegmentTitle.h"

namespace veltrix::kit {

struct SegmentedControlsSetup {
    /// Each title with its counter.
    OrderedMap<std::string, int> segments;
    Callback<int> onClick;
};

/// One segment of `SegmentedControls`.
class SegmentedControlsItem : public Component {
public:
    static ui::Element Template(const std::string& title, int counter, Action onClick);

    void SetSelected(bool isOn, float duration, const Easing& ease);
    /// Zero hides it.
    void SetCounter(int count);

private:
    SegmentTitle _title;
    Ref<Image> _counter;
    Ref<Label> _counterText;
    Sequence _sequence;
};

/// The simpler segmented control: numeric counters, segments that can be hidden, and no selection to begin with.
class SegmentedControls : public Component {
public:
    static ui::Element Template() { return ui::View<SegmentedControls>(&SegmentedControls::Compose); }

    void Init(const SegmentedControlsSetup& setup);
    void SelectControl(int index, bool animated);
    void SetControlsPanelState(bool isShown) { _root->SetActive(isShown); }
    /// These ignore an index outside the segments.
    void SetControlsItemState(int index, bool isShown);
    /// A counter changes at once, so the flag changes nothing.
    void SetControlsItemCount(int index, int count, bool animated = false);

    float changeSelectionDuration = 0.3f;
    Ease selectionEase = Ease::InOutQuart;

private:
    ui::Element Compose();
    void OnEnable() override { Relayout(); }
    void OnRectSizeChanged() override { Relayout(); }

    bool HasSegment(int index) const { return index >= 0 && index < std::ssize(_items); }
    void Relayout();
    void MoveMarker(float duration);

    Ref<Node> _root;
    Ref<Node> _itemsParent;
    Ref<Node> _selectionRT;
    std::vector<Ref<SegmentedControlsItem>> _items;
    SegmentSeparators _separators;
    Tween _slide;
    int _selectedIndex = -1;
};

}  // namespace veltrix::kit
