/*
 * Drives the shared event popups, buttons, theme lookups, countdowns and alerts through a window
 * manager and checks what is shown, how it is laid out and what is reported. A typical test fills
 * a settings object, opens a popup with it, lets simulated time run and then reads visible texts,
 * node frames, the top screen's id and the sent analytics. Popups are cached and reused, so
 * several tests open the same one repeatedly to prove that nothing of the last opening remains.
 * Running frames between an input and its check is part of each such test, as animations decide
 * when a popup takes input or is gone.
 */
#include <gmock/gmock.h>

#include "core/time/KTime.h"
#include "engine/base/Clock.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "liveops/events_ui/FixedTheme.h"
#include "liveops/events_ui/common/CommonEventsAnimatedButton.h"
#include "liveops/events_ui/common/CommonEventsButtonStyle.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "localization/Localize.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "support/engine/UiTest.h"
#include "support/engine/ZoneRules.h"
#include "support/ui/WindowTest.h"
#include "themes/ThemeManager.h"
#include "ui/framework/effects/gradients/LinearGradients.h"
#include "ui/kit/Kit.h"
#include "ui/kit/paging/QuilPaginator.h"

namespace veltrix::test {
namespace {

using namespace events_ui;

// Maps a promo's settings type to the controller that shows it, so generic lambdas can open either
// promo from its settings alone. The primary template has no body: a settings type without a
// mapping fails to compile.
template <class Settings>
struct PromoOf;
template <>
struct PromoOf<CommonPromoPopupSettings> {
    using Type = CommonPromoPopupVc;
};
template <>
struct PromoOf<CommonPromoPopupWithGradientSettings> {
    using Type = CommonPromoPopupWithGradientVc;
};

class EventsUiTest : public WindowTest {
protected:
    SubControllerThemes& Themes() { return SubControllerUi::Instance().Themes(); }

    /// What either promo popup shows.
    static void FillPromo(CommonPromoPopupSettingsBase& settings, bool closeButton) {
        settings.eventType = 101;
        settings.analyticsEventMeta = {7, "sample", "1.22.1"};
        settings.localizedTitle = "Festival";
        settings.localizedText = "Play festival levels.";
        settings.localizedPlayButton = "Play";
        settings.localizedOkButton = "OK";
        settings.popupContentTemplate = SimplePopupContent::Template(ui::Fill(Color::Black()), 120);
        // The flag picks the second button: with it the popup has a close button and no OK button,
        // without it an OK button and no close button.
        settings.needCloseButton = closeButton;
    }

    // Adds to the shared values a countdown of one hour and two callbacks that count into the
    // fixture. The counts live in the fixture and not in the settings, so they can still be read
    // after the settings have been moved into a popup.
    CommonPromoPopupSettings Promo(bool closeButton = false) {
        CommonPromoPopupSettings settings;
        FillPromo(settings, closeButton);
        settings.timer = {.finishDateTime = core::KTime::Now() + TimeSpan::FromSeconds(3600)};
        settings.onClosed = {Owner::Forever(), [this] { ++closed; }};
        settings.onClosePressed = {Owner::Forever(), [this] { ++closePressed; }};
        return settings;
    }

    /// Three pages, opened past the last: the back key goes one page back and never closes.
    template <class Popup, class Settings>
    void CheckBackKeyGoesOnePageBack(std::string_view screen) {
        SCOPED_TRACE(std::string(screen));
        Settings settings;
        settings.localizedTitle = "How it works";
        settings.localizedButtonNext = "Next";
        settings.localizedButtonDone = "Done";
        for (int i = 0; i < 3; ++i) settings.pagesTemplates.push_back(CommonSliderPage::Template("common_ok"));
        // Three pages have the indexes 0 to 2, so 7 has to be cut to 2.
        settings.startIndex = 7;
        int clicks = 0;
        settings.soundClick = {Owner::Forever(), [&clicks] { ++clicks; }};
        auto& popup = Open<Popup>(std::move(settings), true);
        EXPECT_EQ(popup.CurrentSlideIndex(), 2) << "a start beyond the last page is the last page";
        EXPECT_TRUE(IsVisible("Done"));

        PressBack();
        Settle();
        EXPECT_EQ(popup.CurrentSlideIndex(), 1);
        EXPECT_EQ(clicks, 1);
        // Two presses with only one page left to go back: the first leads from page 1 to page 0,
        // the second has nowhere to go. It must neither close the popup nor take the index below
        // 0.
        PressBack();
        PressBack();
        Settle();
        EXPECT_EQ(popup.CurrentSlideIndex(), 0);
        EXPECT_EQ(TopScreen(), screen);
        EXPECT_TRUE(IsVisible("Next"));
    }

