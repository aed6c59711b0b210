#pragma once

#include "ui/framework/windows/WindowType.h"

namespace veltrix::ui {

/// The history of a manager's windows and popups.
class INavigationStack {
public:
    virtual ~INavigationStack() = default;

    /// Called with each controller that leaves.
    virtual const WindowEventHandler& WindowClosed() const = 0;
    virtual void SetWindowClosed(WindowEventHandler handler) = 0;

    virtual IWindowController* GetTop() const = 0;
    virtual bool IsOpened(TypeKey type) const = 0;
    virtual bool IsTopPopup() const = 0;
    /// Bottom first.
    virtual std::vector<std::string> ScreenIds() const = 0;

    /// With `deliver`, a window that is on top already is returned as it is.
    virtual IWindowController* Push(const WindowType& type, const WindowDataDelivery& deliver, bool isPopup,
                                    TransitionPtr transition) = 0;
    virtual IWindowController* BackToSelectedWindow(TypeKey type, TransitionPtr transition) = 0;
    /// Refused while windows are changing. Without `withOpenPrevious` the stack is left without a top.
    virtual IWindowController* Pop(TransitionPtr transition, bool withOpenPrevious) = 0;
    /// Never goes below the bottom entry.
    virtual IWindowController* Pop(int count, TransitionPtr transition) = 0;
    virtual bool Close(TypeKey type, bool withOpenPrevious) = 0;
    /// Closes the newest entry of that controller under the top, as `Close` closes one below: the top stays.
    virtual bool CloseUnderTop(const IWindowController& controller) = 0;
    virtual void CloseAll() = 0;

    virtual void Unload(IWindowController* controller) = 0;
    virtual void Unload() = 0;
};

}  // namespace veltrix::ui
