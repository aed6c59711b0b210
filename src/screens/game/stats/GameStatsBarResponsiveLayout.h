#pragma once

#include <vector>

#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// Tightens the row on its node as it narrows, and on the smallest screens its texts too.
class GameStatsBarResponsiveLayout final : public Component {
public:
    static constexpr float kWideBreakpoint = 440;
    static constexpr float kMediumBreakpoint = 375;
    static constexpr float kSmallScreenMaxWidth = 320;
    static constexpr float kWideSpacing = 24;
    static constexpr float kMediumSpacing = 16;
    static constexpr float kNarrowSpacing = 8;
    static constexpr float kSmallScreenTextScale = 0.86f;

private:
    struct ScalableText {
        Ref<Label> label;
        float baseSize;
    };

    void Awake() override;
    void OnEnable() override { Apply(); }
    void OnRectSizeChanged() override;
    void Apply();

    std::vector<ScalableText> _scalableTexts;
};

}  // namespace veltrix::screens
