/*
 * Checks what a player sees and what is reported when a map level is asked for but its event has
 * no level description to load. SetUp builds the base fixture first, then text, sounds and the UI
 * kit, then the windows, and last the map controller that is handed to the framework. The test
 * sends a play request straight to the state sender and reads the result from two sides: the top
 * window and the list of handled failures.
 */
#include <gmock/gmock.h>

#include "app/features/EventsCoreFacade.h"
#include "core/app/ApplicationUtils.h"
#include "core/container/SceneContext.h"
#include "core/text/ILocalizationListener.h"
#include "game_services/modes/GameModeController.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/SubControllerLevels.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "support/sound/BuiltInSounds.h"
#include "support/storage/StorageFixture.h"
#include "support/ui/UiKit.h"
#include "ui/framework/windows/UiRoot.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::app {
namespace {

using testing::SizeIs;

/// Makes the test's windows the scene's, as the game's scenes do.
class WindowsContext final : public core::SceneContext {
    // The manager is looked up on the context's own node, so this component has to be added to the
    // node that already carries the WindowsManager, as SetUp does.
    void InitContainer() override {
        BindWithImplementation<ui::IWindowsManager>(GetNode()->GetComponent<ui::WindowsManager>());
    }
};

/// The map type with its levels on the framework, and a phone's windows; no event has its Levels package.
class EventsMapLevelsTest : public test::EventsFrameworkFixture {
protected:
    void SetUp() override {
        EventsFrameworkFixture::SetUp();
        _strings.emplace();
        _sounds.emplace();
        _kit.emplace();
        ui::WindowsManager& windows = ui::CreateUiRoot();
        windows.Initialize(core::ProjectContext::TryGetInstance<core::ILocalizationListener>());
        windows.GetNode()->AddComponent<WindowsContext>();
        _windows = &windows;

        map::MapSimpleControllerInitializationData data;
        data.configController = &Service<platform::IConfigController>();
        data.appController = &Service<platform::IQuilAppController>();
        data.localStorage = &test::StorageFixture::Storage();
        data.isEnabledByDefault = true;
        _map = std::make_unique<map::MapSimpleController>(std::move(data), core::ApplicationUtils::OpsSaveDirectory());
        // The levels sub-controller takes a reference to the map, so the map must exist before it
        // is made and attached.
        _map->Attach({.levels = std::make_unique<map::SubControllerLevels>(*_map)});
        Start({_map.get()});
    }
    void TearDown() override {
        // The map was given raw pointers to services and storage, so it goes before the base
        // fixture takes its own parts down.
        _map.reset();
        EventsFrameworkFixture::TearDown();
    }

    std::optional<test::BuiltInStrings> _strings;
    std::optional<test::BuiltInSounds> _sounds;
    std::optional<test::UiKit> _kit;
    ui::WindowsManager* _windows = nullptr;
    std::unique_ptr<map::MapSimpleController> _map;
};

TEST_F(EventsMapLevelsTest, AMapLevelWithoutItsDescriptionOpensTheAlertAndIsReported) {
    game_services::GameModeController gameModes(nullptr);
    EventsCoreAppStateSender sender(_controller->PublicApi().Levels(), gameModes);
    // Type 108 is tied to its game mode here, and the request below names the same type.
    sender.AddGameMode(108, game_data::GameMode::CoreMapsSimple);
    ClearEvents();

    auto request = std::make_shared<events::EventPlayRequest>(
        events::EventPlayRequest{.eventType = 108, .eventId = 42, .levelNum = 3, .levelId = "meadow/3"});
    sender.RequestLevelStart(request, false, false);
    RunFrames(3);

    ASSERT_NE(_windows->GetTop(), nullptr);
    EXPECT_EQ(_windows->GetTop()->ScreenId(), "something_wrong");
    const auto failures = HandledFailures();
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_EQ(failures[0].Param("source"), "EventsCoreAppStateSender");
    EXPECT_EQ(failures[0].Param("reason"), "converting_exception");
    EXPECT_EQ(failures[0].Param("object"), "meadow/3");
    // The wording of the message stays free; the check needs just the level id in it.
    EXPECT_THAT(failures[0].Param("message"), testing::HasSubstr("meadow/3"));
}

}  // namespace
}  // namespace veltrix::app
