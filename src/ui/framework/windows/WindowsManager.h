#pragma once

#include <map>
#include <set>

#include "core/screen/DeviceType.h"
#include "ui/framework/windows/INavigationStack.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::engine {
class Canvas;
}

namespace veltrix::ui {

class AbstractWindowView;
class CanvasScalerUtil;

/// What `WindowsManager::Initialize` works with. Whatever is left out, the manager supplies.
struct WindowsManagerSetup {
    /// In place of those added so far.
    std::optional<std::vector<UiSceneSettingsPtr>> settings;
    std::shared_ptr<core::IDeviceTypeProvider> deviceTypeProvider;
    core::ILocalizationListener* localization = nullptr;
    std::shared_ptr<INavigationStack> navigationStack;
    /// These two are looked for on the manager's node.
    CanvasScalerUtil* canvasScalerUtil = nullptr;
    IBackButtonListener* backButtonListener = nullptr;
};

/// The component on a scene's UI canvas that builds, caches and stacks its windows. `CreateUiRoot` makes one.
class WindowsManager : public Component,
                       public IWindowsManager,
                       public core::IDeviceTypeProvider,
                       public IControllersFactory {
public:
    using IControllersFactory::GetController;
    using IWindowsManager::BackToSelectWindow;
    using IWindowsManager::Close;
    using IWindowsManager::GetView;
    using IWindowsManager::IsOpened;
    using IWindowsManager::Open;

    /// The current scene's: the living one that was initialised last, or null.
    static WindowsManager* Current();

    // Raised by every manager, after its own event.
    static Event<IWindowController&, IWindowsManager&>& OpenWindowStatic();
    static Event<IWindowController&, IWindowsManager&>& WindowClosedStatic();
    static Event<QuilScreenOrientation>& OrientationChangedStatic();

    /// Unloads first, so it may run again. Without a listener, windows do not follow the language.
    void Initialize(core::ILocalizationListener* localization);
    void Initialize(WindowsManagerSetup setup);
    bool IsInitialized() const { return _stack != nullptr; }

    Canvas* GetCanvas() const;
    bool IsTablet() const override { return _deviceTypeProvider->IsTablet(); }
    /// Of the stack's entries, bottom first.
    std::vector<std::string> ScreenIds() const;

    /// Throws `std::invalid_argument` for a type that is no window controller.
    IWindowController* Open(const WindowType& type, bool isPopup) { return OpenOfType(type, {}, {}, isPopup); }
    void CloseAll();

    // Each asks all the settings, and tells whether any had a `T` to replace. Existing windows stay as they are.
    template <class T>
    bool ReplaceTemplate(const UiTemplate& replacement, bool isTablet) {
        return Replace(Slot::Template, TypeKey::Of<T>(), replacement, isTablet);
    }
    template <class T>
    bool ReplaceView(const UiTemplate& replacement, bool isTablet) {
        return Replace(Slot::View, TypeKey::Of<T>(), replacement, isTablet);
    }
    template <class T>
    bool ReplaceViewController(const UiTemplate& replacement, bool isTablet) {
        return Replace(Slot::ViewController, TypeKey::Of<T>(), replacement, isTablet);
    }

    Event<IWindowController&>& OpenWindow() override { return _openWindow; }
    Event<IWindowController&>& WindowClosed() override { return _windowClosed; }
    Event<QuilScreenOrientation>& OrientationChanged() override { return _orientationChanged; }
    QuilScreenOrientation Orientation() const override { return _orientation; }
    const Action& OnEscape() const override { return _onEscape; }
    void SetOnEscape(Action action) override { _onEscape = std::move(action); }
    IWindowController* GetTop() const override { return _stack ? _stack->GetTop() : nullptr; }
    bool IsTopPopup() const override { return _stack && _stack->IsTopPopup(); }
    bool IsOpened(TypeKey type) const override { return _stack && _stack->IsOpened(type); }

    IWindowController* OpenOfType(const WindowType& type, const WindowDataDelivery& deliver, TransitionPtr transition,
                                  bool isPopup) override;
    IWindowController* Back(TransitionPtr transition = {}) override;
    IWindowController* Back(int count, TransitionPtr transition = {}) override;
    void BackFrom(IWindowController& window, TransitionPtr transition = {}) override;
    IWindowController* BackToSelectWindow(TypeKey type, TransitionPtr transition) override;
    bool Close(TypeKey type, bool withOpenPrevious) override;
    bool CloseTopmost(bool withOpenPrevious = false) override;
    IWindowView* GetView(const WindowViewType& type) override;
    void AddUiSceneSettings(UiSceneSettingsPtr settings) override;
    void RemoveSceneSettings(const UiSceneSettingsPtr& settings) override;
    void Unload() override;

    IWindowController* GetController(const WindowType& type) override;
    void UnloadController(IWindowController& controller) override;

protected:
    void OnRectSizeChanged() override;

private:
    enum class Slot { Template, View, ViewController };

    struct CachedController {
        TypeKey type;
        Ref<IWindowController> controller;
        /// A plain controller; a view-controller belongs to its node.
        std::shared_ptr<IWindowController> owned;
        /// The view-controller's template, which an asset may withdraw.
        UiTemplate source;
    };

    struct WindowViewInstance {
        TypeKey type;
        Ref<AbstractWindowView> instance;
        QuilScreenOrientation orientation;
        UiTemplate source;
    };

    std::shared_ptr<INavigationStack> BeginChange();
    IWindowController* AnnounceOpened(Ref<IWindowController> controller);
    void OnWindowClosed(IWindowController& controller);
    void OnBackClick();
    bool TryBackFrom(IWindowController& window, const TransitionPtr& transition);
    Routine BackFromWhenSettled(Ref<IWindowController> window, TransitionPtr transition);

    IWindowController* CreateViewController(const WindowType& type);
    IWindowController* CreatePlainController(const WindowType& type);
    UiTemplate FindTemplate(Slot slot, const WindowViewType& type);
    Node* Instantiate(const UiTemplate& source, TypeKey type);
    AbstractWindowView* FindView(TypeKey type, QuilScreenOrientation orientation) const;
    AbstractWindowView* CreateView(const UiTemplate& source, TypeKey type);
    void DestroyViews(TypeKey type);
    bool Replace(Slot slot, TypeKey type, const UiTemplate& replacement, bool isTablet);
    void UnloadControllersForSettings(const UiSceneSettingsBase* settings);
    void UnloadControllersOfViewTypes(const std::set<TypeKey>& viewTypes);
    void OnTemplatesWithdrawn(const std::vector<UiTemplate>& withdrawn);
    void Follow(const UiSceneSettingsPtr& settings);
    void Unfollow(const UiSceneSettingsPtr& settings);

    std::vector<UiSceneSettingsPtr> _settings;
    std::vector<CachedController> _windowControllers;
    std::map<const UiSceneSettingsBase*, std::set<TypeKey>> _viewTypesPerSettings;
    std::vector<WindowViewInstance> _windowViews;
    Ref<CanvasScalerUtil> _canvasScalerUtil;
    std::shared_ptr<INavigationStack> _stack;
    std::shared_ptr<core::IDeviceTypeProvider> _deviceTypeProvider = std::make_shared<core::DeviceTypeProvider>();
    Ref<core::ILocalizationListener> _localizationProvider;
    Action _onEscape;
    QuilScreenOrientation _orientation = QuilScreenOrientation::Portrait;
    Event<IWindowController&> _openWindow;
    Event<IWindowController&> _windowClosed;
    Event<QuilScreenOrientation> _orientationChanged;
};

}  // namespace veltrix::ui
