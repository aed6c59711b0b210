/*
 * Covers the UI half of the postcard event through SubControllerUi: the colours of the win screen,
 * the popup that offers more currency, and the shared widget templates. Colours come from themes
 * registered under an event or one of its parts, and the tests change those themes between calls.
 * The popup test swaps the module's windows for a recorder, then removes one obstacle after
 * another until the popup opens, so its steps build on each other and cannot be reordered.
 */
#include "../events_ui/FixedTheme.h"
#include "PostcardFixture.h"
#include "liveops/events_ui/core/SubControllerThemes.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "support/ui/UiKit.h"
#include "themes/ThemeManager.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"
#include "ui/widgets/wallet/QuilRewardBadgeBehaviour.h"
#include "ui/widgets/wallet/QuilWalletChipsBehaviour.h"

namespace veltrix::postcard::test {
namespace {

class PostcardUiControllerTest : public PostcardFixture {
protected:
    static std::map<std::string, Color> WinScreenColours() {
        namespace K = Constants::Themes::WinScreen;
        // Shades() deals out its colours in the order of this list, and the expected values below
        // rest on it: GradientTop is first with 0x101010, Shadow sixth with 0x606060, ButtonFill
        // seventh with 0x707070. Moving a key here changes those numbers.
        return veltrix::test::Shades({K::GradientTop, K::GradientCenter, K::GradientBottom, K::OverlayTop,
                                      K::OverlayBottom, K::Shadow, K::ButtonFill});
    }
};

TEST_F(PostcardUiControllerTest, TheWinScreenTakesTheEventsOwnColoursAndAnAccessThatFallsBack) {
    StartType();
    Launch(Balance({4, 4}));
    ClearEvents();
    SubControllerUi ui(*_type, false);
    // The test keeps its own pointer to the theme, so it can take the shadow away now and put it
    // back after the theme is registered.
    auto own = std::make_shared<veltrix::test::FixedTheme>(WinScreenColours());
    own->colors.erase(std::string(Constants::Themes::WinScreen::Shadow));
    auto part = std::make_shared<veltrix::test::FixedTheme>(std::map<std::string, Color>{
        {std::string(Constants::Themes::WinScreen::Shadow), Color::Hex(0xABCDEF)}, {"part_only", Color::Hex(0x123)}});
    _type->Themes().AddThemesProvider(kEventId, own);
    _type->Themes().AddThemesProvider(kEventId, 3, part);

    // A part's shadow does not stand in for the event's own.
    EXPECT_EQ(ui.GetWinScreenData(kEventId), std::nullopt);
    // Taken before the unknown event is asked for, so the single failure counted here belongs to
    // the missing shadow.
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("message"), "win screen. has no values for: shadow");
    EXPECT_EQ(ui.GetWinScreenData(kEventId + 1), std::nullopt) << "an unknown event";

    // The registered theme is refilled in place and nothing is registered again. The next call
    // succeeds, so the colours are looked up anew and the earlier failure is not remembered.
    own->colors = WinScreenColours();
    const std::optional<events::EventWinScreenData> data = ui.GetWinScreenData(kEventId);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->gradientTop, Color::Hex(0x101010));
    EXPECT_EQ(data->shadow, Color::Hex(0x606060));
    EXPECT_EQ(data->buttonFill, Color::Hex(0x707070));
    ASSERT_NE(data->themesAccess, nullptr);
    // The part holds 0xABCDEF under the same key, so this answer shows that the event's own theme
    // is asked before its parts.
    EXPECT_EQ(data->themesAccess->GetColor(std::string(Constants::Themes::WinScreen::Shadow)), Color::Hex(0x606060));
    EXPECT_EQ(data->themesAccess->GetColor("part_only"), Color::Hex(0x123)) << "the parts after the event";
    // The shipped theme behind everything.
    veltrix::test::UiKit kit;
    const auto shipped = themes::ThemeManager::GetColorStatic("um_ev_core_popup_title");
    ASSERT_TRUE(shipped);
    // Neither the event's theme nor the part's has this key, so the value can only come from
    // behind both.
    EXPECT_EQ(data->themesAccess->GetColor("um_ev_core_popup_title"), shipped) << "the app's theme last";
}

/// The module's windows, keeping what the UI half asks them to open.
struct RecordingWindows final : IPostcardWindows {
    bool OpenEventScreen(PostcardEventScreenSettings) override { return false; }
    bool IsEventScreenOpened() const override { return false; }
    bool CloseEventScreen() override { return false; }
    // The request is recorded before the answer is given, so a refused popup is counted in getMore
    // as well.
    bool OpenGetMorePopup(PostcardGetMorePopupSettings settings) override {
        getMore.push_back(std::move(settings));
        return answer;
    }
    bool IsGetMorePopupOpened() const override { return !getMore.empty(); }
    bool CloseGetMorePopup(bool) override { return false; }

