#pragma once

#include <optional>

#include "ui/framework/effects/gradients/StripGradients.h"

namespace veltrix::kit {

/// Paints a graphic with the part of a full-screen vertical gradient that lies behind it, wherever it stands.
class ScreenSpaceLinearGradientMeshEffect : public ui::QuilBaseGradientMeshEffect {
public:
    explicit ScreenSpaceLinearGradientMeshEffect(Color bottom = Color::White(), Color top = Color::White(),
                                                 bool trackScreenPosition = true)
        : _screenBottomColor(bottom), _screenTopColor(top), _trackScreenPosition(trackScreenPosition) {}

    void SetColors(Color bottom, Color top);

protected:
    const ui::GradientPoints& GetGradientData() override;
    ui::QuilGradientType GetGradientType() const override { return ui::QuilGradientType::VerticalLinear; }

private:
    /// The graphic's bottom and top, as shares of the screen's height.
    struct Range {
        float bottom;
        float top;
    };

    void LateUpdate() override;
    std::optional<Range> ScreenRange() const;

    Color _screenBottomColor;
    Color _screenTopColor;
    bool _trackScreenPosition;
    /// Overwritten at each paint that has a range.
    ui::GradientPoints _points{{0, Color::White()}, {1, Color::White()}};
    std::optional<Range> _bakedRange;
};

}  // namespace veltrix::kit
