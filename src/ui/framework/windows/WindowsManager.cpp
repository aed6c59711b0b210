/*
 * Builds windows from templates, caches them, and passes each change of what is open to a
 * navigation stack. Opening goes from OpenOfType to the stack, which can ask back through
 * GetController; that returns the cached controller or makes one from the first scene settings
 * that know the type, or else from the type's own template. The controller then travels through
 * AnnounceOpened to this manager's event and the shared one. Initialize must run before windows
 * are opened or closed, because it creates the stack. Removed settings and withdrawn templates
 * take along the controllers and views built from them.
 */
#include "ui/framework/windows/WindowsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/container/ContainerExceptions.h"
#include "core/screen/ScreenUtils.h"
#include "core/text/ILocalizationListener.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/framework/windows/AbstractWindowView.h"
#include "ui/framework/windows/NavigationStack.h"
#include "ui/framework/windows/layout/CanvasScalerUtil.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::ui {

namespace {

// One instance serves all managers, through Engine::State, which is how the static events and
// Current reach beyond a single manager.
struct AllManagers {
    /// In the order of initialisation.
    std::vector<Ref<WindowsManager>> managers;
    Event<IWindowController&, IWindowsManager&> openWindow;
    Event<IWindowController&, IWindowsManager&> windowClosed;
    Event<QuilScreenOrientation> orientationChanged;
};

AllManagers& All() {
    return Engine::State<AllManagers>();
}

QuilScreenOrientation ScreenShape() {
    return core::ScreenUtils::IsLandscape() ? QuilScreenOrientation::Landscape : QuilScreenOrientation::Portrait;
}

// It may be in the middle of a call, and has yet to hear of its view's destruction at the end of the frame.
Routine Hold(std::shared_ptr<IWindowController> controller) {
    co_await EndOfFrame();
    co_await NextFrame();
    controller.reset();
}

void ReleaseLater(std::shared_ptr<IWindowController> controller) {
    // A view-controller has no owning pointer in the cache, so it arrives here as null and nothing
    // is started.
    if (controller) StartRoutine(Owner::Forever(), Hold(std::move(controller)));
}

}  // namespace

WindowsManager* WindowsManager::Current() {
    auto& managers = All().managers;
    // Managers destroyed since the last call are dropped first, so that the back of the list is a
    // living one.
    std::erase_if(managers, [](const Ref<WindowsManager>& manager) { return !manager; });
    return managers.empty() ? nullptr : managers.back().Get();
}

Event<IWindowController&, IWindowsManager&>& WindowsManager::OpenWindowStatic() {
    return All().openWindow;
}

Event<IWindowController&, IWindowsManager&>& WindowsManager::WindowClosedStatic() {
    return All().windowClosed;
}

Event<QuilScreenOrientation>& WindowsManager::OrientationChangedStatic() {
    return All().orientationChanged;
}

void WindowsManager::Initialize(core::ILocalizationListener* localization) {
    Initialize(WindowsManagerSetup{.localization = localization});
}

void WindowsManager::Initialize(WindowsManagerSetup setup) {
    // Runs while the previous stack and settings are still in place, since the old windows are
    // unloaded through them.
    Unload();
    // Views that no cached controller held would be handed to the next controller of their type, though this start
    // may bring other settings, and so other templates.
    for (const WindowViewInstance& view : std::exchange(_windowViews, {})) {
        if (view.instance) Destroy(view.instance->GetNode());
    }
    _orientation = ScreenShape();
    // Leaving the settings out keeps those added so far, while passing an empty list removes them
    // all.
    if (setup.settings) {
        for (const UiSceneSettingsPtr& settings : _settings) Unfollow(settings);
        _settings = std::move(*setup.settings);
        for (const UiSceneSettingsPtr& settings : _settings) Follow(settings);
    }
    _deviceTypeProvider = setup.deviceTypeProvider;
    if (!_deviceTypeProvider) _deviceTypeProvider = std::make_shared<core::DeviceTypeProvider>();
    _localizationProvider = setup.localization;
    _canvasScalerUtil = setup.canvasScalerUtil ? setup.canvasScalerUtil : GetNode()->GetComponent<CanvasScalerUtil>();

    _stack = setup.navigationStack ? setup.navigationStack : std::make_shared<NavigationStack>(*this);
    _stack->SetWindowClosed({this, &WindowsManager::OnWindowClosed});

    if (!setup.backButtonListener) setup.backButtonListener = GetNode()->GetComponent<IBackButtonListener>();
    if (setup.backButtonListener) setup.backButtonListener->SetBackClick({this, &WindowsManager::OnBackClick});

    // A manager that is initialised again moves to the end and becomes the current one: with A and
    // B listed, a new start of A gives B, A.
    std::erase_if(All().managers, [this](const Ref<WindowsManager>& manager) { return !manager || manager == this; });
    All().managers.emplace_back(this);
}

