/*
 * Checks how a scene settings asset picks a window's template for the current event, and what
 * happens to windows already built when an event's settings go away. A processor is bound to the
 * asset and holds settings per event type and per single event; SetCurrent chooses which of them
 * the asset consults. Lookups go from the event to its type to the asset's common lists. The first
 * tests compare templates without building them, while the last opens real windows through the
 * window manager and watches whether they survive.
 */
#include <gtest/gtest.h>

#include "liveops/events_ui/core/EventsUiSceneSettingsProcessor.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/Windows.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"

namespace veltrix::test {
namespace {

using namespace events_ui;

// The common base lets a lookup ask for a kind of window instead of an exact one. Asking for
// Window itself must find the first match in the common phone list, which is commonMap.
struct Window {
    virtual ~Window() = default;
};
struct PromoWindow : Window {};
struct MapWindow : Window {};
struct FinishWindow : Window {};

// Makes a template that carries a type and builds nothing. That is enough for the lookup tests,
// which compare the template they get with the one they expect.
ui::UiTemplate Make(TypeKey type) {
    return {type, [](Node*) -> Node* { return nullptr; }};
}

// Fills just the list of view controllers, so lookups of views or plain templates find nothing in
// these settings.
ui::UiSceneSettingsPtr Controllers(std::vector<ui::UiTemplate> templates) {
    return std::make_shared<ui::UiSceneSettings>(ui::DeviceTemplates{.viewControllers = std::move(templates)});
}

constexpr uint32_t kType = 7;

class EventsSceneSettingsTest : public testing::Test {
protected:
    const TypeKey promo = TypeKey::Of<PromoWindow>();
    const TypeKey map = TypeKey::Of<MapWindow>();
    const ui::UiTemplate commonMap = Make(map);
    const ui::UiTemplate commonPhone = Make(promo);
    const ui::UiTemplate commonTablet = Make(promo);
    const ui::UiTemplate typeMap = Make(map);
    const ui::UiTemplate eventPromo = Make(promo);
    // Declared after the templates it copies, since members are initialised in the order of their
    // declaration. The phone list holds a map and a promo, the tablet list a promo alone, so a map
    // asked for on a tablet has to come from the phone list.
    const std::shared_ptr<events::EventCoreSettingsScene> asset = std::make_shared<events::EventCoreSettingsScene>(
        std::vector{commonMap, commonPhone}, std::vector{commonTablet});
};

TEST_F(EventsSceneSettingsTest, AWindowComesFromTheEventThenItsTypeThenTheCommonListOfTheDevice) {
    EventsUiSceneSettingsProcessor processor;
    processor.Initialize(asset);
    processor.AddSettingsSub(kType, Controllers({typeMap}));
    processor.AddSettingsEvent(kType, 70, Controllers({eventPromo}));

    // The rows walk down the order of the lookup. Event 70 has its own promo but no map, so its
    // map comes from type 7. Event 71 has nothing of its own and type 7 has no promo, so its promo
    // comes from the common list of the device. The finish window is in no list, so an empty
    // template is expected. For type 8 on a tablet the tablet list has no map, and the phone
    // list's map is taken.
    struct Case {
        uint32_t eventType;
        uint32_t eventId;
        TypeKey window;
        bool isTablet;
        ui::UiTemplate expected;
    };
    // Type 8 has no settings of its own.
    const Case cases[] = {
        {kType, 70, promo, false, eventPromo},
        {kType, 70, map, false, typeMap},
        {kType, 71, promo, false, commonPhone},
        {kType, 71, promo, true, commonTablet},
        {kType, 71, TypeKey::Of<FinishWindow>(), true, {}},
        {8, 1, map, true, commonMap},
        {8, 1, TypeKey::Of<Window>(), false, commonMap},
    };
    for (const Case& test : cases) {
        processor.SetCurrent(test.eventType, test.eventId);
        EXPECT_TRUE(asset->GetViewController(test.window, test.isTablet) == test.expected)
            << test.eventType << ' ' << test.eventId << ' ' << test.window.Name() << ' ' << test.isTablet;
    }

    // Views and plain templates have no common fallback.
    processor.SetCurrent(kType, 71);
    EXPECT_FALSE(asset->GetView(promo, false, ui::QuilScreenOrientation::Everything));
    EXPECT_FALSE(asset->GetTemplate(promo, false));
    // With the event's own promo gone, event 70 goes the way of 71: type 7 has only a map, so the
    // common phone promo answers.
    processor.RemoveSettingsEvent(kType, 70);
    processor.SetCurrent(kType, 70);
    EXPECT_TRUE(asset->GetViewController(promo, false) == commonPhone);
}

TEST_F(EventsSceneSettingsTest, NoEventTypeIsCurrentAtZeroAndTheAssetAnswersOnlyThroughABoundProcessor) {
    {
        // The inner block ends the processor's life before the asset's. The check after it asks
        // for a promo that the asset's own phone list does contain and still gets nothing, as the
        // asset needs a bound processor to answer.
        EventsUiSceneSettingsProcessor processor;
        processor.Initialize(asset);
        processor.AddSettingsSub(0, Controllers({typeMap}));
        processor.AddSettingsEvent(0, 0, Controllers({eventPromo}));
        processor.SetCurrent(0, 0);
        const EventsUiSceneSettingsProcessor::Current current = processor.GetCurrent();
        EXPECT_FALSE(current.typeSettings || current.eventSettings);

        // A type without an event id is a valid state: the type's settings are current and the
        // event's are empty.
        processor.AddSettingsSub(kType, Controllers({typeMap}));
        processor.SetCurrent(kType, 0);
        EXPECT_TRUE(processor.GetCurrent().typeSettings && !processor.GetCurrent().eventSettings);
        EXPECT_TRUE(asset->GetViewController(map, false) == typeMap);
        // Through a bound processor the asset refuses to replace a template and lists none,
        // although the lookup just above did find one.
        EXPECT_FALSE(asset->ReplaceViewController(map, eventPromo, false));
        EXPECT_TRUE(asset->GetAllVc(false).empty());
    }
    EXPECT_FALSE(asset->GetViewController(promo, false));
}

// An event screen whose look each event's bundle gives; it has no template of its own.
class EventScreenView : public ui::AbstractWindowView {
public:
    // Builds a view that shows just this text, so a visible text tells which bundle the window was
    // made from.
    static ui::Element Saying(const char* text) {
        return ui::View<EventScreenView>([=](auto&) { return ui::Box(ui::Text(text)); });
    }
};

class EventScreen : public ui::AbstractWindowController<EventScreenView> {
public:
    std::string ScreenId() const override { return "event_screen"; }
};

class EventWindowsTest : public WindowTest {
protected:
    // The asset here has no common templates, so the event screen can only come from a bundle. The
    // processor is bound to it before the window manager gets it.
    EventWindowsTest() {
        processor.Initialize(asset);
        // As the game's scenes add it.
        Windows().AddUiSceneSettings(asset);
    }

