#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"

namespace veltrix::screens {

/// Shrinks and dims its node as the content scrolls it out of sight.
class LevelPreviewScaler final : public Component {
public:
    void OnScrollValueChanged(const ScrollView& scroll);
};

}  // namespace veltrix::screens
