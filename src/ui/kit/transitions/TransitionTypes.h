#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"

namespace veltrix::kit {

enum class QuilTransitionType { Forward = 0, Back = 1 };

/// The way that the moving window travels.
enum class QuilTransitionDirection { FromLeftToRight = 0, FromRightToLeft = 1, UpToDown = 2, DownToUp = 3 };

enum class ModalOpenType { New = 0, Change = 1 };

/// A component on a window's root that names what slides, and owns a dimming layer.
class IAnimatedTransitionWindow {
public:
    virtual ~IAnimatedTransitionWindow() = default;

    virtual Node* GetContent() const = 0;
    virtual void PlayContentBlackoutFade(QuilTransitionType type, float duration, const Curve& curve) = 0;
    virtual void DisableBlackout() = 0;
};

/// A component on the root of a modal sheet.
class IAnimatedModalWindow {
public:
    virtual ~IAnimatedModalWindow() = default;

    virtual Node* GetContent() const = 0;
    virtual void PlayBackgroundFade(QuilTransitionType type, float duration, const Curve& curve) = 0;
    virtual void DisableBackground() = 0;
    virtual void EnableBackground() = 0;
    virtual void PlayModalFullBlackout(QuilTransitionType type, float duration, const Curve& curve) = 0;
    virtual void PlayModalContentBlackout(QuilTransitionType type, float duration, const Curve& curve) = 0;
    virtual void SetMask(bool isOn) = 0;
};

}  // namespace veltrix::kit
