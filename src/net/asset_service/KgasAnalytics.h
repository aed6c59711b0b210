#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "net/asset_service/KgasConstants.h"

namespace veltrix::platform {
class IConfigController;
}

namespace veltrix::net {

/// The asset service's analytics. Any thread may report; the events go out on the main thread, a frame later.
class KgasAnalytics {
public:
    // Both are sent by name, spelt as the dashboards know them.
    enum class Reason {
        no_data,
        invalid_value,
        parse_error,
        serialize_error,
        no_file,
        read_exception,
        write_exception,
        download_error,
        delete_exception,
        migration_exeption,
    };
    enum class ResourceState { downloaded, updated, invalidated, deleted_expired, deleted_cache_failed };

    /// Resource states are sent only while the remote configuration asks for them.
    static void Init(platform::IConfigController& configController);

    /// Logs and sends a failure that the client survived.
    static void Report(Reason reason, std::optional<std::string> object, std::optional<std::string> message);
    static void SendResourceStateChanged(std::string resourceId, ResourceState state);

    /// Runs the action and reports what it throws. Tells whether it ran to its end.
    static bool DoSafely(Reason reason, const std::string& object, const std::function<void()>& action);
};

}  // namespace veltrix::net
