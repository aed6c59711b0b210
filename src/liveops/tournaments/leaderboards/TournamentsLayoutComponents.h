#pragma once

#include <optional>
#include <utility>

#include "engine/base/Math.h"
#include "ui/framework/effects/gradients/RadialGradients.h"
#include "ui/kit/device/DeviceSpecificComponent.h"

namespace veltrix::engine {
class Label;
class Node;
}  // namespace veltrix::engine

namespace veltrix::tournaments {

/// A popup card of the kit's frame: as wide as its screen allows within its limits, and as high as a base and a line
/// height for each further line of its title and description, never lower than what it holds.
struct TournamentsPopupCardLayout {
    float preferredWidth = 327;
    float minWidth = 288;
    float paddingLeftRight = 16;
    float baseHeight = 0;
    float titleLineHeight = 0;
    float descriptionLineHeight = 0;

    /// The card's width for a root of that width.
    float ContentWidth(float rootWidth) const;
    /// The card's height, and what the description's extra lines add to it.
    std::pair<float, float> Heights(int titleLines, int descriptionLines) const;
    /// Sizes the window's "Card", and gives `slack` the room that makes it as high as the rule asks. `held` is what
    /// the card holds besides its title and description; the title is `titleInset` narrower on each side.
    void Apply(engine::Node& window, engine::Node& slack, const engine::Label& title, const engine::Label& description,
               float held, float titleInset = 0) const;
};

/// Gives its node the device's rectangle, when one is given, and then, on phones, narrows it to the root canvas's
/// width less the two margins, when the canvas is narrower.
class LeadebroardsDeviceSpecificComponent final : public kit::DeviceSpecificComponent {
public:
    LeadebroardsDeviceSpecificComponent(int offsetX = 20, int offsetY = 20, bool isProportional = false,
                                        std::optional<kit::DeviceSpecificRectTransform> rect = std::nullopt)
        : _rect(std::move(rect)), _offsetX(offsetX), _offsetY(offsetY), _isProportional(isProportional) {}

    /// The size for a root of that width, or none to leave the node alone.
    std::optional<Vec2> FitTo(float rootWidth, Vec2 size) const;

protected:
    void OnAwake() override { ApplyAndFix(); }
    void OnOrientationChanged(ui::QuilScreenOrientation) override { ApplyAndFix(); }

private:
    void ApplyAndFix();
    void FixSelf();

    std::optional<kit::DeviceSpecificRectTransform> _rect;
    int _offsetX;
    int _offsetY;
    bool _isProportional;
};

/// The same against a preferred width, once at wake-up.
class ScalerPaginationElement final : public Component {
public:
    ScalerPaginationElement(float preferredWidth = 328, int offsetX = 20, int offsetY = 20, bool isProportional = false)
        : _preferredWidth(preferredWidth), _offsetX(offsetX), _offsetY(offsetY), _isProportional(isProportional) {}

    std::optional<Vec2> FitTo(float rootWidth, Vec2 size) const;

protected:
    void Awake() override;

private:
    float _preferredWidth;
    int _offsetX;
    int _offsetY;
    bool _isProportional;
};

/// Places and scales a particles holder by device class and orientation.
class TournamentsParticlesLayoutComponent final : public Component {
public:
    struct Placement {
        Vec2 scale;
        Vec2 position;
    };

    Placement phone{{1, 1}, {0, -21}};
    Placement tablet{{1.4f, 1.5f}, {0, -32}};
    Placement tabletLandscape{{1.25f, 1.3f}, {0, -32}};

    const Placement& Current() const;
    void ApplyScale();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOrientationChanged(ui::QuilScreenOrientation) { ApplyScale(); }

    Ref<ui::IWindowsManager> _manager;
};

/// A radial gradient whose stops take the tournament's theme colours, built again when the game's theme changes.
class TournamentsQuilThemedRadialGradientMeshEffect final : public ui::QuilBaseRadialGradientMeshEffect {
public:
    explicit TournamentsQuilThemedRadialGradientMeshEffect(ui::QuilThemesRadialGradientScriptable scriptable = {},
                                                           bool manualInitialize = false)
        : _scriptable(std::move(scriptable)), _manualInitialize(manualInitialize) {}

    void Initialize();
    void UpdateData();
    bool IsInitialized() const { return _isInitialized; }
    /// The stops in the colours last read.
    const ui::GradientPoints& Points() const { return _points; }

protected:
    const ui::GradientPoints& GetGradientData() override;
    uint32_t GetPointsCount() const override { return _scriptable.pointsCount; }
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateGradientPointsList();

    ui::QuilThemesRadialGradientScriptable _scriptable;
    bool _manualInitialize;
    ui::GradientPoints _points;
    int _theme = -1;
    bool _isInitialized = false;
    bool _isSubscribed = false;
};

}  // namespace veltrix::tournaments
