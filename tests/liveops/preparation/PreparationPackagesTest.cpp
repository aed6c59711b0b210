/*
 * Runs the preparation module against altered content packages and checks how it reacts: what it
 * reports, whether the broken package still counts as downloaded, and what the player ends up
 * playing. A test rewrites a served bundle or builds a levels container, publishes it to the local
 * server, sets clock, screen or player segment, and only then starts the type, which reads those
 * on its way up. Bundle edits go through one unpack-and-repack helper, and reports are picked out
 * by the object they name. Reports pile up from the start on, so tests that count the effect of
 * one later call clear them just before it.
 */
#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/screen/ScreenUtils.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Problems.h"
#include "engine/scene/Screen.h"
#include "liveops/events/packages/BalanceVariantsUtils.h"
#include "liveops/preparation/PreparationFixture.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/EventPreparationScreenView.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "net/kvr/KvrWriter.h"
#include "storage/Serializer.h"

namespace veltrix::preparation {
namespace {

using events::EventPackageType;
using testing::IsEmpty;

// The default and the currency winter runs share this bundle, so an edit published under this path
// reaches whichever of the two the clock selects.
constexpr std::string_view kWinter = "liveops/events/101_resources.bundle";

/// The module with the packages that the test serves.
class PreparationPackagesTest : public test::PreparationFixture {
protected:
    void TearDown() override {
        // Screen metrics are static state, so the tablet sizes that some tests set are put back to
        // the phone's before the next test.
        UseScreen(390, 844);
        PreparationFixture::TearDown();
    }

    // Gives false when the balance is not ready within the fixture's wait. Packages and screen
    // size must be in place before this call, as the type is created and started here.
    bool StartDefaultEvent() {
        StartType();
        return IsPrepared();
    }

    static void UseScreen(int width, int height) {
        // The safe area covers the whole screen, so layouts see no insets, and the size alone
        // decides between phone and tablet.
        Screen::SetMetrics({.size = {width, height}, .safeArea = Rect{0, 0, float(width), float(height)}});
    }

    /// The served bundle with one asset changed by `edit`, or left out where `edit` gives none.
    Bytes Edited(std::string_view path, std::string_view asset,
                 const std::function<std::optional<Bytes>(Bytes)>& edit) {
        // The result of the lookup is dereferenced unchecked, so the path must name content that
        // the server has.
        const Bytes served = Server().Content().Find(std::string(path))->bytes;
        const engine::ZipReader zip(served);
        const engine::BundleManifest manifest = engine::BundleManifest::Parse(
            AsText(zip.Read(std::string(engine::BundleManifest::kFileName), Bundle::kMaxFileSize)));
        // The rebuilt bundle keeps the manifest's name, so apart from the edited asset it passes
        // for the one it replaces.
        engine::BundleWriter writer(manifest.name);
        for (const engine::BundleAsset& entry : manifest.assets) {
            Bytes bytes = zip.Read(entry.file, Bundle::kMaxFileSize);
            // Matches the asset's name in the manifest, not its file name inside the archive. A
            // name that matches nothing raises no error and gives back a bundle with its assets
            // unchanged, so a misspelt name makes a test run on the served content.
            if (entry.name != asset) {
                // When the edit gives nothing, neither branch adds the entry, so the new bundle
                // lacks both the file and its mention in the manifest.
                writer.Add(entry, bytes);
            } else if (std::optional<Bytes> edited = edit(std::move(bytes))) {
                writer.Add(entry, *edited);
            }
        }
        return writer.Finish();
    }
    Bytes Without(std::string_view path, std::string_view asset) {
        return Edited(path, asset, [](Bytes) { return std::nullopt; });
    }

