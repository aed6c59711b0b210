#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/events_ui/core/SubControllerThemes.h"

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
