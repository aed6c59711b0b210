#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace veltrix::screens {

/// The view of one block of a window's content. Its controller passes the window's life on to it.
class AbstractWindowContent : public Component {
public:
    virtual void OnInit(const std::any& /*data*/) {}
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    virtual void ShowLogic() {}
    virtual void HideLogic() {}
    virtual void OnUnload() {}
    virtual void OnOrientationChanged() {}
};

}  // namespace veltrix::screens