    /// Serves the scene with one asset edited, then opens the currency event's screen, which fails, having spent the
    /// currency or not, and lets go of the pictures nothing uses.
    void ExpectCurrencyOpening(std::string_view asset, const std::function<std::optional<Bytes>(Bytes)>& edit,
                               bool spends) {
        Server().Publish(std::string(kWinter), Edited(kWinter, asset, edit));
        // Moves the clock into the currency-mode run before the type starts, since the fixture's
        // constructor left it in the default-mode one.
        Clock::SetManual(kCurrencyRunning);
        StartType();
        ASSERT_TRUE(IsPrepared(kCurrencyEvent));
        PreparationEvent& event = *Event(kCurrencyEvent);
        const uint32_t balance = event.Currency().CurrentBalance();
        const int32_t progress = event.EventProgress();
        // With nothing in the wallet a spending could not show as a smaller balance, and the
        // comparison below would prove nothing.
        ASSERT_GT(balance, 0u);
        // Drops what the start reported, so the callers' later counts cover the opening alone.
        ClearEvents();
        // A picture that only the catalogue holds goes with the failed opening, whichever package is blamed.
        const std::weak_ptr<Sprite> idle = Sprites::Get(Sprites::Names().front());
        // Shows that the catalogue held the picture until now. Without this, finding it gone
        // afterwards could mean that it was never kept.
        ASSERT_FALSE(idle.expired());
        EXPECT_FALSE(_type->Ui().OpenEventScreen(kCurrencyEvent, "banner", false));
        // The weak pointer watches the picture without keeping it alive, so it expires once the
        // catalogue lets go.
        EXPECT_TRUE(idle.expired());
        // Spending is checked on both sides: with `spends` the balance must fall and the progress
        // must rise, and without it neither may happen.
        EXPECT_EQ(event.Currency().CurrentBalance() < balance, spends);
        EXPECT_EQ(event.EventProgress() > progress, spends);
    }

    /// Handled failures of the module that name this object.
    std::vector<desktop::AnalyticsEvent> FailuresOf(std::string_view object) const {
        // Keeps the order of `HandledFailures`, which the test of the refused texts relies on when
        // it matches failures to its cases by index.
        std::vector<desktop::AnalyticsEvent> found;
        for (const auto& failure : HandledFailures()) {
            if (failure.Param("object") == object) found.push_back(failure);
        }
        return found;
    }