    std::vector<PostcardGetMorePopupSettings> getMore;
    bool answer = true;
};

TEST_F(PostcardUiControllerTest, TheNeedMorePopupTakesThePackagesContentAndOpensAboveTheFrameworksPopups) {
    StartType();
    const events::MasterConfigEvent config = Config();
    Deliver({config});
    const BundlePtr resources = ServeResources(config, "107_resources.bundle");
    ASSERT_NE(resources, nullptr);
    const auto shipped = resources->LoadSettings<PostcardEventBundleData>(Constants::BundlePath::BundleData);
    ASSERT_NE(shipped, nullptr);
    PostcardEvent& event = *Event();
    SubControllerUi ui(*_type, false);
    auto windows = std::make_shared<RecordingWindows>();
    ui.SetWindows(windows);
    int mainPresses = 0;
    const auto open = [&] {
        // The main action counts its runs, which lets the test press the button later through the
        // recorded settings.
        return ui.TryOpenGetMorePopup(event, "ge_screen", {}, {&event, [&](Ref<Node>) { ++mainPresses; }}, {}, {});
    };

    EXPECT_FALSE(open()) << "no Resources package registered";
    // Works on a copy, since the shipped data is needed unchanged further down. Only the path of
    // the popup's content leads nowhere.
    auto missing = std::make_shared<PostcardEventBundleData>(*shipped);
    missing->getMorePopupDataPath = "popups/none";
    Registrar().callbacks.setBundle(missing);
    EXPECT_FALSE(open()) << "no content template in the package";
    // Both refusals so far came before the windows were asked at all.
    EXPECT_THAT(windows->getMore, testing::IsEmpty());

    Registrar().callbacks.setBundle(shipped);
    Registrar().RegisterAll(Balance({4}, true));
    windows->answer = false;
    EXPECT_FALSE(open()) << "the windows' answer";
    windows->answer = true;
    ASSERT_TRUE(open());
    // One request was refused by the windows and one accepted, so back() is the popup that opened.
    ASSERT_THAT(windows->getMore, testing::SizeIs(2));
    const PostcardGetMorePopupSettings& settings = windows->getMore.back();
    EXPECT_EQ(settings.Ev, &event);
    EXPECT_EQ(settings.ScreenId, "g_event_need_more_currency");
    EXPECT_EQ(settings.OpenPlacement, "ge_screen");
    EXPECT_NE(settings.PopupContentTemplate, nullptr);
    EXPECT_EQ(settings.AnalyticsEventMeta.analyticsId, event.AnalyticsEventMeta().analyticsId);
    EXPECT_EQ(settings.Segment, event.MetaData().segment);
    const auto [overrideSorting, index] = events_ui::SubControllerUi::Instance().GetOverrideSettings();
    EXPECT_EQ(settings.IsOverrideSorting, overrideSorting);
    // With a framework index of 10, the alerts would lie at 11 and this popup at 12.
    EXPECT_EQ(settings.SortingIndex, index + 2) << "above the framework's alerts, which take one more";
    EXPECT_TRUE(settings.SoundClick);
    settings.OnMainPressed(Ref<Node>());
    // Opening the popup has not run the action by itself: the one run comes from the press above.
    EXPECT_EQ(mainPresses, 1);
}

// Uses no fixture, as the templates come from static functions and need no event.
TEST(PostcardUiControllerWidgets, TheSharedWidgetTemplatesEachMakeTheirOwnFrameworkPart) {
    struct Case {
        const char* name;
        ui::UiTemplate made;
        TypeKey type;
    };
    const Case cases[] = {
        {"base", SubControllerUi::GetBaseWidgetTemplate(), TypeKey::Of<widgets::QuilBaseWidgetController>()},
        {"promo", SubControllerUi::GetPromoWidgetContentTemplate(), TypeKey::Of<widgets::QuilPromoWidgetContent>()},
        {"locked", SubControllerUi::GetLockedWidgetContentTemplate(),
         TypeKey::Of<widgets::QuilPromoWidgetLockedStateContent>()},
        {"chips", SubControllerUi::GetWalletChipsTemplate(), TypeKey::Of<widgets::QuilWalletChipsBehaviour>()},
        {"badge", SubControllerUi::GetRewardBadgeTemplate(), TypeKey::Of<widgets::QuilRewardBadgeBehaviour>()},
    };
    for (const Case& c : cases) {
        // An empty template ends the test here, before its type is read.
        ASSERT_TRUE(c.made) << c.name;
        EXPECT_TRUE(c.made.Type() == c.type) << c.name;
    }
}

}  // namespace
}  // namespace veltrix::postcard::test