Canvas* WindowsManager::GetCanvas() const {
    return GetNode()->GetComponent<Canvas>();
}

std::vector<std::string> WindowsManager::ScreenIds() const {
    return _stack ? _stack->ScreenIds() : std::vector<std::string>();
}

std::shared_ptr<INavigationStack> WindowsManager::BeginChange() {
    // Without this check, a call made before Initialize would reach through a null stack.
    if (!_stack) throw core::KNotInitializedException(TypeKey::Of<WindowsManager>());
    _onEscape = nullptr;
    // Returned as a shared pointer, so the stack outlives the change even if a callback
    // initialises the manager anew and replaces _stack.
    return _stack;
}

IWindowController* WindowsManager::OpenOfType(const WindowType& type, const WindowDataDelivery& deliver,
                                              TransitionPtr transition, bool isPopup) {
    // Checked before BeginChange, so a wrong type leaves the present window's back action
    // untouched.
    if (type.kind == WindowType::Kind::NotAWindow) {
        throw std::invalid_argument("[QuilUI] " + type.key.Name() + " not implements IWindowController");
    }
    return AnnounceOpened(BeginChange()->Push(type, deliver, isPopup, std::move(transition)));
}

IWindowController* WindowsManager::Back(TransitionPtr transition) {
    const auto stack = BeginChange();
    return stack->GetTop() ? AnnounceOpened(stack->Pop(std::move(transition), true)) : nullptr;
}

IWindowController* WindowsManager::Back(int count, TransitionPtr transition) {
    const auto stack = BeginChange();
    return stack->GetTop() ? AnnounceOpened(stack->Pop(count, std::move(transition))) : nullptr;
}

void WindowsManager::BackFrom(IWindowController& window, TransitionPtr transition) {
    // A refused step is repeated once per frame until it is done or the window is gone.
    if (!TryBackFrom(window, transition)) StartRoutine(BackFromWhenSettled(&window, std::move(transition)));
}

// Tells whether it is done: only the step back from the top can be refused, while windows change.
bool WindowsManager::TryBackFrom(IWindowController& window, const TransitionPtr& transition) {
    if (!_stack) return true;
    if (GetTop() != &window) {
        // The top is not touched, and keeps its own back action.
        _stack->CloseUnderTop(window);
        return true;
    }
    // Back also gives null when the step left nothing to open. It counts as refused only if the
    // window is still on top afterwards.
    return Back(transition) || GetTop() != &window;
}

Routine WindowsManager::BackFromWhenSettled(Ref<IWindowController> window, TransitionPtr transition) {
    do {
        // Waits before the first try, because BackFrom has just been refused in this frame. The
        // Ref turns null if the window is destroyed meanwhile, which ends the loop.
        co_await NextFrame();
    } while (window && !TryBackFrom(*window, transition));
}

IWindowController* WindowsManager::BackToSelectWindow(TypeKey type, TransitionPtr transition) {
    return AnnounceOpened(BeginChange()->BackToSelectedWindow(type, std::move(transition)));
}

bool WindowsManager::Close(TypeKey type, bool withOpenPrevious) {
    const IWindowController* top = GetTop();
    // Copied now, because BeginChange clears the member.
    Action escape = _onEscape;
    const bool isClosed = BeginChange()->Close(type, withOpenPrevious);
    // Closing a window under the top one, or none, leaves the top one listening with its own back action. Clearing it,
    // as every other change does, would lose it for good: the top is not subscribed again, so it never sets it anew,
    // and the back key would then step back past whatever that window does on back (a purchase under way, a close
    // that must play first).
    if (top && GetTop() == top) _onEscape = std::move(escape);
    return isClosed;
}

bool WindowsManager::CloseTopmost(bool withOpenPrevious) {
    return BeginChange()->Pop(nullptr, withOpenPrevious) != nullptr;
}

void WindowsManager::CloseAll() {
    BeginChange()->CloseAll();
}

