/*
 * Tests event banners from their templates down to the text and colour on screen. A banner picks a
 * state template by name, builds it and configures it with its event's type and id; the state's
 * texts and themed colours then follow what is registered for that event. The tests cover the
 * three orders in which this can happen: data already there, data arriving later, and a state
 * configured while its parent is inactive. The last test covers the banner's analytics on its own,
 * driven by focus changes and session resets.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/events_ui/FixedTheme.h"
#include "liveops/events_ui/banners/EventBannerViews.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "localization/files/LocalizationFiles.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/localization/BuiltInStrings.h"

namespace veltrix::events_ui {
namespace {

// A state that remembers what it was given: the marker tells which template it came from, and
// multipleStateIds holds the ids passed by a multiple-state banner.
class TestState final : public CommonEventBannerStateBase {
public:
    TestState(std::string name, int marker) : CommonEventBannerStateBase(std::move(name)), marker(marker) {}

    // Overriding one overload hides the base class's others by C++ name lookup, so the using
    // declaration below brings them back.
    void Configure(CommonEventMultipleStateUiBannerBase&, uint32_t typeId, uint32_t eventId) override {
        multipleStateIds = {typeId, eventId};
    }
    using CommonEventBannerStateBase::Configure;

    int marker;
    std::pair<uint32_t, uint32_t> multipleStateIds;
};

class TestBanner final : public CommonEventMultipleStateUiBannerBase {
public:
    using CommonEventMultipleStateUiBannerBase::CommonEventMultipleStateUiBannerBase;

protected:
    // Fixed to "active", so the state shown depends only on the templates a test supplies.
    std::string GetCurrentStateName() const override { return "active"; }
    bool IsFirstShow() const override { return false; }
    void OnHide() override {}
};

class EventBannerViewsTest : public test::EventsFrameworkFixture {
protected:
    // The built-in strings are a member and so are constructed before this body starts the
    // framework.
    EventBannerViewsTest() { Start({}); }

    test::BuiltInStrings _strings;
};

TEST_F(EventBannerViewsTest, TheBannerShowsTheFirstStateOfItsNameBoundToItsEventAndSubscribesWhileShown) {
    const ui::Element label = ui::Text("", {.size = 16}).With<CommonEventsLocalizedRichText>(std::string("common_ok"));
    // "idle" stands first but has the wrong name, and two templates are called "active". Marker 1
    // therefore proves that the banner searches by name and takes the first match.
    EventUiBannerBase::Parts parts{
        .stateTemplates = {{"idle", ui::Element("idle").With<TestState>("idle", 0)},
                           {"active", ui::Element("first").With<TestState>("active", 1).Add(label)},
                           {"active", ui::Element("second").With<TestState>("active", 2)}}};
    Node* node = ui::Element("banner").Size(300, 120).With<TestBanner>(parts).Build(nullptr);
    auto* banner = node->GetComponent<TestBanner>();
    banner->Initialize(std::make_shared<banners::BannerData>(true, core::QuilId(1000, 101, 7), 0), {}, {});

    auto* state = dynamic_cast<TestState*>(banner->CurrentState());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->marker, 1);
    EXPECT_EQ(state->BannerController(), banner);
    // The ids come from the QuilId given to Initialize: 101 is the type and 7 the event.
    EXPECT_EQ(state->TypeId(), 101u);
    EXPECT_EQ(state->EventId(), 7u);
    // Set only by the overload for multiple-state banners, so this shows that the banner called
    // that one as well.
    EXPECT_EQ(state->multipleStateIds, (std::pair<uint32_t, uint32_t>{101, 7}));
    const auto* text = state->GetNode()->GetComponentInChildren<CommonEventsLocalizedRichText>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsInitialized());
    EXPECT_EQ(text->GetNode()->GetComponent<Label>()->Text(), "OK");

    // Initialize alone does not subscribe. Show does, hiding the screen ends the subscription, and
    // showing the screen again restores it without another Show.
    EXPECT_FALSE(banner->IsInternalSubscribed());
    banner->Show();
    EXPECT_TRUE(banner->IsInternalSubscribed());
    banner->OnScreenHidden();
    EXPECT_FALSE(banner->IsInternalSubscribed());
    banner->OnScreenShown();
    EXPECT_TRUE(banner->IsInternalSubscribed());
    DestroyImmediate(node);
}

// A banner may be placed before its event's texts and theme are registered, as in the session whose downloads bring
// them: it takes them as they come, and another event's arrival leaves it alone.
TEST_F(EventBannerViewsTest, AStatePlacedBeforeItsEventsTextsAndThemeTakesThemWhenTheyArrive) {
    const ui::Element title = ui::Text("", {.size = 16})
                                  .Name("Title")
                                  .With<CommonEventsLocalizedRichText>(std::string("um_sample_banner_title"));
    // The state's own list themes the pill, as an event's banner state does.
    const auto themePill = [](Node& state) {
        Node* pill = state.Find("Pill");
        state.AddComponent<CommonEventsThemedColorList>(
            std::vector<themes::ThemedColorData>{{Ref<Graphic>(pill->GetComponent<Graphic>()), "um_sample_pill"}});
    };
    EventUiBannerBase::Parts parts{
        .stateTemplates = {{"active", ui::Element("state")
                                          .With<TestState>("active", 0)
                                          .Add(title, ui::Panel({.color = Color::White()}).Name("Pill"))
                                          .Finish(themePill)}}};
    Node* node = ui::Element("banner").Size(300, 120).With<TestBanner>(parts).Build(nullptr);
    auto* banner = node->GetComponent<TestBanner>();
    banner->Initialize(std::make_shared<banners::BannerData>(false, core::QuilId(1000, 101, 7), 0), {}, {});
    ASSERT_NE(banner->CurrentState(), nullptr);
    const Label* label = banner->CurrentState()->GetNode()->Find("Title")->GetComponent<Label>();
    const Graphic* fill = banner->CurrentState()->GetNode()->Find("Pill")->GetComponent<Graphic>();
    // Nothing is registered yet, so the label is empty and the pill keeps the white it was built
    // with. These are the values that must change later.
    ASSERT_EQ(label->Text(), "");
    ASSERT_EQ(fill->GetColor(), Color::White());

    // In the format string doubled braces give the literal braces of the JSON, and {0} puts the
    // one argument into all six entries.
    const auto texts = [](const char* text) {
        return localization::LocalizationTextFiles::FromTable(
            fmt::format(R"({{"um_sample_banner_title": ["{0}", "{0}", "{0}", "{0}", "{0}", "{0}"]}})", text));
    };
    const auto theme = [](Color color) {
        return std::make_shared<test::FixedTheme>(std::map<std::string, Color>{{"um_sample_pill", color}});
    };
    events::SubControllerLocalization& strings = events::EventsController::Instance()->Localization();
    SubControllerThemes& themes = SubControllerUi::Instance().Themes();
    // Event 8 has the same type and the same keys as the banner's event 7. If the state matched by
    // type or key alone, it would wrongly take this text and green.
    strings.AddEventFiles(101, 8, texts("Another event"));
    themes.AddThemesProvider(101, 8, theme(Color::Hex(0x00FF00)));
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(fill->GetColor(), Color::White());

    // Now the ids match. The banner is not touched in between, so the label and pill must react to
    // the registration itself.
    strings.AddEventFiles(101, 7, texts("Sample festival"), "banner");
    themes.AddThemesProvider(101, 7, 0, theme(Color::Hex(0x123456)));
    EXPECT_EQ(label->Text(), "Sample festival");
    EXPECT_EQ(fill->GetColor(), Color::Hex(0x123456));
    DestroyImmediate(node);
}

// A carousel that a popup hides places a new event's banner without waking it: its state is configured first, and
// must still bind the texts and the theme that its event already has.
TEST_F(EventBannerViewsTest, AStateConfiguredBeforeItWakesStillTakesItsEventsTextsAndTheme) {
    // Registered before the banner is even built, so no later arrival can prompt the state: it has
    // to read what is already there.
    events::EventsController::Instance()->Localization().AddEventFiles(
        101, 7, localization::LocalizationTextFiles::FromTable(R"({"um_sample_banner_title": ["Sample festival",
            "Sample festival", "Sample festival", "Sample festival", "Sample festival", "Sample festival"]})"));
    SubControllerUi::Instance().Themes().AddThemesProvider(
        101, 7, 0,
        std::make_shared<test::FixedTheme>(std::map<std::string, Color>{{"um_sample_pill", Color::Hex(0x123456)}}));
    const auto themePill = [](Node& state) {
        state.AddComponent<CommonEventsThemedColorList>(std::vector<themes::ThemedColorData>{
            {Ref<Graphic>(state.Find("Pill")->GetComponent<Graphic>()), "um_sample_pill"}});
    };
    EventUiBannerBase::Parts parts{
        .stateTemplates = {
            {"active", ui::Element("state")
                           .With<TestState>("active", 0)
                           .Add(ui::Text("", {.size = 16})
                                    .Name("Title")
                                    .With<CommonEventsLocalizedRichText>(std::string("um_sample_banner_title")),
                                ui::Panel({.color = Color::White()}).Name("Pill"))
                           .Finish(themePill)}}};
    Node* carousel = ui::Element("carousel").Build(nullptr);
    // Must come before the banner is built, so that the banner and its state are placed under an
    // inactive parent and do not wake.
    carousel->SetActive(false);
    Node* node = ui::Element("banner").Size(300, 120).With<TestBanner>(parts).Build(carousel);
    auto* banner = node->GetComponent<TestBanner>();
    banner->Initialize(std::make_shared<banners::BannerData>(false, core::QuilId(1000, 101, 7), 0), {}, {});
    ASSERT_NE(banner->CurrentState(), nullptr);
    Node& state = *banner->CurrentState()->GetNode();
    // Checked while the carousel is still inactive, so the values can come only from configuring
    // the state and not from its waking.
    EXPECT_EQ(state.Find("Title")->GetComponent<Label>()->Text(), "Sample festival");
    EXPECT_EQ(state.Find("Pill")->GetComponent<Graphic>()->GetColor(), Color::Hex(0x123456));

    // Waking comes second here and must not put back the empty text or the white fill.
    carousel->SetActive(true);
    EXPECT_EQ(state.Find("Title")->GetComponent<Label>()->Text(), "Sample festival");
    EXPECT_EQ(state.Find("Pill")->GetComponent<Graphic>()->GetColor(), Color::Hex(0x123456));
    // The banner was built under the carousel and goes with it.
    DestroyImmediate(carousel);
}

TEST_F(EventBannerViewsTest, TheBannerIsReportedOncePerSessionAndFocusGain) {
    // The callback supplies the segment, 3, which shows up in the report as "segment_id"; the 7
    // becomes its "uid".
    CommonEventBannerAnalytics analytics({7, "test", "1.0.0"}, [] { return 3u; });
    analytics.SetBannerState("ready");
    // Counts all banner reports so far, so the expected numbers add up over the test.
    const auto sent = [&] { return Events("lo_show_banner").size(); };

    analytics.OnFocusChanged(true);
    analytics.OnFocusChanged(false);
    analytics.OnFocusChanged(true);
    // Two focus gains in one session, yet one report: losing focus does not re-arm it.
    EXPECT_EQ(sent(), 1u);
    // A new session while in focus reports at once; one while out of focus re-arms the next gain.
    analytics.ResetSessionFlag();
    EXPECT_EQ(sent(), 2u);
    analytics.OnFocusChanged(false);
    analytics.ResetSessionFlag();
    // The reset happened out of focus, so the count stays at 2 until the next gain makes it 3.
    EXPECT_EQ(sent(), 2u);
    analytics.OnFocusChanged(true);
    // An assertion and not an expectation, because the code below takes the last report from the
    // list.
    ASSERT_EQ(sent(), 3u);

    const desktop::AnalyticsEvent event = Events("lo_show_banner").back();
    EXPECT_EQ(event.Param("type"), "standard");
    EXPECT_EQ(event.Param("state"), "ready");
    EXPECT_EQ(event.Param("segment_id"), "3");
    EXPECT_EQ(event.Param("uid"), "7");
}

}  // namespace
}  // namespace veltrix::events_ui
