/*
 * Stores each analytics event as the name and raw text it was sent with; the text is parsed anew
 * whenever parameters are asked for, so unreadable text shows up as no parameters.
 */
#include "desktop/AnalyticsRecorder.h"

#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"

namespace veltrix::desktop {

Json AnalyticsEvent::Params() const {
    return ObjectFromText(json);
}

std::string AnalyticsEvent::Param(const std::string& key) const {
    const Json value = Params().value(key, Json(""));
    return value.is_string() ? value.get<std::string>() : ToText(value);
}

AnalyticsRecorder::AnalyticsRecorder(DesktopPlatform& platform) {
    platform.AnalyticsEventSent.Subscribe(
        this, [this](const std::string& name, const std::string& json) { _events.push_back({name, json}); });
}

}  // namespace veltrix::desktop
