/*
 * Runs the map type with its real package code against the test server: the configuration brings
 * the meadow map, its packages are downloaded and checked, and the map either goes active or stays
 * shut with a report. StartServed builds the type with its parts, RunUntil lets the game run until
 * a condition holds, and the tests then reach the event through Meadow. Whatever a test publishes
 * or configures for the first download has to be in place before StartServed. Banner and UI are
 * recorders, while texts, sounds, levels and packages are the real ones.
 */
#include <regex>

#include <nlohmann/json.hpp>

#include "MapSimpleFixture.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Problems.h"
#include "liveops/map/MapSimpleEventScreenOpener.h"
#include "liveops/map/SubControllerLevels.h"
#include "liveops/map/SubControllerLocalization.h"
#include "liveops/map/packages/MapSimpleEventPackages.h"
#include "net/kvr/HashValue.h"
#include "net/kvr/KvrWriter.h"
#include "storage/Serializer.h"
#include "support/localization/BuiltInStrings.h"

namespace veltrix::map::test {
namespace {

using events::EventPackageType;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The meadow map's packages as the back end serves them: their ids are the type's, without a variant.
constexpr uint32_t kMeadowLevels = 108 * 100 + static_cast<uint32_t>(EventPackageType::Levels);

/// The map type with its real packages, texts, sounds and levels over the back end's schedule, on which a meadow map
/// runs at the fixture's time.
class MapSimpleServedPackagesTest : public MapSimpleFixture {
protected:
    // Goes online but does not start the type, so that a test can first replace a served package
    // or change the device's settings.
    void SetUp() override {
        MapSimpleFixture::SetUp();
        Application::SetOnline(true);
    }

    /// On the engine of this run.
    void StartServed() {
        // Lets go of a type from an earlier start before the strings are built anew.
        _type.reset();
        _strings.emplace();
        // The banner's view is the screens' to build; here any view that builds will do.
        if (!BundleTemplate::HasBuilder("MapSimpleEventUiBanner")) {
            BundleTemplate::RegisterBuilder("MapSimpleEventUiBanner",
                                            [](const BundleTemplate&, Node* parent) { return parent; });
        }
        // The served map waits for five won levels.
        _adapters.completedLevels = 5;
        // The type is made ahead of its parts, because the texts, the levels and the packages each
        // take a reference to it.
        _type = MakeController();
        // Texts and sounds stay with the fixture, so that tests can ask them what was registered;
        // the packages receive only pointers to them.
        _texts = std::make_unique<SubControllerLocalization>(*_type);
        _sounds = std::make_unique<events_ui::CommonEventSoundsControllerSimple>();
        auto banner = std::make_unique<RecordingBanner>();
        auto ui = std::make_unique<RecordingUi>();
        auto levels = std::make_unique<SubControllerLevels>(*_type);
        _banner = banner.get();
        _ui = ui.get();
        _levels = levels.get();
        SubControllerLocalization* texts = _texts.get();
        _type->Attach(
            {.banner = std::move(banner),
             .ui = std::move(ui),
             .levels = std::move(levels),
             .packages = std::make_unique<MapSimplePackages>(
                 *_type, MapSimpleEventPackagesRegistrar::Parts{.localization = texts, .sounds = _sounds.get()}),
             .initialize = [texts](MapSimpleController&) {
                 // The localization is fetched when this hook runs, not when Attach is called.
                 texts->Initialize(events::EventsController::Instance()->Localization());
             }});
        Start({_type.get()});
    }

    /// The running meadow map, once the configuration brought it.
    MapSimpleEvent* Meadow() const {
        // Finds the map by its Levels package rather than by an event id, which the schedule
        // decides. It gives null until the configuration has arrived and for a finished map, and
        // the pointer does not keep the event alive.
        for (const std::shared_ptr<MapSimpleEvent>& event : _type->LiveEvents()) {
            const events::MasterConfigEventPackage* levels = event->Config().FindPackage(EventPackageType::Levels);
            if (levels && levels->packageId == kMeadowLevels && !IsFinished(event->GeneralState())) return event.get();
        }
        return nullptr;
    }

