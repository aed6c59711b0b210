#pragma once

#include <memory>
#include <string>

#include "core/app/StatusBarStyle.h"
#include "engine/base/Callback.h"
#include "engine/base/TypeKey.h"

namespace veltrix::engine {
class Node;
}

namespace veltrix::core {
class ILocalizationListener;
}

namespace veltrix::ui {

class IWindowsManager;
class SafeAreaBase;

/// A bit mask. A manager is always in `Portrait` or `Landscape`; a template may serve both.
enum class QuilScreenOrientation { Nothing = 0, Portrait = 1, Landscape = 2, Everything = 3 };

/// Whether the two masks have a bit in common.
constexpr bool Overlaps(QuilScreenOrientation first, QuilScreenOrientation second) {
    return (static_cast<int>(first) & static_cast<int>(second)) != 0;
}

/// What a window does to the multi-touch switch while it has input.
enum class QuilUiMultiTouch { Ignore = 0, Enabled = 1, Disabled = 2 };

/// A window that is opened with data. `Open` comes before each show.
template <class TData>
class IOpen {
public:
    virtual ~IOpen() = default;

    virtual void Open(TData value) = 0;
};

/// A component on a window's root.
class IShowAnimation {
public:
    virtual ~IShowAnimation() = default;

    /// Sets the start state, calls `showLogic` to make the window visible, animates, and calls `onComplete`.
    virtual void PlayShow(Action showLogic, Action onComplete) = 0;
};

/// A component on a window's root.
class IHideAnimation {
public:
    virtual ~IHideAnimation() = default;

    /// Animates, calls `hideLogic` to make the window invisible, and calls `onComplete`.
    virtual void PlayHide(Action hideLogic, Action onComplete) = 0;
};

/// Animates from one window to another, in place of their own animations.
class IWindowTransition {
public:
    virtual ~IWindowTransition() = default;

    /// Calls `onComplete` once, at the end. The transition is kept alive for as long as `onComplete` is.
    virtual void Transition(Node* oldWindow, Node* newWindow, Action onComplete) = 0;
};

using TransitionPtr = std::shared_ptr<IWindowTransition>;

/// Reports the back key.
class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;

    virtual const Action& BackClick() const = 0;
    virtual void SetBackClick(Action action) = 0;
};

/// What a window asks of its surroundings.
class IWindowProperties {
public:
    virtual ~IWindowProperties() = default;

    virtual QuilUiMultiTouch MultiTouch() const = 0;
    virtual bool IsStatusBar() const = 0;
    virtual core::StatusBarStyle StatusBar() const = 0;
    /// It is unloaded when it closes, and built anew for the next opening.
    virtual bool IsOneOff() const = 0;
    /// May be null.
    virtual SafeAreaBase* SafeArea() const = 0;
};

/// The visible half of a window with a plain controller.
class IWindowView : public virtual IWindowProperties {
public:
    virtual QuilScreenOrientation Orientation() const = 0;
    virtual void SetOrientation(QuilScreenOrientation mask) = 0;

    virtual void Init() = 0;
    virtual void Show(bool playAnimation, Action onComplete = {}) = 0;
    virtual void Hide(bool playAnimation, Action onComplete = {}) = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    /// Called when the view is destroyed.
    virtual void SetFinalizeCallback(Action callback) = 0;
    virtual void Unload() = 0;
};

/// A screen or popup, as the manager and the navigation stack drive it.
class IWindowController : public virtual IWindowProperties {
public:
    /// It takes input.
    virtual bool IsSubscribed() const = 0;
    /// Also under a popup.
    virtual bool IsShown() const = 0;

    /// Kept for callers; the framework does not use them.
    virtual TransitionPtr DefaultOpenTransaction() const = 0;
    virtual void SetDefaultOpenTransaction(TransitionPtr transition) = 0;
    virtual TransitionPtr DefaultCloseTransaction() const = 0;
    virtual void SetDefaultCloseTransaction(TransitionPtr transition) = 0;

    /// The type that a template is looked up by.
    virtual TypeKey ViewType() const = 0;
    virtual void Init(IWindowsManager& manager, IWindowView* view, core::ILocalizationListener* localization) = 0;
    /// The window's root.
    virtual Node* GetView() const = 0;
    /// For analytics, and for those who test the top window.
    virtual std::string ScreenId() const = 0;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show(bool playAnimation = true, Action onComplete = {}) = 0;
    /// Before a popup nothing is hidden: only `AfterHide` and `onComplete` run.
    virtual void Hide(bool beforePopup, bool playAnimation, Action onComplete = {}) = 0;
    virtual void Unload() = 0;
};

/// Marks a controller that is its own view.
class IWindowViewController {
public:
    virtual ~IWindowViewController() = default;
};

using WindowEventHandler = Callback<IWindowController&>;
using WindowEventStaticHandler = Callback<IWindowController&, IWindowsManager&>;

}  // namespace veltrix::ui
