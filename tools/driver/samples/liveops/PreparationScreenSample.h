#pragma once

#include <map>
#include <memory>

#include "driver/Driver.h"
#include "engine/assets/Bundle.h"
#include "liveops/events_ui/core/CommonEventSoundsController.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/preparation/screen/EventPreparationScreenSettings.h"
#include "liveops/preparation/screen/PreparationScreenEventRecord.h"

namespace veltrix::driver::preparation_sample {

/// A drawn scene: its package, under the packed live-ops modules, the event that shows it, and the served Levels
/// package whose balance that event plays.
struct Scene {
    const char* bundle;
    uint32_t eventId;
    const char* levels;
};
inline constexpr Scene kWinter{"events/101_resources", 9101, "events/101_levels"};
inline constexpr Scene kSpring{"events/101_resources_spring", 9102, "events/101_levels_any"};
/// The winter scene as the served currency event plays it.
inline constexpr Scene kWinterCurrency{"events/101_resources", 9103, "events/101_levels_currency"};

/// The sample event of the scene at a moment, on the served balance and in its levels mode: `lastShown` is the
/// progress shown before, `progress` the progress now.
preparation::PreparationScreenEventRecord& MakeEvent(const Scene& scene, int progress, int lastShown);
BundlePtr LoadBundle(const Scene& scene);
/// The screen's settings from the scene's package, the way the screen sub-controller loads them.
preparation::EventPreparationScreenSettings LoadScreen(const Bundle& bundle,
                                                       preparation::PreparationScreenEventRecord& event);

}  // namespace veltrix::driver::preparation_sample