    size_t LevelsDownloads() const {
        size_t count = 0;
        // The cast is there only because Server() cannot be called on a const fixture. The
        // requests of an earlier run still count after a restart, which the refused-balance test
        // relies on.
        for (const server::Request& request : const_cast<MapSimpleServedPackagesTest*>(this)->Server().Requests()) {
            if (request.path.find("108_levels.kvr") != std::string::npos) ++count;
        }
        return count;
    }

    std::vector<desktop::AnalyticsEvent> ValidationErrors() const { return Events("lo_validation_error"); }

    // Optional, so that a test can drop the strings before a restart and StartServed can build
    // them again.
    std::optional<veltrix::test::BuiltInStrings> _strings;
    std::unique_ptr<SubControllerLocalization> _texts;
    std::unique_ptr<events_ui::CommonEventSoundsControllerSimple> _sounds;
    SubControllerLevels* _levels = nullptr;
};

TEST_F(MapSimpleServedPackagesTest, TheServedMapRegistersItsFourPackagesAndGoesActive) {
    StartServed();
    // Meadow() is checked for null first in the condition, as the map does not exist until the
    // configuration is in.
    ASSERT_TRUE(RunUntil([&] { return Meadow() && Meadow()->GeneralState() == MapSimpleGeneralState::Active; }, 60));
    MapSimpleEvent& event = *Meadow();
    ASSERT_TRUE(event.PackagesRegistrar()->IsAllRegistered());
    EXPECT_THAT(ValidationErrors(), IsEmpty());
    EXPECT_THAT(HandledFailures(), IsEmpty());

    ASSERT_NE(event.Bundle(), nullptr);
    EXPECT_EQ(event.Bundle()->screenSettingsPath, "MapSimpleEventScreenSettings");
    EXPECT_TRUE(event.Banner());
    EXPECT_NE(_sounds->Registered(event.EventId()), nullptr);
    EXPECT_EQ(_texts->GetTitle(event.EventId()), "Adventure Map");
    // Amounts below a thousand stay whole, larger ones get one decimal at most: 1250 shows as 1.2K
    // and not 1.3K, and 3000 as 3K without a zero decimal. The plus sign is put in front only when
    // asked for.
    struct Amount {
        uint32_t amount;
        bool withPlus;
        const char* shown;
    };
    for (const Amount& a : {Amount{999, false, "999"}, Amount{999, true, "+999"}, Amount{1250, true, "+1.2K"},
                            Amount{3000, false, "3K"}, Amount{2'500'000, false, "2.5M"}}) {
        EXPECT_EQ(_texts->GetAmountLocalized(event.EventId(), a.amount, a.withPlus), a.shown) << a.amount;
    }

    // Every level of the balance is in the Levels package, and no other is.
    const MapSimpleEventBalanceData* balance = event.Progress().Balance();
    ASSERT_NE(balance, nullptr);
    EXPECT_THAT(balance->stages, SizeIs(6));
    EXPECT_EQ(event.Progress().LevelsTotal(), 27u);
    // The pack is looked up by the hash of a level's id, so an id spelt differently in balance and
    // package would show up here as a level without bytes.
    for (const MapSimpleEventBalanceStage& stage : balance->stages) {
        for (const MapSimpleEventBalanceLevel& level : stage.levels) {
            const std::optional<Bytes> bytes =
                _levels->GetBytesFromLevelPack(event.EventId(), net::HashValue::Hash(level.levelId));
            EXPECT_TRUE(bytes && !bytes->empty()) << level.levelId;
        }
    }
    EXPECT_FALSE(_levels->GetBytesFromLevelPack(event.EventId(), net::HashValue::Hash("meadow/99")));
    // This level exists, but under the other event id, so the lookup has to go by event as well as
    // by hash.
    EXPECT_FALSE(_levels->GetBytesFromLevelPack(event.EventId() + 1, net::HashValue::Hash("meadow/1")));
}

TEST_F(MapSimpleServedPackagesTest, TheWaitReportsListWhatTheMapHasSoFarInTheirOrder) {
    StartServed();
    ASSERT_TRUE(RunUntil([&] { return Meadow() && Meadow()->GeneralState() == MapSimpleGeneralState::Active; }, 60));
    // Collects the wait messages of this map alone, in the order sent, which the checks on the
    // last one depend on.
    std::vector<std::string> waits;
    for (const auto& sent : Events("lo_state")) {
        if (sent.Param("state") == "wait" && sent.Param("uid") == std::to_string(Meadow()->EventId())) {
            waits.push_back(sent.Param("message"));
        }
    }
    ASSERT_FALSE(waits.empty());
    // Conditions, then what is downloaded, then what is valid, each in the order banner, resources, levels, texts.
    const std::regex order(
        "(conditions_passed,)?(all_downloaded,|(banner_downloaded,)?(res_downloaded,)?(levels_downloaded,)?"
        "(loc_downloaded,)?)(all_valid,|(banner_valid,)?(res_valid,)?(levels_valid,)?(loc_valid,)?)");
    // The pattern wants a comma after each part, while a message must not end in one, so a comma
    // is added for the match. An empty message is allowed, as a map may have nothing to list yet.
    // Once everything is downloaded, a single all_downloaded stands in place of the separate
    // names.
    for (const std::string& message : waits) {
        EXPECT_TRUE(message.empty() || (message.back() != ',' && std::regex_match(message + ",", order))) << message;
    }
    EXPECT_THAT(waits.back(), testing::StartsWith("conditions_passed,all_downloaded,"));
    // The two parts stand side by side only while the levels, which belong between them, are not
    // downloaded yet. This shows that a report leaves out what is still on its way instead of
    // stopping at the first gap.
    EXPECT_THAT(waits, testing::Contains(HasSubstr("res_downloaded,loc_downloaded")));
}

TEST_F(MapSimpleServedPackagesTest, AMapLevelsRequestCarriesItsEventAndItsResultsMoveTheMap) {
    StartServed();
    ASSERT_TRUE(RunUntil([&] { return Meadow() && Meadow()->IsCanShowFullUi(); }, 60));
    MapSimpleEvent& event = *Meadow();
    std::vector<events::EventPlayRequest> requests;
    _levels->RequestLevelStart.Subscribe(this,
                                         [&](const events::EventPlayRequest& request) { requests.push_back(request); });

    event.RequestStartLevel(nullptr);
    event.RequestStartAnyLevel();
    ASSERT_THAT(requests, SizeIs(2));
    // Refers into the vector that the subscription fills, so no further start may be requested
    // while it is in use: growing the vector could move its elements.
    const events::EventPlayRequest& level = requests[0];
    EXPECT_EQ(level.eventType, 108u);
    EXPECT_EQ(level.eventId, event.EventId());
    EXPECT_EQ(level.eventAnalyticsId, event.AnalyticsEventMeta().analyticsId);
    EXPECT_FALSE(level.eventAnalyticsId.empty());
    EXPECT_EQ(level.levelId, "meadow/1");
    EXPECT_EQ(level.levelNum, 1u);
    EXPECT_EQ(level.levelMode, events::EventLevelMode::Self);
    EXPECT_EQ(requests[1].levelMode, events::EventLevelMode::Self) << "the meadow map plays its own levels";
    // An any-level request leaves the choice open, so it names no level even though the map plays
    // its own.
    EXPECT_TRUE(requests[1].levelId.empty());

    ClearEvents();
    _levels->EventLevelStarted(level);
    _levels->EventLevelProgressChanged(level, 0.4f);
    EXPECT_FLOAT_EQ(event.Progress().CurrentLevelProgress(), 0.4f);
    _levels->ClearEventsLevelsProgress(true);
    EXPECT_FLOAT_EQ(event.Progress().CurrentLevelProgress(), 0.f) << "a map level left midway starts over";
    _levels->EventLevelLose(level, 20);
    // The same request is first lost and then won. The loss leaves the map in place, so one win
    // brings the index from 0 to 1, and each kind of report is sent once.
    _levels->EventLevelCompleted(level, 35, {{"hint", "1"}});
    EXPECT_EQ(event.Progress().CurrentLevelIndexGlobal(), 1u);
    for (const char* name : {"lo_level_start", "lo_level_lose", "lo_level_finish"}) {
        const auto sent = Sent(name, event.EventId());
        ASSERT_THAT(sent, SizeIs(1)) << name;
        EXPECT_EQ(sent[0].Param("stage"), "1") << name;
        EXPECT_EQ(sent[0].Param("level_id"), "meadow/1") << name;
    }
    EXPECT_EQ(Sent("lo_level_finish", event.EventId())[0].Param("time_1s"), "35");

    // Results of an event that the type does not hold change nothing.
    events::EventPlayRequest stranger = level;
    // Only the event id differs from a request that was just accepted, so the id alone must keep
    // the result away from the meadow map.
    stranger.eventId = event.EventId() + 1;
    _levels->EventLevelCompleted(stranger, 35, {});
    EXPECT_EQ(event.Progress().CurrentLevelIndexGlobal(), 1u);
}

TEST_F(MapSimpleServedPackagesTest, ARefusedBalanceIsReportedAndFetchedAgainOnlyAtTheNextSession) {
    MapSimpleEventBalanceData wrong;
    uint32_t total = 0;
    for (const uint32_t count : {5u, 5u, 6u}) {
        MapSimpleEventBalanceStage& stage = wrong.stages.emplace_back();
        for (uint32_t i = 0; i < count; ++i) stage.levels.push_back({.levelId = "meadow/" + std::to_string(++total)});
    }
    for (const uint32_t level : {5u, 11u, 16u}) {
        // The size is read before the medal is added, which gives the values 0, 1 and 2. Level 11
        // is the only fault: after stages of 5 and 5 the second medal belongs at 10.
        wrong.awards.push_back({.awardValue = static_cast<uint32_t>(wrong.awards.size()), .level = level});
    }
    // Takes the place of the served levels package, and has to be published before the type starts
    // and downloads it.
    Server().Publish("liveops/events/108_levels.kvr",
                     net::KvrWriter().Add("map_simple_balance", storage::SerializeContainer(wrong)).Build());

    StartServed();
    ASSERT_TRUE(RunUntil([&] { return !ValidationErrors().empty(); }, 60));
    const auto errors = ValidationErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0].Param("message"), HasSubstr("award[1]-wrong-position"));
    EXPECT_EQ(errors[0].Param("object"), "package_levels_" + std::to_string(kMeadowLevels));
    MapSimpleEvent& event = *Meadow();
    EXPECT_FALSE(event.IsCanShowFullUi());
    std::string reason;
    // The full UI is shut, but a tap must still lead somewhere, so the opener has to answer that
    // it wants to try.
    EXPECT_TRUE(event.ScreenOpener().NeedTryOpenEventScreen(reason)) << reason;
    EXPECT_TRUE(event.PackagesController()->ValidatorsHaveInvalid()) << "the banner's tap opens the alert";