IWindowController* WindowsManager::AnnounceOpened(Ref<IWindowController> controller) {
    // Taken as a Ref because a listener may destroy the window. The second event is then skipped,
    // and the caller gets null instead of a dangling pointer.
    if (controller) _openWindow.Raise(*controller);
    if (controller) OpenWindowStatic().Raise(*controller, *this);
    return controller;
}

void WindowsManager::OnWindowClosed(IWindowController& controller) {
    _windowClosed.Raise(controller);
    WindowClosedStatic().Raise(controller, *this);
}

void WindowsManager::OnBackClick() {
    if (_onEscape) {
        _onEscape();
    } else if (ScreenIds().size() > 1) {
        // The last window stays: without it the screen would be empty and take no input.
        Back();
    }
}

void WindowsManager::OnRectSizeChanged() {
    const QuilScreenOrientation orientation = ScreenShape();
    // The new shape is stored and the old one compared in one step. A resize from 1920 by 1080 to
    // 1280 by 720 stays landscape and stops here.
    if (std::exchange(_orientation, orientation) == orientation) return;
    if (_canvasScalerUtil) _canvasScalerUtil->ApplyReferenceResolution();
    // The scale and the layout are settled before the events go out, so windows that adapt to the
    // rotation can measure the new sizes.
    Layout::RebuildNow(GetNode());
    Layout::Flush();
    _orientationChanged.Raise(orientation);
    OrientationChangedStatic().Raise(orientation);
}

IWindowController* WindowsManager::GetController(const WindowType& type) {
    // Entries whose controller was destroyed from elsewhere go first. Otherwise the search could
    // match one and return null instead of building a new window.
    std::erase_if(_windowControllers, [](const CachedController& cached) { return !cached.controller; });
    const auto cached = std::ranges::find(_windowControllers, type.key, &CachedController::type);
    if (cached != _windowControllers.end()) return cached->controller;
    return type.kind == WindowType::Kind::ViewController ? CreateViewController(type) : CreatePlainController(type);
}

IWindowController* WindowsManager::CreateViewController(const WindowType& type) {
    const UiTemplate source = FindTemplate(Slot::ViewController, type.view);
    Node* root = Instantiate(source, type.key);
    auto* controller = root ? root->GetComponent<IWindowController>() : nullptr;
    if (!controller) return nullptr;
    // The null stands where a plain controller receives its view: here the controller is itself a
    // component on the root that was just made.
    controller->Init(*this, nullptr, _localizationProvider);
    _windowControllers.push_back({type.key, controller, nullptr, source});
    return controller;
}

IWindowController* WindowsManager::CreatePlainController(const WindowType& type) {
    // This is null for a type that needs constructor arguments, and also for one that is no window
    // at all, since GetController sends every kind but ViewController here.
    if (!type.construct) {
        Log::Error("[QuilUI] IWindowController: " + type.key.Name() + " hasn't public parameterless constructor");
        return nullptr;
    }
    const std::shared_ptr<IWindowController> controller = type.construct();
    // An existing view that suits the screen is reused before any template is looked up, so a view
    // made earlier through GetView can be taken over here.
    AbstractWindowView* view = FindView(type.view.key, _orientation);
    if (!view) view = CreateView(FindTemplate(Slot::View, type.view), type.view.key);
    if (!view) return nullptr;
    controller->Init(*this, view, _localizationProvider);
    _windowControllers.push_back({type.key, controller.get(), controller});
    return controller.get();
}

IWindowView* WindowsManager::GetView(const WindowViewType& type) {
    const UiTemplate source = FindTemplate(Slot::View, type);
    if (!source) return nullptr;
    // Searches by the template's orientation, not the screen's, so a portrait template standing in
    // on a landscape screen finds the view it made before.
    AbstractWindowView* view = FindView(type.key, source.Orientation());
    return view ? view : CreateView(source, type.key);
}