    int closed = 0;
    int closePressed = 0;
};

TEST_F(EventsUiTest, EventLookupsFallBackFromRootToPartsToTheAppTheme) {
    auto root = std::make_shared<FixedTheme>(std::map<std::string, Color>{{"a", Color::Hex(0x111111)}});
    auto first = std::make_shared<FixedTheme>(std::map<std::string, Color>{{"b", Color::Hex(0x222222)}});
    auto second = std::make_shared<FixedTheme>(
        std::map<std::string, Color>{{"b", Color::Hex(0x333333)}, {"c", Color::Hex(0x444444)}});
    // Without a part number a provider becomes the event's root; with one it becomes that part. A
    // lookup without a part asks the root, then the parts in order, then the app's theme: "a" is
    // found in the root, "b" in part 0 before part 1 is asked, and "c" only in part 1.
    Themes().AddThemesProvider(101, 7, root);
    Themes().AddThemesProvider(101, 7, 0, first);
    Themes().AddThemesProvider(101, 7, 1, second);
    EXPECT_NE(root->themeName, "unset");

    EXPECT_EQ(Themes().GetColor(101, 7, "a"), Color::Hex(0x111111));
    EXPECT_EQ(Themes().GetColor(101, 7, "b"), Color::Hex(0x222222)) << "the first part added wins";
    // With both fallbacks off only the place that was named is asked. Without a part that is the
    // root, which has no "b"; with part 1 in the next line it is that part, which has no "a",
    // although the root does.
    EXPECT_EQ(Themes().GetColor(101, 7, "b", {.globalFallback = false, .otherFallback = false}), std::nullopt);
    EXPECT_EQ(Themes().GetColor(101, 7, "a", {.globalFallback = false, .otherFallback = false}, 1), std::nullopt);
    EXPECT_EQ(Themes().GetColor(101, 7, "a", {}, 1), Color::Hex(0x111111)) << "a part falls back on its root";
    // Event 8 has no themes at all, so with the app's theme shut out nothing is left. The next
    // lookup leaves the app's theme in and gets its colour.
    EXPECT_EQ(Themes().GetColor(101, 8, "a", {.globalFallback = false}), std::nullopt);
    EXPECT_EQ(Themes().GetColor(101, 8, "um_ev_core_popup_title"),
              themes::ThemeManager::GetColorStatic("um_ev_core_popup_title"));

    // Replacing the root keeps the parts; removing the event drops them all.
    Themes().AddThemesProvider(101, 7, std::make_shared<FixedTheme>(std::map<std::string, Color>{}));
    EXPECT_EQ(Themes().GetColor(101, 7, "c"), Color::Hex(0x444444));
    Themes().RemoveThemesProvider(101, 7);
    EXPECT_EQ(Themes().GetColor(101, 7, "c", {.globalFallback = false}), std::nullopt);
}

TEST_F(EventsUiTest, TwoEventsKeepTheirOwnButtonColoursThroughAThemeSwitch) {
    // The keys name the background, the text and the shadow, in that order. The events below
    // define just the first, so one style shows all three outcomes: a colour from the event, one
    // from the app, and none.
    const CommonEventsButtonKeys keys{"um_ev_core_popup_btn_bg", "um_ev_core_popup_btn_text", "missing_shadow"};
    Themes().AddThemesProvider(
        101, 1,
        std::make_shared<FixedTheme>(std::map<std::string, Color>{{"um_ev_core_popup_btn_bg", Color::Hex(0xFF0000)}}));
    Themes().AddThemesProvider(
        101, 2,
        std::make_shared<FixedTheme>(std::map<std::string, Color>{{"um_ev_core_popup_btn_bg", Color::Hex(0x00FF00)}}));
    CommonEventsButtonStyle style(keys);
    // Colours are asked for by theme number. Passing this number plus one stands for a theme
    // switch without touching the app's real theme.
    const int theme = themes::ThemeManager::ThemeStatic();

    style.Initialize(101, 1);
    EXPECT_EQ(style.GetButtonColors(kit::QuilButtonState::Normal, theme).background, Color::Hex(0xFF0000));
    // The same style is bound to a second event while the theme number stays the same. Colours
    // kept from event 1 must be dropped, or the green event would get a red button.
    style.Initialize(101, 2);
    EXPECT_EQ(std::pair(style.EventType(), style.EventId()), std::pair(101u, 2u));
    EXPECT_EQ(style.GetButtonColors(kit::QuilButtonState::Normal, theme).background, Color::Hex(0x00FF00));
    EXPECT_EQ(style.GetButtonColors(kit::QuilButtonState::Normal, theme + 1).background, Color::Hex(0x00FF00));
    // The text comes from the app's theme; a key that nobody has is transparent black.
    EXPECT_EQ(style.GetButtonColors(kit::QuilButtonState::Normal, theme).text,
              themes::ThemeManager::GetColorStatic("um_ev_core_popup_btn_text"));
    EXPECT_EQ(style.GetButtonColors(kit::QuilButtonState::Normal, theme).shadow, Color::Clear());
    EXPECT_FLOAT_EQ(style.GetButtonColors(kit::QuilButtonState::Pressed, theme).background.a, 0.8f);
}

TEST_F(EventsUiTest, AnEventStyleRebuildsOnAThemeSwitchCapsThePressedShadowAndLeavesTypeZeroToTheApp) {
    auto own =
        std::make_shared<FixedTheme>(std::map<std::string, Color>{{"um_ev_core_popup_btn_bg", Color::Hex(0xFF0000)},
                                                                  {"faint", Color::Hex(0x0000FF, 0.5f)},
                                                                  {"solid", Color::Hex(0x0000FF)}});
    Themes().AddThemesProvider(101, 7, own);
    // The same provider is also filed under type 0 as bait. A style of type 0 must not look there:
    // if it did, the check further down would get this provider's background in place of the
    // app's.
    Themes().AddThemesProvider(0, 7, own);
    const int theme = themes::ThemeManager::ThemeStatic();
    using enum kit::QuilButtonState;

    CommonEventsButtonStyle style({"um_ev_core_popup_btn_bg", "um_ev_core_popup_btn_text", "faint"});
    style.Initialize(101, 7);
    EXPECT_EQ(style.GetButtonColors(Normal, theme).background, Color::Hex(0xFF0000));
    // The colour is changed behind the style's back. The style answers from the colours it built
    // for this theme number, so it stays red, and only a request with another number makes it read
    // the provider again and turn green.
    own->colors["um_ev_core_popup_btn_bg"] = Color::Hex(0x00FF00);
    EXPECT_EQ(style.GetButtonColors(Normal, theme).background, Color::Hex(0xFF0000)) << "kept for its theme";
    EXPECT_EQ(style.GetButtonColors(Normal, theme + 1).background, Color::Hex(0x00FF00));

    // A pressed shadow gets the lower of its own alpha and 0.8: the faint one keeps 0.5, the solid
    // one drops from 1 to 0.8. The pressed background is at 0.8 in both rounds.
    for (const auto& [shadow, alpha] : {std::pair{"faint", 0.5f}, std::pair{"solid", 0.8f}}) {
        SCOPED_TRACE(shadow);
        style.SetShadowKey(shadow);
        EXPECT_FLOAT_EQ(style.GetButtonColors(Pressed, theme).shadow.a, alpha);
        EXPECT_FLOAT_EQ(style.GetButtonColors(Pressed, theme).background.a, 0.8f);
    }

    CommonEventsButtonStyle app({"um_ev_core_popup_btn_bg", "um_ev_core_popup_btn_text", ""});
    app.Initialize(0, 7);
    EXPECT_EQ(app.GetButtonColors(Normal, theme).background,
              themes::ThemeManager::GetColorStatic("um_ev_core_popup_btn_bg"));
    EXPECT_EQ(app.GetButtonColors(Normal, theme).shadow, Color::Clear()) << "no shadow key, no shadow";
    // Nor does an event id of 0 look in the theme that its type has under that id.
    Themes().AddThemesProvider(101, 0, own);
    CommonEventsButtonStyle noEvent({"um_ev_core_popup_btn_bg", "um_ev_core_popup_btn_text", ""});
    noEvent.Initialize(101, 0);
    EXPECT_EQ(noEvent.GetButtonColors(Normal, theme).background,
              themes::ThemeManager::GetColorStatic("um_ev_core_popup_btn_bg"));
    // Takes out all three entries that this test filed, including those under type 0 and id 0.
    Themes().RemoveThemesProvider(101, 0);
    Themes().RemoveThemesProvider(0, 7);
    Themes().RemoveThemesProvider(101, 7);
}

TEST_F(EventsUiTest, AnEventButtonDrawsNoPressUntilItKnowsItsEventThenTakesTheEventsColours) {
    Themes().AddThemesProvider(
        101, 7,
        std::make_shared<FixedTheme>(std::map<std::string, Color>{{"um_ev_core_popup_btn_bg", Color::Hex(0xFF0000)}}));
    // A plain kit button is rebuilt as the event variant and given its own style before it is
    // shown. The text and shadow keys are empty, as only the background is checked here.
    Node* node = test::Show(*this, kit::As<CommonEventsAnimatedButton>(kit::Button("common_ok"))
                                       .Set<kit::QuilAnimatedButton>([](kit::QuilAnimatedButton& button) {
                                           button.overrideStyle = true;
                                           button.styleSettings = std::make_shared<CommonEventsButtonStyle>(
                                               CommonEventsButtonKeys{"um_ev_core_popup_btn_bg", "", ""});
                                       })
                                       .Width(200));
    auto& button = *node->GetComponent<CommonEventsAnimatedButton>();
    const Vec2 centre = node->WorldRect().Center();
    // The resting scale and face colour are noted before the first press, because an unbound
    // button must look exactly the same while it is held.
    const Vec2 unbound = button.parts.animationRect->LocalScale();
    const Color unboundFace = button.parts.background->GetColor();

    // Without an event the button has no colours to take, so the press leaves scale and face alone
    // and the state stays None. The time after the lift lets this touch end before the button is
    // bound.
    test::Press(*this, centre);
    RunFor(0.2);
    EXPECT_EQ(button.parts.animationRect->LocalScale(), unbound);
    EXPECT_EQ(button.parts.background->GetColor(), unboundFace);
    EXPECT_EQ(button.State(), kit::QuilButtonState::None);
    test::Lift(*this, centre);
    RunFor(0.4);

    // Binding paints the event's background at once: no frame runs before the check. From here on
    // the same press that did nothing before leads to the Pressed state and a background at 0.8
    // alpha.
    button.EventInitialize(101, 7);
    EXPECT_EQ(button.parts.background->GetColor(), Color::Hex(0xFF0000));
    test::Press(*this, centre);
    RunFor(0.2);
    EXPECT_EQ(button.State(), kit::QuilButtonState::Pressed);
    EXPECT_FLOAT_EQ(button.parts.background->GetColor().a, 0.8f);
    test::Lift(*this, centre);
    RunFor(0.4);
    EXPECT_EQ(button.parts.background->GetColor(), Color::Hex(0xFF0000));
}

TEST_F(EventsUiTest, AnEventIconShrinksMirroredAndAReleaseCutShortStillEndsAtFullSize) {
    Node* node = test::Show(*this, kit::As<CommonEventsIconButton>(kit::CloseButton()));
    auto& button = *node->GetComponent<CommonEventsIconButton>();
    ASSERT_TRUE(dynamic_cast<CommonEventsIconButtonAnimation*>(button.animation.get()));
    // The button has to be initialised before it is pressed; type 0 and id 0 are enough for that
    // and need no event theme.
    button.EventInitialize(0, 0);
    Node& face = *button.parts.animationRect;
    // A negative x scale mirrors the icon. The press has to shrink both axes by their own value,
    // from (-1, 1) to (-0.9, 0.9); setting a plain 0.9 on both would turn the icon round under the
    // finger.
    face.SetLocalScale({-1, 1});
    const Vec2 centre = node->WorldRect().Center();

    const Color restingIcon = button.parts.icon->GetColor();

    test::Press(*this, centre);
    RunFor(0.17);
    EXPECT_EQ(face.LocalScale(), Vec2(-0.9f, 0.9f));
    EXPECT_EQ(button.parts.background->GetColor(), button.GetButtonColors(kit::QuilButtonState::Pressed).background);
    EXPECT_EQ(button.parts.icon->GetColor(), restingIcon) << "only the background is tinted";
    test::Lift(*this, centre);
    // Too short for the release to finish, so the face is still between its two sizes when the
    // animation is killed. Killing must jump to the end, with the full mirrored scale and the
    // Normal state, or the icon would stay shrunken.
    RunFor(0.05);
    button.KillPressAnimation();
    EXPECT_EQ(face.LocalScale(), Vec2(-1, 1));
    EXPECT_EQ(button.State(), kit::QuilButtonState::Normal);
}

TEST_F(EventsUiTest, AReusedPromoTakesTheNextEventsButtonColoursAndKeepsThemThroughAThemeSwitch) {
    for (const auto& [eventId, color] : {std::pair{1u, Color::Hex(0xFF0000)}, std::pair{2u, Color::Hex(0x00FF00)}}) {
        Themes().AddThemesProvider(
            101, eventId,
            std::make_shared<FixedTheme>(std::map<std::string, Color>{{"um_ev_core_popup_btn_bg", color}}));
    }
    // Reads the face of the first animated button in the view, which is the play button that the
    // events' colours apply to.
    const auto playColor = [](const ui::IWindowController& popup) {
        return popup.GetView()->GetComponentInChildren<kit::QuilAnimatedButton>()->parts.background->GetColor();
    };
    auto settings = Promo();
    settings.analyticsEventMeta.eventId = 1;
    auto& first = Open<CommonPromoPopupVc>(std::move(settings), true);
    EXPECT_EQ(playColor(first), Color::Hex(0xFF0000));
    // The popup must be fully closed before the next opening, so that the cached one is taken
    // again.
    PressBack();
    RunFor(0.5);

    settings = Promo();
    settings.analyticsEventMeta.eventId = 2;
    auto& second = Open<CommonPromoPopupVc>(std::move(settings), true);
    ASSERT_EQ(&second, &first) << "one cached view serves both events";
    EXPECT_EQ(playColor(second), Color::Hex(0x00FF00));
    // Raises the signal without changing the theme, so listeners rebuild their colours. The button
    // must come back with the second event's green, not the app's colour and not the first event's
    // red.
    themes::ThemeManager::OnThemeChanged().Raise();
    Settle();
    EXPECT_EQ(playColor(second), Color::Hex(0x00FF00));
}

TEST_F(EventsUiTest, PopupWidthIsTheMaxOrTheParentLessItsMargins) {
    // The margins take 32 off the parent and the result is capped at 327. A parent of 300 gives
    // 268; 400 would give 368 and is cut to 327; with no parent known the cap itself is the width.
    const PopupWidthRule rule;
    EXPECT_FLOAT_EQ(rule.Width(300.0f), 268);
    EXPECT_FLOAT_EQ(rule.Width(400.0f), 327);
    EXPECT_FLOAT_EQ(rule.Width(std::nullopt), 327);
}

TEST_F(EventsUiTest, PromoHeightsFollowTheButtons) {
    // The heights go in as title, block, timer and text, then come the flags for a second button
    // and for a close button. With a close button the title starts at 44, the block at 98, and the
    // popup is 426 high. With two buttons the title starts at 32, but the lower part grows from
    // 106 to 158, which makes 466.
    const CommonPromoPopupScaler scaler;
    const auto withClose = scaler.ConfigureHeight(30, 120, 30, 40, false, true);
    EXPECT_FLOAT_EQ(withClose.title, 44);
    EXPECT_FLOAT_EQ(withClose.content, 44 + 24 + 30);
    EXPECT_FLOAT_EQ(withClose.popupHeight, 44 + 24 + 30 + 16 + 120 + 16 + 30 + 40 + 106);
    EXPECT_FLOAT_EQ(withClose.buttonsInset, 24);
    const auto twoButtons = scaler.ConfigureHeight(30, 120, 30, 40, true, false);
    EXPECT_FLOAT_EQ(twoButtons.title, 32);
    EXPECT_FLOAT_EQ(twoButtons.popupHeight, 32 + 24 + 30 + 16 + 120 + 16 + 30 + 40 + 158);
    EXPECT_FLOAT_EQ(twoButtons.buttonsInset, 16);

    const CommonFinishPopupScaler finish;
    // Without a timed-out line the text starts 24 below the block: 32 + 30 + 24 + 100 + 24 = 210.
    // With a line of 24 the gap becomes 20 above and 20 below it, so the text starts at 250.
    EXPECT_FLOAT_EQ(finish.ConfigureHeight(30, 100, 40, false, 0).text, 32 + 30 + 24 + 100 + 24);
    EXPECT_FLOAT_EQ(finish.ConfigureHeight(30, 100, 40, true, 24).text, 32 + 30 + 24 + 100 + 20 + 20 + 24);
    EXPECT_FLOAT_EQ(CommonGradualLaunchLockedPopupScaler{}.SliderBlockWidth(40, 120), 186);
}

TEST_F(EventsUiTest, AFinishMakesItsTimedOutLineOnlyWhenTimedOutAndItsButtonReportsOkUnderTheOpeningName) {
    // The order matters: the third case repeats the first after a timed-out finish, so it fails if
    // the cached popup keeps the timed-out line from the second.
    const struct {
        bool timedOut;
        std::string_view screen;
    } cases[] = {{false, "g_event_win"}, {true, "g_event_time_over"}, {false, "g_event_win"}};
    for (const auto& finish : cases) {
        SCOPED_TRACE(finish.screen);
        ClearEvents();
        std::vector<std::string> calls;
        // Notes how many action events had been sent when the sound plays. "sound after 1" proves
        // that the report goes out first, then the sound, then the button's own callback.
        const Action sound{Owner::Forever(), [&] {
                               calls.push_back("sound after " + std::to_string(Events("lo_screen_action").size()));
                           }};
        CommonFinishPopupSettings settings(std::nullopt, "Festival", "The festival is over.", "OK", finish.timedOut,
                                           "Time is up", {}, {},
                                           {Owner::Forever(), [&] { calls.push_back("pressed"); }}, sound,
                                           SimplePopupContent::Template(ui::Fill(Color::Black()), 100),
                                           {7, "sample", "1.22.1"}, 0, "", {}, false, 0, 101);
        auto& popup = Open<CommonFinishPopupVc>(std::move(settings), true);
        const CommonFinishPopupScaler::Placement& placement = popup.Placement();
        // The block is 100 high, so this is its lower edge. Both branches measure the text's place
        // from here.
        const float belowContent = placement.content + 100;
        if (finish.timedOut) {
            ASSERT_NE(popup.Timer(), nullptr);
            const Label& text = *popup.Timer()->Title();
            // A guard for the checks below: a text taller than the least height would stretch the
            // line, and the expected height and text position would no longer hold.
            ASSERT_LT(text.PreferredHeight(), CommonFinishPopupTimer::kMinHeight) << "the fixture's text is short";
            const Node& line = *popup.Timer()->GetNode();
            EXPECT_FLOAT_EQ(line.Height(), CommonFinishPopupTimer::kMinHeight);
            EXPECT_FLOAT_EQ(placement.text, belowContent + 20 + 20 + CommonFinishPopupTimer::kMinHeight);
            // The icon and the text are centred as one group, the gap between them.
            const Rect icon = FrameOf(popup.Timer()->Icon());
            const Rect label = FrameOf(text.GetNode());
            const Rect whole = FrameOf(&line);
            EXPECT_NEAR(label.x - (icon.x + icon.width), CommonFinishPopupTimer::kSpace, 0.01f);
            // The middle between the icon's left edge and the label's right edge must be the
            // middle of the whole line. Centring the label alone would shift the pair to one side.
            EXPECT_NEAR((icon.x + label.x + label.width) / 2, whole.x + whole.width / 2, 0.01f);
            EXPECT_NEAR(label.width, text.PreferredWidth(), 0.01f);
        } else {
            EXPECT_EQ(popup.Timer(), nullptr);
            EXPECT_EQ(popup.GetView()->GetComponentInChildren<CommonFinishPopupTimer>(true), nullptr)
                << "no line is made, nor kept from the last finish";
            EXPECT_FLOAT_EQ(placement.text, belowContent + 24);
        }
        const auto screens = Events("lo_screen");
        ASSERT_EQ(screens.size(), 1u);
        EXPECT_EQ(screens[0].Param("type"), finish.screen);

        TapOn("OK");
        RunFor(0.5);
        EXPECT_EQ(calls, (std::vector<std::string>{"sound after 1", "pressed"}));
        const auto actions = Events("lo_screen_action");
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].Param("type"), finish.screen);
        EXPECT_EQ(actions[0].Param("action"), "ok");
        EXPECT_EQ(TopScreen(), "") << "the button closes the popup";
    }
}

