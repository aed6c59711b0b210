#pragma once

#include "engine/scene/Component.h"

namespace veltrix::screens {

/// Marks the far end of the Next button, to which a newly unlocked mechanic's icon flies.
class WinScreenNextButtonRightPoint final : public Component {
public:
    /// Null unless a marker is enabled.
    static Node* RectTransform();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace veltrix::screens