    /// Serves a Levels package of the default balance with one segment of one level, and starts the type on
    /// segment 2.
    void ServeOnlySegment(const std::string& name, std::string levelId) {
        net::KvrWriter levels;
        // A default balance is valid by itself, so the reports that follow concern segments only.
        levels.Add("balance", storage::SerializeContainer(EventBalance{}));
        SegmentBalance segment;
        segment.levels.push_back({.levelId = std::move(levelId), .showItemIds = {1}});
        levels.Add(name, storage::SerializeContainer(segment));
        Server().Publish("liveops/events/101_levels.kvr", levels.Build());
        // The player's segment has to be set before the start. Callers serve segment 0 or 1, so
        // the lookup of segment 2 misses and the module has to fall back.
        _adapters.segment = 2;
        StartType();
    }
};

TEST_F(PreparationPackagesTest, APhoneOpensTheScreenWithoutTheTabletField) {
    // The tablet's field is left out of the bundle, yet a phone neither needs it nor reports it as
    // missing.
    Server().Publish(std::string(kWinter), Without(kWinter, "EventPreparationFieldTabletSettings"));
    ASSERT_TRUE(StartDefaultEvent());
    // Guards the premise: on a tablet the same bundle is refused, as the next test shows.
    ASSERT_FALSE(core::ScreenUtils::IsTablet());
    EXPECT_TRUE(_type->Screens().LoadScreen(*Event(), "banner", false).has_value());
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

TEST_F(PreparationPackagesTest, ATabletNeverOpensTheScreenWithoutTheTabletField) {
    Server().Publish(std::string(kWinter), Without(kWinter, "EventPreparationFieldTabletSettings"));
    // The device's class is fixed at its first use.
    UseScreen(820, 1180);
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(core::ScreenUtils::IsTablet());
    EXPECT_FALSE(_type->Screens().LoadScreen(*Event(), "banner", false).has_value());
    const auto failures = FailuresOf("EventPreparationFieldTabletSettings");
    // Exactly one report is expected for the asset, which also makes the indexing below valid.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("reason"), "no_data");
    // The messages are compared to the letter, and their spelling varies by check: this one has no
    // space after the colon, while those for a missing segment have one.
    EXPECT_EQ(failures[0].Param("message"), "event_id:" + std::to_string(kDefaultEvent));
    EXPECT_FALSE(Event()->Packages().IsPackageDownloaded(EventPackageType::Resources)) << "it is fetched again";
}

TEST_F(PreparationPackagesTest, TheServedSceneOpensOnATablet) {
    UseScreen(1180, 820);
    ASSERT_TRUE(StartDefaultEvent());
    const auto settings = _type->Screens().LoadScreen(*Event(), "banner", false);
    ASSERT_TRUE(settings);
    // A tablet in landscape gets both side panels, so settings that lack either one would fail
    // here even though the screen loaded.
    EXPECT_TRUE(settings->LeftSide && settings->RightSide);
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

TEST_F(PreparationPackagesTest, APackagesThemesAndSoundsRegisterOnceAndMissingOnesAreFetchedAgain) {
    Server().Publish(std::string(kWinter), Without(kWinter, "EventPreparation_SoundEngineSettingsScriptable"));
    ASSERT_TRUE(StartDefaultEvent());
    // The start's gradual-launch check reads the descriptor, which reports the missing path but keeps the package.
    ASSERT_FALSE(FailuresOf("EventPreparation_SoundEngineSettingsScriptable").empty());
    ASSERT_TRUE(Event()->Packages().IsPackageDownloaded(EventPackageType::Resources));
    // The start has already reported the missing sound settings, so they are cleared to let the
    // count of one below stand for the direct call alone.
    ClearEvents();
    PackagesController& packages = Event()->Packages();
    ASSERT_FALSE(Event()->HasSettings(SettingsType::Theme, EventPackageType::Resources));
    EXPECT_TRUE(packages.TryAddThemesSettings(EventPackageType::Resources));
    EXPECT_TRUE(Event()->HasSettings(SettingsType::Theme, EventPackageType::Resources));
    // Registering a second time succeeds as well and reports nothing, so callers may repeat the
    // call without checking `HasSettings` first.
    EXPECT_TRUE(packages.TryAddThemesSettings(EventPackageType::Resources));
    EXPECT_THAT(HandledFailures(), IsEmpty());

    // Unlike the descriptor check during the start, which keeps the package, a failed registration
    // drops it from the downloaded ones so that it is fetched again.
    EXPECT_FALSE(packages.TryAddSoundSettings(EventPackageType::Resources));
    EXPECT_FALSE(Event()->HasSettings(SettingsType::Sound, EventPackageType::Resources));
    const auto failures = FailuresOf("EventPreparation_SoundEngineSettingsScriptable");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("reason"), "no_data");
    EXPECT_FALSE(packages.IsPackageDownloaded(EventPackageType::Resources));
    // A package that is not there registers nothing and reports nothing more.
    EXPECT_FALSE(packages.TryAddSoundSettings(EventPackageType::Resources));
    EXPECT_EQ(FailuresOf("EventPreparation_SoundEngineSettingsScriptable").size(), 1u);
}

/// The widgets' cards and the reminders read the package's texts with the game's not behind them, so texts that lack
/// those keys are refused as a whole and said so, rather than leaving a heading, a button or a reminder blank. The
/// banner's are read as the event starts, the scene's as its screen opens.
TEST_F(PreparationPackagesTest, TextsThatLackKeysWithoutAFallbackAreRefusedAndReported) {
    struct Case {
        EventPackageType type;
        std::string_view path;
        std::vector<std::string> dropped;
        /// In the order that the check reads them, which is not the order they were dropped in.
        std::string error;
    };
    // The order matters: the banner's texts are read at the start and the scene's when the screen
    // opens, so the failures arrive in this order and are matched to the cases by index.
    const Case cases[] = {
        {EventPackageType::Banner,
         "liveops/events/101_banner.bundle",
         {"um_holiday_notiffication_5left_body", "um_holiday_notiffication_1day_title",
          "um_holiday_notiffication_2day_body"},
         "Has no texts for um_holiday_notiffication_1day_title, um_holiday_notiffication_2day_body, "
         "um_holiday_notiffication_5left_body"},
        {EventPackageType::Resources,
         kWinter,
         {"um_holiday_widget_button_text", "um_holiday_title", "um_holiday_widget_subtitle"},
         "Has no texts for um_holiday_title, um_holiday_widget_subtitle, um_holiday_widget_button_text"},
    };
    const std::string_view texts = Constants::Common::LocalizationFilesName;
    for (const Case& c : cases) {
        // The edit runs inside `Edited`, before the loop moves on, so capturing the current case
        // by reference is sound.
        Server().Publish(std::string(c.path), Edited(c.path, texts, [&](Bytes bytes) {
                             nlohmann::json table = nlohmann::json::parse(AsText(bytes));
                             for (const std::string& key : c.dropped) table.erase(key);
                             const std::string edited = table.dump();
                             return std::optional<Bytes>(std::in_place, edited.begin(), edited.end());
                         }));
    }
    ASSERT_TRUE(StartDefaultEvent());
    // This opening is needed for the second failure, since the scene's texts are not read before
    // it.
    EXPECT_FALSE(_type->Ui().OpenEventScreen(kDefaultEvent, "banner", false));

    PackagesController& packages = Event()->Packages();
    // Once a package: the schedule's earlier holiday shares the banner and may be the one to read it first.
    const auto failures = [&] { return FailuresOf(texts); };
    // Two failures for two cases, which also keeps the indexing in the loop within range.
    ASSERT_EQ(failures().size(), 2u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.path);
        const desktop::AnalyticsEvent failure = failures()[i];
        EXPECT_EQ(failure.Param("reason"), "invalid_value");
        const std::string message = failure.Param("message");
        // The marker is seven characters long, counting its leading space and its colon, hence the
        // offset of 7 below to reach the first character of the error text.
        const size_t error = message.find(" error:");
        ASSERT_NE(error, std::string::npos) << message;
        EXPECT_TRUE(message.starts_with("event_id:")) << message;
        // The analytics cut a long message; the problem keeps it whole.
        EXPECT_THAT(c.error, testing::StartsWith(message.substr(error + 7)));
        // An empty or very short remainder would count as a prefix of the expected error, so this
        // demands that the part naming the keys was really reported.
        EXPECT_THAT(message.substr(error + 7), testing::StartsWith("Has no texts for um_holiday_"));
        EXPECT_THAT(Problems::All(), testing::Contains(testing::HasSubstr(c.error)));
        EXPECT_FALSE(packages.IsPackageDownloaded(c.type)) << "it is fetched again";
        EXPECT_FALSE(Event()->HasSettings(SettingsType::Localization, c.type));
        // Gone from the cache, the texts register nothing and report nothing more.
        EXPECT_FALSE(packages.TryAddLocalizationSettings(c.type));
    }
    // The repeated registrations in the loop added no reports, so the count is what it was before
    // it.
    EXPECT_EQ(failures().size(), 2u);
    // The problems were provoked on purpose and sit in shared state, so they are removed once
    // checked.
    Problems::Clear();
}

TEST_F(PreparationPackagesTest, AStoredProgressPastTheLastRewardIsCutToItAndCompletesTheEvent) {
    ASSERT_TRUE(StartDefaultEvent());
    BalanceController& balance = Event()->Packages().Balance();
    const int32_t last = balance.Segment()->LastReward()->eventProgressTo;
    EventDataController& data = Event()->EventData();
    // Stores a progress that the balance cannot hold. If the last reward ended at 10, this would
    // store 13, and the event would read back 10 and count as won.
    data.SetEventProgress(last + 3, "gone", 0.5f);
    // The balance is already installed, so its state is reset first to make `TrySetBalance` go
    // through the installation again and meet the stored progress.
    balance.ResetState();
    ASSERT_TRUE(balance.TrySetBalance());
    EXPECT_TRUE(data.IsWin());
    EXPECT_EQ(data.State(), PreparationEventState::Completed);
    // Cut to the last reward's end; the unit more wins, which keeps it there.
    EXPECT_EQ(data.GetEventProgress(nullptr), last);
}

TEST_F(PreparationPackagesTest, ALevelsPackageWithoutItsFirstSegmentIsReportedAndFetchedAgain) {
    // The player is in segment 2 and the package holds only segment 1, so both the player's own
    // segment and the fallback to segment 0 are missing.
    ServeOnlySegment("segment1", "1");
    // Segment 0 is tried after the player's own segment, so once its failure is there, the one for
    // segment 2 is there too.
    ASSERT_TRUE(RunUntil([&] { return !FailuresOf("segment0").empty(); }, 30));
    const auto segments = FailuresOf("segment2");
    // At least one is asked for rather than exactly one, as a package that is fetched again may
    // bring the same report again.
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(segments[0].Param("reason"), "invalid_value");
    EXPECT_EQ(segments[0].Param("message"),
              "event_id: " + std::to_string(kDefaultEvent) + ", variant: 0, error: 'missing segment'");
    const auto first = FailuresOf("segment0");
    // The two misses differ in reason: the player's own segment gives `invalid_value`, as the
    // first segment can still stand in for it, while the lack of that one gives `no_data` and ends
    // the attempt.
    EXPECT_EQ(first[0].Param("reason"), "no_data");
    EXPECT_EQ(first[0].Param("message"),
              "event_id:" + std::to_string(kDefaultEvent) + ", variant: 0, error: 'missing default segment'");
    EXPECT_THAT(first[0].Param("source"), testing::StartsWith("package_4_"));
    EXPECT_FALSE(Event()->IsBalancePrepared());
    EXPECT_FALSE(Event()->Packages().IsPackageDownloaded(EventPackageType::Levels));
}

/// A Levels package whose balance or first segment is broken, and what reading it reports.
struct BrokenBalanceCase {
    const char* name;
    // Gives nothing where the package is to have no balance entry at all, as opposed to one that
    // cannot be read.
    std::function<std::optional<Bytes>()> balance;
    std::function<Bytes()> segment;
    const char* object;
    const char* reason;
    /// Follows "event_id: {id}, variant: 0".
    const char* message;
};

// The smallest segment that these tests serve as a sound one. The cases with a broken balance use
// it so that the failure can only be the balance's.
SegmentBalance OneLevel() {
    SegmentBalance segment;
    segment.levels.push_back({.levelId = "a", .showItemIds = {1}});
    return segment;
}

class PreparationBrokenBalanceTest : public PreparationPackagesTest,
                                     public testing::WithParamInterface<BrokenBalanceCase> {};

TEST_P(PreparationBrokenBalanceTest, ABrokenBalanceIsReportedByItsResourceAndFetchedAgain) {
    const BrokenBalanceCase& c = GetParam();
    net::KvrWriter levels;
    // A case without a balance leaves the entry out, so the container itself is still well formed
    // and only this resource is missing.
    if (const std::optional<Bytes> balance = c.balance()) levels.Add("balance", *balance);
    levels.Add("segment0", c.segment());
    Server().Publish("liveops/events/101_levels.kvr", levels.Build());
    StartType();
    // Waits for a failure of the named object, so a report that blames another resource does not
    // end the wait.
    ASSERT_TRUE(RunUntil([&] { return !FailuresOf(c.object).empty(); }, 30));
    const auto failure = FailuresOf(c.object).front();
    EXPECT_EQ(failure.Param("reason"), c.reason);
    // Only the start is compared, because the text of a parse error goes on after the opening
    // quote. For the missing balance the case adds nothing, so just the event and the variant are
    // checked.
    EXPECT_THAT(failure.Param("message"),
                testing::StartsWith("event_id: " + std::to_string(kDefaultEvent) + ", variant: 0" + c.message));
    EXPECT_FALSE(Event()->IsBalancePrepared());
    EXPECT_FALSE(Event()->Packages().IsPackageDownloaded(EventPackageType::Levels));
}

// The cases go from a missing entry, through one that cannot be parsed, to two that parse but
// break a rule. The reason tells them apart: `no_data`, `parse_error` and `invalid_value`.
INSTANTIATE_TEST_SUITE_P(
    Resources, PreparationBrokenBalanceTest,
    testing::Values(BrokenBalanceCase{"NoBalance", [] { return std::nullopt; },
                                      [] { return storage::SerializeContainer(OneLevel()); }, "balance", "no_data", ""},
                    BrokenBalanceCase{"UnreadableBalance", [] { return ToBytes("not a container"); },
                                      [] { return storage::SerializeContainer(OneLevel()); }, "balance", "parse_error",
                                      ", error: '"},
                    BrokenBalanceCase{
                        "LevelsModePastTheLast",
                        [] { return storage::SerializeContainer(EventBalance{.levelsMode = LevelsMode{4}}); },
                        [] { return storage::SerializeContainer(OneLevel()); }, "balance", "invalid_value",
                        ", error: 'wrong_levels_mode'"},
                    BrokenBalanceCase{"OneLevelTwice", [] { return storage::SerializeContainer(EventBalance{}); },
                                      [] {
                                          SegmentBalance twice = OneLevel();
                                          // Both levels now have the id "a", at positions 0 and 1,
                                          // and those two positions are what the expected
                                          // `levels_same_id_0_1` ends with.
                                          twice.levels.push_back(twice.levels[0]);
                                          return storage::SerializeContainer(twice);
                                      },
                                      "segment0", "invalid_value", ", error: 'levels_same_id_0_1'"}),
    [](const testing::TestParamInfo<BrokenBalanceCase>& info) { return std::string(info.param.name); });

// With segment 0 served, the player of segment 2 gets that one. The miss is still reported once,
// but the event is prepared and the package stays, unlike when segment 0 is missing too.
TEST_F(PreparationPackagesTest, AMissingSegmentIsReportedAndTheFirstOneIsPlayed) {
    ServeOnlySegment("segment0", "first");
    ASSERT_TRUE(IsPrepared());
    const auto missing = FailuresOf("segment2");
    ASSERT_THAT(missing, testing::SizeIs(1));
    EXPECT_EQ(missing[0].Param("reason"), "invalid_value");
    EXPECT_EQ(missing[0].Param("message"),
              "event_id: " + std::to_string(kDefaultEvent) + ", variant: 0, error: 'missing segment'");
    EXPECT_THAT(FailuresOf("segment0"), testing::IsEmpty());
    EXPECT_EQ(Event()->Packages().Balance().Segment()->levels.at(0).levelId, "first");
    EXPECT_TRUE(Event()->Packages().IsPackageDownloaded(EventPackageType::Levels));
}

TEST_F(PreparationPackagesTest, AnActiveVariantPlaysItsOwnBalanceAndFallsBackToItsOwnFirstSegment) {
    // Variant 7 plays balance 2; the player's segment 2 has no segment of its own in either balance.
    const auto level = [](std::string id) {
        SegmentBalance segment;
        segment.levels.push_back({.levelId = std::move(id), .showItemIds = {1}});
        return storage::SerializeContainer(segment);
    };
    net::KvrWriter levels;
    Bytes table;
    std::string tableName, error;
    // The table maps variant 7 to balance 2, and the call also gives the name under which the
    // container must hold it.
    ASSERT_TRUE(events::BalanceVariantsUtils::TryPackVariantsTable({{7, 2}}, table, tableName, error)) << error;
    levels.Add(tableName, table);
    levels.Add("balance", storage::SerializeContainer(EventBalance{}));
    levels.Add("segment0", level("base"));
    levels.Add("balance_2", storage::SerializeContainer(EventBalance{}));
    // Names of a variant's segments carry the balance index first and the segment second, so this
    // is segment 0 of balance 2.
    levels.Add("segment_2_0", level("variant"));
    Server().Publish("liveops/events/101_levels.kvr", levels.Build());
    _adapters.segment = 2;
    _adapters.activeVariant = 7;
    StartType();
    ASSERT_TRUE(IsPrepared());
    // Held by reference, so the checks after the switch to the base balance see the updated
    // record. It belongs to the event and must not be used after the last `StartType`, which
    // destroys that event.
    const EventPersistantData& record = Event()->EventData().Fields();
    EXPECT_EQ(record.variantIndex, 7u);
    EXPECT_EQ(record.balanceIndex, 2u);
    EXPECT_TRUE(record.variants.contains(2)) << "the variant keeps its progress apart from the base balance's";
    EXPECT_EQ(Event()->Packages().Balance().Segment()->levels.at(0).levelId, "variant");
    // Balance 2 has no segment 2. The fallback stays within that balance and takes `segment_2_0`,
    // not the base balance's `segment0`.
    const auto missing = FailuresOf("segment_2_2");
    ASSERT_THAT(missing, testing::SizeIs(1));
    // The number given as the variant is the balance index 2, not the active variant 7.
    EXPECT_EQ(missing[0].Param("message"),
              "event_id: " + std::to_string(kDefaultEvent) + ", variant: 2, error: 'missing segment'");
    EXPECT_THAT(FailuresOf("balance_variant_table"), IsEmpty());

    // Back on the base balance, the event drops the variant's and installs the base one's.
    _adapters.activeVariant = 0;
    // The switch takes effect on the running event, without a restart or another download.
    Event()->Packages().Balance().UpdateVariantIndex();
    EXPECT_EQ(record.variantIndex, 0u);
    EXPECT_EQ(record.balanceIndex, 0u);
    ASSERT_TRUE(Event()->IsBalancePrepared());
    EXPECT_EQ(Event()->Packages().Balance().Segment()->levels.at(0).levelId, "base");

    // A variant that the table lacks plays nothing, and the package is fetched again.
    _adapters.activeVariant = 9;
    // Clears the earlier reports, so the wait below can only end on one that the new start makes.
    ClearEvents();
    StartType();
    ASSERT_TRUE(RunUntil([&] { return !FailuresOf("balance_variant_table").empty(); }, 30));
    const auto unknown = FailuresOf("balance_variant_table");
    EXPECT_EQ(unknown[0].Param("reason"), "invalid_value");
    EXPECT_THAT(unknown[0].Param("message"),
                testing::StartsWith("event_id: " + std::to_string(kDefaultEvent) + ". variant_index: 9, error: '"));
    EXPECT_FALSE(Event()->IsBalancePrepared());
}

/// A currency event's descriptor with one path changed, and what its check then reports.
struct DescriptorPathCase {
    const char* key;
    // Either empty, for a path that is not set, or the name of an asset that the bundle does not
    // contain.
    const char* value;
    const char* object;
    // Follows "event_id:{id}" directly, so a case that expects more text starts it with a space.
    const char* message;
};

class PreparationDescriptorPathTest : public PreparationPackagesTest,
                                      public testing::WithParamInterface<DescriptorPathCase> {};

TEST_P(PreparationDescriptorPathTest, ACurrencyDescriptorWithoutAPathItNeedsIsReportedAndKeepsItsPackage) {
    const DescriptorPathCase& c = GetParam();
    Server().Publish(std::string(kWinter),
                     Edited(kWinter, "EventPreparationData", [&](Bytes bytes) -> std::optional<Bytes> {
                         Json descriptor = engine::TryParseJson(AsText(bytes));
                         descriptor[c.key] = c.value;
                         // A later path missing too: only the first one is named.
                         if (*c.value != '\0') descriptor["WinScreenWidgetBasePath"] = "gone_widget";
                         return ToBytes(descriptor.dump());
                     }));
    Clock::SetManual(kCurrencyRunning);
    StartType();
    ASSERT_TRUE(IsPrepared(kCurrencyEvent));
    PackagesController& packages = Event(kCurrencyEvent)->Packages();
    // A prepared balance does not mean that the scene's package has arrived, and the descriptor is
    // read from that package, so the test waits for the rest as well.
    ASSERT_TRUE(RunUntil([&] { return packages.IsAllPackagesLoaded(); }, 30));
    // The check during the start may already have reported the same path, so the single failure
    // below must come from the call that follows.
    ClearEvents();
    EXPECT_EQ(packages.GetResourcesData(), nullptr);
    const auto failures = HandledFailures();
    ASSERT_THAT(failures, testing::SizeIs(1));
    EXPECT_EQ(failures[0].Param("object"), c.object);
    EXPECT_EQ(failures[0].Param("reason"), "no_data");
    EXPECT_EQ(failures[0].Param("message"), "event_id:" + std::to_string(kCurrencyEvent) + c.message);
    EXPECT_TRUE(packages.IsPackageDownloaded(EventPackageType::Resources)) << "the package stays";
}

// An unset path is blamed on the descriptor, with the key named in the message. A path that is set
// but leads nowhere is blamed on the asset it names, and the message then ends after the event's
// id.
INSTANTIATE_TEST_SUITE_P(Paths, PreparationDescriptorPathTest,
                         testing::Values(DescriptorPathCase{"WalletAnimationSettingsPath", "", "EventPreparationData",
                                                            " no WalletAnimationSettingsPath"},
                                         DescriptorPathCase{"TutorialsCurrencyPath", "", "EventPreparationData",
                                                            " no TutorialsCurrencyPath"},
                                         // The first path that the package lacks, in the order they are checked.
                                         DescriptorPathCase{"FieldSettingsPath", "gone_field", "gone_field", ""}),
                         [](const testing::TestParamInfo<DescriptorPathCase>& info) {
                             return std::string(info.param.key);
                         });

TEST_F(PreparationPackagesTest, ThePopupsIconIsTheGamesWhenThePackagesOwnFailsToLoad) {
    // A picture made just for this test, so the pointer comparison below can only hold if the icon
    // came from the settings.
    _settings.appIconForPopups = Sprites::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    Server().Publish(std::string(kWinter), Without(kWinter, "app_icon"));
    ASSERT_TRUE(StartDefaultEvent());
    // The failure counted below has to come from the request for the icon, not from the start.
    ClearEvents();
    EXPECT_EQ(_type->Screens().GetAppIcon(*Event()), _settings.appIconForPopups);
    EXPECT_THAT(FailuresOf("app_icon"), testing::SizeIs(1));
}

TEST_F(PreparationPackagesTest, ACurrencyEventsScreenFliesTheWalletsOwnIcon) {
    Clock::SetManual(kCurrencyRunning);
    StartType();
    ASSERT_TRUE(IsPrepared(kCurrencyEvent));
    const auto settings = _type->Screens().LoadScreen(*Event(kCurrencyEvent), "banner", false);
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->WalletAnimationSettings);
    EXPECT_NE(settings->CurrencyFlyIcon, nullptr);
    // Compares the pictures by pointer: the flying icon must be another one than the widget's, not
    // merely be set.
    EXPECT_NE(settings->CurrencyFlyIcon, _type->Screens().GetWidgetIcon(*Event(kCurrencyEvent)));
}

TEST_F(PreparationPackagesTest, TheScreenTakesTheScenesOwnColoursOnAnOpaquePanelAndATranslucentTimer) {
    Server().Publish(std::string(kWinter),
                     Edited(kWinter, "EventPreparation_ThemesProvider", [](Bytes bytes) -> std::optional<Bytes> {
                         // Edits a copy of the text in place rather than parsing it, so the rest
                         // of the theme stays as it was served.
                         std::string theme(AsText(bytes));
                         // Each colour's value, as written after its key in whatever spacing the packer keeps.
                         for (const auto& [key, value] :
                              {std::pair{"\"um_event_preparation_screen_panel\"", "#123456"},
                               std::pair{"\"um_event_preparation_screen_timer_background\"", "#7F0000FF"}}) {
                             // Each search starts where the last one ended: the quoted key, the
                             // next `#`, then the closing quote. From `"#FFFFFF"` the seven
                             // characters between the quotes are replaced. A failed search passes
                             // `npos` on, so one check at the end covers the three.
                             const size_t at = theme.find(key);
                             const size_t from = at == std::string::npos ? at : theme.find('#', at);
                             const size_t to = from == std::string::npos ? from : theme.find('"', from);
                             if (to == std::string::npos) {
                                 // A non-fatal failure is used because the fatal assertions need a
                                 // function that returns nothing, and this lambda returns the
                                 // bytes.
                                 ADD_FAILURE() << "the served theme has no " << key;
                                 continue;
                             }
                             theme.replace(from, to - from, value);
                         }
                         return ToBytes(theme);
                     }));
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(_type->Ui().OpenEventScreen(kDefaultEvent, "banner", false));
    ASSERT_TRUE(Opened());
    const auto* view = _windows->GetTop()->GetView()->GetComponent<EventPreparationScreenView>();
    ASSERT_NE(view, nullptr);
    const Node* panel = view->BottomContent()->GetNode()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    // The six-digit value comes out as a fully opaque colour.
    EXPECT_EQ(panel->GetComponent<Graphic>()->GetColor(), Color::Hex(0x123456));
    // The theme's value ends in `FF`, full opacity, but the screen keeps only its red and sets the
    // timer's opacity to 0.3 itself.
    EXPECT_EQ(view->Timer()->GetComponent<Graphic>()->GetColor(), Color::Hex(0x7F0000, 0.3f));
    CloseAll();
}

TEST_F(PreparationPackagesTest, ABalanceThatDoesNotFitTheFieldKeepsTheCurrencyAndIsFetchedAgain) {
    // The field names its second item otherwise, so the balance's first step shows an item it lacks.
    ExpectCurrencyOpening(
        "EventPreparationFieldSettings",
        [](Bytes bytes) -> std::optional<Bytes> {
            std::string text(AsText(bytes));
            // The brace and the comma are part of the search text, so ids that merely begin with
            // 2, such as 20, do not match. The first match is renamed to 92.
            const std::string item = R"({"id":2,)";
            const size_t at = text.find(item);
            if (at == std::string::npos) {
                ADD_FAILURE() << "the served field has no item 2";
                return bytes;
            }
            return ToBytes(text.replace(at, item.size(), R"({"id":92,)"));
        },
        false);
    // The scene was edited, but the balance is what gets blamed, so the Levels package is the one
    // dropped and fetched again.
    EXPECT_FALSE(Event(kCurrencyEvent)->Packages().IsPackageDownloaded(EventPackageType::Levels));
    EXPECT_THAT(FailuresOf("balance"), testing::SizeIs(1));
}

TEST_F(PreparationPackagesTest, AScreenThatFailsForAMissingAssetStillSpendsTheCurrency) {
    // A balance that does not fit the field stops the opening before anything is spent. A missing
    // asset stops it too, but here the currency is gone and the progress has risen all the same.
    ExpectCurrencyOpening("EventPreparationItemsSpritesGroupsSettings", [](Bytes) { return std::nullopt; }, true);
    // This time the scene's own package lacks something, so Resources is the one to be fetched
    // again.
    EXPECT_FALSE(Event(kCurrencyEvent)->Packages().IsPackageDownloaded(EventPackageType::Resources));
    EXPECT_THAT(FailuresOf("EventPreparationItemsSpritesGroupsSettings"), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace veltrix::preparation
