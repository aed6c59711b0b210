/*
 * Changes the size, density and safe area of a simulated screen and checks the device class, safe
 * area and orientation derived from them. Results are kept between measurements, so what a call
 * returns depends on the screens set before it, on the frames run since and on whether a
 * measurement is forced. Orientation events also depend on who is subscribed, because the device
 * listener is attached on demand.
 */
#include "core/screen/CoreDeviceOrientationManager.h"
#include "core/screen/DeviceOrientationListener.h"
#include "core/screen/SafeAreaAnchors.h"
#include "core/screen/SafeAreaDetectors.h"
#include "core/screen/ScreenUtils.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"

namespace veltrix::core {
namespace {

using testing::ElementsAre;
using ScreenTest = test::EngineTest;
using enum ScreenOrientation;

// The status bar is cut from the top: y grows upwards, so the height alone shrinks. At scale 2 a
// detector's bottom of 16 becomes 32 pixels.
void SetScreen(int width, int height, float statusBar = 0) {
    Screen::SetMetrics({.size = {width, height}, .scale = 2, .safeArea = {0, 0, float(width), height - statusBar}});
}

TEST_F(ScreenTest, TheDeviceIsClassedOnceByAspectAndDiagonal) {
    using enum TypeOfMobileDevice;
    // The diagonal of 1080 by 2400 is about 2632 pixels: 6.6 inches at 400 dpi, which is a phone,
    // but 8.8 at 300, a tablet. 2048 by 1536 has 6.4 inches and is a tablet by its aspect. A
    // density of 0 also gives a tablet.
    const std::tuple<Vec2Int, float, TypeOfMobileDevice> cases[] = {
        {{1080, 2400}, 400, PhoneX}, {{1080, 2000}, 400, Phone},  {{1080, 1920}, 400, Phone5},
        {{2048, 1536}, 400, Tablet}, {{1080, 2400}, 300, Tablet}, {{1080, 2400}, 0, Tablet},
    };
    for (const auto& [size, dpi, type] : cases) {
        // The class is kept once decided, so each case needs a fresh engine.
        RestartEngine();
        Screen::SetMetrics({.size = size, .dpi = dpi});
        EXPECT_EQ(ScreenUtils::DeviceType(), type);
        SetScreen(100, 300);
        EXPECT_EQ(ScreenUtils::DeviceType(), type);
    }

    std::vector<TypeOfMobileDevice> changes;
    ScreenUtils::DeviceTypeChanged().Subscribe(this, [&](TypeOfMobileDevice type) { changes.push_back(type); });
    // A new detector classes the device again: the last case left a tablet, so the change is
    // reported.
    ScreenUtils::SetDeviceTypeDetector(std::make_shared<DeviceTypeDetectorIos>("Phone"));
    EXPECT_THAT(changes, ElementsAre(PhoneX));
    // Wider than the reference: by width; narrower: by height.
    EXPECT_FLOAT_EQ(ScreenUtils::GetScaleForExpandMode({50, 100}), 2);
    EXPECT_FLOAT_EQ(ScreenUtils::GetScaleForExpandMode({50, 200}), 1.5f);
}

TEST_F(ScreenTest, TheSafeAreaIsTheLowestSeenForEachSize) {
    SetScreen(400, 1000, 68);
    // 1000 - 68 - 32 leaves 900. The rectangle scaled to below is half the screen, so the values
    // halve, and its own origin does not count.
    EXPECT_EQ(ScreenUtils::SafeArea(), (Rect{0, 32, 400, 900}));
    EXPECT_EQ(ScreenUtils::ScaledSafeArea(Rect{-100, -250, 200, 500}), (Rect{0, 16, 200, 450}));

    SetScreen(400, 1000, 0);
    EXPECT_EQ(ScreenUtils::SafeAreaForce().height, 900);
    // The new measurement would be 1000 - 168 - 32 = 800, but an unforced call answers with the
    // kept 900 until enough frames have passed.
    SetScreen(400, 1000, 168);
    EXPECT_EQ(ScreenUtils::SafeArea().height, 900);
    RunFrames(61);
    EXPECT_EQ(ScreenUtils::SafeArea().height, 800);

    Node* node = Node::Create("Content");
    node->AddComponent<SafeAreaAnchors>();
    RunFrames();
    SetScreen(400, 800, 200);
    // The bottom edge lies at 32 / 800 = 0.04 and the top at 600 / 800 = 0.75. The anchors follow
    // the new size without a frame in between.
    EXPECT_EQ(node->AnchorMin(), Vec2(0, 0.04f));
    EXPECT_EQ(node->AnchorMax(), Vec2(1, 0.75f));

    // A bottom of its own replaces the detector with a plain one, which answers a taller area too.
    ScreenUtils::SetAndroidBottomSafeArea(20);
    EXPECT_EQ(ScreenUtils::SafeArea(), (Rect{0, 40, 400, 560}));
    SetScreen(400, 800, 0);
    EXPECT_EQ(ScreenUtils::SafeAreaForce(), (Rect{0, 40, 400, 760}));
}

TEST_F(ScreenTest, APausedDetectorMeasuresOnlyWhenForced) {
    SetScreen(640, 1136);
    SafeAreaDetectorAndroid detector(16, 60);
    detector.SetPauseSafeAreaUpdate(true);
    // While paused and not yet measured, the detector answers with the whole screen.
    EXPECT_EQ(detector.SafeArea(false), (Rect{0, 0, 640, 1136}));
    EXPECT_EQ(detector.SafeArea(true), (Rect{0, 32, 640, 1104}));
    EXPECT_EQ(SafeAreaDetectorIos(60).SafeArea(false), (Rect{0, 0, 640, 1104}));
}

// Keeps the callback so that a test can report a turn by hand, before the screen has changed its
// size.
struct EarlyListener : IDeviceOrientationListener {
    void Subscribe(Callback<ScreenOrientation> callback) override { handler = callback; }
    void Unsubscribe() override { handler = {}; }

