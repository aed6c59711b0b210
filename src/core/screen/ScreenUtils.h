#pragma once

#include <memory>
#include <string_view>

#include "core/screen/DeviceType.h"
#include "engine/scene/Screen.h"

namespace veltrix::engine {
class Node;
}

namespace veltrix::core {

class IDeviceOrientationListener;
class ISafeAreaDetector;

/// The screen's turns. The device's orientation listener is subscribed only while a handler is: the first handler
/// subscribes it, and removing the last unsubscribes it.
class OrientationChangedEvent {
public:
    using Handler = Callback<ScreenOrientation>;

    void Subscribe(Handler handler);
    template <class Target, class Function>
    void Subscribe(const Target& owner, Function function) {
        Subscribe(Handler(owner, std::move(function)));
    }
    void Unsubscribe(const Handler& handler);
    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Target& owner, Method method) {
        Unsubscribe(Handler(owner, method));
    }
    void UnsubscribeAll(const Owner& owner);
    bool HasSubscribers() const;
};

/// The device class, the screen's aspect and its safe area. Pixels count from the lower left. Main thread only.
class ScreenUtils {
public:
    static constexpr std::string_view kTag = "[screen]";
    static inline const Vec2 kPhoneReferenceResolution{375, 667};
    static inline const Vec2 kTabletReferenceResolution{834, 1194};

    /// Works out the class and the aspect, once: they do not follow later rotations.
    static void Init();
    static TypeOfMobileDevice DeviceType();
    static bool IsTablet() { return DeviceType() == TypeOfMobileDevice::Tablet; }
    /// The long side over the short side.
    static float ScreenAspect();
    static float InverseScreenAspect() { return 1 / ScreenAspect(); }

    static bool IsLandscape() { return Screen::Width() > Screen::Height(); }
    static int MinDimension() { return std::min(Screen::Width(), Screen::Height()); }
    static int MaxDimension() { return std::max(Screen::Width(), Screen::Height()); }

    static Rect SafeArea();
    /// Measured afresh.
    static Rect SafeAreaForce();
    static Rect SafeAreaWithoutKeyboard();

    /// In the units of a rectangle, or a node, that fills the screen; still from its lower left.
    static Rect ScaledSafeArea(const Rect& fullScreen);
    static Rect ScaledSafeArea(const Node* fullScreen);
    static Rect ScaledSafeAreaWithoutKeyboard(const Rect& fullScreen);
    static Rect ScaledSafeAreaWithoutKeyboard(const Node* fullScreen);
    static Rect SmallestSafeArea(const Rect& fullScreen) { return ScaledSafeArea(fullScreen); }

    /// Pixels per unit of a canvas that expands from this reference resolution.
    static float GetScaleForExpandMode(Vec2 referenceResolution);

    static ISafeAreaDetector& SafeAreaDetector();
    static void SetSafeAreaDetector(std::shared_ptr<ISafeAreaDetector> detector);
    static void SetAndroidBottomSafeArea(int points);

    static IDeviceTypeDetector& DeviceTypeDetector();
    /// A different detector classes the device anew.
    static void SetDeviceTypeDetector(std::shared_ptr<IDeviceTypeDetector> detector);

    static void SetOrientationListener(std::shared_ptr<IDeviceOrientationListener> listener);

    /// Raised once the screen has its new size.
    static OrientationChangedEvent& OrientationChanged();
    static Event<TypeOfMobileDevice>& DeviceTypeChanged();
    static Event<float>& AspectChanged();
};

}  // namespace veltrix::core
