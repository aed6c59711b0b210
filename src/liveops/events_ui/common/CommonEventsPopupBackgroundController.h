#pragma once

#include <string>
#include <vector>

#include "engine/assets/Settings.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/events_ui/core/SubControllerThemes.h"

namespace veltrix::engine {
class Bundle;
}

namespace veltrix::events_ui {

/// A colour of a background, by the event's theme key, and where it lies from the bottom (0) to the top (1).
struct GradientPoint {
    std::string colorKey;
    float position = 0;
};

/// How a popup's background is painted. A missing sprite is drawn as a rounded shape of `radius`: the full circle
/// rounded all round, the half circle at its top, the pixel square.
struct CommonBackgroundSettings {
    SpritePtr fullCircle;
    SpritePtr halfCircle;
    SpritePtr pixelSprite;
    float ppu = 5.681818f;
    float radius = 24;
    std::vector<GradientPoint> points;
};

/// A common popup's painted background as an event's package keeps it, its sprites named by their package names.
struct CommonPopupBackgroundScriptable {
    static constexpr std::string_view kSettingsType = "CommonPopupBackgroundScriptable";

    struct Point {
        std::string ColorKey;
        float Position = 0;

        static constexpr auto Schema() {
            return engine::SettingsSchema{engine::Setting("ColorKey", &Point::ColorKey),
                                          engine::Setting("Position", &Point::Position)};
        }
    };
    struct Background {
        std::string FullCircle;
        std::string HalfCircle;
        std::string PixelSprite;
        float Ppu = 5.681818f;
        float Radius = 24;
        std::vector<Point> Points;

        static constexpr auto Schema() {
            return engine::SettingsSchema{engine::Setting("FullCircle", &Background::FullCircle),
                                          engine::Setting("HalfCircle", &Background::HalfCircle),
                                          engine::Setting("PixelSprite", &Background::PixelSprite),
                                          engine::Setting("Ppu", &Background::Ppu),
                                          engine::Setting("Radius", &Background::Radius),
                                          engine::Setting("Points", &Background::Points)};
        }
    };

    Background BackgroundSettings;

    static constexpr auto Schema() {
        return engine::SettingsSchema{
            engine::Setting("BackgroundSettings", &CommonPopupBackgroundScriptable::BackgroundSettings)};
    }

    /// The settings with their sprites from the package; a sprite that it lacks is drawn as a rounded shape.
    CommonBackgroundSettings Load(const engine::Bundle& bundle) const;
};

/// Paints a themed solid colour or gradient onto a rectangle from a list of colour points: one point is a solid
/// colour, two a gradient, more a stack of bands, the outer ones rounded.
class CommonEventsPopupBackgroundController final : public Component {
public:
    /// Paints under everything else on its node; painting again replaces what was painted.
    void Initialize(CommonBackgroundSettings settings, std::shared_ptr<IFastThemesAccess> themes);

    /// The images added, bottom band first.
    const std::vector<Ref<Image>>& Painted() const { return _painted; }

private:
    void DoSolidColor(const std::string& key);
    void DoSimpleGradient(const std::string& key1, const std::string& key2);
    void DoComplicatedGradient(const std::vector<GradientPoint>& points);
    void CreateGradientSegment(float start, float end, const std::string& startKey, const std::string& endKey,
                               const SpritePtr& sprite, bool mirror, float multiplier, float radius);
    Image* AddImage(Node& node, const SpritePtr& sprite, float multiplier, float radius);
    std::optional<Color> ColorOf(const std::string& key) const;

    CommonBackgroundSettings _settings;
    std::shared_ptr<IFastThemesAccess> _themes;
    std::vector<Ref<Image>> _painted;
    Ref<Node> _layer;
};

}  // namespace veltrix::events_ui
