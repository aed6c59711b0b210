/*
 * Names the points at which the asset service writes debug output and holds the one path that
 * writes them. Each area has its own enum, and `Write` prints the enumerator's name followed by
 * the detail, so renaming an enumerator changes the log text. `LogResourcesCallbacks` uses the
 * same path to trace what a request's callbacks receive.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/diagnostics/KLog.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "net/asset_service/RequestResourceModel.h"

namespace veltrix::net {

struct KgasLogTag {
    static constexpr std::string_view Tag = "[kgas]";
};

/// The asset service's debug log points, by area. Like every module's debug output they write nothing in the product,
/// where not even their texts are made.
struct KGASLog {
    enum class CacheController {
        Initialized,
        CheckExpired,
        DeleteExpired,
        DeleteNotExists,
        DeleteCorrupted,
        MigrationCompleted,
    };
    // The area is not printed, so `DeleteCorrupted` here and in `CacheController` look the same in
    // the log.
    enum class CoordController {
        MultipleCoordRequest,
        CoordRequestFailedInternet,
        Initializing,
        CdnFromCache,
        ClearCachedCoordsInvalidJson,
        CoordRequestFailed,
        CdnUpdateSuccess,
        CdnUpdateFail,
        DeleteCorrupted,
        MigrationCompleted,
    };
    enum class ResourceProvider {
        TryRequest,
        RequestFailInternet,
        RequestFailCdns,
        RequestStart,
        RequestWait,
        StartSilent,
        StartFromWait,
        RequestStarted,
        RequestUpdateScheduled,
        RequestUpdateStarted,
        RequestResult,
        StopRetries,
        WaitTimeout,
        KNetworkRequestFailed,
        RequestFail,
        StartSilentRetries,
        SilentNeedWait,
        SilentWaitDone,
        RetrySuccess,
        RetryFailed,
        RetryFinished,
        AllRetriesFinished,
        WaitExist,
        WaitExistFinished,
        Init,
        PrintRequestsInProcess,
    };

    /// `detail` is asked for only when the point writes.
    template <class Point, class Detail>
    static void Write(Point point, const Detail& detail) {
        // Checked before `detail` is called, so a detail may be costly, such as joining ids, but
        // must have no side effect that the program needs.
        if (!core::KLog::IsLog(KgasLogTag::Tag)) return;
        core::KDebug::LogD(KgasLogTag::Tag, fmt::format("{}: {}", EnumName(point), detail()));
    }
    template <class Point>
    static void Write(Point point) {
        Write(point, [] { return std::string(); });
    }

    /// The same request, its three callbacks each logging its call first.
    static RequestResourceModel LogResourcesCallbacks(RequestResourceModel model) {
        // With the tag off the callbacks stay unwrapped.
        if (!core::KLog::IsLog(KgasLogTag::Tag)) return model;
        const std::string ids = Join(model.resourcesId, ", ");
        // The wrapper copies the ids and the original callback, since it runs after this
        // function's locals are gone. The kind is only a view, so it must be a literal, as below.
        // Reusing the original's lifetime ties the wrapper to the same owner.
        const auto logged = [&ids](const Callback<const ResourceBytesMap&>& call, std::string_view kind) {
            return Callback<const ResourceBytesMap&>(call.Lifetime(), [=](const ResourceBytesMap& resources) {
                Write(ResourceProvider::RequestResult,
                      [&] { return fmt::format("{} {}: {} delivered", kind, ids, resources.size()); });
                call(resources);
            });
        };
        model.onSuccess = logged(model.onSuccess, "success");
        model.onRetrySuccess = logged(model.onRetrySuccess, "retry success");
        // The old callback is copied into the lambda before the assignment replaces it.
        model.onFailed = {model.onFailed.Lifetime(), [ids, call = model.onFailed](const ResourceIds& failed) {
                              Write(ResourceProvider::RequestFail,
                                    [&] { return fmt::format("{}: failed {}", ids, Join(failed, ", ")); });
                              call(failed);
                          }};
        return model;
    }
};

}  // namespace veltrix::net
