#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/BundleTemplate.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::postcard {

class PostcardEvent;

/// One opening of the need-more-currency popup ("g_event_need_more_currency"), built by the module's UI
/// sub-controller.
struct PostcardGetMorePopupSettings {
    PostcardEvent* Ev = nullptr;
    std::string ScreenId = "g_event_need_more_currency";
    std::string OpenPlacement;
    Action OnOpen;
    /// With the main button, from which the level start animates.
    Callback<Ref<Node>> OnMainPressed;
    Action OnSecondPressed;
    Action OnClosed;
    Action SoundClick;
    /// The "PostcardGetMorePopupContent" template of the package.
    engine::BundleTemplatePtr PopupContentTemplate;
    events::AnalyticsEventMeta AnalyticsEventMeta;
    bool IsOverrideSorting = false;
    int32_t SortingIndex = 0;
    uint32_t Segment = 0;
    platform::AnalyticsParams Additions;
    /// The keys that the tile asked for takes; 0 shows no count.
    uint32_t Price = 0;
};

}  // namespace veltrix::postcard
