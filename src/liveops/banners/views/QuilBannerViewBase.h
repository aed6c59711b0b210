#pragma once

#include "engine/ui/controls/Button.h"
#include "liveops/banners/views/BannerBackgrounds.h"
#include "liveops/banners/views/IBannerView.h"

namespace veltrix::banners {

/// A button that also tells when it is pressed and let go.
class QuilBannerButton : public Button {
public:
    Event<> OnPointerDownAction;
    Event<> OnPointerUpAction;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
};

/// Base of every banner's view. Its template sets whichever of the buttons and the background it has.
class QuilBannerViewBase : public Component, public IBannerView {
public:
    void Initialize(std::shared_ptr<BannerData> data, PressAnimation onDown, PressAnimation onUp) override;
    const std::shared_ptr<BannerData>& GetBannerData() const override { return _bannerData; }
    const std::string& BannerType() const { return _bannerType; }
    /// The kind of banner its template stands for; views may key their texts by it.
    void SetBannerType(std::string type) { _bannerType = std::move(type); }
    bool IsInitialized() const { return _bannerData != nullptr; }
    bool IsShown() const { return _isShown; }
    bool IsSubscribed() const { return _isSubscribed; }
    bool IsFocus() const override { return _isFocus; }
    void SetFocus(bool isFocus) override;
    bool IsScreenActive() const override { return _isScreenActive; }
    void SetScreenActive(bool isActive) override;

    void Show() override;
    void Hide() override;
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    virtual void OnInitialize(BannerData& data) = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnFocusChanged(bool /*isFocus*/) {}
    virtual void OnScreenStateChange(bool /*isActive*/) {}
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    virtual void OnClick() {}
    virtual void OnPointerDownButtonAction();
    virtual void OnPointerUpButtonAction();
    virtual void OnAnimationCompleted() { _clicked = false; }
    void OnDestroy() override { OnBeforeDestroy.Raise(*this); }

    Ref<BannerBackgroundBase> _bannerBackground;
    Ref<Button> _button;
    Ref<QuilBannerButton> _bannerButton;
    std::string _bannerType;
    /// For a view that takes one click for each press.
    bool _clicked = false;

private:
    std::shared_ptr<BannerData> _bannerData;
    PressAnimation _onBannerDown;
    PressAnimation _onBannerUp;
    bool _isPressAnimated = false;
    bool _isSubscribed = false;
    bool _isShown = false;
    bool _isFocus = false;
    bool _isScreenActive = false;
};

}  // namespace veltrix::banners
