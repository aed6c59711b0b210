#include "ui/framework/windows/NavigationStack.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/base/Log.h"

// Every call into a window may come back here and change the list, so entries are copied before they are driven.
namespace veltrix::ui {

IWindowController* NavigationStack::GetTop() const {
    return _top ? _top->controller.Get() : nullptr;
}

bool NavigationStack::IsTopPopup() const {
    return _top && _top->isPopup;
}

std::vector<std::string> NavigationStack::ScreenIds() const {
    std::vector<std::string> ids;
    for (const Entry& entry : _list) {
        ids.push_back(entry == _top && entry->controller ? entry->controller->ScreenId() : entry->screenId);
    }
    return ids;
}

IWindowController* NavigationStack::Push(const WindowType& type, const WindowDataDelivery& deliver, bool isPopup,
                                         TransitionPtr transition) {
    Ref controller = FindController(type.key);
    if (!controller) controller = _controllersFactory.GetController(type);
    if (!controller) return nullptr;
    if (deliver) {
        if (controller.Get() == GetTop()) return controller;
        deliver(*controller);
    }
    const NavigationObject entry{controller, isPopup, type, TypeKey::OfObject(*controller), controller->ScreenId()};
    PushEntry(std::make_shared<NavigationObject>(entry), transition);
    return controller;
}

void NavigationStack::PushEntry(const Entry& entry, const TransitionPtr& transition) {
    const Entry old = GetTop() ? _top : nullptr;
    _top = entry;
    _list.push_back(entry);
    _isTransition = true;

    if (!old) {
        // A transition stands in for the show animation, even with nothing to move from.
        ShowNavigationObject(entry, !transition, true);
        return;
    }
    old->controller->Unsubscribe();
    if (transition) {
        RunTransition(transition, old, entry, true);
    } else if (entry->isPopup) {
        old->controller->Hide(true, false);
        ShowNavigationObject(entry, true, true);
    } else {
        entry->controller->GetView()->SetAsFirstSibling();
        HideThenShow(old, entry, true);
    }
}

IWindowController* NavigationStack::Pop(TransitionPtr transition, bool withOpenPrevious) {
    if (_isTransition) return nullptr;
    if (_list.size() > 1 && withOpenPrevious) return BackTo(_list.size() - 2, transition, true);
    CloseTopOnly();
    return nullptr;
}

IWindowController* NavigationStack::Pop(int count, TransitionPtr transition) {
    const int size = static_cast<int>(_list.size());
    if (count > size) {
        Log::Error(fmt::format("[NavigationStack] Pop with count error : count in list : {}, count : {}", size, count));
        return nullptr;
    }
    if (count < 1) return nullptr;
    // With nothing under it, the one window closes, as a single step back would close it.
    if (size == 1) {
        CloseTopOnly();
        return nullptr;
    }
    return BackTo(std::max(size - 1 - count, 0), transition, false);
}

IWindowController* NavigationStack::BackToSelectedWindow(TypeKey type, TransitionPtr transition) {
    if (!_top) return nullptr;
    if (_top->controllerType.DerivesFrom(type)) {
        Log::Error("Attempt to return to the top window");
        // The newest entry of the type is the top itself: going back to it would hide it and show it again.
        return GetTop();
    }
    for (size_t index = _list.size(); index-- > 0;) {
        if (_list[index]->controllerType.DerivesFrom(type)) return BackTo(index, transition, false);
    }
    Log::Error("No window in navigation stack");
    return nullptr;
}

// Drops every entry over `index` and brings that one back.
IWindowController* NavigationStack::BackTo(size_t index, const TransitionPtr& transition, bool isSingleStep) {
    const Entry old = _list.back();
    const Entry target = _list[index];
    const std::vector<Entry> skipped(_list.begin() + index + 1, _list.end() - 1);
    _isTransition = true;
    for (const Entry& entry : skipped | std::views::reverse) {
        if (entry->controller.Get() != old->controller.Get()) CloseAtOnce(entry);
    }
    if (const auto found = std::ranges::find(_list, target); found != _list.end()) _list.erase(found + 1, _list.end());

    // A window whose template has gone is passed over.
    while (!_list.empty() && !GetCurrentOrNew(Entry(_list.back()))) _list.pop_back();
    if (_list.empty()) {
        _top = old;
        CloseTopOnly();
        return nullptr;
    }

    const Entry next = _top = _list.back();
    next->isCovered = false;
    const Ref controller = next->controller;
    if (!old->controller) {
        TryShowWindowsUnderLastPopup();
        ShowNavigationObject(next, true, false);
    } else if (isSingleStep && old->isPopup && !transition) {
        controller->Show(false);
        old->controller->Unsubscribe();
        old->controller->Hide(false, true, Later([this, old, next] {
                                  _isTransition = false;
                                  OnWindowClosed(old);
                                  SubscribeIfTop(next);
                              }));
    } else {
        old->controller->Unsubscribe();
        TryShowWindowsUnderLastPopup();
        if (transition) {
            RunTransition(transition, old, next, false);
        } else {
            HideThenShow(old, next, false);
        }
    }
    return controller;
}

void NavigationStack::CloseTopOnly() {
    const Entry old = std::exchange(_top, nullptr);
    if (!old) return;
    std::erase(_list, old);
    if (!old->controller) {
        _isTransition = false;
        return;
    }
    old->controller->Unsubscribe();
    old->controller->Hide(false, true, Later([this, old] {
                              _isTransition = false;
                              OnWindowClosed(old);
                          }));
}

void NavigationStack::CloseAtOnce(const Entry& entry) {
    const Ref controller = entry->controller;
    if (!controller) return;
    controller->Unsubscribe();
    controller->Hide(false, false);
    OnWindowClosed(entry);
}

bool NavigationStack::Close(TypeKey type, bool withOpenPrevious) {
    if (_list.empty()) return false;
    if (_list.back()->controllerType.DerivesFrom(type)) {
        // The step back is refused while windows change; a true would leave the caller sure of a close that never
        // came, with the window still open.
        if (_isTransition) return false;
        // After a close that opened nothing, the last entry is nobody's top.
        _top = _list.back();
        Pop(nullptr, withOpenPrevious);
        return true;
    }
    return CloseNewest([&](const Entry& entry) { return entry->controllerType.DerivesFrom(type); });
}

bool NavigationStack::CloseUnderTop(const IWindowController& controller) {
    if (_top && _top->controller.Get() == &controller) return false;
    return CloseNewest([&](const Entry& entry) { return entry->controller.Get() == &controller; });
}

bool NavigationStack::CloseNewest(const std::function<bool(const Entry&)>& isClosed) {
    for (size_t index = _list.size(); index-- > 0;) {
        const Entry entry = _list[index];
        if (!entry->controller || !isClosed(entry)) continue;
        _list.erase(_list.begin() + index);
        // A second hide of one that is hiding would end at once: it would be reported twice, and a one-off one
        // unloaded under the push, whose step that shows the newcomer would die with it.
        if (entry->isCovered) return true;
        entry->controller->Unsubscribe();
        entry->controller->Hide(false, true, Later([this, entry] { OnWindowClosed(entry); }));
        return true;
    }
    return false;
}

void NavigationStack::CloseAll() {
    while (!_list.empty()) {
        const Entry entry = _list.back();
        std::erase_if(_list, [&](const Entry& other) { return other->controllerType == entry->controllerType; });
        CloseAtOnce(entry);
    }
    _top = nullptr;
    _isTransition = false;
}

void NavigationStack::Unload(IWindowController* controller) {
    if (!controller) return;
    const Ref unloaded = controller;
    const bool wasTop = GetTop() == controller;
    if (wasTop) {
        _top = nullptr;
        _isTransition = false;
    }
    const size_t count =
        std::erase_if(_list, [&](const Entry& entry) { return entry->controller.Get() == controller; });
    for (size_t i = 0; i < count; ++i) UnloadControllerInternal(unloaded);
    // The window under the one that went comes back, as a back step would bring it: else the player is left with a
    // window in the stack that nothing shows and nothing can close.
    if (wasTop && !_list.empty()) {
        _top = _list.back();
        _top->isCovered = false;
        _isTransition = true;
        TryShowWindowsUnderLastPopup();
        ShowNavigationObject(_top, true, false);
    }
}

void NavigationStack::Unload() {
    _pendingSteps = std::make_unique<Object>();
    if (_top) UnloadControllerInternal(_top->controller);
    for (const Entry& entry : std::vector(_list)) {
        if (entry != _top) UnloadControllerInternal(entry->controller);
    }
    _list.clear();
    _top = nullptr;
    _isTransition = false;
}

IWindowController* NavigationStack::FindController(TypeKey type) const {
    for (const Entry& entry : _list) {
        if (entry->controller && entry->controllerType.DerivesFrom(type)) return entry->controller;
    }
    return nullptr;
}

IWindowController* NavigationStack::GetCurrentOrNew(const Entry& entry) {
    if (!entry->controller) entry->controller = _controllersFactory.GetController(entry->type);
    return entry->controller;
}

Action NavigationStack::Later(std::function<void()> step) const {
    return {_pendingSteps.get(), std::move(step)};
}

void NavigationStack::HideThenShow(const Entry& old, const Entry& next, bool isPush) {
    if (isPush) old->isCovered = true;
    old->controller->Hide(false, true, Later([this, old, next, isPush] {
                              OnWindowClosed(old);
                              // Other windows may have come or gone while the old one was hiding.
                              if (!IsUncovered(next)) return;
                              ShowNavigationObject(next, true, isPush);
                              RaisePopupsOver(next);
                          }));
}

void NavigationStack::RunTransition(const TransitionPtr& transition, const Entry& old, const Entry& next, bool isPush) {
    const Ref oldController = old->controller;
    const Ref nextController = next->controller;
    const auto finish = [this, transition, old, next, isPush, oldController] {
        const bool staysUnderPopup = isPush && next->isPopup;
        _isTransition = false;
        // The old window may be the new one too, or have been opened again since.
        const bool isOnTopAgain = oldController.Get() == GetTop();
        if (oldController && (staysUnderPopup || !isOnTopAgain)) oldController->Hide(staysUnderPopup, false);
        if (!staysUnderPopup) OnWindowClosed(old);
        SubscribeIfTop(next);
        if (isPush) TryHideWindowsUnderLastWindow(next);
    };
    if (isPush && !next->isPopup) old->isCovered = true;
    nextController->Show(false);
    transition->Transition(oldController->GetView(), nextController->GetView(), Later(finish));
}

void NavigationStack::ShowNavigationObject(const Entry& entry, bool playAnimation, bool isPush) {
    IWindowController* controller = GetCurrentOrNew(entry);
    if (!controller) {
        _isTransition = false;
        return;
    }
    controller->Show(playAnimation, Later([this, entry, isPush] {
                         _isTransition = false;
                         if (isPush) TryHideWindowsUnderLastWindow(entry);
                         SubscribeIfTop(entry);
                     }));
}

// A window that lost the top while it was animating must not take input from the one over it.
void NavigationStack::SubscribeIfTop(const Entry& entry) {
    if (entry == _top && entry->controller) entry->controller->Subscribe();
}

// Whether it is in the stack with nothing but popups over it.
bool NavigationStack::IsUncovered(const Entry& entry) const {
    const auto found = std::ranges::find(_list, entry);
    return found != _list.end() && std::all_of(found + 1, _list.end(), [](const Entry& over) { return over->isPopup; });
}

void NavigationStack::RaisePopupsOver(const Entry& entry) {
    const auto found = std::ranges::find(_list, entry);
    if (found == _list.end()) return;
    for (const Entry& over : std::vector(found + 1, _list.end())) {
        if (over->isPopup && over->controller) over->controller->GetView()->SetAsLastSibling();
    }
}

void NavigationStack::OnWindowClosed(const Entry& entry) {
    const Ref controller = entry->controller;
    if (!controller) return;
    _windowClosed(*controller);
    // One that was opened again while it was hiding is in use.
    if (!controller || !controller->IsOneOff() || controller->IsShown()) return;

    entry->controller = nullptr;
    for (const Entry& other : _list) {
        if (other->controller.Get() == controller.Get()) other->controller = nullptr;
    }
    _controllersFactory.UnloadController(*controller);
}

void NavigationStack::UnloadControllerInternal(Ref<IWindowController> controller) {
    if (!controller) return;
    controller->Unsubscribe();
    controller->Hide(false, false);
    controller->Unload();
    _windowClosed(*controller);
}

// Whatever a popup kept in view goes under a full window. Others may have been pushed in between, before that one
// could show, and the popup itself may have closed while the push hid it, leaving the window below it shown.
void NavigationStack::TryHideWindowsUnderLastWindow(const Entry& window) {
    const auto found = std::ranges::find(_list, window);
    if (found == _list.end() || window->isPopup) return;
    const std::vector<Entry> under(_list.begin(), found);
    const std::vector<Entry> inView(found, _list.end());
    for (const Entry& entry : under | std::views::reverse) {
        if (!entry->controller || !entry->controller->IsShown()) continue;
        const bool isInView = std::ranges::count(inView, entry->controllerType, &NavigationObject::controllerType) > 0;
        if (!isInView) entry->controller->Hide(false, false);
    }
}

void NavigationStack::TryShowWindowsUnderLastPopup() {
    if (_list.size() < 2 || !_list.back()->isPopup) return;
    const std::vector<Entry> under(_list.begin(), _list.end() - 1);
    size_t first = under.size() - 1;
    while (first > 0 && under[first]->isPopup) --first;
    for (const Entry& entry : under | std::views::drop(first)) {
        if (!entry->controller || entry->controller->IsShown()) continue;
        // In view again, so its own close has to hide it.
        entry->isCovered = false;
        entry->controller->Show(false);
    }
}

}  // namespace veltrix::ui
