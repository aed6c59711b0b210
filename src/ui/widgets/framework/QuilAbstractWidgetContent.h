#pragma once

#include "ui/widgets/framework/AbstractWidgetController.h"

namespace veltrix::widgets {

class QuilBaseWidgetController;

/// What fills a `QuilBaseWidgetController` under its header.
class QuilAbstractWidgetContent : public Component {
public:
    bool IsInitialized() const { return _isInitialized; }
    WidgetAnimationType AnimationType() const { return _animationType; }
    bool HasAnimation() const { return _hasAnimation; }
    bool IsNeedFocusForAnimation() const { return _isNeedFocusForAnimation; }

    virtual float GetContentHeight() const = 0;
    /// Tells whether the data was accepted. The widget shows only a content that has set `_isInitialized`.
    virtual bool OnInit(WidgetContentDataPtr data) = 0;
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    virtual void ShowLogic() {}
    virtual void HideLogic() {}
    virtual void OnScreenShow() {}
    virtual void OnScreenHide() {}
    virtual void OnUnload() {}
    virtual void OnOrientationChanged() {}
    virtual void LaunchAnimation(Action onComplete) { onComplete(); }
    virtual void OnHide() { Hide.Raise(); }

    /// Set before `OnInit`.
    Ref<QuilBaseWidgetController> widgetController;
    /// Asks the widget to hide.
    Event<> Hide;

protected:
    bool _isInitialized = false;
    WidgetAnimationType _animationType = WidgetAnimationType::Isolated;
    bool _hasAnimation = false;
    bool _isNeedFocusForAnimation = false;
};

}  // namespace veltrix::widgets
