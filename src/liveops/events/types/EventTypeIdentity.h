#pragma once

#include <string>

namespace veltrix::events {

/// Who an event type's reports come from: its analytics type name and module version.
struct EventTypeIdentity {
    std::string typeName;
    std::string version;
};

}  // namespace veltrix::events
