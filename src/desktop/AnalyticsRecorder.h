#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Object.h"

namespace veltrix::desktop {

class DesktopPlatform;

struct AnalyticsEvent {
    std::string name;
    /// The parameters, as the text that was sent.
    std::string json;

    Json Params() const;
    /// One parameter: a text as it is, anything else as JSON, and empty when it is missing.
    std::string Param(const std::string& key) const;
};

/// Keeps the analytics events that are sent while it lives, for the driver and for tests.
class AnalyticsRecorder : public Object {
public:
    explicit AnalyticsRecorder(DesktopPlatform& platform);

    const std::vector<AnalyticsEvent>& Events() const { return _events; }
    std::vector<AnalyticsEvent> Take() { return std::exchange(_events, {}); }

private:
    std::vector<AnalyticsEvent> _events;
};

}  // namespace veltrix::desktop