    // Not again and again: the refused package waits for the next session.
    FastForward(600);
    // Ten minutes of play bring neither a second download nor a second report.
    EXPECT_EQ(LevelsDownloads(), 1u);
    EXPECT_THAT(ValidationErrors(), SizeIs(1));

    // Takes the first run down before the restart, and with it the event that the reference above
    // names. The events are cleared after the restart, so the report awaited next can come only
    // from the second run.
    _type.reset();
    _controller.reset();
    _strings.reset();
    RestartGame();
    ClearEvents();
    StartServed();
    ASSERT_TRUE(RunUntil([&] { return !ValidationErrors().empty(); }, 60));
    EXPECT_EQ(LevelsDownloads(), 2u);
}

/// After downloads failed on a full disk, a tap on the banner tells the player so rather than starting them again
/// behind a loading screen; once there is room again the tap restarts them.
TEST_F(MapSimpleServedPackagesTest, ATapAfterDownloadsFailedOnAFullDiskShowsTheNoSpaceAlert) {
    // Set before the start, so the very first downloads already find no room.
    ConfigureNative("Stability", R"({"free_bytes": 0})");
    StartServed();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Waits until the downloads have ended as well as failed for space, since a tap during
            // a running download would be a different case. Event and packages controller may both
            // still be missing at first.
            const MapSimpleEvent* event = Meadow();
            const events::CommonEventPackagesController* packages = event ? event->PackagesController() : nullptr;
            return packages && packages->IsAllDownloadRequestFinished() && packages->DownloadHasSpaceError();
        },
        60));
    MapSimpleEvent& event = *Meadow();
    ASSERT_FALSE(event.IsCanShowFullUi());

    std::vector<std::string> shown;
    // Each of the three screens only writes down its name and reports that it opened, so the list
    // tells which one the opener chose, and a second choice would be seen too.
    const auto tap = [&] {
        return event.ScreenOpener().TryOpen(
            [&](MapSimpleEvent&, const std::string&) {
                shown.emplace_back("event");
                return true;
            },
            [&](MapSimpleEvent&, Action) {
                shown.emplace_back("loading");
                return true;
            },
            [&](MapSimpleEvent&, events_ui::EventsAlertPopupType type, Action, Action, const std::string&, bool) {
                shown.push_back(events_ui::QuilPopupUtils::ScreenId(type));
                return true;
            },
            {}, "banner");
    };
    EXPECT_TRUE(tap());
    EXPECT_THAT(shown, testing::ElementsAre("storage_full_popup"));

    ConfigureNative("Stability", R"({"free_bytes": 100000000000})");
    // Emptied so that the second tap is judged by itself: the same call now leads to the loading
    // screen, because there is room to fetch the packages again.
    shown.clear();
    EXPECT_TRUE(tap());
    EXPECT_THAT(shown, testing::ElementsAre("loading"));
    event.ScreenOpener().OnTerminated();
}

