/*
 * Tests the rules that decide when the win screen asks for a rating, the record in which their
 * counters survive a restart, and the colours and layout of the rate-us windows. The rules fixture
 * rebuilds record and controller on each Start, so a test can tell what was stored from what was
 * only in memory. A win runs through Win, which registers the success, asks for the verdict,
 * counts a prompt and drops the cached answer. Remote settings, native crash data and the clock
 * are changed between wins to bring single rules into play.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Clock.h"
#include "engine/base/Enum.h"
#include "engine/scene/Application.h"
#include "platform/config/IConfigController.h"
#include "screens/win/rate_us/NativeRateUsProviders.h"
#include "screens/win/rate_us/rules/RateUsData.h"
#include "screens/win/rate_us/rules/RateUsLogicController.h"
#include "screens/win/rate_us/windows/RateThemeColorsKey.h"
#include "screens/win/rate_us/windows/RateUsFilteredWindowView.h"
#include "support/core/FileFault.h"
#include "support/storage/StorageFixture.h"
#include "support/ui/WindowTest.h"
#include "themes/catalog/BuiltInThemes.h"

namespace veltrix::test {
namespace {

using namespace screens;
using enum game_services::RateEventType;
using enum RateUsAnalytics::RateFailedReason;
using testing::ElementsAre;

constexpr int kDay = 24 * 3600;

class RateUsRulesTest : public StorageFixture {
protected:
    // The thresholds come out of order and with a space, yet prompts are expected at 3 and then at
    // 10. With 0 days after a prompt no quiet period gets in the way.
    RateUsRulesTest() {
        SetRemoteConfig(R"({"rate_us_impression": "10, 3", "rate_us_interval": 5, "rate_us_days_after_rate": 0,
                            "rate_us_actual_level_error": 1, "rate_us_prev_level_error": 1})");
    }

    /// Reads the record from disk, as a new run does.
    RateUsLogicController& Start() {
        // The old controller goes before the record that it was given. Counters that were not
        // written to storage are lost here, while preferences stays the same object.
        _rules.reset();
        _record = RateUsDataWrapper::Create(Storage());
        return _rules.emplace(preferences, Service<platform::IConfigController>(), _native, RateUsConfig{}, _json,
                              *_record);
    }

    /// Whether the win screen would prompt; if so, the prompt is counted.
    bool Win() {
        // Registered before the question, so the current win already counts towards the threshold.
        _rules->RegisterEvent(Success);
        const bool prompts = _rules->NeedShowRateUs().result;
        if (prompts) _rules->RegisterEvent(ShowingRateUs);
        // A refusal is kept until it is cleared, so without this call the next win would get this
        // win's answer back.
        _rules->ClearCachedResponse();
        return prompts;
    }

    core::PreferencesDataProvider preferences{std::make_shared<core::DocumentJsonProvider>()};

private:
    core::DocumentJsonProvider _json;
    NativeRateUsProviderMock _native{Service<platform::IQuilUtils>()};
    std::unique_ptr<RateUsDataWrapper> _record;
    // Declared last and so destroyed first, ahead of the record, the provider and the JSON object
    // that it was built with.
    std::optional<RateUsLogicController> _rules;
};

TEST_F(RateUsRulesTest, PromptsAtTheThresholdsAndThenAtIntervalsAcrossRestarts) {
    std::vector<int> prompted;
    // The thresholds give 3 and 10; from there the interval of 5 gives 15 and 20, and 25 lies
    // outside the loop.
    for (int win = 1; win <= 22; ++win) {
        Start();
        if (Win()) prompted.push_back(win);
    }
    EXPECT_THAT(prompted, ElementsAre(3, 10, 15, 20));
    EXPECT_EQ(Start().LastShowSuccess(), 20);

    // Set alone, the counters are not stored.
    Start().SetAlreadyRated(true);
    EXPECT_FALSE(Start().AlreadyRated());
    Start().SetAsRated();
    Start();
    // The counter stands at 22, so these wins are 23 to 28 and pass 25, where the next prompt
    // would be due without the stored rating.
    for (int win = 0; win < 6; ++win) EXPECT_FALSE(Win());
}

TEST_F(RateUsRulesTest, LostAttemptsMoveDownTheCounterAndHoldThePromptBack) {
    SetRemoteConfig(R"({"rate_us_impression": "1"})");
    RateUsLogicController& rules = Start();
    rules.RegisterEvent(Failure);
    rules.RegisterEvent(Failure);

    EXPECT_FALSE(Win());
    // The win has moved the two lost attempts from slot 0 to slot 1, where they refuse it as
    // level_failed. One win later they count as those of a previous level.
    EXPECT_THAT(rules.Data().rateLevelFail, ElementsAre(0, 2, 0, 0));
    EXPECT_THAT(rules.LastFailedReasons(), ElementsAre(level_failed));
    EXPECT_FALSE(Win());
    EXPECT_THAT(rules.LastFailedReasons(), ElementsAre(previous_level_failed));

    SetRemoteConfig(R"({"rate_us_prev_level_counted": 1})");
    // Reading the config again fits the row to it: with one previous level counted it has 3 slots
    // instead of 4. The 2 is then in the last slot and no longer holds back the next win.
    rules.GetConfigFromNative();
    EXPECT_THAT(rules.Data().rateLevelFail, ElementsAre(0, 0, 2));
    EXPECT_TRUE(Win());
}

TEST_F(RateUsRulesTest, QuietPeriodsFollowACrashAHangAndAPrompt) {
    SetRemoteConfig(R"({"rate_us_impression": "1,2", "rate_us_days_after_rate": 7})");
    Start();
    ASSERT_TRUE(Win());

    RunFrame(1);
    Clock::Skip(TimeSpan::FromDays(6));
    // Both times are 2 * 86400 = 172800 seconds, which is still too recent. The prompt is only 6
    // of its 7 days old, so all three reasons are reported together.
    ConfigureNative("Ads", fmt::format(R"({{"seconds_since_crash": {0}, "seconds_since_anr": {0}}})", 2 * kDay));
    RateUsLogicController& rules = Start();
    EXPECT_FALSE(Win());
    EXPECT_THAT(rules.LastFailedReasons(), ElementsAre(anr, crash, days_after_rate));

    Clock::Skip(TimeSpan::FromDays(1));
    // At 3 days and one second the crash no longer counts, and an ANR value of -1 holds nothing
    // back. The prompt refused at the second win is not lost but comes with the third.
    ConfigureNative("Ads", fmt::format(R"({{"seconds_since_crash": {}, "seconds_since_anr": -1}})", 3 * kDay + 1));
    EXPECT_TRUE(Win());
}

TEST_F(RateUsRulesTest, ARefusalIsKeptUntilUsedAndAYesOnlyWhileItCanBeShown) {
    SetRemoteConfig(R"({"rate_us_impression": "1"})");
    RateUsLogicController& rules = Start();
    // Asked before any win, the rules refuse and keep that refusal. The win that follows reaches
    // the threshold of 1 but still gets the old answer, until Win clears it at its end.
    EXPECT_FALSE(rules.NeedShowRateUs().result);
    EXPECT_FALSE(Win());

    EXPECT_TRUE(rules.NeedShowRateUs().result);
    // Nothing clears the yes given just before, yet it must not be handed out again while the
    // device is offline.
    Application::SetOnline(false);
    EXPECT_FALSE(rules.NeedShowRateUs().result);
}

TEST_F(RateUsRulesTest, UnusableRemoteValuesGiveWayToTheShippedOnes) {
    const RateUsConfig shipped;
    RateUsLogicController& rules = Start();
    // The lists are unusable in three ways: a part that is no number, an empty part, nothing at
    // all. Of the counts two are negative, and 2147483647 is the largest int, so adding slots to
    // it would overflow.
    for (const char* remote : {R"({"rate_us_prev_level_counted": -1, "rate_us_impression": "3,x"})",
                               R"({"rate_us_prev_level_counted": -5, "rate_us_impression": "3,,4"})",
                               R"({"rate_us_prev_level_counted": 2147483647, "rate_us_impression": ""})"}) {
        SetRemoteConfig(remote);
        EXPECT_FALSE(Win()) << remote;
        EXPECT_EQ(rules.GetConfigFromNative().impressions, shipped.impressions) << remote;
        EXPECT_EQ(rules.Data().rateLevelFail.size(), 4u) << remote;
    }

    SetRemoteConfig(R"({"rate_us_enabled": 0})");
    EXPECT_FALSE(rules.GetConfigFromNative().isEnabled);
    // A null is treated as no value, so the prompts stay enabled, whereas 0 switches them off.
    SetRemoteConfig(R"({"rate_us_enabled": null})");
    EXPECT_TRUE(rules.GetConfigFromNative().isEnabled);
}

TEST_F(RateUsRulesTest, TheGameHandsOverItsCountersAndReportsItsOwnPrompts) {
    SetRemoteConfig(R"({"rate_us_impression": "3", "rate_us_days_after_rate": 7})");
    Start().MigrateFromCustomRate({.successCounter = 2, .failedCounter = {0, 5, 0, 0}});
    // A new Start before the counters are read, so handing them over must also have stored them.
    RateUsLogicController& rules = Start();
    EXPECT_EQ(rules.SuccessCounter(), 2);
    EXPECT_FALSE(Win());
    EXPECT_THAT(rules.LastFailedReasons(), ElementsAre(previous_level_failed));
    // The 5 moves one slot per win. It began in slot 1 and reaches slot 3 with this win, which it
    // still refuses; the next win is free of it.
    EXPECT_FALSE(Win());

    // The game's own prompt starts the 7 quiet days but leaves the planned thresholds alone, so
    // the one at 3 wins is still open when they are over.
    rules.RegisterEvent(ShowingRateUsWithoutModule);
    RunFrame(1);
    Clock::Skip(TimeSpan::FromDays(6));
    EXPECT_FALSE(Win());
    EXPECT_THAT(rules.LastFailedReasons(), ElementsAre(days_after_rate));
    EXPECT_EQ(rules.ActualImpressionIndex(), 0) << "a prompt of the game's own is no planned one";
    Clock::Skip(TimeSpan::FromDays(1));
    EXPECT_TRUE(Win());
}

TEST_F(RateUsRulesTest, OlderPreferencesAreTakenOverOnceTheRecordIsWritten) {
    // An old count of 8 becomes 7 in the record, and an old rated value of 2 does not count as
    // rated.
    preferences.SetValue("rate_showing_count", 8);
    preferences.SetValue("rate_already_rated", 2);
    preferences.SetValue<std::string>("rate_actual_level_fail_array", R"({"Array": [1, 2, 3, 4]})");
    preferences.SetValue<std::string>("rate_preferred_language_code", "pt");
    {
        // The write fails only within this block. The old keys have to outlive it, or the counters
        // would be gone with no record in their place.
        const FileFault fullDisk({.kind = FileFault::Kind::FailAlways,
                                  .operation = core::FileOperation::Write,
                                  .pathContains = "rateus_data"});
        Start();
    }
    EXPECT_TRUE(preferences.HasKey("rate_showing_count"));

    Start();
    EXPECT_FALSE(preferences.HasKey("rate_showing_count"));
    // A key that turns up again must not overwrite an existing record: the counter below stays 7.
    preferences.SetValue("rate_showing_count", 99);
    const RateUsData& data = Start().Data();
    EXPECT_EQ(data.successCounter, 7);
    EXPECT_FALSE(data.isAlreadyRated);
    EXPECT_THAT(data.rateLevelFail, ElementsAre(1, 2, 3, 4));
    // The last two terms grow with the data: four failure counts of 4 bytes and the two letters of
    // "pt", for 80 bytes in all.
    EXPECT_EQ(RateUsSerializerFacade::TrySerialize(data)->size(), 37u + 25 + 4 * 4 + 2);
}

TEST_F(RateUsRulesTest, TheRecordKeepsItsBytesAndAPromptIsStoredAsAMarkedUtcTime) {
    // The time is 1 tick with the top bit set, the mark of a UTC time. The shift is done on an
    // unsigned value, and the cast to int64_t makes the result negative.
    const RateUsData data{.successCounter = 7,
                          .isAlreadyRated = true,
                          .actualImpressionIndex = 1,
                          .lastShowSuccess = 3,
                          .rateLevelFail = {0, 2, 0, 0},
                          .timeAfterShowingRate = int64_t(uint64_t{1} << 63 | 1),
                          .preferredLanguageCode = "pt"};
    // clang-format off
    const std::vector<uint8_t> expected = {
        1,                                                          // version
        1, 0, 1, 0, 19, 0, 0, 0, 17, 0, 36, 0, 0, 0, 43, 0, 0, 0,   // header
        1, 7, 1, 204, 2, 200, 3, 204, 4, 204, 5, 209, 204, 6, 206, 7, 208,
        1,                                                          // marker
        7, 0, 0, 0, 1, 1, 0, 0, 0, 3, 0, 0, 0,                      // counters and the flag
        4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // failures
        1, 0, 0, 0, 0, 0, 0, 0x80, 2, 0, 'p', 't'};                 // time and language
    // clang-format on
    const std::optional<Bytes> bytes = RateUsSerializerFacade::TrySerialize(data);
    ASSERT_TRUE(bytes);
    EXPECT_THAT(*bytes, testing::ElementsAreArray(expected));

    const std::optional<RateUsData> read = RateUsSerializerFacade::TryDeserialize<RateUsData>(*bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::tie(read->successCounter, read->isAlreadyRated, read->actualImpressionIndex, read->lastShowSuccess,
                       read->rateLevelFail, read->timeAfterShowingRate, read->preferredLanguageCode),
              std::tie(data.successCounter, data.isAlreadyRated, data.actualImpressionIndex, data.lastShowSuccess,
                       data.rateLevelFail, data.timeAfterShowingRate, data.preferredLanguageCode));

    Bytes wrongMarker = *bytes;
    // Index 36 is the byte labelled as marker in the table above. With 2 in place of 1 reading
    // must fail and name both values.
    wrongMarker[36] = 2;
    std::string error;
    EXPECT_FALSE(RateUsSerializerFacade::TryDeserialize<RateUsData>(wrongMarker, &error));
    EXPECT_EQ(error, "RateUsDataGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 1");

    RateUsLogicController& rules = Start();
    rules.RegisterEvent(ShowingRateUsWithoutModule);
    // Compared as unsigned, since bit 63 makes the stored value negative.
    EXPECT_EQ(uint64_t(Start().Data().timeAfterShowingRate), uint64_t(DateTime::UtcNow().ticks) | uint64_t{1} << 63);
}

// The game's theme names every colour of the rate-us windows under their setting, and no sprite.
TEST(RateUsThemeTest, TheGamesRateUsSettingHoldsEveryColourKey) {
    const themes::ThemeTable table =
        themes::ParseThemeTable("rate_us", engine::BuiltInAssets::ReadText("themes/light/rate_us.json").value());
    EXPECT_EQ(table.settingName, ThemeSettingsRateUs::kSettingName);
    EXPECT_TRUE(engine::EnumValues<RateThemeSpritesKey>().empty());
    EXPECT_TRUE(table.sprites.empty());
    const std::vector<RateThemeColorsKey> colors = engine::EnumValues<RateThemeColorsKey>();
    ASSERT_EQ(colors.size(), 31u);
    // A new key at the end changes both this number and the count, and needs an entry of the same
    // name in the theme file.
    EXPECT_EQ(static_cast<int>(RateThemeColorsKey::RateFeedbackInputFieldCaretColor), 30);
    for (const auto key : colors) EXPECT_TRUE(table.colors.contains(engine::EnumName(key))) << engine::EnumName(key);
}

TEST(RateUsFilteredLayoutTest, ButtonsShareTheRowEvenlyUntilATextDoesNotFit) {
    const auto share = [](float text1, float text2) {
        const auto row = RateUsFilteredLayout().ShareButtonRow(327, text1, text2);
        return std::tuple(row.width1, row.width2, row.gap, row.autoSize);
    };
    // Widths and gap add up to 279 in each case: 2 * 131.5 + 16, 2 * 135.5 + 8 and 170 + 101 + 8.
    // A text of 102 only narrows the gap; one of 200 makes the shares uneven and, being wider than
    // its 170, needs autoSize.
    EXPECT_EQ(share(80, 90), std::tuple(131.5f, 131.5f, 16.0f, false));
    EXPECT_EQ(share(80, 102), std::tuple(135.5f, 135.5f, 8.0f, false));
    EXPECT_EQ(share(200, 100), std::tuple(170.0f, 101.0f, 8.0f, true));
}

class RateUsFilteredWindowTest : public WindowTest {
protected:
    // Searches depth first, the node itself included, and returns the first match, or null if the
    // name does not occur.
    static Node* Named(Node& node, std::string_view name) {
        if (node.Name() == name) return &node;
        for (Node* child : node.Children()) {
            if (Node* found = Named(*child, name)) return found;
        }
        return nullptr;
    }
};

// The content is kept between its narrowest and widest, and content below 312 takes the small stars without a gap.
TEST_F(RateUsFilteredWindowTest, TheContentKeepsToItsWidthsAndNarrowContentHasSmallStars) {
    // The row holds five equal steps: 5 * 51 = 255 for stars of 50, which leaves 1 for each gap,
    // and 5 * 44 = 220 for the small ones, which leaves nothing.
    const struct {
        float rootWidth;
        float content;
        float starSize;
        float starsRow;
    } cases[] = {{400, 327, 50, 255}, {300, 288, 44, 220}};
    for (const auto& [rootWidth, content, starSize, starsRow] : cases) {
        auto* view = ui::Build<RateUsFilteredWindowView>(nullptr, ui::Layer(0, RateUsFilteredWindowView::Template()));
        Node& root = *view->GetNode();
        root.SetWidth(rootWidth);
        view->UpdateLayout();
        EXPECT_EQ(Named(root, "Card")->Width(), 0) << "no layout before the controller's localisation step";
        // An empty callback is enough: the layout waits for one to be set, whatever it does.
        view->SetUpdateLocalization({view, [] {}});
        view->UpdateLayout();

        Node* const stars = Named(root, "Stars");
        ASSERT_TRUE(stars);
        EXPECT_EQ(Named(root, "Card")->Width(), content) << rootWidth;
        EXPECT_EQ(stars->Width(), starsRow) << rootWidth;
        // Child 1 is the second star, so its x is a single step, 51 or 44.
        EXPECT_EQ(stars->Child(1)->AnchoredPosition().x, starsRow / 5) << rootWidth;
        EXPECT_EQ(stars->Child(4)->Size(), Vec2(starSize)) << rootWidth;
        Destroy(&root);
    }
}

}  // namespace
}  // namespace veltrix::test
