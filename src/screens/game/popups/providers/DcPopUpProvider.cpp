/*
 * Runs a popup request at once while subscribed, and otherwise keeps it in order of arrival for
 * TryShowPopUp to take. Subscribing does not run what is already waiting. Disposal empties the
 * queue for good.
 */
#include "screens/game/popups/providers/DcPopUpProvider.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace veltrix::screens {
namespace {

constexpr char kLogTag[] = "[dc_popup_provider]";

}  // namespace

void DcPopUpProvider::AddRequestToShowPopUp(Owner owner, ShowRequest request) {
    if (_isDisposed) {
        Log::Info(fmt::format("{} request after disposal dropped", kLogTag));
        return;
    }
    if (_isSubscribed) {
        request();
    } else {
        _queue.push_back({std::move(owner), std::move(request)});
        Log::Info(fmt::format("{} request queued, {} waiting", kLogTag, _queue.size()));
    }
}

bool DcPopUpProvider::TryShowPopUp() {
    std::erase_if(_queue, [](const Queued& queued) { return !queued.owner.IsAlive(); });
    if (_queue.empty()) return false;
    // The request leaves the queue before it runs, so it may add requests or dispose of the
    // provider. If it returns false, it is not tried again.
    const ShowRequest request = std::move(_queue.front().request);
    _queue.pop_front();
    return request();
}

void DcPopUpProvider::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    _isSubscribed = false;
    _queue.clear();
    std::exchange(_onDispose, {})(*this);
}

}  // namespace veltrix::screens
