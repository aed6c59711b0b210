/*
 * Answers screen queries from one shared state object. The device class and aspect are computed on
 * first demand, and safe areas come from a replaceable detector, optionally scaled to other units.
 * A turn goes from the orientation listener to `OnTurned`, which starts a routine that waits for
 * the new size and then raises the event. Subscriptions to that event pass through a wrapper that
 * starts or stops the listener to match.
 */
#include "core/screen/ScreenUtils.h"

#include "core/runtime/RoutineManager.h"
#include "core/screen/DeviceOrientationListener.h"
#include "core/screen/SafeAreaDetectors.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace veltrix::core {

namespace {

constexpr float kEpsilon = 0.000001f;
constexpr int kBottomSafePoints = 16;
constexpr int kSafeAreaFrameInterval = 60;

// Being an `Object`, it ends its waiting routines when it dies, so none resumes on a dead state.
struct ScreenState : Object {
    bool isInitialized = false;
    // Below any real aspect, which is at least 1, so the first `Init` raises `aspectChanged`.
    float screenAspect = -1;
    // Zero is none of the classes, so the first classification counts as a change.
    TypeOfMobileDevice deviceType{};
    /// At the last reported turn. The whole size, because a window can change its shape by its width alone.
    Vec2Int reportedSize;
    std::shared_ptr<IDeviceOrientationListener> orientationListener;
    /// The listener reports to this state.
    bool isListening = false;
    std::shared_ptr<ISafeAreaDetector> safeAreaDetector;
    std::shared_ptr<IDeviceTypeDetector> deviceTypeDetector;
    Event<ScreenOrientation> orientationChanged;
    Event<TypeOfMobileDevice> deviceTypeChanged;
    Event<float> aspectChanged;

    // Polls once per frame, because the turn may be reported while the screen still has its old
    // size. If the size is already new, the event is raised within `StartCor`, which runs the
    // first step at once.
    Routine RaiseOnceResized(ScreenOrientation orientation) {
        while (Screen::Metrics().size == reportedSize) co_await NextFrame();
        // Recorded before the handlers run, so that a turn reported from now on waits for a change
        // from this size.
        reportedSize = Screen::Metrics().size;
        orientationChanged.Raise(orientation);
    }

    void OnTurned(ScreenOrientation orientation) {
        // The last handlers may have died without unsubscribing.
        if (!orientationChanged.HasSubscribers()) return StopListening();
        RoutineManager::StartCor(RaiseOnceResized(orientation));
    }

    void Listen() {
        if (isListening) return;
        if (!orientationListener) orientationListener = std::make_shared<DeviceOrientationListener>();
        // Taken before subscribing, so that the first turn has an old size to compare with.
        reportedSize = Screen::Metrics().size;
        isListening = true;
        orientationListener->Subscribe({this, &ScreenState::OnTurned});
    }

    void StopListening() {
        // Clears the flag and yields its old value, so a repeated stop does nothing. Past this
        // line the listener exists, since `Listen` makes one before it sets the flag.
        if (!std::exchange(isListening, false)) return;
        orientationListener->Unsubscribe();
    }

    void ListenWhileHandled() {
        if (orientationChanged.HasSubscribers()) {
            Listen();
        } else {
            StopListening();
        }
    }
};

ScreenState& State() {
    return Engine::State<ScreenState>();
}

float LongOverShort(Vec2 size) {
    // Both 1080 by 2400 and 2400 by 1080 give 2.22: the second starts as 0.45 and is inverted.
    const float ratio = size.y / size.x;
    return ratio < 1 ? 1 / ratio : ratio;
}

// On a screen 1200 pixels wide, a rectangle 400 wide scales x by 1/3, so 90 pixels become 30
// units. The position of `fullScreen` is not added.
Rect ScaleInto(const Rect& area, const Rect& fullScreen) {
    const Vec2 scale = fullScreen.Size() / Screen::Size();
    return {area.x * scale.x, area.y * scale.y, area.width * scale.x, area.height * scale.y};
}

}  // namespace

void ScreenUtils::Init() {
    ScreenState& state = State();
    if (state.isInitialized) return;
    const float previousAspect = std::exchange(state.screenAspect, LongOverShort(Screen::Size()));
    // Needs the aspect stored just above, since the detector classifies by it.
    const auto previousType = std::exchange(state.deviceType, DeviceTypeDetector().GetDeviceType(state.screenAspect));
    // Set before the events are raised, so a handler that asks for the class or the aspect gets
    // the new values and does not run this work again.
    state.isInitialized = true;

    if (state.deviceType != previousType) state.deviceTypeChanged.Raise(state.deviceType);
    if (std::abs(state.screenAspect - previousAspect) > kEpsilon) state.aspectChanged.Raise(state.screenAspect);
}

TypeOfMobileDevice ScreenUtils::DeviceType() {
    Init();
    return State().deviceType;
}