TEST_F(EventsUiTest, TheGradientPromoPaintsAngledOrPlainAndPlacesItsBackdropAndItsFullScreenPicture) {
    // Here the block comes first and the title below it, so the title's place follows from the
    // block's height: 34 + 220 + 22 = 276 with a close button, 30 + 220 + 30 = 280 with an OK
    // button. An empty third value stands for no timer.
    const CommonPromoPopupWithGradientScaler scaler;
    const auto noTimer = scaler.ConfigureHeight(30, 220, std::nullopt, 40, false, true);
    EXPECT_FLOAT_EQ(noTimer.title, 34 + 220 + 22) << "the title follows the block";
    EXPECT_FLOAT_EQ(scaler.ConfigureHeight(30, 220, std::nullopt, 40, true, false).title, 30 + 220 + 30);

    // The full version is opened first and the bare one second, on the same reused view. The
    // second round thus proves that the gradient, the backdrop and the picture are taken away
    // again.
    for (const bool angled : {true, false}) {
        SCOPED_TRACE(angled);
        CommonPromoPopupWithGradientSettings settings;
        settings.analyticsEventMeta = {7, "sample", "1.22.1"};
        settings.localizedTitle = "Festival";
        if (angled) {
            settings.gradientPoints = {{0, Color::Hex(0xFF0000)}, {1, Color::Hex(0x0000FF)}};
            settings.gradientAngle = 30;
            settings.popupBackgroundTemplate =
                ui::Fill(Color::Black()).Name("Backdrop").Size(400, 10).With<CommonPromoPopupWithGradientBackground>();
            settings.popupContentTemplate = SimplePopupContent::Template(ui::Fill(Color::Black()), 150);
            settings.useFullScreenImage = true;
        }
        auto& popup = Open<CommonPromoPopupWithGradientVc>(std::move(settings), true);
        Node& card = *popup.GetView()->Find("Card");
        EXPECT_EQ(card.GetComponent<ui::QuilLinearGradient>()->IsEnabled(), angled);
        EXPECT_FALSE(IsVisible("OK")) << "a close button, as it is built";
        EXPECT_FALSE(popup.GetView()->GetComponentInChildren<CommonUiTimer>(true)->GetNode()->IsActiveInHierarchy());
        if (angled) {
            ASSERT_NE(popup.BackgroundBlock(), nullptr);
            EXPECT_EQ(popup.BackgroundBlock()->SiblingIndex(), 0);
            EXPECT_FLOAT_EQ(popup.BackgroundBlock()->Width(), 400);
            // The backdrop's template is 400 by 10. The popup keeps its width and stretches its
            // height to the card's, and puts it first among its siblings.
            EXPECT_FLOAT_EQ(popup.BackgroundBlock()->Height(), card.Height());
            const auto* backdrop = popup.BackgroundBlock()->GetComponent<CommonPromoPopupWithGradientBackground>();
            ASSERT_NE(backdrop, nullptr);
            EXPECT_EQ(backdrop->EventId(), 0u) << "the popup only places the block";
            // The picture's holder gets the full width of the card and starts at its top edge, as
            // the full-screen flag asks.
            const Node& block = *popup.Content()->GetNode()->Parent();
            EXPECT_FLOAT_EQ(block.Width(), card.Width()) << "the picture spans the card";
            EXPECT_FLOAT_EQ(popup.Placement().content, 0);
        } else {
            EXPECT_EQ(popup.BackgroundBlock(), nullptr) << "the reused view lost the last one's backdrop";
            EXPECT_EQ(popup.Content(), nullptr);
            // With no block its place is still held by a fixed height, so the title sits at 34
            // plus that height plus 22.
            EXPECT_FLOAT_EQ(popup.Placement().title, 34 + CommonPromoPopupWithGradientScaler::kNoContentHeight + 22);
        }
        PressBack();
        RunFor(0.5);
    }
}

