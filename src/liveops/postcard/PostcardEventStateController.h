#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/events/timers/EventsTimerBehaviour.h"
#include "liveops/postcard/PostcardRecords.h"

namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;
class PostcardEventProgressController;

/// A way an event ends.
class PostcardEventFinishConditionBase : public Object {
public:
    virtual PostcardFinishReason Reason() const = 0;
    Event<PostcardFinishReason> OnFinish;

protected:
    void InvokeFinish() { OnFinish.Raise(Reason()); }
};

/// The progress became complete.
class PostcardEventFinishConditionComplete final : public PostcardEventFinishConditionBase {
public:
    ~PostcardEventFinishConditionComplete() override { Stop(); }
    PostcardFinishReason Reason() const override { return PostcardFinishReason::Complete; }
    /// Raises at once for a progress complete already, then waits for its completion.
    void Start(PostcardEventProgressController& progress);
    void Stop();

private:
    void OnDone() { InvokeFinish(); }

    PostcardEventProgressController* _progress = nullptr;
};

/// The finish date came, on the wall clock.
class PostcardEventFinishConditionTimeout final : public PostcardEventFinishConditionBase {
public:
    ~PostcardEventFinishConditionTimeout() override { Stop(); }
    PostcardFinishReason Reason() const override { return PostcardFinishReason::Timeout; }
    /// A target at or before now raises inside the call.
    void Start(uint32_t targetUnix);
    void Stop();

private:
    void OnTimerElapsed();

    events::TimerData _timerData;
};

class PostcardEventFinishConditions final : public Object {
public:
    void Initialize(Callback<PostcardFinishReason> onReached);
    void StartCheckTimeout(uint32_t finishUnix) { _timeout.Start(finishUnix); }
    void StartCheckComplete(PostcardEventProgressController& progress) { _complete.Start(progress); }
    void StopCheckTimeout() { _timeout.Stop(); }
    void StopAll() {
        _timeout.Stop();
        _complete.Stop();
    }

private:
    void OnReached(PostcardFinishReason reason) { _onReached(reason); }

    PostcardEventFinishConditionTimeout _timeout;
    PostcardEventFinishConditionComplete _complete;
    Callback<PostcardFinishReason> _onReached;
};

/// One event's life: waits for its start conditions and its packages, launches it (banner, full UI, Active), ends it
/// by timeout or completion, shows or skips its finish, and terminates it. What the player saw is kept as flags.
class PostcardEventStateController final : public Object {
public:
    static constexpr std::string_view kTag = "[state_controller]";

    PostcardEventStateController(PostcardController& controller, PostcardEvent& event)
        : _controller(controller), _ev(event) {}

    void Initialize(Action onStateChanged);
    /// The registrar registered a package, or the cross-validation passed.
    void TryLaunch();
    void AfterConditionsReached(bool onInitialize);
    void SetOpenState(bool isOpen) { _isOpen = isOpen; }
    void OnBannerShown(const std::string& bannerType);
    void OnBannerHide();
    void OnPromoPopupOpen();
    void OnPromoPopupClosed() { _isOpenPromoPopup = false; }
    void OnFinishPopupOpen();
    void OnFinishPopupClosed();
    void OnGetMorePopupOpen() { _isOpenGetMorePopup = true; }
    void OnGetMorePopupClosed() { _isOpenGetMorePopup = false; }

    bool IsOpen() const { return _isOpen; }
    bool IsTerminated() const { return _isTerminated; }

private:
    void InitializeIdle();
    void InitializeActive();
    void InitializeFinished();
    void OnConditionsReached();
    void CheckGradualConditionsFlags();
    void GradualLaunchConditionsReached();
    void GradualLaunchBannerCanShow();
    void ShowBanner();
    void OnFinishReached(PostcardFinishReason reason);
    void OnTerminated();
    void FinishEventWithoutPackages();
    void FinishUnwatchedEvent();
    void TerminateInternal();
    /// Stores Finished with the reason and writes the module record.
    void StoreFinished(PostcardFinishReason reason);
    void SaveCommon();

    PostcardController& _controller;
    PostcardEvent& _ev;
    Action _onStateChanged;
    bool _isOpen = false;
    bool _isOpenPromoPopup = false;
    bool _isOpenFinishPopup = false;
    bool _isOpenGetMorePopup = false;
    bool _isTerminated = false;
};

}  // namespace veltrix::postcard
