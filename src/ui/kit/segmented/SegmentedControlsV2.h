#pragma once

#include "ui/kit/segmented/SegmentSeparators.h"
#include "ui/kit/segmented/SegmentedControlsV2Item.h"

namespace veltrix::kit {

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
    void OnEnable() override { OnRotate(); }
    void OnRectSizeChanged() override { OnRotate(); }

    int Count() const { return static_cast<int>(_settings.segments.size()); }
    float SegmentWidth() const { return _itemParent->Width() / std::max(Count(), 1); }
    /// Whether the active items changed in number.
    bool BuildItems();
    void LayoutItems();
    void MoveMarker(bool animated);
    void OnClick(int index) const;

    Ref<Node> _root;
    Ref<Node> _itemParent;
    Ref<Node> _selection;
    /// Those beyond the segments are inactive, and kept for a later `Init`.
    std::vector<Ref<SegmentedControlsV2Item>> _items;
    SegmentSeparators _separators;
    SegmentedControlsSetupV2 _settings;
    Tween _slide;
    /// Followed on tablets only, where turning the device forces the next `Init` to lay the segments out again.
    bool _isLandscape = false;
};

}  // namespace veltrix::kit
