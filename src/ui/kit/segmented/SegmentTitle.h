#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::kit {

/// A segment's title as two labels on top of each other, one for each look, which cross-fade.
class SegmentTitle {
public:
    std::vector<ui::Element> Compose();

    void SetText(const std::string& text);
    /// Their alphas are what the labels fade in to.
    void SetColors(Color selected, Color deselected);

    bool IsSelected() const { return _isSelected; }
    void Show(bool isSelected);
    /// Adds the cross-fade to the sequence.
    void Fade(bool isSelected, const Sequence& sequence, float duration, const Easing& ease);

    std::array<Node*, 2> Nodes() const { return {_selected->GetNode(), _deselected->GetNode()}; }

    /// Keeps the text clear of the badge in the segment's corner, on both sides so that it stays centred.
    void MakeRoomForBadge(bool badgeShown);

private:
    Ref<Label> _selected;
    Ref<Label> _deselected;
    float _selectionAlpha = 1;
    float _deselectionAlpha = 1;
    bool _isSelected = false;
};

/// The parts that both versions of the control are drawn with.
struct SegmentedLook {
    static constexpr float kHeight = 40;
    static constexpr float kInset = 3;
    static constexpr float kBadgeSize = 18;

    static ui::Element Track();
    /// These two are placed by their anchored x, from the left edge.
    static ui::Element Marker();
    static ui::Element Separator(Color color);
    static ui::Element Badge(Ref<Image>& background, Ref<Label>& text);
};

}  // namespace veltrix::kit