UiTemplate WindowsManager::FindTemplate(Slot slot, const WindowViewType& type) {
    const bool isView = slot == Slot::View;
    // The earliest settings that know the type win. The loop runs over a copy, so a lookup that
    // adds or removes settings cannot invalidate it.
    for (const UiSceneSettingsPtr& settings : std::vector(_settings)) {
        if (!settings) continue;
        const UiTemplate found = isView ? settings->GetView(type.key, IsTablet(), _orientation)
                                        : settings->GetViewController(type.key, IsTablet());
        if (!found) continue;
        // Notes what these settings supplied, so their removal can find the controllers to unload.
        // Both types are kept, as the template's may differ from the requested one.
        _viewTypesPerSettings[settings.get()].insert({found.Type(), type.key});
        return found;
    }
    // Nothing is recorded for a type's own template, since no settings supplied it and none should
    // take it along when they are removed.
    if (UiTemplate own = type.ownTemplate(IsTablet(), _orientation)) return own;

    const std::string detail = isView ? " for orientation: " + EnumName(_orientation) : "";
    Log::Error("[QuilUI] No template of type: " + type.key.Name() + detail);
    Problems::ReportMissing("template", type.key.Name());
    return {};
}

// A type without a `Template()` of its own inherits its base's, which makes the wrong window.
Node* WindowsManager::Instantiate(const UiTemplate& source, TypeKey type) {
    Node* root = source.Instantiate(GetNode());
    if (!root) return nullptr;
    const auto isOfType = [&](const Component* component) { return TypeKey::OfObject(*component).DerivesFrom(type); };
    if (std::ranges::any_of(root->Components(), isOfType)) return root;
    Problems::Report(fmt::format("[QuilUI] The template of {} has none on its root, {}", type.Name(), root->Name()));
    DestroyImmediate(root);
    return nullptr;
}

AbstractWindowView* WindowsManager::FindView(TypeKey type, QuilScreenOrientation orientation) const {
    for (const WindowViewInstance& view : _windowViews) {
        if (view.type != type || !Overlaps(view.orientation, orientation)) continue;
        // A destroyed node lives on until the end of the frame, so a view already on its way out
        // must be passed over as well.
        if (view.instance && !view.instance->GetNode()->IsBeingDestroyed()) return view.instance;
    }
    return nullptr;
}

AbstractWindowView* WindowsManager::CreateView(const UiTemplate& source, TypeKey type) {
    Node* root = Instantiate(source, type);
    auto* view = root ? root->GetComponent<AbstractWindowView>() : nullptr;
    if (!view) return nullptr;
    view->SetOrientation(source.Orientation());
    view->Init();
    // A template that stands in for a missing orientation is filed under its own, where `GetView` will look.
    const bool standsIn = !Overlaps(source.Orientation(), _orientation);
    // On a landscape screen, a portrait template has no overlap and its view is filed under
    // portrait, whereas a template for every orientation has its view filed under landscape.
    _windowViews.push_back({type, view, standsIn ? source.Orientation() : _orientation, source});
    return view;
}

void WindowsManager::DestroyViews(TypeKey type) {
    for (const WindowViewInstance& view : _windowViews) {
        if (view.type == type && view.instance) Destroy(view.instance->GetNode());
    }
    std::erase_if(_windowViews, [&](const WindowViewInstance& view) { return view.type == type; });
}

void WindowsManager::AddUiSceneSettings(UiSceneSettingsPtr settings) {
    // Refusing duplicates also keeps the manager from subscribing twice to the same settings.
    if (!settings || std::ranges::find(_settings, settings) != _settings.end()) return;
    Follow(settings);
    _settings.push_back(std::move(settings));
}

void WindowsManager::RemoveSceneSettings(const UiSceneSettingsPtr& settings) {
    // The argument may refer to an element of _settings itself, which the erase would overwrite or
    // destroy. The copy also keeps the settings alive for the two calls below.
    const UiSceneSettingsPtr removed = settings;
    if (std::erase(_settings, removed) == 0) return;
    Unfollow(removed);
    UnloadControllersForSettings(removed.get());
}

void WindowsManager::Follow(const UiSceneSettingsPtr& settings) {
    if (settings) settings->TemplatesWithdrawn().Subscribe({this, &WindowsManager::OnTemplatesWithdrawn});
}

void WindowsManager::Unfollow(const UiSceneSettingsPtr& settings) {
    if (settings) settings->TemplatesWithdrawn().Unsubscribe(this, &WindowsManager::OnTemplatesWithdrawn);
}

void WindowsManager::UnloadControllersForSettings(const UiSceneSettingsBase* settings) {
    // Extracting takes the record out of the map, so UnloadController, which erases view types
    // from the sets still in the map, cannot alter the set being read.
    const auto supplied = _viewTypesPerSettings.extract(settings);
    if (supplied) UnloadControllersOfViewTypes(supplied.mapped());
}