    static ui::UiSceneSettingsPtr Bundle(const char* text) {
        // The same list is given for both kinds of device, so the tests find the window whichever
        // device they run as. The template builds the view and not the controller, hence the
        // windows list.
        const ui::DeviceTemplates templates{
            .windows = {ui::UiTemplate::Of<EventScreenView>([=] { return EventScreenView::Saying(text); })}};
        return std::make_shared<ui::UiSceneSettings>(templates, templates);
    }

    // The current event has to be set before opening, since it decides which bundle the window's
    // template is looked up in.
    EventScreen& OpenFor(uint32_t eventId) {
        processor.SetCurrent(kType, eventId);
        return Open<EventScreen>();
    }

    // The simulated second lets the closing finish, so the next opening starts with no window on
    // its way out.
    void Close() {
        Windows().Back();
        RunFor(1);
    }

    const std::shared_ptr<events::EventCoreSettingsScene> asset = std::make_shared<events::EventCoreSettingsScene>();
    EventsUiSceneSettingsProcessor processor;
};

TEST_F(EventWindowsTest, AWindowOfAClosedOrReplacedBundleIsNeverHandedToALaterEvent) {
    processor.AddSettingsEvent(kType, 70, Bundle("seventy"));
    // The Ref is tested again after the bundle is removed and must then be false, which shows that
    // the window was destroyed and not just hidden.
    const Ref first = &OpenFor(70);
    EXPECT_TRUE(IsVisible("seventy"));
    Close();
    // While its bundle is open, the event's window is kept for the next opening.
    EXPECT_EQ(&OpenFor(70), first.Get());
    Close();

    // The window is closed at this point and merely kept for reuse. Removing the bundle must
    // destroy it all the same, or event 71 would get a window that still says "seventy".
    processor.RemoveSettingsEvent(kType, 70);
    RunFrames();
    EXPECT_FALSE(first);
    processor.AddSettingsEvent(kType, 71, Bundle("seventy-one"));
    const Ref second = &OpenFor(71);
    EXPECT_TRUE(IsVisible("seventy-one"));
    EXPECT_FALSE(IsVisible("seventy"));

    // A newer bundle of the same event takes the open window with the old one.
    processor.AddSettingsEvent(kType, 71, Bundle("seventy-one again"));
    RunFrames();
    EXPECT_FALSE(second);
    OpenFor(71);
    EXPECT_TRUE(IsVisible("seventy-one again"));
    // Settings added again as they are withdraw nothing.
    const Ref third = dynamic_cast<EventScreen*>(Windows().GetTop());
    // This passes the very settings object that is already registered, so it counts as no change
    // and the open window stays.
    processor.AddSettingsEvent(kType, 71, processor.GetCurrent().eventSettings);
    RunFrames();
    EXPECT_TRUE(third);
}

}  // namespace
}  // namespace veltrix::test
