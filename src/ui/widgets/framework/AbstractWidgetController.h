#pragma once

#include "ui/kit/utils/AbstractWidgetController.h"
#include "ui/widgets/framework/WidgetData.h"

namespace veltrix::widgets {

using kit::WidgetAnimationType;

/// A card that a feature supplies and a host screen drives; docs/widgets.md gives the order of the calls. It builds on
/// the kit's widget rather than repeating its show, hide and animation calls, so one host can drive either kind.
class AbstractWidgetController : public kit::AbstractWidgetController {
public:
    virtual void Initialize(WidgetDataPtr data) = 0;
    /// The feature with this id withdraws its widget.
    virtual void OnWidgetTerminationRequest(const QuilWidgetId& id) = 0;
    virtual void OnScreenShow() {}
    virtual void OnScreenHide() {}
    virtual float GetHeight() const { return ContentParent()->Height(); }

    Event<> HeightChanged;

protected:
    void InvokeOnShow() const { OnShow.Raise(); }
    void InvokeOnHide() const { OnHide.Raise(); }
    void InvokeHeightChanged() const { HeightChanged.Raise(); }

private:
    void Initialize(const std::any& data) final {
        const auto* widgetData = std::any_cast<WidgetDataPtr>(&data);
        Initialize(widgetData ? *widgetData : WidgetDataPtr());
    }
};

}  // namespace veltrix::widgets
