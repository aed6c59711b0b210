#pragma once

#include "liveops/banners/views/DefaultBannerAnimation.h"

namespace veltrix::banners {

enum class BaseBannerState : int32_t { None = 0, Hidden = 1, Active = 4, Loading = 5, ActiveStub = 6 };

/// Base of a banner that stands by itself, outside the carousel, and shows or hides with its feature's state.
class BaseBanner : public Component {
public:
    /// Without an animation it gets the default one.
    void Initialize(std::unique_ptr<IBannerAnimation> animation = nullptr);
    void Show();
    void Hide();
    void Subscribe();
    void Unsubscribe();

    Node* GetRoot() const { return _rootBannerObject; }
    CanvasGroup* GetCanvasGroup() const { return _canvasGroup; }
    BaseBannerState State() const { return _state; }

protected:
    virtual void OnInitialize() = 0;
    virtual void OnBecomeVisible() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnFocused() = 0;
    virtual void UpdateBannerState() = 0;
    virtual bool CanSubscribe() const { return !_isSubscribed; }
    virtual void OnStateUpdated() {}
    virtual void FocusChanged(bool /*isFocus*/) {}
    virtual void OnShow() { UpdateBannerState(); }

    /// For the present state nothing happens, and `done` is not called.
    void SetBannerState(BaseBannerState state, bool animated, Action done = {});
    void AnimateShow(bool animated, Action done) { _animation->Show(animated, std::move(done)); }
    void AnimateHide(bool animated, Action done) { _animation->Hide(animated, std::move(done)); }

    void OnEnable() override;
    void OnApplicationFocus(bool focused) override;

    Ref<Node> _rootBannerObject;
    Ref<CanvasGroup> _canvasGroup;
    /// Null until a view is attached.
    Ref<Component> _bannerView;

private:
    std::unique_ptr<IBannerAnimation> _animation;
    BaseBannerState _state = BaseBannerState::None;
    bool _isSubscribed = false;
    bool _isShown = false;
};

}  // namespace veltrix::banners
