#pragma once

#include "engine/base/Event.h"
#include "ui/framework/windows/WindowType.h"

namespace veltrix::ui {

class UiSceneSettingsBase;
using UiSceneSettingsPtr = std::shared_ptr<UiSceneSettingsBase>;

namespace detail {

struct NoSingleData {};

template <class TData>
std::type_identity<TData> FindOpenData(IOpen<TData>*);
std::type_identity<NoSingleData> FindOpenData(...);

/// The `TData` of a window that has exactly one `IOpen`.
template <class T>
using OpenData = decltype(FindOpenData(static_cast<T*>(nullptr)))::type;

template <class T>
concept WindowData = !std::is_convertible_v<T, TransitionPtr>;

}  // namespace detail

/// Opens, stacks and closes a scene's windows; see docs/windows.md. Whatever changes the stack clears `OnEscape`.
class IWindowsManager {
public:
    virtual ~IWindowsManager() = default;

    /// Raised as `Open`, `Back` or `BackToSelectWindow` returns, before any animation has ended.
    virtual Event<IWindowController&>& OpenWindow() = 0;
    virtual Event<IWindowController&>& WindowClosed() = 0;
    virtual Event<QuilScreenOrientation>& OrientationChanged() = 0;
    virtual QuilScreenOrientation Orientation() const = 0;

    /// What the back key does in place of `Back`.
    virtual const Action& OnEscape() const = 0;
    virtual void SetOnEscape(Action action) = 0;

    virtual IWindowController* GetTop() const = 0;
    virtual bool IsTopPopup() const = 0;

    template <class T>
    bool IsOpened() const {
        return IsOpened(TypeKey::Of<T>());
    }

    /// All four give the window, or null when it cannot be built.
    template <class T>
    T* Open(bool isPopup = false) {
        return Open<T>(TransitionPtr(), isPopup);
    }

    template <class T>
    T* Open(TransitionPtr transition, bool isPopup = false) {
        static_assert(std::is_base_of_v<IWindowController, T>);
        return dynamic_cast<T*>(OpenOfType(WindowType::Of<T>(), {}, std::move(transition), isPopup));
    }

    /// With data, a window that is on top already is neither opened again nor given the data.
    template <class T, detail::WindowData TX = std::remove_cvref_t<detail::OpenData<T>>>
    T* Open(TX value, bool isPopup = false) {
        return Open<T, TX>(std::move(value), TransitionPtr(), isPopup);
    }

    template <class T, detail::WindowData TX = std::remove_cvref_t<detail::OpenData<T>>>
    T* Open(TX value, TransitionPtr transition, bool isPopup = false) {
        constexpr bool hasSeveral = std::is_same_v<detail::OpenData<T>, detail::NoSingleData>;
        using Receiver = IOpen<std::conditional_t<hasSeveral, TX, detail::OpenData<T>>>;
        static_assert(std::is_base_of_v<Receiver, T>, "This window need to inherited from IOpen<T> class for open");
        const auto deliver = [&value](IWindowController& controller) {
            static_cast<Receiver&>(dynamic_cast<T&>(controller)).Open(std::move(value));
        };
        return dynamic_cast<T*>(OpenOfType(WindowType::Of<T>(), deliver, std::move(transition), isPopup));
    }

    /// Gives the window that is on top now. A single step is refused while windows are changing.
    virtual IWindowController* Back(TransitionPtr transition = {}) = 0;
    virtual IWindowController* Back(int count, TransitionPtr transition = {}) = 0;

    /// Closes that window, for one that closes itself after a delay (its click, its animation): others may have come
    /// over it since, and a plain `Back` would close one of them, or be refused while they move, and leave it up for
    /// good with its one-shot close spent. Those over it stay. On top, it is a step back with `transition`, taken once
    /// the windows have stopped changing.
    virtual void BackFrom(IWindowController& window, TransitionPtr transition = {}) = 0;

    /// Goes back to the newest `T` in the stack.
    template <class T>
    T* BackToSelectWindow(TransitionPtr transition = {}) {
        return dynamic_cast<T*>(BackToSelectWindow(TypeKey::Of<T>(), std::move(transition)));
    }

    /// Closes the newest `T`, wherever it is in the stack, and tells whether it did.
    template <class T>
    bool Close(bool withOpenPrevious = true) {
        return Close(TypeKey::Of<T>(), withOpenPrevious);
    }

    /// Tells whether another window came back on top.
    virtual bool CloseTopmost(bool withOpenPrevious = false) = 0;

    /// The view of that type for the present device and orientation.
    template <class T>
    T* GetView() {
        return dynamic_cast<T*>(GetView(WindowViewType::Of<T>()));
    }

    virtual void AddUiSceneSettings(UiSceneSettingsPtr settings) = 0;
    /// The windows that the settings supplied go with them.
    virtual void RemoveSceneSettings(const UiSceneSettingsPtr& settings) = 0;
    /// Closes and destroys every window at once. The manager stays usable.
    virtual void Unload() = 0;

    // The same operations, for types that are known only at run time.
    virtual bool IsOpened(TypeKey type) const = 0;
    virtual IWindowController* OpenOfType(const WindowType& type, const WindowDataDelivery& deliver,
                                          TransitionPtr transition, bool isPopup) = 0;
    virtual IWindowController* BackToSelectWindow(TypeKey type, TransitionPtr transition) = 0;
    virtual bool Close(TypeKey type, bool withOpenPrevious) = 0;
    virtual IWindowView* GetView(const WindowViewType& type) = 0;
};

}  // namespace veltrix::ui