// Both promo popups: each input reports its action on the promo's screen, plays the click, calls its own callback and
// closes the popup; the back key counts as close also when the close button is hidden.
TEST_F(EventsUiTest, EachPromoInputReportsItsActionCallsItsCallbackAndCloses) {
    struct Case {
        bool closeButton;
        const char* input;
        const char* action;
    };
    const Case cases[] = {{false, "Play", "play"}, {false, "OK", "ok"},      {false, "", "close"},
                          {true, "Play", "play"},  {true, "Close", "close"}, {true, "", "close"}};
    std::vector<std::string> calls;
    const auto fill = [&](CommonPromoPopupSettingsBase& settings, bool closeButton) {
        FillPromo(settings, closeButton);
        // Left empty on purpose, so that the report has to use the default name, which is checked
        // below.
        settings.screenId = "";
        settings.onPlayPressed = {Owner::Forever(), [&calls] { calls.push_back("play"); }};
        settings.onOkPressed = {Owner::Forever(), [&calls] { calls.push_back("ok"); }};
        settings.onClosePressed = {Owner::Forever(), [&calls] { calls.push_back("close"); }};
        settings.soundClick = {Owner::Forever(), [&calls] { calls.push_back("click"); }};
    };
    // Takes the settings by value and finds the popup from their type, so one body serves both
    // promos. The recorded calls and events are cleared first because all twelve runs, six cases
    // for two popups, share them.
    const auto check = [&](auto settings, const Case& c) {
        fill(settings, c.closeButton);
        ClearEvents();
        calls.clear();
        auto& popup = Open<typename PromoOf<decltype(settings)>::Type>(std::move(settings), true);
        const std::vector<desktop::AnalyticsEvent> opened = Events("lo_screen");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].Param("type"), "g_promo_popup") << "an empty screen id reports the default";
        EXPECT_EQ(IsVisible("OK"), !c.closeButton);
        // An empty input in a case stands for the back key, which has no label to tap.
        if (*c.input) {
            TapOn(c.input);
        } else {
            PressBack();
        }
        RunFor(0.5);
        const std::vector<desktop::AnalyticsEvent> actions = Events("lo_screen_action");
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].Param("type"), "g_promo_popup");
        EXPECT_EQ(actions[0].Param("action"), c.action);
        // The click sound has to come before the callback, and each must be heard exactly once; a
        // callback fired both by the button and by the closing would show up here.
        EXPECT_THAT(calls, testing::ElementsAre("click", c.action));
        EXPECT_FALSE(popup.IsShown());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + (c.closeButton ? " with close button" : ""));
        check(CommonPromoPopupSettings{}, c);
        check(CommonPromoPopupWithGradientSettings{}, c);
    }
}

// The settings' constructors put every value in its place: the plain promo's full one, and the gradient promo's
// short one, which always asks for the close button and has no Ok button and no timer.
TEST_F(EventsUiTest, ThePromoConstructorsFillTheirPopups) {
    std::vector<std::string> calls;
    // Each callback records its own name. If a constructor put two of its many alike arguments in
    // each other's place, the recorded names would differ from the expected order.
    const auto call = [&calls](std::string name) {
        return Action{Owner::Forever(), [&calls, name] { calls.push_back(name); }};
    };
    ClearEvents();
    CommonPromoPopupSettings plain("", 101, "Festival", "Play festival levels.", "Play", "OK", call("open"),
                                   call("closed"), call("play"), call("ok"), call("close"), call("click"),
                                   SimplePopupContent::Template(ui::Fill(Color::Black()), 120), {7, "sample", "1.22.1"},
                                   3, "map", core::KTime::Now() + TimeSpan::FromSeconds(3600), "um_timer_d",
                                   "um_timer_h", "um_timer_m", "um_timer_s", false, {}, false, 0);
    auto& promo = Open<CommonPromoPopupVc>(std::move(plain), true);
    EXPECT_TRUE(IsVisible("Festival") && IsVisible("Play festival levels.") && IsVisible("Play") && IsVisible("OK"));
    EXPECT_FALSE(IsVisible("Close"));
    EXPECT_NE(promo.Content(), nullptr);
    EXPECT_TRUE(promo.GetView()->GetComponentInChildren<CommonUiTimer>(true)->GetNode()->IsActiveInHierarchy());
    const auto opened = Events("lo_screen");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Param("type"), "g_promo_popup");
    TapOn("OK");
    RunFor(0.5);
    // The order is part of the check: the opening, then the click, the button's callback, and the
    // closing last, after the popup has gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "click", "ok", "closed"}));

    calls.clear();
    CommonPromoPopupWithGradientSettings gradient(std::nullopt, "Festival", "Play festival levels.", "Play",
                                                  call("open"), call("closed"), call("play"), Color::Hex(0xFF0000),
                                                  Color::Hex(0x00FF00), Color::Black(), call("close"), {},
                                                  {7, "sample", "1.22.1"}, 0, "", {}, false, 0);
    EXPECT_TRUE(gradient.needCloseButton);
    auto& withGradient = Open<CommonPromoPopupWithGradientVc>(std::move(gradient), true);
    EXPECT_TRUE(IsVisible("Close"));
    EXPECT_FALSE(IsVisible("OK"));
    EXPECT_FALSE(withGradient.GetView()->GetComponentInChildren<CommonUiTimer>(true)->GetNode()->IsActiveInHierarchy());
    TapOn("Play");
    RunFor(0.5);
    // No sound was handed to this constructor, so no "click" stands between "open" and "play".
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "play", "closed"}));
}

// In Arabic each popup's wrapped title and text read right to left, their lines ordered by the label itself and not
// turned round a second time; in any other language they read left to right.
TEST_F(EventsUiTest, EachPopupLaysItsWrappedArabicTextsOutRightToLeftOnce) {
    const std::string words = "نص طويل جدا يلتف على عدة أسطر في هذه المساحة الضيقة من البطاقة";
    // Twice the sentence, so that it wraps onto several lines in each of the popups.
    const std::string longText = words + " " + words;
    const auto content = [] { return SimplePopupContent::Template(ui::Fill(Color::Black()), 100); };
    // Counts the labels of a popup that are laid out right to left, looking just at those taller
    // than 40, which leaves out single lines such as button captions. A line break inside such a
    // text would mean that the lines were also split and turned by hand, and the label's own
    // ordering would then turn them back.
    const auto fixed = [](const CommonEventCorePopupVcBase& popup) {
        int count = 0;
        for (const Label* label : popup.GetView()->GetComponentsInChildren<Label>(true)) {
            if (label->GetNode()->Height() <= 40) continue;
            EXPECT_EQ(label->Text().find('\n'), std::string::npos) << "lines turned round twice";
            count += label->Style().rightToLeft;
        }
        return count;
    };
    // Generic over the settings, so that both promos go through the same filling. The long texts
    // are set after the shared values, which would otherwise overwrite them.
    const auto promo = [&]<class Settings>(Settings settings) {
        FillPromo(settings, true);
        settings.localizedTitle = longText;
        settings.localizedText = longText;
        return fixed(Open<typename PromoOf<Settings>::Type>(std::move(settings), true));
    };
    const std::vector<std::pair<std::string, std::function<int()>>> popups = {
        {"promo", [&] { return promo(Promo()); }},
        {"gradient promo", [&] { return promo(CommonPromoPopupWithGradientSettings{}); }},
        {"finish",
         [&] {
             return fixed(Open<CommonFinishPopupVc>(
                 CommonFinishPopupSettings(std::nullopt, longText, longText, "OK", false, "", {}, {}, {}, content(),
                                           {7, "sample", "1.22.1"}, 0, "", {}, false, 0),
                 true));
         }},
        {"locked",
         [&] {
             return fixed(Open<CommonGradualLaunchLockedPopupVc>(
                 CommonGradualLaunchLockedPopupSettings(
                     std::nullopt, 101, longText, "5/10", longText, "OK", {}, 0.5f, {}, {}, {}, content(),
                     {7, "sample", "1.22.1"}, 0, "", core::KTime::Now() + TimeSpan::FromSeconds(3600), "um_timer_d",
                     "um_timer_h", "um_timer_m", "um_timer_s", nullptr, {}, "", {}, false, 0),
                 true));
         }},
        {"tutorial", [&] {
             CommonTutorialPopupSettings settings;
             settings.localizedTitle = longText;
             settings.localizedButtonDone = "Done";
             settings.pagesTemplates.push_back(CommonSliderPage::Template("common_ok"));
             return fixed(Open<CommonTutorialPopupVc>(std::move(settings), true));
         }}};
    // The tutorial has a long title and a short page, so one label counts; the other popups have
    // both a long title and a long text.
    const std::map<std::string, int> arabicLines = {
        {"promo", 2}, {"gradient promo", 2}, {"finish", 2}, {"locked", 2}, {"tutorial", 1}};
    // The texts are Arabic in both rounds, yet in English none may be laid out right to left: the
    // direction follows the chosen language and not the letters. The Arabic round comes second, so
    // cached popups have to take up the new direction when they are opened again.
    for (const char* language : {"en", "ar"}) {
        Strings().SetLanguage(language);
        for (const auto& [name, open] : popups) {
            SCOPED_TRACE(name + " in " + language);
            EXPECT_EQ(open(), std::string(language) == "ar" ? arabicLines.at(name) : 0);
            Windows().Back();
            RunFor(0.5);
        }
    }
    Strings().SetLanguage("en");
}

