#pragma once

#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::ui {

/// A view or view-controller type as a value, with the templates that the type itself brings: its static `Template()`
/// and, if it has them, `TabletTemplate()` and `LandscapeTemplate()`. A scene's settings are asked first.
struct WindowViewType {
    TypeKey key;
    UiTemplate (*ownTemplate)(bool isTablet, QuilScreenOrientation orientation) = nullptr;

    template <class T>
    static WindowViewType Of() {
        return {TypeKey::Of<T>(), &OwnTemplateOf<T>};
    }

private:
    template <class T>
    static UiTemplate OwnTemplateOf(bool isTablet, QuilScreenOrientation orientation) {
        auto mask = QuilScreenOrientation::Everything;
        if constexpr (requires { T::LandscapeTemplate(); }) {
            if (orientation == QuilScreenOrientation::Landscape) {
                return UiTemplate::Of<T>([] { return T::LandscapeTemplate(); }, orientation);
            }
            mask = QuilScreenOrientation::Portrait;
        }
        if constexpr (requires { T::TabletTemplate(); }) {
            if (isTablet) return UiTemplate::Of<T>([] { return T::TabletTemplate(); }, mask);
        }
        if constexpr (requires { T::Template(); }) return UiTemplate::Of<T>([] { return T::Template(); }, mask);
        return {};
    }
};

/// A controller type as a value: what the manager needs to make one.
struct WindowType {
    enum class Kind { NotAWindow, ViewController, PlainController };

    TypeKey key;
    Kind kind = Kind::NotAWindow;
    WindowViewType view;
    /// For a plain controller that can be made without arguments.
    std::shared_ptr<IWindowController> (*construct)() = nullptr;

    template <class T>
    static WindowType Of() {
        WindowType type{.key = TypeKey::Of<T>()};
        if constexpr (std::is_base_of_v<IWindowViewController, T>) {
            type.kind = Kind::ViewController;
            type.view = WindowViewType::Of<T>();
        } else if constexpr (std::is_base_of_v<IWindowController, T>) {
            type.kind = Kind::PlainController;
            type.view = WindowViewType::Of<typename T::ViewClass>();
            if constexpr (std::is_default_constructible_v<T>) {
                type.construct = []() -> std::shared_ptr<IWindowController> { return std::make_shared<T>(); };
            }
        }
        return type;
    }
};

/// Where a navigation stack gets its controllers.
class IControllersFactory {
public:
    virtual ~IControllersFactory() = default;

    /// The cached one, built on first request; null when it cannot be built.
    virtual IWindowController* GetController(const WindowType& type) = 0;
    /// Drops it from the cache and unloads it.
    virtual void UnloadController(IWindowController& controller) = 0;

    template <class T>
    T* GetController() {
        return dynamic_cast<T*>(GetController(WindowType::Of<T>()));
    }
};

/// Hands a controller the data that it is being opened with.
using WindowDataDelivery = std::function<void(IWindowController&)>;

}  // namespace veltrix::ui
