#pragma once

#include "ui/kit/segmented/SegmentSeparators.h"
#include "ui/kit/segmented/SegmentedControlsV2Item.h"

namespace veltrix::kit {

/// The segments of `SegmentedControlsV2`. Spare ones are kept, inactive, for a later `Build`.
class SegmentedControlsV2Items {
public:
    SegmentedControlsV2Items(Ref<Node> parent, float selectionDurationIn, float selectionDuration)
        : _parent(std::move(parent)),
          _selectionDurationIn(selectionDurationIn),
          _selectionDuration(selectionDuration) {}

    void Build(const std::vector<SegmentedControlsSetupItemV2>& segments, int current, Callback<int> onClick,
               const SegmentedControlsColorSetup& colors, bool rebuild);
    /// Each takes an equal share of the parent's width.
    void Layout() const;
    void Select(int index, bool animated);
    int Current() const { return _current; }
    int Count() const { return static_cast<int>(_items.size()); }
    SegmentedControlsV2Item& At(int index) const { return *_items.at(index); }

private:
    void Configure(const std::vector<SegmentedControlsSetupItemV2>& segments);

    Ref<Node> _parent;
    float _selectionDurationIn;
    float _selectionDuration;
    std::vector<Ref<SegmentedControlsV2Item>> _items;
    std::vector<Ref<SegmentedControlsV2Item>> _cached;
    int _current = 0;
    Callback<int> _onClick;
    SegmentedControlsPalette<Color> _colors;
};

/// The marker that slides behind the selected segment.
class SegmentedControlsV2Selection {
public:
    SegmentedControlsV2Selection(Ref<Node> selection, float duration)
        : _selection(std::move(selection)), _duration(duration) {}

    int Current() const { return _current; }
    void SetCurrent(int current) { _current = current; }
    void SetCount(int count) { _count = count; }
    /// One segment wide.
    void Layout();
    void Move(bool animated);
    void Kill() const { _slide.Kill(); }

private:
    Ref<Node> _selection;
    float _duration;
    int _current = 0;
    int _count = 0;
    float _width = 0;
    Tween _slide;
};

/// A row of equal tabs with a marker that slides behind the selected one. A tap is only reported; the owner selects.
class SegmentedControlsV2 : public Component {
public:
    /// 40 high, and as wide as it is given.
    static ui::Element Template() { return ui::View<SegmentedControlsV2>(&SegmentedControlsV2::Compose); }

    /// Builds the segments, or builds them anew.
    void Init(SegmentedControlsSetupV2 setup);
    /// The index must be that of a segment.
    void SelectControl(int index, bool animated);
    int Selection() const { return _settings.selection; }
    /// Without a value the badge is hidden. An index outside the segments is ignored. A badge changes at once, so the
    /// flag changes nothing.
    void SetControlBadge(int index, const std::optional<std::string>& value, bool animated = false);
    void SetPanelState(bool isShown) { _root->SetActive(isShown); }

    void Subscribe() { _settings.subscribed = true; }
    void Unsubscribe() { _settings.subscribed = false; }

    /// Lays everything out again, which also happens by itself when the control's size changes.
    void OnRotate();

    float changeSelectionDurationIn = 0.1f;
    float changeSelectionDuration = 0.3f;
    SegmentedControlsColorSetup colorSetup;

private:
    ui::Element Compose();
    void OnEnable() override {
        if (_itemsController) OnRotate();
    }
    void OnRectSizeChanged() override {
        if (_itemsController) OnRotate();
    }
    void OnDestroy() override;

    int Count() const { return static_cast<int>(_settings.segments.size()); }
    void OnClick(int index) const;

    Ref<Node> _root;
    Ref<Node> _itemParent;
    Ref<Node> _selection;
    SegmentSeparators _separatorsController;
    /// Made at the first `Init`, and kept.
    std::optional<SegmentedControlsV2Items> _itemsController;
    std::optional<SegmentedControlsV2Selection> _selectionController;
    SegmentedControlsSetupV2 _settings;
    /// Followed on tablets only, where turning the device forces the next `Init` to lay the segments out again.
    bool _isLandscape = false;
};

}  // namespace veltrix::kit