float ScreenUtils::ScreenAspect() {
    Init();
    return State().screenAspect;
}

Rect ScreenUtils::SafeArea() {
    return SafeAreaDetector().SafeArea(false);
}

Rect ScreenUtils::SafeAreaForce() {
    return SafeAreaDetector().SafeArea(true);
}

Rect ScreenUtils::SafeAreaWithoutKeyboard() {
    return SafeAreaDetector().SafeAreaWithoutKeyboard();
}

Rect ScreenUtils::ScaledSafeArea(const Rect& fullScreen) {
    return ScaleInto(SafeArea(), fullScreen);
}

Rect ScreenUtils::ScaledSafeArea(const Node* fullScreen) {
    return ScaledSafeArea(fullScreen->LocalRect());
}

Rect ScreenUtils::ScaledSafeAreaWithoutKeyboard(const Rect& fullScreen) {
    return ScaleInto(SafeAreaWithoutKeyboard(), fullScreen);
}

Rect ScreenUtils::ScaledSafeAreaWithoutKeyboard(const Node* fullScreen) {
    return ScaledSafeAreaWithoutKeyboard(fullScreen->LocalRect());
}

// For a portrait screen this picks the smaller scale, so the whole reference fits. With a
// reference of 375 by 667, 1200 by 1600 gives 3.2 and 2.4 and takes the height's 2.4; 1080 by 2400
// gives 2.88 and 3.6 and takes the width's 2.88.
float ScreenUtils::GetScaleForExpandMode(Vec2 referenceResolution) {
    const Vec2 scale = Screen::Size() / referenceResolution;
    return ScreenAspect() < LongOverShort(referenceResolution) ? scale.y : scale.x;
}

ISafeAreaDetector& ScreenUtils::SafeAreaDetector() {
    auto& detector = State().safeAreaDetector;
    if (!detector) {
        detector = std::make_shared<SafeAreaMinSizeDetector>(
            std::make_shared<SafeAreaDetectorAndroid>(kBottomSafePoints, kSafeAreaFrameInterval));
    }
    return *detector;
}

void ScreenUtils::SetSafeAreaDetector(std::shared_ptr<ISafeAreaDetector> detector) {
    State().safeAreaDetector = std::move(detector);
}

// Replaces the whole detector, so the new one starts unpaused and with nothing measured.
void ScreenUtils::SetAndroidBottomSafeArea(int points) {
    SetSafeAreaDetector(std::make_shared<SafeAreaDetectorAndroid>(points, kSafeAreaFrameInterval));
}

IDeviceTypeDetector& ScreenUtils::DeviceTypeDetector() {
    auto& detector = State().deviceTypeDetector;
    if (!detector) detector = std::make_shared<DeviceTypeDetectorCommon>();
    return *detector;
}

void ScreenUtils::SetDeviceTypeDetector(std::shared_ptr<IDeviceTypeDetector> detector) {
    ScreenState& state = State();
    // Compares pointers, so setting the same detector again keeps the class and raises nothing.
    if (state.deviceTypeDetector == detector) return;
    state.deviceTypeDetector = std::move(detector);
    // Lets `Init` run again at once. It measures the aspect anew too, and raises an event only for
    // a value that differs from the old one.
    state.isInitialized = false;
    Init();
}

void ScreenUtils::SetOrientationListener(std::shared_ptr<IDeviceOrientationListener> listener) {
    ScreenState& state = State();
    // The old listener must be stopped while the state still holds it, or it would go on reporting
    // turns. A null replacement is allowed: `Listen` makes the default one when it is needed.
    state.StopListening();
    state.orientationListener = std::move(listener);
    state.ListenWhileHandled();
}

// The static object has no data of its own; its handlers live in the shared state.
OrientationChangedEvent& ScreenUtils::OrientationChanged() {
    static OrientationChangedEvent event;
    return event;
}

void OrientationChangedEvent::Subscribe(Handler handler) {
    State().orientationChanged.Subscribe(std::move(handler));
    // Comes after the subscription, so that the new handler is counted and the first one starts
    // the listener.
    State().ListenWhileHandled();
}

void OrientationChangedEvent::Unsubscribe(const Handler& handler) {
    State().orientationChanged.Unsubscribe(handler);
    // Comes after the removal, so that the listener stops when no handler is left.
    State().ListenWhileHandled();
}

void OrientationChangedEvent::UnsubscribeAll(const Owner& owner) {
    State().orientationChanged.UnsubscribeAll(owner);
    State().ListenWhileHandled();
}

bool OrientationChangedEvent::HasSubscribers() const {
    return State().orientationChanged.HasSubscribers();
}

Event<TypeOfMobileDevice>& ScreenUtils::DeviceTypeChanged() {
    return State().deviceTypeChanged;
}

Event<float>& ScreenUtils::AspectChanged() {
    return State().aspectChanged;
}

}  // namespace veltrix::core
