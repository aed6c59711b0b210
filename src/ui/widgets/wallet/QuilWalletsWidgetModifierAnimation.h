#pragma once

#include "core/ids/QuilId.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::widgets {

struct QuilWalletsWidgetModifierAnimationData {
    /// Of the income modifier that the animation stands for.
    core::QuilId id;
};

/// Announces an income modifier on the collect screen, before the badges count it in.
class QuilWalletsWidgetModifierAnimation : public Component {
public:
    virtual void Init(const QuilWalletsWidgetModifierAnimationData& data) { _data = data; }
    /// With none, the modifier is skipped.
    virtual Sequence GetAnimation() = 0;

protected:
    QuilWalletsWidgetModifierAnimationData _data;
};

struct QuilWalletsWidgetModifierAnimationDataPair {
    /// Makes a `QuilWalletsWidgetModifierAnimation`.
    ui::UiTemplate animationTemplate;
    QuilWalletsWidgetModifierAnimationData data;
};

}  // namespace veltrix::widgets
