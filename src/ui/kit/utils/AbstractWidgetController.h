#pragma once

#include <any>

#include "engine/base/Event.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace veltrix::kit {

enum class WidgetAnimationType : uint8_t { Isolated, Shared };

/// A block that a screen places in a list and shows, hides and animates as a unit.
class AbstractWidgetController : public Component {
public:
    virtual CanvasGroup* Group() const = 0;
    virtual Node* ContentParent() const = 0;

    virtual WidgetAnimationType AnimationType() const { return _animationType; }
    virtual void SetAnimationType(WidgetAnimationType type) { _animationType = type; }
    virtual bool HasAnimation() const { return _hasAnimation; }
    virtual void SetHasAnimation(bool hasAnimation) { _hasAnimation = hasAnimation; }
    /// The screen should bring the widget into view before it animates.
    virtual bool IsNeedFocusForAnimation() const { return _isNeedFocusForAnimation; }
    virtual void SetNeedFocusForAnimation(bool needsFocus) { _isNeedFocusForAnimation = needsFocus; }

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    virtual void OnOrientationChanged() {}
    virtual void Init() {}
    virtual void Initialize(const std::any& /*data*/) { Init(); }
    virtual void LaunchAnimation(Action onComplete) { onComplete(); }
    virtual bool GetWidgetStateOnShow() { return true; }

    /// Kept here rather than left to each widget, which would only declare the same two events again.
    Event<> OnShow;
    Event<> OnHide;

private:
    WidgetAnimationType _animationType = WidgetAnimationType::Isolated;
    bool _hasAnimation = false;
    bool _isNeedFocusForAnimation = false;
};

}  // namespace veltrix::kit
