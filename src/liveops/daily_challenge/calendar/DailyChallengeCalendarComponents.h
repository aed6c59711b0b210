#pragma once

#include <string>
#include <string_view>

#include "core/diagnostics/KLog.h"
#include "engine/scene/Component.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/device/DeviceSpecificValue.h"
#include "ui/kit/device/LayoutSettings.h"

// Small pieces that the daily challenge's screens share.
namespace veltrix::daily_challenge {

// One value for each device class and orientation, picked at every read.
using SerializedFloat = kit::DeviceSpecificFloat;
using SerializedInt = kit::DeviceSpecificInt;
using SerializedVector2 = kit::DeviceSpecificVector2;
using SerializedGridLayoutSettings = kit::DeviceSpecificValue<kit::GridSettings>;
using SerializedLayoutElementSettings = kit::DeviceSpecificValue<kit::LayoutElementSettings>;
using SerializedLayoutGroupSettings = kit::DeviceSpecificValue<kit::LayoutGroupSettings>;
using SerializedRectTransform = kit::DeviceSpecificValue<kit::RectTransformSettings>;
// The components that apply them, and follow the game's windows manager as the device turns, are in
// widgets/SerializedLayoutComponents.h.

/// The module's log tags.
struct Logs {
    static constexpr std::string_view kTag = "[dailychallenge]";
    static constexpr std::string_view kValidation = "[validation]";
    static constexpr std::string_view kSync = "[sync]";
    static constexpr std::string_view kKdm = "[debug]";

    static constexpr bool IsLog() { return core::KLog::IsLog(kTag); }
};

/// Rich-text tags around debug texts.
struct DebugStringExtension {
    static std::string Red(std::string_view text) { return Wrap("<color=red>", text, "</color>"); }
    static std::string Green(std::string_view text) { return Wrap("<color=green>", text, "</color>"); }
    static std::string Yellow(std::string_view text) { return Wrap("<color=yellow>", text, "</color>"); }
    static std::string Blue(std::string_view text) { return Wrap("<color=blue>", text, "</color>"); }
    static std::string Pink(std::string_view text) { return Wrap("<color=magenta>", text, "</color>"); }
    static std::string Orange(std::string_view text) { return Wrap("<color=orange>", text, "</color>"); }
    static std::string Bold(std::string_view text) { return Wrap("<b>", text, "</b>"); }

private:
    static std::string Wrap(std::string_view open, std::string_view text, std::string_view close) {
        return std::string(open).append(text).append(close);
    }
};

/// Grows the popover above the play button with its text.
class DailyChallengePopoverLayoutController final : public Component {
public:
    void UpdateLayout();

    Ref<Node> Content;
    Ref<Label> Text;
    float PaddingLeft = 16;
    float PaddingTop = 8;

protected:
    void OnEnable() override { UpdateLayout(); }
};

/// A kit button whose label is as wide as its text.
class DailyChallengeAnimatedButton final : public kit::QuilAnimatedButton {
public:
    void UpdateLayout() override;
};

/// Keeps its rectangle's height in screen pixels whatever the canvas scale.
class DailyChallengeResolutionDependedObject final : public Component {
public:
    void ScaleElementsVertical();

protected:
    void Start() override { ScaleElementsVertical(); }

private:
    Ref<Node> _verticalScale;
};

/// Replaces its graphic's mesh with an ellipse shaded from bottom to top, flattened above `VerticalMaximum`.
class DailyChallengeCircleMeshEffect final : public MeshEffect {
public:
    void ModifyMesh(UiMesh& mesh) override;

    Color TopColor = Color::White();
    Color BottomColor = Color::White();
    int PointsCount = 72;
    float VerticalMaximum = 1;
};

}  // namespace veltrix::daily_challenge
