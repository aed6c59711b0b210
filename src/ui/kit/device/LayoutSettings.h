/*
 * Plain value structs that describe a layout, and aliases that wrap them so that a value can be
 * chosen by device or by device and screen. Four of the structs name a component type as Target
 * and write themselves to it with ApplyTo. The rest are only read by their users: LayoutSizeValue
 * resolves itself to a length through GetValue, and the two container structs are bare numbers.
 */
#pragma once

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "ui/kit/device/DeviceSpecificValue.h"

// Everything that one layout component can be told, so that it can differ by device.
namespace veltrix::kit {

struct GridSettings {
    using Target = GridLayoutGroup;
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Insets padding;
    Vec2 cellSize{0, 0};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Align childAlignment = Align::TopLeft;
    Constraint constraint = Constraint::Flexible;
    // Counts columns or rows, depending on the constraint, and has no effect while that is
    // Flexible.
    int constraintCount = 0;

    void ApplyTo(GridLayoutGroup& grid) const;
};

/// A negative size states nothing.
struct LayoutElementSettings {
    using Target = LayoutElement;

    float minWidth = -1;
    float preferredWidth = -1;
    float flexibleWidth = -1;
    float minHeight = -1;
    float preferredHeight = -1;
    float flexibleHeight = -1;
    int layoutPriority = 0;

    void ApplyTo(LayoutElement& element) const;
};

/// The defaults are those of a row that the builder made.
struct LayoutGroupSettings {
    using Target = LinearLayoutGroup;

    float spacing = 0;
    Insets padding;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void ApplyTo(LinearLayoutGroup& group) const;
};

struct RectTransformSettings {
    using Target = Node;

    // One number fills both lanes, so by default the anchors and the pivot all sit at (0.5, 0.5).
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0, 0};
    Vec2 anchoredPosition{0, 0};

    void ApplyTo(Node& rect) const;
};

/// A length in points, or in percent of some other length.
struct LayoutSizeValue {
    enum class MeasureType { Point, Percent };

    MeasureType type = MeasureType::Point;
    float value = 0;

    // A value of 25 gives 25 as Point whatever the reference is; as Percent, against a reference
    // of 400, it gives 400 / 100 * 25 = 100.
    float GetValue(float reference) const { return type == MeasureType::Point ? value : reference / 100 * value; }
};

struct ContainerSettings {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
};

// One padding stands here where ContainerSettings has separate left and right values.
struct ItemsContainerSettings {
    float top = 0;
    float bottom = 0;
    float padding = 0;
};

using DeviceSpecificGridLayoutSettings = DeviceSpecificValue<GridSettings>;
using DeviceSpecificLayoutElementSettings = DeviceSpecificValue<LayoutElementSettings>;
using DeviceSpecificLayoutGroupSettings = DeviceSpecificValue<LayoutGroupSettings>;
using DeviceSpecificRectTransform = DeviceSpecificValue<RectTransformSettings>;
using DeviceSpecificLayoutSizeSettings = DeviceSpecificValue<LayoutSizeValue>;
using DeviceAndScreenSpecificRectTransformSettings = DeviceAndScreenSpecificValue<RectTransformSettings>;

}  // namespace veltrix::kit