TEST_F(EventsUiTest, AReopenedPopupShowsOneBlockAndReportsClosedOnlyWhenReallyClosed) {
    auto& popup = Open<CommonPromoPopupVc>(Promo(), true);
    EXPECT_EQ(popup.ScreenId(), "events_promo_common");
    EXPECT_FLOAT_EQ(popup.Width(), 327);

    // Covered by another popup: no report.
    Open<CommonFinishPopupVc>(CommonFinishPopupSettings{}, true);
    EXPECT_EQ(closed, 0);
    // This closes the covering popup and brings the promo back, which again must not count as a
    // closing of the promo.
    PressBack();
    Settle();
    EXPECT_EQ(closed, 0);

    // The back key now reaches the promo itself: it counts as a press on close and, once the popup
    // is gone, as one closing.
    PressBack();
    RunFor(0.5);
    EXPECT_EQ(closePressed, 1);
    EXPECT_EQ(closed, 1);

    auto& again = Open<CommonPromoPopupVc>(Promo(), true);
    EXPECT_EQ(&again, &popup) << "windows are cached";
    Settle();
    EXPECT_FALSE(again.IsRealHide());
    // The cached view still had the block of its first opening. It must be replaced and not added
    // to, so one is left.
    EXPECT_EQ(again.GetNode()->GetComponentsInChildren<SimplePopupContent>().size(), 1u);
}

TEST_F(EventsUiTest, OpeningWithoutAnimationSkipsItOnce) {
    Windows();
    SubControllerUi& ui = SubControllerUi::Instance();
    // Two frames: an unanimated popup takes input by then, an animated one is still coming in.
    const auto takesInputAtOnce = [this](std::string_view screen) {
        RunFrames(2);
        auto* popup = Windows().GetTop();
        // Read before Settle, because once everything has come to rest an animated popup takes
        // input as well and the two could not be told apart.
        const bool takesInput = popup && popup->ScreenId() == screen && popup->IsSubscribed();
        Settle();
        return takesInput;
    };
    EXPECT_TRUE(ui.OpenCommonPromo(Promo(), false));
    EXPECT_TRUE(takesInputAtOnce("events_promo_common"));
    // Skipping the animation is a one-time request held in the shared controller. The popup uses
    // it up as it opens, so the finish popup opened next is still coming in after two frames.
    EXPECT_TRUE(ui.IsAnimatedOpen()) << "the popup read the flag, which rearmed it";
    // The next popup made is animated again.
    EXPECT_TRUE(ui.OpenCommonFinish(CommonFinishPopupSettings{}));
    EXPECT_FALSE(takesInputAtOnce("events_finish_common"));
}

TEST_F(EventsUiTest, EachCommonPopupOpensAndClosesByItsName) {
    Windows();
    SubControllerUi& ui = SubControllerUi::Instance();
    CommonPromoPopupWithGradientSettings gradient;
    FillPromo(gradient, false);
    CommonTutorialPopupSettings tutorial;
    tutorial.pagesTemplates.push_back(CommonSliderPage::Template("common_ok"));
    CommonRewardPopupSettings reward;
    reward.pagesTemplates.push_back(CommonSliderPage::Template("common_ok"));
    // Pairs an opening with its closing and the screen id that must be on top in between. The
    // plain and the gradient promo share one id, so each case has to leave no window behind;
    // otherwise the next could pass on a leftover.
    struct Case {
        std::string_view screen;
        std::function<bool()> open;
        std::function<bool()> close;
    };
    const Case cases[] = {
        {"events_finish_common", [&] { return ui.OpenCommonFinish({}); }, [&] { return ui.CloseCommonFinish(); }},
        {"events_promo_common", [&] { return ui.OpenCommonPromo(Promo()); }, [&] { return ui.CloseCommonPromo(); }},
        {"events_promo_common", [&] { return ui.OpenCommonPromoWithGradient(gradient); },
         [&] { return ui.CloseCommonPromoWithGradient(); }},
        {"events_tutorial_common", [&] { return ui.OpenCommonTutorial(tutorial); },
         [&] { return ui.CloseCommonTutorial(); }},
        {"events_reward_common", [&] { return ui.OpenCommonReward(reward); }, [&] { return ui.CloseCommonReward(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen));
        EXPECT_TRUE(c.open());
        Settle();
        EXPECT_EQ(TopScreen(), c.screen);
        EXPECT_TRUE(c.close());
        Settle();
        EXPECT_EQ(TopScreen(), "");
    }
}

TEST_F(EventsUiTest, TheSliderPopupsBackKeyGoesOnePageBackAndNeverCloses) {
    CheckBackKeyGoesOnePageBack<CommonTutorialPopupVc, CommonTutorialPopupSettings>("events_tutorial_common");
    CheckBackKeyGoesOnePageBack<CommonRewardPopupVc, CommonRewardPopupSettings>("events_reward_common");
}

/// One page or three, from a start before the first: the height rule, the dots and the caption.
TEST_F(EventsUiTest, TheSliderPopupsSizeThemselvesByTheirPagesAndStartWithinThem) {
    // The popup and settings types appear in no argument, so they cannot be deduced and each call
    // names them through operator().
    const auto check = [this]<class Popup, class Settings>(int pages, float viewerBottom, float constHeight,
                                                           float titleHeight) {
        SCOPED_TRACE(pages);
        int changes = 0;
        std::vector<ui::Element> templates;
        for (int i = 0; i < pages; ++i) templates.push_back(CommonSliderPage::Template("common_ok", ui::Box(), 50));
        // The start of -3 must be raised to 0, just as a start beyond the end is lowered to the
        // last page. The empty title is deliberate, as it shows the least height that each popup
        // keeps for one.
        Settings settings(std::nullopt, "", "Next", "Done", std::move(templates), {},
                          {Owner::Forever(), [&changes](int) { ++changes; }}, {}, {}, {}, {7, "sample", "1.22.1"}, 0,
                          {}, -3, false, 0, {}, "", 101);
        auto& popup = Open<Popup>(std::move(settings), true);
        EXPECT_EQ(popup.CurrentSlideIndex(), 0);
        EXPECT_EQ(changes, 1) << "the first page is told as well";
        EXPECT_TRUE(IsVisible(pages == 1 ? "Done" : "Next"));
        // With a single page there is nothing to page through, so the dots are hidden and the
        // button already says "Done".
        EXPECT_EQ(popup.GetView()->template GetComponentInChildren<kit::QuilPaginator>(true)->GetNode()->IsActiveSelf(),
                  pages > 1);
        const SliderPlacement& placement = popup.Placement();
        const Node& title = *popup.GetView()->Find("Card")->template GetComponentInChildren<Label>()->GetNode();
        EXPECT_FLOAT_EQ(title.Height(), titleHeight);
        EXPECT_FLOAT_EQ(placement.viewerTop, 32 + titleHeight);
        EXPECT_FLOAT_EQ(placement.viewerBottom, viewerBottom);
        // All pages are made alike, so the height of the first one is also that of the tallest,
        // which sets the popup's height.
        const float tallest =
            popup.GetView()->template GetComponentInChildren<CommonSliderPage>()->ShowAndGetHeight(popup.Width(), {});
        EXPECT_FLOAT_EQ(placement.popupHeight, constHeight + titleHeight + tallest);
        Windows().Back();
        RunFor(0.5);
    };
    // An empty title: the tutorial's keeps its least height, the reward's takes none.
    check.operator()<CommonRewardPopupVc, CommonRewardPopupSettings>(1, 98, 162, 0);
    // With three pages the reward popup needs 36 more than with one, 134 in place of 98 below the
    // pages and 198 in place of 162 in all, for the row of dots. The tutorial keeps that room with
    // one page too, so its two calls expect the same numbers.
    check.operator()<CommonRewardPopupVc, CommonRewardPopupSettings>(3, 134, 198, 0);
    check.operator()<CommonTutorialPopupVc, CommonTutorialPopupSettings>(1, 134, 198, 28);
    check.operator()<CommonTutorialPopupVc, CommonTutorialPopupSettings>(3, 134, 198, 28);
}

TEST_F(EventsUiTest, ASwipePastTheLastPageMovesNothingAndATouchStopsAPageMoveUntilItReturns) {
    CommonTutorialPopupSettings settings;
    settings.localizedButtonNext = "Next";
    settings.localizedButtonDone = "Done";
    for (int i = 0; i < 3; ++i) settings.pagesTemplates.push_back(CommonSliderPage::Template("common_ok"));
    settings.startIndex = 2;
    int clicks = 0;
    settings.soundClick = {Owner::Forever(), [&clicks] { ++clicks; }};
    auto& popup = Open<CommonTutorialPopupVc>(std::move(settings), true);
    kit::DragListener& listener = *popup.GetView()->GetComponentInChildren<kit::DragListener>();
    const Node& strip = *popup.GetView()->GetComponentInChildren<CommonSlider>()->GetNode();
    int drags = 0;
    listener.DragEnded.Subscribe(this, [&drags] { ++drags; });
    const Vec2 middle = ScreenRectOf(*listener.GetNode()).Center();
    // The row's x on the last page. It is negative, as the row moves left to show later pages:
    // page 0 rests at 0, page 1 at half of this value and page 2 at this value.
    const float last = strip.AnchoredPosition().x;

    // A swipe to the left asks for a page after the last. The drag is heard, but the index stays
    // at 2, the row returns to where it was, and no click sounds.
    Drag(*this, middle, middle - Vec2{120, 0});
    RunFor(0.5);
    ASSERT_EQ(drags, 1);
    EXPECT_EQ(popup.CurrentSlideIndex(), 2);
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, last);
    EXPECT_EQ(clicks, 0) << "no page was left";

    // Caught on its way back, the row stays under the finger, and a release without a sideways move brings the
    // page that the move was heading for.
    popup.MoveToPreviousSlide();
    EXPECT_EQ(clicks, 1);
    // Three frames leave the row between page 2 and page 1, so the finger comes down in the middle
    // of the move.
    RunFrames(3);
    Press(*this, middle);
    // The finger moves straight down only, by 60 in four steps. That is enough to count as a drag
    // but gives no sideways direction, so the release cannot choose a page by itself.
    for (int step = 1; step <= 4; ++step) MoveFinger(*this, middle + Vec2{0, 15.0f * step});
    const float held = strip.AnchoredPosition().x;
    // Both values are negative and the row is moving up from the last page's x to half of it, so a
    // smaller value means that page 1 has not been reached.
    EXPECT_LT(held, last / 2) << "still on its way";
    RunFor(0.5);
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, held) << "the touch stopped the move";
    Lift(*this, middle + Vec2{0, 60});
    RunFor(0.5);
    // The downward drag ended as a drag too, which makes two. The row then finishes its way to
    // page 1 without a second click, because the page change was already heard when the move
    // began.
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(popup.CurrentSlideIndex(), 1);
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, last / 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsUiTest, ASliderPopupOpenedWithoutAnimationTakesSwipesAndTaps) {
    Windows();
    CommonTutorialPopupSettings settings;
    settings.localizedButtonNext = "Next";
    settings.localizedButtonDone = "Done";
    for (int i = 0; i < 3; ++i) settings.pagesTemplates.push_back(CommonSliderPage::Template("common_ok"));
    // The last argument leaves the opening animation out. The popup must connect its swipes and
    // its button in this case as well, so it must not depend on the end of an animation to do it.
    ASSERT_TRUE(SubControllerUi::Instance().OpenCommon<CommonTutorialPopupVc>(std::move(settings), false));
    Settle();
    // The shared controller reports just whether the popup was opened, so the popup itself is
    // fetched from the top of the window stack.
    auto* popup = dynamic_cast<CommonTutorialPopupVc*>(Windows().GetTop());
    ASSERT_NE(popup, nullptr);
    const Vec2 middle =
        ScreenRectOf(*popup->GetView()->GetComponentInChildren<kit::DragListener>()->GetNode()).Center();
    Drag(*this, middle, middle - Vec2{120, 0});
    RunFor(0.5);
    EXPECT_EQ(popup->CurrentSlideIndex(), 1) << "the swipe was not heard";
    TapOn("Next");
    RunFor(0.5);
    EXPECT_EQ(popup->CurrentSlideIndex(), 2);
}

