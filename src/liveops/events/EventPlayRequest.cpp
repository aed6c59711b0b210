/*
 * Gives an `OpenPlacement` its text by using the enumerator's value as an index into a fixed
 * table.
 */
#include "liveops/events/EventPlayRequest.h"

#include <array>

namespace veltrix::events {

std::string_view ToString(OpenPlacement placement) {
    // The order must follow the enumerators, which count up from 0: `g_event_reminder` is 3 and
    // takes the fourth name. The returned views stay valid because they point at string literals.
    static constexpr std::array<std::string_view, 10> kNames = {"ge_banner_coming_soon",
                                                                "g_startscreen",
                                                                "g_event_banner_active",
                                                                "g_event_reminder",
                                                                "g_event_winscreen",
                                                                "g_event_gamescreen",
                                                                "ge_screen",
                                                                "g_event_no_connection",
                                                                "g_event_smth_wrong",
                                                                "g_event_full_storage"};
    // A negative value becomes a huge index here, so the one upper check also turns it into an
    // empty name.
    const auto index = static_cast<size_t>(placement);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace veltrix::events