/// The map's texts have no fallback, so a table that lacks keys of the type is refused as a whole and said so,
/// rather than leaving titles and buttons blank on the map's screens.
TEST_F(MapSimpleServedPackagesTest, ATextsPackageThatLacksTheTypesKeysIsRefusedAndReported) {
    Json table = Json::object();
    // Fills in each key of the type except three, so the refusal can be traced to those alone. The
    // texts themselves do not matter.
    for (const std::string_view key : Constants::Localization::Keys::All) {
        if (key != Constants::Localization::Keys::Title && key != Constants::Localization::Keys::TutorialTitle &&
            key != Constants::Localization::Keys::BannerPlay)
            table[std::string(key)] = std::vector<std::string>(6, "text");
    }
    Server().Publish("liveops/events/108_localization.bundle",
                     BundleWriter("108_localization")
                         .AddData(std::string(Constants::BundlePath::LocalizationData), AsBytes(table.dump()))
                         .Finish());

    StartServed();
    ASSERT_TRUE(RunUntil([&] { return !ValidationErrors().empty(); }, 60));
    // The missing keys are listed together and not just the first, so one report is enough to
    // complete the table.
    const std::string missing = "um_map_simple_title, um_map_simple_tutorial_title, um_map_simple_banner_play";
    EXPECT_EQ(ValidationErrors()[0].Param("message"), "Has no texts for " + missing);
    EXPECT_THAT(Problems::All(), testing::Contains(HasSubstr(missing)));
    // The problem was expected, so it is removed from the shared list once it has been checked.
    Problems::Clear();
    EXPECT_FALSE(Meadow()->IsCanShowFullUi());
    // One refused package is enough to keep the registration incomplete and the full UI shut,
    // though the other packages are served as usual.
    EXPECT_FALSE(Meadow()->PackagesRegistrar()->IsAllRegistered());
}

}  // namespace
}  // namespace veltrix::map::test