TEST_F(EventsUiTest, TheSliderButtonIgnoresTapsWhileThePageSlides) {
    CommonTutorialPopupSettings settings;
    settings.localizedButtonNext = "Next";
    settings.localizedButtonDone = "Done";
    for (int i = 0; i < 3; ++i) settings.pagesTemplates.push_back(CommonSliderPage::Template("common_ok"));
    auto& popup = Open<CommonTutorialPopupVc>(std::move(settings), true);
    // The index changes as soon as a move starts, so the second tap aims at the caption that the
    // button has by then. Going from page 1 to page 2 that is "Done", and a tap taken during the
    // move would close the popup before the last page was seen.
    const auto doubleTap = [this, &popup] {
        TapOn("Next");
        TapOn(popup.CurrentSlideIndex() == 2 ? "Done" : "Next");
    };
    doubleTap();
    RunFor(0.5);
    EXPECT_EQ(popup.CurrentSlideIndex(), 1) << "the double tap skipped a page";

    doubleTap();
    RunFor(0.5);
    EXPECT_EQ(popup.CurrentSlideIndex(), 2);
    EXPECT_EQ(TopScreen(), "events_tutorial_common") << "the tap that reached the last page also closed it";
}

TEST_F(EventsUiTest, TheCountdownReadsTwoUnitsAndFollowsTheLanguage) {
    auto settings = Promo();
    // Two days, five hours and a spare half minute. The spare keeps the reading at "2d 05h" while
    // the popup opens; without it the first tick would already show four hours.
    const DateTime finish = core::KTime::Now() + TimeSpan::FromSeconds(2 * 86400 + 5 * 3600 + 30);
    settings.timer.finishDateTime = finish;
    Open<CommonPromoPopupVc>(std::move(settings), true);
    EXPECT_TRUE(IsVisible("2d 05h"));
    Strings().SetLanguage("de");
    Settle();
    EXPECT_TRUE(IsVisible("2\u00a0T. 05\u00a0Std."));

    Strings().SetLanguage("en");
    // The last hour counts minutes and seconds; the timer ticks each second.
    Clock::Skip(finish - core::KTime::Now() - TimeSpan::FromSeconds(3600.4));
    // With 3600.4 seconds left, 1.1 seconds more leave 3599.3, which reads "59m 59s". Another 1.1
    // seconds at a time scale of zero leave 3598.2 and "59m 58s"; a countdown on scaled time would
    // stand still.
    RunFor(1.1);
    EXPECT_TRUE(IsVisible("59m 59s"));

    // It counts the wall clock's seconds, whatever the game's time scale.
    Time::SetScale(0);
    RunFor(1.1);
    // The time scale is global, so it is set back before anything else runs.
    Time::SetScale(1);
    EXPECT_TRUE(IsVisible("59m 58s"));
}

TEST_F(EventsUiTest, AnEventPopupGrowsFromItsOpeningScaleInAFewTenthsAndClosesInTwo) {
    // Opened through the manager and read before any frame runs, because the opening scale of
    // 0.785 can be seen only then.
    Windows().Open<CommonPromoPopupVc>(Promo(), true);
    ui::IWindowController* popup = Windows().GetTop();
    Node& card = *popup->GetView()->Find("Card");
    EXPECT_EQ(card.LocalScale(), Vec2(0.785f));
    // It grows on the plain out-back ease: past its full size by that ease's overshoot, no further.
    float peak = 0;
    // Finds the highest point of the ease by sampling it in steps of a thousandth, so that no
    // overshoot has to be written down as a number.
    for (float t = 0; t <= 1; t += 0.001f) peak = std::max(peak, Easing(Ease::OutBack)(t));
    float largest = 0;
    for (int frame = 0; frame < 22; ++frame) {
        RunFrames();
        largest = std::max(largest, card.LocalScale().x);
    }
    // The card covers the way from 0.785 to 1, so its largest scale is the start plus 0.215 times
    // the ease's peak. The tolerance allows for the peak falling between two frames.
    EXPECT_NEAR(largest, 0.785f + (1 - 0.785f) * peak, 0.002f);
    // Brings the time since opening to 0.38 seconds, when the popup must not take input yet. At
    // 0.42 it must, at full size. The closing is pinned in the same way, between 0.18 and 0.22
    // seconds.
    RunFor(0.38 - 22 * kFrame);
    EXPECT_FALSE(popup->IsSubscribed());
    RunFor(0.04);
    EXPECT_TRUE(popup->IsSubscribed());
    EXPECT_EQ(card.LocalScale(), Vec2(1));

    Windows().Back();
    RunFor(0.18);
    EXPECT_TRUE(card.IsActiveInHierarchy());
    RunFor(0.04);
    EXPECT_FALSE(card.IsActiveInHierarchy());
}

TEST_F(EventsUiTest, AlertsHaveTheirButtonsAndOkGoesBack) {
    Windows();
    SubControllerUi& ui = SubControllerUi::Instance();
    int ok = 0;
    ASSERT_TRUE(
        ui.ShowAlertPopup({.type = EventsAlertPopupType::NoInternet, .button1 = {Owner::Forever(), [&ok] { ++ok; }}}));
    Settle();
    EXPECT_EQ(TopScreen(), "no_internet_popup");
    EXPECT_FALSE(IsVisible(localization::Localize("um_smth_wrong_popup_button")));
    // The back key on an alert counts as its first button: the callback runs once and the alert
    // goes away.
    PressBack();
    Settle();
    EXPECT_EQ(ok, 1);
    EXPECT_NE(TopScreen(), "no_internet_popup");

    ASSERT_TRUE(ui.ShowAlertPopup({.type = EventsAlertPopupType::SomethingWrong}));
    Settle();
    EXPECT_EQ(TopScreen(), "smth_wrong_popup");
    EXPECT_TRUE(IsVisible("um_smth_wrong_popup_button"));
    // A value that names no alert must be turned down with false, so that the caller learns that
    // nothing was shown.
    EXPECT_FALSE(ui.ShowAlertPopup({.type = static_cast<EventsAlertPopupType>(5)}));
}

// The contact button reports, calls back and closes the alert at once; the tickets come a moment later, over it.
TEST_F(EventsUiTest, TheContactButtonReportsCallsBackClosesAndThenShowsTheTickets) {
    // Stands in for the help desk and records the theme of each request to show the user's
    // tickets. The other calls do nothing.
    struct Tickets final : platform::IQuilZendesk {
        int32_t MessagesCount() const override { return 0; }
        void RequestUnreadMessagesCount() override {}
        void SetCustomParameter(const std::string&, const std::string&) override {}
        void ShowUserTickets(int32_t themeId) override { themes.push_back(themeId); }
        void ShowHelpCenter(int32_t) override {}
        void StartNewRequest(int32_t) override {}
        void StartNewRequestWithAdditionalKeys(int32_t, const platform::TicketFields&) override {}
        void SendTicketWithoutUI(int32_t, const std::string&, const platform::TicketFields&) override {}
        std::vector<int32_t> themes;
    } tickets;
    Windows();
    SubControllerUi& ui = SubControllerUi::Instance();
    ui.Initialize(nullptr, &tickets);
    // The shared half outlives the test: it must not keep this test's help desk.
    const struct Forget {
        // Done in a destructor because a failed ASSERT leaves the test early and would skip a last
        // line. It is declared after the help desk and so runs before the help desk is destroyed.
        ~Forget() { SubControllerUi::Instance().Initialize(nullptr, nullptr); }
    } forget;
    int called = 0;
    ASSERT_TRUE(ui.ShowAlertPopup({.type = EventsAlertPopupType::SomethingWrong,
                                   .button2 = {Owner::Forever(), [&called] { ++called; }},
                                   .meta = {7, "sample", "1.22.1"}}));
    Settle();
    // Drops what the opening reported, so the list read below holds just what the tap sent.
    ClearEvents();
    TapOn("um_smth_wrong_popup_button");
    EXPECT_EQ(called, 1);
    const std::vector<desktop::AnalyticsEvent> actions = Events("lo_screen_action");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Param("type"), "g_event_smth_wrong");
    EXPECT_EQ(actions[0].Param("action"), "contact_us");
    // The report and the callback are there right after the tap, but the tickets are not. They
    // follow within a tenth of a second, when the alert is already on its way out.
    EXPECT_TRUE(tickets.themes.empty());
    RunFor(0.1);
    EXPECT_THAT(tickets.themes, testing::ElementsAre(0));
    Settle();
    EXPECT_NE(TopScreen(), "smth_wrong_popup");
}

