#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "engine/ui/graphics/Graphic.h"
#include "liveops/events_ui/banners/EventBanners.h"
#include "liveops/events_ui/common/CommonEventScreenFader.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/map/common/MapLayout.h"
#include "ui/kit/buttons/MultiGraphicsButton.h"

namespace veltrix::ui {
class SafeAreaContent;
}
namespace veltrix::localization {
class LocalizedRichFont;
}
namespace veltrix::events_ui {
class CommonEventsLocalizedRichText;
}

namespace veltrix::map {

using engine::Action;

/// Ease curves of the map's screens from the four numbers of a cubic timing curve.
struct MapAnimationUtils {
    static engine::Curve CreateCurve(float x1, float y1, float x2, float y2);
    static engine::Curve CreateCurve(glm::vec4 points) { return CreateCurve(points.x, points.y, points.z, points.w); }
};

/// The map screen's cover is the events UI's, its eases built by the map's curve rules (`MapFaderTimings`).
using MapEventScreenFader = events_ui::CommonEventScreenFader;

/// The cover's timings on the map: `timings`, eased by `MapAnimationUtils`.
inline events_ui::CommonEventScreenFaderTimings MapFaderTimings(events_ui::CommonEventScreenFaderTimings timings = {}) {
    timings.createCurve = [](const Vec4& points) { return MapAnimationUtils::CreateCurve(points); };
    return timings;
}

/// The bar behind the status bar: a fixed height plus the top inset.
class MapEventScreenTopCover : public engine::Component {
public:
    void Bind(Node* coverRt, ui::SafeAreaContent* safeArea, float constSize = 44);
    void Show() { ConfigureCoverSize(); }
    void OnOrientationChanged() { ConfigureCoverSize(); }
    void ConfigureCoverSize();

private:
    Ref<Node> _coverRt;
    Ref<ui::SafeAreaContent> _safeArea;
    float _constSize = 44;
};

/// A map banner in a host of its own: it fills the host's slot, and its look, fonts and texts follow its event.
class MapEventBannerBase : public events_ui::EventBannerBase {
public:
    explicit MapEventBannerBase(std::string bannerType) : EventBannerBase(std::move(bannerType)) {}

    using EventBannerBase::Configure;
    /// Stretches the banner over the holder's slot, then binds its themed lists, fonts and texts to (type, event).
    /// The lists are the root's own; fonts and texts are found anywhere under it.
    void Configure(events_ui::IEventBannerHolder& holder, uint32_t eventId, uint32_t typeId);

    events_ui::CommonEventsThemedColorList* ThemedColors() const { return _themedColors; }

protected:
    Ref<events_ui::CommonEventsThemedColorList> _themedColors;
    Ref<events_ui::CommonEventsThemedSpriteList> _themedSprites;
    Ref<events_ui::CommonEventsThemedStateList> _themedStates;
    std::vector<Ref<localization::LocalizedRichFont>> _localizedFonts;
    std::vector<Ref<events_ui::CommonEventsLocalizedRichText>> _localizedTexts;

private:
    void FindParts();

    bool _isPartsFound = false;
};

/// What a map banner binds to its event once it is placed: the three themed lists, then every font's start, then
/// every text, set to wrap, bound to (type, event).
void BindMapBannerLook(events_ui::CommonEventsThemedColorList* colors, events_ui::CommonEventsThemedSpriteList* sprites,
                       events_ui::CommonEventsThemedStateList* states,
                       const std::vector<Ref<localization::LocalizedRichFont>>& fonts,
                       const std::vector<Ref<events_ui::CommonEventsLocalizedRichText>>& texts, uint32_t typeId,
                       uint32_t eventId);

/// A button graphic that tints the longer lists of graphics a map button carries.
class MapMultiGraphicButton : public kit::MultiGraphicsButton {
public:
    using Graphics = std::vector<Ref<engine::Graphic>>;

    void AddGraphics(const Graphics& added) { graphics = FillResulting(graphics, added); }
    void AddInverseGraphics(const Graphics& added) {
        flippedAlphaGraphics = FillResulting(flippedAlphaGraphics, added);
    }
    static Graphics FillResulting(const Graphics& existing, const Graphics& toAdd);
};

}  // namespace veltrix::map
