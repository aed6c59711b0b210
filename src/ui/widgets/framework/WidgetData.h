#pragma once

#include <memory>

#include "ui/framework/windows/UiTemplate.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/widgets/framework/WidgetSelectionHelper.h"

namespace veltrix::widgets {

struct QuilAbstractWidgetControllerData;

struct QuilWidgetAnalyticsData {
    int gameMode = 0;
    /// From 1, among the widgets shown; the host writes it.
    int widgetPosition = 0;
    Callback<QuilAbstractWidgetControllerData&> widgetShow;
};

using WidgetAnalyticsDataPtr = std::shared_ptr<QuilWidgetAnalyticsData>;

/// The features' own bookkeeping.
struct QuilWidgetAdditionalData {
    uint32_t startDataUnix = 0;
    /// In seconds.
    uint32_t duration = 0;
    WidgetSelectionHelper::WidgetType widgetType = WidgetSelectionHelper::WidgetType::None;
};

/// Base of what a widget is initialised with.
struct QuilAbstractWidgetControllerData {
    explicit QuilAbstractWidgetControllerData(QuilWidgetId id, WidgetAnalyticsDataPtr analyticsData = {},
                                              QuilWidgetAdditionalData additionalData = {})
        : id(id), analyticsData(std::move(analyticsData)), additionalData(additionalData) {}
    virtual ~QuilAbstractWidgetControllerData() = default;

    const QuilWidgetId id;
    /// May be null.
    const WidgetAnalyticsDataPtr analyticsData;
    QuilWidgetAdditionalData additionalData;
};

using WidgetDataPtr = std::shared_ptr<QuilAbstractWidgetControllerData>;

/// A widget as a feature hands it to a host screen.
struct QuilWidgetDataPair {
    /// Makes an `AbstractWidgetController`: `ui::UiTemplate::Of<QuilBaseWidgetController>()`.
    ui::UiTemplate widgetTemplate;
    WidgetDataPtr data;
};

/// Base of what a widget's content is initialised with.
struct QuilAbstractWidgetContentData {
    explicit QuilAbstractWidgetContentData(QuilWidgetId id) : id(id) {}
    virtual ~QuilAbstractWidgetContentData() = default;

    const QuilWidgetId id;
    /// Set by the widget; the content calls it whenever its height changes.
    Action contentHeightUpdate;
};

using WidgetContentDataPtr = std::shared_ptr<QuilAbstractWidgetContentData>;

struct QuilBaseWidgetContentData : QuilAbstractWidgetContentData {
    QuilBaseWidgetContentData(QuilWidgetId id, float contentHeight)
        : QuilAbstractWidgetContentData(id), contentHeight(contentHeight) {}

    float GetContentHeight() const { return contentHeight; }

    const float contentHeight;
};

struct QuilWidgetContentDataPair {
    /// Makes a `QuilAbstractWidgetContent`.
    ui::UiTemplate contentTemplate;
    WidgetContentDataPtr data;
};

}  // namespace veltrix::widgets