TEST_F(EventsUiTest, OnlyASliderPopupOpenedWithoutAPlacementReportsTheEventScreen) {
    // Gives any popup's settings the same event and the placement under test. Slider settings also
    // need a page to show; the requires check finds them by their list of pages, as finish
    // settings have no such field.
    const auto withPlacement = [](auto settings, std::string_view placement) {
        settings.analyticsEventMeta = {7, "sample", "1.22.1"};
        settings.openPlacement = std::string(placement);
        if constexpr (requires { settings.pagesTemplates; }) {
            settings.pagesTemplates = {CommonSliderPage::Template("common_ok")};
        }
        return settings;
    };
    const struct {
        std::function<void()> open;
        std::string_view screen, reported;
    } cases[] = {
        {[&] { Open<CommonRewardPopupVc>(withPlacement(CommonRewardPopupSettings{}, ""), true); },
         "events_reward_common", "ge_screen"},
        {[&] { Open<CommonTutorialPopupVc>(withPlacement(CommonTutorialPopupSettings{}, ""), true); },
         "events_tutorial_common", "ge_screen"},
        {[&] { Open<CommonTutorialPopupVc>(withPlacement(CommonTutorialPopupSettings{}, "main_menu"), true); },
         "events_tutorial_common", "main_menu"},
        {[&] { Open<CommonFinishPopupVc>(withPlacement(CommonFinishPopupSettings{}, ""), true); }, "g_event_win", ""},
    };
    // The openings are stored as functions and run one at a time, so the events can be cleared
    // right before each and a single screen report is left to read.
    for (const auto& popup : cases) {
        SCOPED_TRACE(std::string(popup.screen) + " " + std::string(popup.reported));
        ClearEvents();
        popup.open();
        const auto screens = Events("lo_screen");
        ASSERT_EQ(screens.size(), 1u);
        EXPECT_EQ(screens[0].Param("type"), popup.screen);
        // An empty placement becomes "ge_screen" for the two slider popups, a given one is passed
        // on as it is, and the finish popup reports an empty one as empty.
        EXPECT_EQ(screens[0].Param("placement"), popup.reported);
        Windows().Back();
        RunFor(0.5);
    }
}

TEST_F(EventsUiTest, TheLockedPopupsOkShadowTakesOnlyAColourTheEventHasAndForgetsItOnTheNextOpen) {
    Themes().AddThemesProvider(
        101, 7, std::make_shared<FixedTheme>(std::map<std::string, Color>{{"event_shadow", Color::Hex(0x00FF00)}}));
    // The app's own shadow colour is what the button must fall back on. The check after it makes
    // sure that it differs from the event's green, or the cases could not be told apart.
    const Color usual = themes::ThemeManager::GetColorStatic("um_ev_core_gradual_popup_btn_shadow").value();
    ASSERT_NE(usual, Color::Hex(0x00FF00));
    // The order of the keys matters. A key that the event does not have leaves the usual colour,
    // the event's key turns the shadow green, and the empty key comes last to prove that the
    // reused popup does not keep that green.
    for (const auto& [key, expected] :
         {std::pair{"missing_shadow", usual}, std::pair{"event_shadow", Color::Hex(0x00FF00)}, std::pair{"", usual}}) {
        SCOPED_TRACE(key);
        CommonGradualLaunchLockedPopupSettings settings;
        settings.eventType = 101;
        settings.analyticsEventMeta = {7, "sample", "1.22.1"};
        settings.buttonShadowThemeKey = key;
        settings.timer = {.finishDateTime = core::KTime::Now() + TimeSpan::FromSeconds(3600)};
        auto& popup = Open<CommonGradualLaunchLockedPopupVc>(std::move(settings), true);
        const auto* ok = popup.GetView()->GetComponentInChildren<kit::QuilAnimatedButton>();
        ASSERT_TRUE(ok && ok->parts.shadow);
        EXPECT_EQ(ok->parts.shadow->GetColor(), expected);
        Windows().Back();
        RunFor(0.5);
    }
}

TEST_F(EventsUiTest, TheLockedPopupStacksItsPartsUnderTheBlockShowsItsProgressAndTakesTheBackKeyAsOk) {
    // Zero is a case of its own: the filled part of the bar is switched off, where a very narrow
    // fill would still show as a sliver.
    for (const float progress : {0.0f, 0.5f}) {
        SCOPED_TRACE(progress);
        ClearEvents();
        std::vector<std::string> calls;
        CommonGradualLaunchLockedPopupSettings settings(
            std::nullopt, 101, "Locked", "5/10", "Complete more levels to open the event.", "OK", {}, progress, {},
            {Owner::Forever(), [&] { calls.push_back("ok"); }}, {Owner::Forever(), [&] { calls.push_back("sound"); }},
            SimplePopupContent::Template(ui::Fill(Color::Black()), 140), {7, "sample", "1.22.1"}, 0, "",
            core::KTime::Now() + TimeSpan::FromSeconds(3600), "um_timer_d", "um_timer_h", "um_timer_m", "um_timer_s",
            nullptr, {}, "", {}, false, 0);
        auto& popup = Open<CommonGradualLaunchLockedPopupVc>(std::move(settings), true);
        Node& card = *popup.GetView()->Find("Card");
        // Positions grow upwards and the parts hang from the top edge, so their y is negative.
        // Turning the sign gives the distance from the top.
        const auto top = [](const Node* node) { return -node->AnchoredPosition().y; };
        const Node* content = popup.Content()->GetNode()->Parent();
        const auto labels = card.GetComponentsInChildren<Label>();
        // Finds a label's node by its exact text and gives null when there is none, which the
        // ASSERT below catches before the node is used.
        const auto labelOf = [&](std::string_view text) -> const Node* {
            for (const Label* label : labels) {
                if (label->Text() == text) return label->GetNode();
            }
            return nullptr;
        };
        const Node* title = labelOf("Locked");
        const Node* text = labelOf("Complete more levels to open the event.");
        ASSERT_TRUE(title && text);
        const CommonGradualLaunchLockedPopupScaler::Placement& placement = popup.Placement();
        EXPECT_FLOAT_EQ(top(content), 0);
        EXPECT_FLOAT_EQ(placement.locker, 140);
        EXPECT_FLOAT_EQ(top(title), placement.title);
        // The parts stack from the top: the block fills 0 to 140, the lock is placed at 140, and
        // 44 for the lock and a gap of 16 put the title at 200. The text then follows 16 below the
        // title.
        EXPECT_FLOAT_EQ(placement.title, 44 + 16 + 140) << "the lock's height, the gap and the block";
        EXPECT_FLOAT_EQ(top(text), placement.title + 16 + title->Height());
        EXPECT_FLOAT_EQ(card.Height(), placement.text + text->Height() + 8 + 32 + 106);

        const Slider& slider = *card.GetComponentInChildren<Slider>(true);
        EXPECT_FLOAT_EQ(slider.Value(), progress);
        EXPECT_EQ(slider.FillNode()->IsActiveSelf(), progress != 0) << "no sliver for no progress";
        if (progress != 0) {
            // The filled part must take its share of the bar: half of the width at 0.5, give or
            // take one unit.
            EXPECT_NEAR(FrameOf(slider.FillNode()).width, FrameOf(slider.FillNode()->Parent()).width * progress, 1);
        }

        // This popup has no close button, so the back key stands for OK and leaves the same trail:
        // the sound, the callback, and an "ok" action on the locked popup's screen.
        PressBack();
        RunFor(0.5);
        EXPECT_EQ(calls, (std::vector<std::string>{"sound", "ok"}));
        const auto actions = Events("lo_screen_action");
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].Param("type"), "g_locked_popup");
        EXPECT_EQ(actions[0].Param("action"), "ok");
        EXPECT_EQ(TopScreen(), "");
        EXPECT_FALSE(card.GetComponentInChildren<CommonUiTimer>(true)->GetNode()->IsActiveSelf())
            << "the closed popup's countdown is stopped and hidden";
    }
}

TEST_F(EventsUiTest, ACountdownWithoutItsTextIsReportedAndStaysIdle) {
    // The frame is built without a label inside, which is the very thing that the countdown needs
    // to show its time.
    Node* node = test::Show(*this, ui::Element("Countdown").Size(96, 30).With<CommonUiTimer>());
    auto* timer = node->GetComponentInChildren<CommonUiTimer>();
    ASSERT_NE(timer, nullptr);
    // The event's type and id become part of the name under which failures are reported, here
    // "UiTimer_101_7".
    InitializeCommonUiTimer(*timer, {}, 101, 7);
    timer->StartTimer(core::KTime::Now() + TimeSpan::FromSeconds(3600), true);
    RunFor(1.5);
    EXPECT_FALSE(timer->IsRunning());
    const auto failures = HandledFailures();
    // More than a second has passed since the start, yet there is one report: the timer gives up
    // at once and does not complain again at each tick.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("source"), "UiTimer_101_7");
    EXPECT_EQ(failures[0].Param("reason"), "no_data");
    EXPECT_EQ(failures[0].Param("object"), "Countdown");
    EXPECT_EQ(failures[0].Param("message"), "Try start (show) timer without root object");
    EXPECT_FLOAT_EQ(timer->GetNode()->Width(), 96) << "an idle timer keeps its frame";
}

