#pragma once

#include "engine/base/Event.h"
#include "liveops/banners/BannerData.h"

namespace veltrix::banners {

/// What the carousel asks of a banner's view.
class IBannerView {
public:
    /// Plays the carousel's animation of a press or a release, then calls its argument.
    using PressAnimation = Callback<Action>;

    virtual ~IBannerView() = default;

    virtual void Initialize(std::shared_ptr<BannerData> data, PressAnimation onDown, PressAnimation onUp) = 0;
    virtual const std::shared_ptr<BannerData>& GetBannerData() const = 0;
    virtual bool IsFirstShow() const = 0;
    /// Enough of it is inside the viewport.
    virtual bool IsFocus() const = 0;
    virtual void SetFocus(bool isFocus) = 0;
    /// The screen that holds the carousel is shown.
    virtual bool IsScreenActive() const = 0;
    virtual void SetScreenActive(bool isActive) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void OnScreenShown() {}
    virtual void OnScreenHidden() {}
    /// The carousel is about to destroy the holder. Destruction takes the holder's whole subtree, so a view that
    /// frames content the carousel does not own hands it back now.
    virtual void OnHolderLeaving() {}

    Event<IBannerView&> OnBeforeDestroy;
};

}  // namespace veltrix::banners
