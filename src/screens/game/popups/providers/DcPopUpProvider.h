#pragma once

#include <deque>
#include <functional>

#include "engine/base/Callback.h"
#include "game_services/features/IPopUpProvider.h"

namespace veltrix::screens {

/// Queues the daily challenge's popups until the screen is ready for them.
class DcPopUpProvider final : public Object, public game_services::IPopUpProvider {
public:
    /// Tells whether it showed its popup.
    using ShowRequest = std::function<bool()>;

    explicit DcPopUpProvider(Callback<DcPopUpProvider&> onDispose = {}) : _onDispose(std::move(onDispose)) {}

    bool IsDisposed() const { return _isDisposed; }
    /// Runs at once while subscribed, and is dropped unrun once `owner` is gone.
    void AddRequestToShowPopUp(Owner owner, ShowRequest request);

    bool TryShowPopUp() override;
    void Subscribe() override { _isSubscribed = !_isDisposed; }
    void Unsubscribe() override { _isSubscribed = false; }
    void Dispose() override;

private:
    struct Queued {
        Owner owner;
        ShowRequest request;
    };

    std::deque<Queued> _queue;
    Callback<DcPopUpProvider&> _onDispose;
    bool _isSubscribed = false;
    bool _isDisposed = false;
};

}  // namespace veltrix::screens