    Callback<ScreenOrientation> handler;
};

TEST_F(ScreenTest, EveryTurnIsReportedOnceTheScreenHasItsNewSize) {
    std::vector<ScreenOrientation> turns;
    SetScreen(400, 800);
    ScreenUtils::OrientationChanged().Subscribe(this, [&](ScreenOrientation turn) { turns.push_back(turn); });
    SetScreen(800, 400);
    SetScreen(400, 800);
    SetScreen(500, 800);
    SetScreen(900, 800);
    EXPECT_THAT(std::exchange(turns, {}), ElementsAre(LandscapeLeft, Portrait, LandscapeLeft));

    const auto listener = std::make_shared<EarlyListener>();
    // A handler for turns exists already, so the listener is subscribed at once; without that the
    // call below would find an empty callback.
    ScreenUtils::SetOrientationListener(listener);
    listener->handler(Portrait);
    RunFrames(3);
    EXPECT_TRUE(turns.empty());
    // The screen was still 900 by 800 when Portrait was reported, so the turn was held back. It is
    // released now that the height exceeds the width.
    SetScreen(800, 900);
    RunFrames();
    EXPECT_THAT(turns, ElementsAre(Portrait));
}

// The device's listener costs a native handler; it is held only while someone listens to the turns.
TEST_F(ScreenTest, TheOrientationListenerIsSubscribedWhileATurnHasAHandler) {
    struct CountingListener : EarlyListener {
        void Subscribe(Callback<ScreenOrientation> callback) override {
            ++subscribed;
            EarlyListener::Subscribe(callback);
        }
        void Unsubscribe() override {
            ++unsubscribed;
            EarlyListener::Unsubscribe();
        }
        int subscribed = 0;
        int unsubscribed = 0;
    };
    const auto listener = std::make_shared<CountingListener>();
    ScreenUtils::SetOrientationListener(listener);
    EXPECT_EQ(listener->subscribed, 0) << "nobody listens yet";

    // A second owner lets the handlers leave one at a time, which separates the loss of a handler
    // from the loss of the last one.
    Object other;
    const auto ignore = [](ScreenOrientation) {};
    ScreenUtils::OrientationChanged().Subscribe(this, ignore);
    ScreenUtils::OrientationChanged().Subscribe(&other, ignore);
    EXPECT_EQ(listener->subscribed, 1);
    ScreenUtils::OrientationChanged().UnsubscribeAll(&other);
    EXPECT_EQ(listener->unsubscribed, 0) << "one handler is left";
    ScreenUtils::OrientationChanged().UnsubscribeAll(this);
    EXPECT_EQ(listener->unsubscribed, 1);
    EXPECT_FALSE(listener->handler);

    ScreenUtils::OrientationChanged().Subscribe(this, ignore);
    EXPECT_EQ(listener->subscribed, 2) << "a new first handler subscribes it again";
}

TEST_F(ScreenTest, TheOrientationStaysLockedUntilTheLastLockerLeaves) {
    const DeviceSettings upright{.portrait = true, .portraitUpsideDown = true};
    auto* manager = Node::Create("Orientation")->AddComponent<CoreDeviceOrientationManager>(upright);
    RunFrames();
    EXPECT_FALSE(Screen::IsAutoRotationAllowed(LandscapeLeft));
    EXPECT_EQ(manager->CurrentSettings().ToString(), R"({"p":True,"pud":True,"le":False,"lr":False})");

    std::vector<bool> events;
    manager->OrientationLocked().Subscribe(this, [&](bool locked) { events.push_back(locked); });
    // Locks are held per owner. After the first unlock the manager's own lock still keeps
    // Portrait, and the event fires for the first lock and the last unlock, not for the two calls
    // between.
    manager->LockOrientation(this);
    manager->LockOrientation(manager);
    manager->UnlockOrientation(this);
    EXPECT_EQ(Screen::RequestedOrientation(), Portrait);
    manager->UnlockOrientation(manager);
    EXPECT_EQ(Screen::RequestedOrientation(), AutoRotation);
    EXPECT_THAT(events, ElementsAre(true, false));
}

}  // namespace
}  // namespace veltrix::core
