#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::kit {

/// The lines between segments, of which those beside the selected one are hidden. Spare ones are kept for later.
class SegmentSeparators {
public:
    ui::Element Compose() { return ui::Element("Separators").IgnoreInput().Into(_parent); }

    void Build(int count, Color color);
    /// Spreads the active ones evenly.
    void Layout() const;
    /// At once, without a duration.
    void Select(int segment, float duration = 0, const Easing& ease = {});

    void KillFades() const {
        for (const Separator& separator : _separators) separator.fade.Kill();
    }
    int Count() const { return _count; }
    Node& NodeAt(int index) const { return *_separators.at(index).image->GetNode(); }

private:
    struct Separator {
        Ref<Image> image;
        Tween fade;
    };

    Ref<Node> _parent;
    std::vector<Separator> _separators;
    int _count = 0;
    float _alpha = 1;
};

}  // namespace veltrix::kit
