#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace veltrix::banners {

/// A slot that a host lays out for one banner: it frames the view, tells whether it is in focus and animates the
/// banner's coming and going.
class IBannerHolder {
public:
    virtual ~IBannerHolder() = default;
    virtual Node* ContentParent() const = 0;
    virtual bool IsFocus() const = 0;
    virtual void DoAnimationShow(bool isFirstShow, Action done) = 0;
    virtual void DoAnimationHide(Action done) = 0;
    virtual void DoDestroy() = 0;

    Event<bool> OnFocusChanged;
};

}  // namespace veltrix::banners
