#pragma once

#include "engine/base/Ref.h"
#include "ui/framework/windows/INavigationStack.h"

namespace veltrix::ui {

/// Decides which window is on top, which stay visible beneath it, who has input, and the order of hides and shows.
/// A window under a popup stays visible without input; full windows change one after the other.
class NavigationStack final : public INavigationStack {
public:
    explicit NavigationStack(IControllersFactory& controllersFactory) : _controllersFactory(controllersFactory) {}

    const WindowEventHandler& WindowClosed() const override { return _windowClosed; }
    void SetWindowClosed(WindowEventHandler handler) override { _windowClosed = std::move(handler); }

    IWindowController* GetTop() const override;
    bool IsOpened(TypeKey type) const override { return FindController(type) != nullptr; }
    bool IsTopPopup() const override;
    std::vector<std::string> ScreenIds() const override;

    IWindowController* Push(const WindowType& type, const WindowDataDelivery& deliver, bool isPopup,
                            TransitionPtr transition) override;
    IWindowController* BackToSelectedWindow(TypeKey type, TransitionPtr transition) override;
    IWindowController* Pop(TransitionPtr transition, bool withOpenPrevious) override;
    IWindowController* Pop(int count, TransitionPtr transition) override;
    bool Close(TypeKey type, bool withOpenPrevious) override;
    bool CloseUnderTop(const IWindowController& controller) override;
    void CloseAll() override;
    void Unload(IWindowController* controller) override;
    void Unload() override;

private:
    /// One controller may stand in several entries.
    struct NavigationObject {
        /// Null once a one-off window has been unloaded.
        Ref<IWindowController> controller;
        bool isPopup = false;
        WindowType type;
        /// The controller's own type, which may derive from the one asked for.
        TypeKey controllerType;
        /// As it was at the push.
        std::string screenId;
        /// A full window came over it: the push hides it and reports it closed, so a close has nothing left to do.
        bool isCovered = false;
    };
    using Entry = std::shared_ptr<NavigationObject>;

    IWindowController* FindController(TypeKey type) const;
    IWindowController* GetCurrentOrNew(const Entry& entry);
    Action Later(std::function<void()> step) const;

    void PushEntry(const Entry& entry, const TransitionPtr& transition);
    void CloseTopOnly();
    void CloseAtOnce(const Entry& entry);
    bool CloseNewest(const std::function<bool(const Entry&)>& isClosed);
    IWindowController* BackTo(size_t index, const TransitionPtr& transition, bool isSingleStep);
    void HideThenShow(const Entry& old, const Entry& next, bool isPush);
    void RunTransition(const TransitionPtr& transition, const Entry& old, const Entry& next, bool isPush);

    void ShowNavigationObject(const Entry& entry, bool playAnimation, bool isPush);
    void SubscribeIfTop(const Entry& entry);
    bool IsUncovered(const Entry& entry) const;
    void RaisePopupsOver(const Entry& entry);
    void OnWindowClosed(const Entry& entry);
    void UnloadControllerInternal(Ref<IWindowController> controller);
    void TryHideWindowsUnderLastWindow(const Entry& window);
    void TryShowWindowsUnderLastPopup();

    IControllersFactory& _controllersFactory;
    /// Bottom first.
    std::vector<Entry> _list;
    Entry _top;
    bool _isTransition = false;
    WindowEventHandler _windowClosed;
    /// Owns the steps that wait for an animation, so that unloading drops them.
    std::unique_ptr<Object> _pendingSteps = std::make_unique<Object>();
};

}  // namespace veltrix::ui
