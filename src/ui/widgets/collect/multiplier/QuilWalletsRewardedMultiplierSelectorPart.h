#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::widgets {

/// One cell of the multiplier selector.
class QuilWalletsRewardedMultiplierSelectorPart final : public Component {
public:
    static constexpr Vec2 kSize{54, 44};

    static ui::Element Template();

    void Initialize(float multiplier, Color top, Color bottom);
    /// Lights up and swells, as the chosen one.
    Sequence SelectSequence();

    float Multiplier() const { return _multiplier; }
    /// Where the cell's colours are drawn.
    Node* BackgroundTransform() const { return _backgroundGradient->GetNode(); }
    /// Its span in its parent.
    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    bool IsInside(float x) const { return _minX <= x && x <= _maxX; }

private:
    ui::Element Compose();

    Ref<Label> _text;
    Ref<Image> _border;
    Ref<Image> _glow;
    Ref<ui::UIGradient> _backgroundGradient;
    Ref<Node> _shine;
    float _multiplier = 0;
    // Nothing is inside a cell that has no factor.
    float _minX = 0;
    float _maxX = -1;
};

}  // namespace veltrix::widgets
