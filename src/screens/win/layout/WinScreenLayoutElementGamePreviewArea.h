#pragma once

#include <functional>

#include "engine/ui/layout/LayoutComponent.h"

namespace veltrix::screens {

/// The row of the miniature: higher on wider phones, and a share of the safe area on tablets.
class WinScreenLayoutElementGamePreviewArea final : public LayoutComponent, public ILayoutElement {
public:
    static constexpr float kSmallWidth = 320;
    static constexpr float kDefaultWidth = 375;

    struct Settings {
        float minHeightPhone = 180;
        float maxHeightPhone = 210;
        float safeAreaHeightRatio = 0.3f;
    };

    explicit WinScreenLayoutElementGamePreviewArea(Settings settings) : _settings(settings) {}

    LayoutSizes GetLayoutSizes(Axis axis) const override;
    int LayoutPriority() const override { return 1; }
    /// Gives up that much of its height, down to the phone's least, so that the widgets below stay above the
    /// buttons; 0 takes it back. Marks nothing: the one caller arranges the screen right after.
    void SetRoomGiven(float height) { _roomGiven = height; }
    float RoomGiven() const { return _roomGiven; }
    /// What `measure` finds with the room taken back, leaving the room as it was. Measuring arranges nothing.
    float MeasureAtFullHeight(const std::function<float()>& measure);

private:
    Settings _settings;
    float _roomGiven = 0;
};

}  // namespace veltrix::screens
