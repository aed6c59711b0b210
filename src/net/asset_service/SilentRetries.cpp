/*
 * Repeats failed requests after growing or fixed waits taken from the link's settings, with one
 * coroutine for each series. `Start` replaces a running series for the same ids, and the coroutine
 * sends its attempts through `_request` one at a time. `_routines` holds the handles by which
 * `Stop` can end a series early.
 */
#include "net/asset_service/SilentRetries.h"

#include "net/asset_service/KgasLog.h"

namespace veltrix::net {

SilentRetries::SilentRetries(const AssetServiceLink& link, Callback<RequestResourceModel> request)
    : _link(link), _request(std::move(request)) {}

void SilentRetries::Start(const RequestResourceModel& model) {
    // Without this, each failed attempt would start a series of its own.
    if (model.isSilent) return;
    Stop(model.resourcesId);
    KGASLog::Write(KGASLog::ResourceProvider::StartSilentRetries, [&] { return Join(model.resourcesId, ", "); });
    const RoutineHandle routine = _link.StartRoutine(SilentRequestingResource(model));
    _routines[model.resourcesId] = routine;
}

void SilentRetries::Stop(const ResourceIds& ids) {
    // The key is the exact list, order included: a series for {a, b} is not found by {b, a} or
    // {a}.
    if (const auto entry = _routines.extract(ids)) entry.mapped().Stop();
}

Routine SilentRetries::SilentRequestingResource(RequestResourceModel model) {
    // Each delay counts from the end of the previous attempt: with delays 2 and 10 and a first
    // attempt of 3 seconds, the second starts after 15.
    for (const int delay : _link.settings.requestDelays) {
        KGASLog::Write(KGASLog::ResourceProvider::SilentNeedWait, [&] { return delay; });
        co_await WaitSeconds(delay);
        KGASLog::Write(KGASLog::ResourceProvider::SilentWaitDone);

        // Shared, because a successful attempt stops this routine before it has delivered everything.
        const auto isFinished = std::make_shared<bool>(false);
        // Only the ids, the priority and `onRetrySuccess` carry over. A failed attempt is just
        // logged here, without calling the model's `onFailed` again.
        _request({.resourcesId = model.resourcesId,
                  .onSuccess = {this,
                                [isFinished, onRetrySuccess = model.onRetrySuccess](const ResourceBytesMap& resources) {
                                    *isFinished = true;
                                    KGASLog::Write(KGASLog::ResourceProvider::RetrySuccess,
                                                   [&] { return resources.size(); });
                                    onRetrySuccess(resources);
                                }},
                  .onFailed = {this,
                               [isFinished](const ResourceIds& ids) {
                                   *isFinished = true;
                                   KGASLog::Write(KGASLog::ResourceProvider::RetryFailed,
                                                  [&] { return Join(ids, ", "); });
                               }},
                  .needCallCallbacks = true,
                  .priority = model.priority,
                  .isSilent = true});
        while (!*isFinished) co_await NextFrame();
        KGASLog::Write(KGASLog::ResourceProvider::RetryFinished);
    }
    KGASLog::Write(KGASLog::ResourceProvider::AllRetriesFinished, [&] { return Join(model.resourcesId, ", "); });
    // A series that has used up its delays removes its own entry; `Stop` does so for the others.
    _routines.erase(model.resourcesId);
}

}  // namespace veltrix::net
