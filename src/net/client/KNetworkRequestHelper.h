#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Problems.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace veltrix::net {

/// The client's scene object: it ticks the client once a frame and delivers the models' callbacks. It survives scene
/// loads, as the client lives for the whole run.
class KNetworkRequestHelper final : public Component {
public:
    static constexpr std::string_view kNodeName = "[NTWK]RequestHelper";

    /// On a new scene object of its own.
    static Ref<KNetworkRequestHelper> Create();

    Event<> OnUpdate;

    /// Calls the callback, if any, with the result now. A callback that throws is reported and leaves the caller's
    /// bookkeeping whole. It needs no helper, so a callback after the engine has shut down is still delivered.
    template <class Result>
    static void InvokeCallback(const Callback<const Result&>& callback, const Result& result) {
        if (callback) Guarded([&] { callback(result); });
    }

    /// The client asks for the frames that it needs.
    bool NeedsEveryFrame() const override { return false; }

private:
    void Update() override { OnUpdate.Raise(); }
};

}  // namespace veltrix::net