void WindowsManager::UnloadControllersOfViewTypes(const std::set<TypeKey>& viewTypes) {
    // Works on a copy because UnloadController erases from the list. The copy also holds a share
    // in each plain controller, which is still asked for its ViewType after its unloading.
    for (const CachedController& cached : std::vector(_windowControllers)) {
        if (!cached.controller || !viewTypes.contains(cached.controller->ViewType())) continue;
        // A window's unloading may withdraw templates in turn, which unloads others of this list first.
        const auto stillCached = [&](const CachedController& each) {
            return each.controller.Get() == cached.controller.Get();
        };
        if (std::ranges::none_of(_windowControllers, stillCached)) continue;
        // The stack lets go of the window before its controller is unloaded, so it is not left
        // with an entry for a dead window.
        _stack->Unload(cached.controller);
        UnloadController(*cached.controller);
        // Its views for the other orientation came from the same templates, and would outlive them in the cache.
        DestroyViews(cached.controller->ViewType());
    }
}

// The asset stays, but what it made from these templates goes: a window built from a closed bundle must not be handed
// to whoever asks for its type next.
void WindowsManager::OnTemplatesWithdrawn(const std::vector<UiTemplate>& withdrawn) {
    const auto isWithdrawn = [&](const UiTemplate& source) {
        // An empty source never matches. Plain controllers are cached without one, so they are
        // found through the source of their view instead.
        return source && std::ranges::find(withdrawn, source) != withdrawn.end();
    };
    // The types are gathered completely before anything is unloaded, since unloading changes both
    // lists being read here.
    std::set<TypeKey> viewTypes;
    for (const CachedController& cached : _windowControllers) {
        if (cached.controller && isWithdrawn(cached.source)) viewTypes.insert(cached.controller->ViewType());
    }
    for (const WindowViewInstance& view : _windowViews) {
        if (isWithdrawn(view.source)) viewTypes.insert(view.type);
    }
    if (viewTypes.empty()) return;
    UnloadControllersOfViewTypes(viewTypes);
    // Catches views that no cached controller uses, such as those made through GetView, which the
    // call above passes by.
    for (const TypeKey type : viewTypes) DestroyViews(type);
}

bool WindowsManager::Replace(Slot slot, TypeKey type, const UiTemplate& replacement, bool isTablet) {
    // The three functions are called alike, so the slot only selects a member pointer and one loop
    // serves them all.
    const auto replace = slot == Slot::Template ? &UiSceneSettingsBase::ReplaceTemplate
                         : slot == Slot::View   ? &UiSceneSettingsBase::ReplaceView
                                                : &UiSceneSettingsBase::ReplaceViewController;
    bool replaced = false;
    for (const UiSceneSettingsPtr& settings : _settings) {
        if (settings && (*settings.*replace)(type, replacement, isTablet)) replaced = true;
    }
    return replaced;
}

void WindowsManager::UnloadController(IWindowController& controller) {
    const auto cached = std::ranges::find_if(
        _windowControllers, [&](const CachedController& each) { return each.controller.Get() == &controller; });
    if (cached != _windowControllers.end()) {
        // Removes just the cache entries, both for this controller's view and for views already
        // dead. Destroying the window is left to its Unload below.
        std::erase_if(_windowViews, [&](const WindowViewInstance& view) {
            return !view.instance || view.instance->GetNode() == controller.GetView();
        });
        // The cache may hold the last share of a plain controller. Handing it on before the erase
        // keeps the object alive for the calls that follow.
        ReleaseLater(cached->owned);
        _windowControllers.erase(cached);
        for (auto& [settings, viewTypes] : _viewTypesPerSettings) viewTypes.erase(controller.ViewType());
    }
    // Reached even when the controller was not in the cache, so the window is unloaded either way.
    controller.Unload();
}

void WindowsManager::Unload() {
    // The local copy keeps the stack alive while it unloads, even if a callback replaces _stack.
    if (const auto stack = _stack) stack->Unload();
    // The cache is emptied before the loop, so a window that calls back into the manager while
    // unloading finds no half-unloaded controllers there.
    for (const CachedController& cached : std::exchange(_windowControllers, {})) {
        if (!cached.controller) continue;
        ReleaseLater(cached.owned);
        DestroyViews(cached.controller->ViewType());
        cached.controller->Unload();
    }
    // Only the record of what was supplied is cleared. The settings themselves stay, so a later
    // Initialize without new ones can build from them again.
    _viewTypesPerSettings.clear();
}

}  // namespace veltrix::ui