/// A countdown in its frame, 24 wider than the text.
class CommonUiTimerTest : public EventsUiTest {
protected:
    // Builds the frame with its text and binds it to event 101/7, but starts nothing, so each test
    // chooses its own finish. The text hugs its contents, which lets the frame take its width from
    // it.
    CommonUiTimerTest() {
        node = test::Show(
            *this,
            ui::Element("Countdown").Size(96, 30).Add(ui::Text("", {.size = 16}).HugWidth()).With<CommonUiTimer>());
        timer = node->GetComponent<CommonUiTimer>();
        label = node->GetComponentInChildren<Label>();
        InitializeCommonUiTimer(*timer, {}, 101, 7);
    }

    Node* node = nullptr;
    CommonUiTimer* timer = nullptr;
    Label* label = nullptr;
};

TEST_F(CommonUiTimerTest, APassedFinishShowsZerosOrNothingOnceAndEnds) {
    for (const bool zeros : {true, false}) {
        SCOPED_TRACE(zeros);
        // The finish is five seconds in the past. The second argument decides what an ended
        // countdown shows, zeros or an empty text. The second round also shows that a countdown
        // that has ended can be started again.
        timer->StartTimer(core::KTime::Now() - TimeSpan::FromSeconds(5), zeros);
        RunFrames(2);
        EXPECT_EQ(label->Text(), zeros ? "0m 00s" : "");
        EXPECT_FALSE(timer->IsRunning());
        EXPECT_TRUE(node->IsActiveSelf()) << "it stays, showing what it shows";
        Strings().SetLanguage("de");
        EXPECT_EQ(label->Text(), zeros ? "0m 00s" : "") << "an ended countdown no longer follows the language";
        Strings().SetLanguage("en");
    }
}

TEST_F(CommonUiTimerTest, ItCountsOnWhileItsPopupHidesIt) {
    // The half second keeps the readings away from the edge between two seconds: 65.5 reads "1m
    // 05s", and 2.1 seconds later about 63.4 are left, which reads "1m 03s".
    timer->StartTimer(core::KTime::Now() + TimeSpan::FromSeconds(65.5), true);
    RunFrames(1);
    EXPECT_EQ(label->Text(), "1m 05s");
    node->SetActive(false);
    // The text moves on while the node is inactive. The frame's width is checked only after the
    // node is active again, when it must fit the text.
    RunFor(2.1);
    EXPECT_EQ(label->Text(), "1m 03s");
    EXPECT_TRUE(timer->IsRunning());
    node->SetActive(true);
    EXPECT_FLOAT_EQ(node->Width(), label->PreferredWidth() + 24);
}

TEST_F(CommonUiTimerTest, ItFollowsTheLanguageAtOnceAndSizesItsFrameWhenEnabledAgain) {
    const TimeSpan left = TimeSpan::FromSeconds(2 * 86400 + 5 * 3600 + 30);
    timer->StartTimer(core::KTime::Now() + left, true);
    RunFrames(1);
    EXPECT_EQ(label->Text(), "2d 05h");
    EXPECT_FLOAT_EQ(node->Width(), label->PreferredWidth() + 24);
    Strings().SetLanguage("de");
    EXPECT_EQ(label->Text(), "2\u00a0T. 05\u00a0Std.") << "without waiting for the next second";
    Strings().SetLanguage("en");

    // Disabled, it counts on; its frame follows once it is enabled again.
    timer->SetEnabled(false);
    const float before = node->Width();
    // Larger type needs a wider frame, so a frame that was not brought up to date can be told from
    // one that was.
    label->SetFontSize(32);
    Strings().SetLanguage("de");
    EXPECT_EQ(label->Text(), "2\u00a0T. 05\u00a0Std.");
    // While the timer is disabled the text follows the language but the frame keeps its old width;
    // enabling it makes up for that at once.
    EXPECT_FLOAT_EQ(node->Width(), before);
    timer->SetEnabled(true);
    EXPECT_GT(node->Width(), before);
    EXPECT_FLOAT_EQ(node->Width(), label->PreferredWidth() + 24);
    Strings().SetLanguage("en");
}

// Berlin moves to summer time on 2027-03-28 at 01:00 UTC. A popup's finish is a local date-time: 04:00 on the 29th,
// as a local-date event gives it, or 02:00 UTC read in the zone, as one on UTC does; both are 02:00 UTC.
TEST_F(CommonUiTimerTest, ItCountsRealTimeToAFinishAfterTheStartOfSummerTime) {
    // Set up before the finishes, since turning 02:00 UTC into local time needs Berlin's rules to
    // give 04:00.
    const veltrix::test::ZoneRules berlin(veltrix::test::ZoneRules::kBerlin);
    const std::pair<const char*, DateTime> finishes[] = {
        {"local date", DateTime::From(2027, 3, 29, 4)},
        {"utc date", DateTime::From(2027, 3, 29, 2).ToLocalTime()},
    };
    for (const auto& [name, finish] : finishes) {
        SCOPED_TRACE(name);
        Clock::SetManual(DateTime::From(2027, 3, 28, 0, 50));
        Clock::SetZone(std::nullopt);
        timer->StartTimer(finish, true);
        RunFrames(1);
        // From 00:50 UTC on the 28th to 02:00 UTC on the 29th are 25 hours and 10 minutes.
        // Subtracting the local times, 01:50 from 04:00 the next day, would give 26 hours and 10
        // minutes and wrongly show "1d 02h".
        EXPECT_EQ(label->Text(), "1d 01h") << "00:50 UTC, 01:50 CET";
        // Twenty minutes carry the clock over the change at 01:00 UTC. With 24 hours and 50
        // minutes left it must read "1d 00h"; the hour that the local clock jumps must not be
        // taken off as well.
        Clock::Skip(TimeSpan::FromSeconds(20 * 60));
        RunFor(1.1);
        EXPECT_EQ(label->Text(), "1d 00h") << "01:10 UTC, 03:10 CEST";
        timer->StopTimer(false);
    }
}

TEST_F(CommonUiTimerTest, ACountdownWhoseTextIsGoneReportsItAndStops) {
    timer->StartTimer(core::KTime::Now() + TimeSpan::FromSeconds(3600), true);
    RunFrames(1);
    // The label is destroyed while the countdown runs, so the loss is met at a tick and not at the
    // start. The message names the iteration, which sets this apart from a countdown that never
    // had a text.
    DestroyImmediate(label->GetNode());
    RunFor(1.5);
    EXPECT_FALSE(timer->IsRunning());
    const auto failures = HandledFailures();
    // The countdown stops at the first tick without its text, so there is one report and not one
    // for each second.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("source"), "UiTimer_101_7");
    EXPECT_EQ(failures[0].Param("object"), "Countdown");
    EXPECT_EQ(failures[0].Param("message"), "Try timer iteration without root object");
}

TEST_F(EventsUiTest, TheAvatarPopupsOpenUnderTheirIdsAndLayTheirPartsOutUnderTheWidthRule) {
    // A screen this narrow puts the popup under the margin rule: 320 less 32 is 288, below the cap
    // of 327. The text wraps to that width, so its height is read from the label instead of being
    // written down.
    SetScreen(320, 568);
    const std::string title = "A new avatar";
    const std::string text = "Finish the event's levels to win it.";
    {
        auto& popup = Open<CommonAvatarPromotionPopupVc>(true);
        EXPECT_EQ(TopScreen(), "events_avatar_promo");
        const CommonAvatarPopupPlacement placement = popup.Layout(title, text);
        const float titleHeight = popup.TitleLabel()->GetNode()->Height();
        const float textHeight = popup.TextLabel()->GetNode()->Height();
        // Guards the sums below, which would also add up for a text that was never laid out and
        // had no height.
        EXPECT_GT(textHeight, 0);
        EXPECT_FLOAT_EQ(popup.Width(), 320 - 32);
        // The fixed parts come to 400: 32 above the title, 24 and 24 around the gap to the avatar,
        // 160 for the avatar, 24 and 30 for the timer, and 106 at the bottom. The heights of title
        // and text are added to that.
        EXPECT_FLOAT_EQ(placement.popupHeight, 32 + titleHeight + 24 + 24 + 160 + 24 + 30 + 106 + textHeight);
        EXPECT_FLOAT_EQ(popup.GetView()->Find("Card")->Height(), placement.popupHeight);
        EXPECT_FLOAT_EQ(-popup.AvatarHolder()->AnchoredPosition().y, 32 + titleHeight + 24) << "its top edge";
        EXPECT_FLOAT_EQ(popup.AvatarHolder()->Height(), 160);
        EXPECT_FLOAT_EQ(-popup.Timer()->GetNode()->AnchoredPosition().y, placement.timer);
        EXPECT_FLOAT_EQ(-popup.TextLabel()->GetNode()->AnchoredPosition().y, placement.text);
        // The first popup is closed before the other opens, so the id on top and the layout belong
        // to the reward popup alone.
        Windows().Back();
        RunFor(0.5);
    }
    auto& popup = Open<CommonAvatarRewardPopupVc>(true);
    EXPECT_EQ(TopScreen(), "events_avatar_reward");
    const CommonAvatarPopupPlacement placement = popup.Layout(title, text);
    const float titleHeight = popup.TitleLabel()->GetNode()->Height();
    // The reward leaves 42 between title and avatar where the promotion leaves 24. It has no timer
    // row, and its fixed parts come to 408.
    EXPECT_FLOAT_EQ(-popup.AvatarHolder()->AnchoredPosition().y, 32 + titleHeight + 42);
    EXPECT_FLOAT_EQ(-popup.TextLabel()->GetNode()->AnchoredPosition().y, 32 + titleHeight + 42 + 24 + 160);
    EXPECT_FLOAT_EQ(placement.popupHeight,
                    32 + titleHeight + 42 + 24 + 160 + 150 + popup.TextLabel()->GetNode()->Height());
    // The search includes inactive nodes, so this proves that the reward popup has no countdown at
    // all, not just a hidden one.
    EXPECT_EQ(popup.GetView()->GetComponentInChildren<CommonUiTimer>(true), nullptr);
}

}  // namespace
}  // namespace veltrix::test
