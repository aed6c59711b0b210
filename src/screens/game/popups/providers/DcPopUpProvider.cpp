#include "screens/game/popups/providers/DcPopUpProvider.h"

#include <utility>

namespace veltrix::screens {

void DcPopUpProvider::AddRequestToShowPopUp(Owner owner, ShowRequest request) {
    if (_isDisposed) return;
    if (_isSubscribed) {
        request();
    } else {
        _queue.push_back({std::move(owner), std::move(request)});
    }
}

bool DcPopUpProvider::TryShowPopUp() {
    std::erase_if(_queue, [](const Queued& queued) { return !queued.owner.IsAlive(); });
    if (_queue.empty()) return false;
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
