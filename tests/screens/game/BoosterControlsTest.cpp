/*
 * Tests the booster buttons of the game screen from the single badge up to the configuration that
 * picks a button for each booster. The widget tests show a real control, change its amount or
 * state, and let time run before they measure, because numbers roll and faces move over several
 * frames. The configuration tests work on edited copies of the built-in contents and bind a fresh
 * ConfigGroups wherever the variant depends on it. The remaining tests check plain calculations
 * and tables: spacing, colours, popup names and the backdrop's radius.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/base/Enum.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "game_data/config/ConfigGroups.h"
#include "screens/game/boosters/BoosterButtons.h"
#include "screens/game/boosters/BoosterColors.h"
#include "screens/game/boosters/BoosterControlViews.h"
#include "screens/game/boosters/BoostersContentConfig.h"
#include "screens/game/boosters/BoostersContentView.h"
#include "screens/game/popups/get_booster/GetBoosterPopupController.h"
#include "screens/game/popups/get_booster/GetBoosterPopupRadialBackground.h"
#include "support/core/TestContext.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"

namespace veltrix::screens {
namespace {

using game_data::BoosterType;
using testing::StrEq;
using testing::ThrowsMessage;

class BoosterControlsTest : public test::WindowTest {
protected:
    template <class T>
    T& Show() {
        // The control is built through its own Compose, so the tests measure the same node tree
        // that Compose produces. The reference returned belongs to the shown node and is good only
        // while that node lives.
        const ui::Element element = ui::View<T>([](T& button) { return button.Compose("grid_on"); });
        return *test::Show(*this, element)->template GetComponent<T>();
    }
};

TEST_F(BoosterControlsTest, ABadgeWidensOnlyForALongerNumberAndStaysRound) {
    auto& toggle = Show<QuilToggleButtonCounterColored>();
    toggle.SetAmount(9);
    // Half a second lets the badge settle; measured earlier, its width could be one from the
    // middle of the change.
    RunFor(0.5);
    Node& badge = *toggle.parts.badgeRect;
    EXPECT_EQ(badge.Width(), badge.Height()) << "one digit fits a circle";

    toggle.UpdateAmount(100, true);
    RunFor(0.5);
    EXPECT_GT(badge.Width(), badge.Height());
    EXPECT_EQ(toggle.badgeText->Text(), "100");

    // Of two texts of one length the new one's width is kept, wider or narrower: digits differ in width, and the
    // narrower of the two would cut a wider new one.
    for (const int amount : {111, 100, 2, 5, 2}) {
        // The steps 111, 100, 2, 5, 2 include changes between texts of one length in both
        // directions and one drop from three digits to one.
        toggle.UpdateAmount(amount, true);
        RunFor(0.5);
        const Label& text = *toggle.badgeText;
        // The label has to be exactly as wide as its text: wider would mean a leftover from the
        // number before, narrower a cut one.
        EXPECT_FLOAT_EQ(text.GetNode()->Width(), text.PreferredWidth()) << amount;
        EXPECT_FALSE(text.IsTruncated()) << amount;
    }
    toggle.UpdateAmount(111, true);
    RunFor(0.5);
    // Three digits are wider than the circle, so the badge takes the text's width plus the padding
    // on both sides.
    EXPECT_FLOAT_EQ(badge.Width(), toggle.badgeText->PreferredWidth() + 2 * toggle.badgePadding);

    // A second roll first puts the first one's end in place.
    toggle.UpdateAmount(9, false);
    // No time passes between the two calls, so the 9 is still rolling when the 8 arrives. The
    // badge started from the width of 111 and still has to end as a circle.
    toggle.UpdateAmount(8, false);
    RunFor(0.5);
    EXPECT_EQ(toggle.badgeText->Text(), "8");
    EXPECT_EQ(badge.Width(), badge.Height());
}

TEST_F(BoosterControlsTest, AnEmptyInAppBoosterShowsAPlusSignOrAd) {
    auto& toggle = Show<QuilToggleButtonCounterColored>();
    auto& button = Show<QuilBoosterButtonInApps>();
    // The button begins at 2, so the step to 0 is a real change for it. Showing "Ad" at zero has
    // to be allowed in its data.
    button.SetData({.showAdOnZero = true, .amount = 2});
    for (const bool usePlusSign : {true, false}) {
        toggle.usePlusSign = usePlusSign;
        button.usePlusSign = usePlusSign;
        // Toggle and button take the amount through different methods, and both must end with the
        // same badge: an empty text beside the plus sign, or "Ad" without it.
        toggle.SetAmount(0);
        button.UpdateAmount(0, true);
        RunFor(0.5);
        const char* expected = usePlusSign ? "" : "Ad";
        EXPECT_EQ(toggle.badgeText->Text(), expected);
        EXPECT_EQ(button.badgeText->Text(), expected);
        EXPECT_EQ(toggle.PlusSign()->IsActiveSelf(), usePlusSign);
        EXPECT_EQ(button.PlusSign()->IsActiveSelf(), usePlusSign);

        // One booster hides the plus sign again and also gives the next pass a number to fall
        // from.
        toggle.SetAmount(1);
        button.UpdateAmount(1, true);
        RunFor(0.5);
        EXPECT_FALSE(toggle.PlusSign()->IsActiveSelf());
        EXPECT_FALSE(button.PlusSign()->IsActiveSelf());
    }
    // This layout is not one the in-app button can show, and it refuses the data with an exception
    // instead of drawing something else.
    EXPECT_THROW(button.SetData({.buttonLayout = kit::QuilBoosterButtonData::ButtonLayout::AdBackground}),
                 std::out_of_range);
}

TEST_F(BoosterControlsTest, AToggleWithASelectedLookStaysPressedWhileOn) {
    auto& toggle = Show<QuilToggleButtonCounterColored>();
    toggle.hasSelectedState = true;
    toggle.ignoreStateInTransitionToNormal = true;
    // A click does not flip the toggle by itself; the subscriber does, as a screen would. Without
    // it the state below would stay off.
    toggle.OnClickEvent.Subscribe(&toggle, [&toggle] { toggle.UpdateState(!toggle.State(), false); });
    Node& face = *toggle.parts.animationRect;

    test::Tap(*this, toggle.GetNode());
    RunFor(0.5);
    EXPECT_TRUE(toggle.State());
    // Long after the tap the face still rests at 0.9 of its size, which is the pressed look of a
    // toggle that is on.
    EXPECT_EQ(face.LocalScale(), Vec2(0.9f));

    // The state is switched off first, and the transition then brings the face back to full size.
    toggle.UpdateState(false, false);
    toggle.TransitionToNormal(false);
    RunFor(0.5);
    EXPECT_EQ(face.LocalScale(), Vec2(1));
}

TEST_F(BoosterControlsTest, ABadgeComesBackOnlyOnceItsRollIsOver) {
    const ui::Element button =
        ui::View<QuilBoosterButtonStandard>([](QuilBoosterButtonStandard& face) { return face.Compose("lightbulb"); });
    auto& view =
        *test::Show(*this, BoosterButtonContentView::Template(button))->GetComponent<BoosterButtonContentView>();
    kit::QuilBoosterButton& face = *view.Button();
    // Gives the badge a number to roll from; the update to 2 further down starts the roll.
    face.SetData({.amount = 1});
    Node& badge = *face.parts.badgeRect;

    // Hidden before the roll begins, so that the later request to show it falls in the middle of
    // the roll and has to wait.
    view.SetBadgeActive(false);
    EXPECT_FALSE(badge.IsActiveSelf());
    face.UpdateAmount(2, true);
    view.SetBadgeActive(true);
    RunFrames(2);
    EXPECT_FALSE(badge.IsActiveSelf()) << "the roll is still on";
    // The roll is over after the press-up time, and the badge then appears without another call.
    RunFor(face.animation.pressUpDuration);
    EXPECT_TRUE(badge.IsActiveSelf());

    // The tutorial's word wins over the controller's, and a roll that never ends is waited for a second at most.
    view.SetCounterVisibleByTutorial(false);
    // The controller's last word was to show the badge, so hiding it here is the tutorial's doing
    // alone.
    EXPECT_FALSE(badge.IsActiveSelf());
    // The tween carries the face's node as its id, which makes it look like a roll of that button
    // that is still running.
    const Tween endless = tween::Rotate(face.GetNode(), 10, 100).SetId(face.GetNode());
    view.SetCounterVisibleByTutorial(true);
    // 0.9 seconds are too few and 0.9 + 0.2 = 1.1 are enough, which puts the limit of the wait at
    // about one second.
    RunFor(0.9);
    EXPECT_FALSE(badge.IsActiveSelf());
    RunFor(0.2);
    EXPECT_TRUE(badge.IsActiveSelf());
    // The tween would run on well past the test, so it is stopped by hand.
    endless.Kill();
}

TEST_F(BoosterControlsTest, APhoneBarSpacesItsControlsByTheirNumber) {
    // One button has no neighbour and therefore no spacing. Two and three get 70 and 40 at this
    // width. Four buttons of 60 leave 360 - 240 = 120, and the spacing is 120 / 5.6, about 21.4.
    // On a bar of 250 just 10 is left, and the spacing stops at 12 instead of shrinking further.
    const std::tuple<float, std::vector<float>, std::optional<float>> cases[] = {
        {360, {60}, std::nullopt},           {360, {60, 60}, 70},         {360, {60, 60, 60}, 40},
        {360, {60, 60, 60, 60}, 120 / 5.6f}, {250, {60, 60, 60, 60}, 12},
    };
    for (const auto& [width, buttons, spacing] : cases) {
        const std::optional<float> found = BoostersContentView::PhoneSpacing(width, buttons);
        // Checked with an ASSERT because the next line reads the value, which must not happen when
        // there is none.
        ASSERT_EQ(found.has_value(), spacing.has_value()) << buttons.size();
        if (spacing) EXPECT_FLOAT_EQ(*found, *spacing) << buttons.size();
    }
}

/// Stands in for the in-app button, to see which variant a missing one falls back to.
std::string sInAppBuiltFor;
// A plain function, since its address is stored in the item; with no captures to use, it leaves
// the icon in a variable of the namespace.
ui::Element InAppButton(const std::string& icon) {
    sInAppBuiltFor = icon;
    return ui::Fill(Color::Black());
}

TEST_F(BoosterControlsTest, TheContentConfigFallsBackOrSaysWhatIsMissing) {
    // An editable copy of the built-in contents. Each removal below takes away one thing, and the
    // later checks ask for exactly that thing.
    BoostersContentConfig::Contents contents = BoostersContentConfig::BuiltIn();
    contents.boostersContentConfigItems.clear();
    std::erase_if(contents.buttonConfigItems,
                  [](const auto& item) { return item.type == BoosterButtonVariantType::Default; });
    for (BoosterButtonConfigItem& item : contents.buttonConfigItems) {
        if (item.type == BoosterButtonVariantType::InApp) item.buildTemplate = &InAppButton;
    }
    // The last definition is the grid's, as the final check of this test shows.
    contents.boosterTypeDefinitions.pop_back();
    const BoostersContentConfig config(contents);

    // The eraser outside the store wants the default button, which is gone: the in-app one stands in.
    test::TestContext::Get().BindNew<game_data::ConfigGroups>(std::string_view());
    // The fallback is exercised only if the default variant is really what is wanted here, so the
    // test stops if that is not so.
    ASSERT_EQ(BoostersContentConfig::DetermineVariant(BoosterType::Eraser, false), BoosterButtonVariantType::Default);
    // Cleared so that only the next call can fill it.
    sInAppBuiltFor.clear();
    config.GetButtonTemplate(BoosterType::Eraser, false);
    EXPECT_EQ(sInAppBuiltFor, config.GetBoosterIcon(BoosterType::Eraser));
    // Without this check, two empty strings would also have passed the comparison above.
    EXPECT_FALSE(sInAppBuiltFor.empty());
    std::erase_if(contents.buttonConfigItems,
                  [](const auto& item) { return item.type == BoosterButtonVariantType::InApp; });
    EXPECT_THAT(
        [&] { BoostersContentConfig(contents).GetButtonTemplate(BoosterType::Eraser, false); },
        ThrowsMessage<std::invalid_argument>(StrEq("BoosterButtonContentView for variant Default is not found")));
    // Only the in-app button stands in: the eraser in the in-app mode does not take the default one.
    BoostersContentConfig::Contents defaultOnly = BoostersContentConfig::BuiltIn();
    std::erase_if(defaultOnly.buttonConfigItems,
                  [](const auto& item) { return item.type == BoosterButtonVariantType::InApp; });
    EXPECT_THAT([&] { BoostersContentConfig(defaultOnly).GetButtonTemplate(BoosterType::Eraser, true); },
                ThrowsMessage<std::invalid_argument>(StrEq("BoosterButtonContentView for variant InApp is not found")));

    // The list of screen contents was emptied above, so this pair is what the configuration falls
    // back to.
    EXPECT_EQ(config.GetBoostersContentConfig(true).boosters, (std::vector{BoosterType::Hint, BoosterType::Grid}));
    EXPECT_EQ(config.GetBoosterIcon(BoosterType::None), "");
    EXPECT_THAT([&] { config.GetBoosterTypeDefinition(BoosterType::Grid); },
                ThrowsMessage<std::invalid_argument>(StrEq("BoosterTypeDefinition for Grid is not found")));
}

/// The variant of every booster, outside the store's in-app mode and inside it, under a configured composition.
void ExpectVariants(std::string_view config,
                    std::initializer_list<std::tuple<BoosterType, bool, BoosterButtonVariantType>> cases) {
    // DetermineVariant takes no configuration as an argument; it follows the groups bound in the
    // context, so they are replaced before the table is walked.
    test::TestContext::Get().BindNew<game_data::ConfigGroups>(config);
    for (const auto& [type, inApp, variant] : cases) {
        EXPECT_EQ(BoostersContentConfig::DetermineVariant(type, inApp), variant) << EnumName(type) << " " << inApp;
    }
}

constexpr auto kDefault = BoosterButtonVariantType::Default;
constexpr auto kInApp = BoosterButtonVariantType::InApp;

TEST_F(BoosterControlsTest, ThreeBoostersTakeTheInAppVariantInTheInAppModeAndTheHintNotUnderTheWhiteTheme) {
    // With an empty configuration the mode alone decides for the first three boosters, while the
    // hint keeps the default button in both modes.
    ExpectVariants("", {{BoosterType::Eraser, false, kDefault},
                        {BoosterType::Eraser, true, kInApp},
                        {BoosterType::MagicStick, true, kInApp},
                        {BoosterType::Grid, false, kDefault},
                        {BoosterType::Grid, true, kInApp},
                        {BoosterType::Hint, false, kDefault},
                        {BoosterType::Hint, true, kDefault}});
}

TEST_F(BoosterControlsTest, ACustomCompositionMakesEveryBoosterInApp) {
    // One configured slot is enough to make the composition a custom one. The eraser and even the
    // hint then become in-app outside that mode too.
    ExpectVariants(
        R"({"booster_buttons": {"booster2_type": 2}})",
        {{BoosterType::Eraser, false, kInApp}, {BoosterType::Hint, false, kInApp}, {BoosterType::Grid, true, kInApp}});
}

TEST_F(BoosterControlsTest, AStateWithoutColoursGivesTheDefaultOnes) {
    using State = kit::BadgedButtonState;
    const QuilBoosterColorsProvider& provider = QuilBoosterColorsProvider::Default();
    // The last check reads this state's colours from the built-in provider, so they have to be
    // described there.
    ASSERT_NE(provider.GetValue(State::Disabled), nullptr);
    // GetValue returns a pointer that may be null, while the constructor takes optionals, hence
    // the conversion. Only the normal state is described in this provider.
    const QuilBoosterColorsProvider onlyNormal(
        provider.GetValue(State::Normal) ? std::optional(*provider.GetValue(State::Normal)) : std::nullopt,
        std::nullopt, std::nullopt);
    // States cast from bare numbers and a named state without colours are treated alike: GetValue
    // gives null, and GetColors gives clear colours instead of failing.
    for (const State state : {static_cast<State>(3), static_cast<State>(7), State::Pressed}) {
        EXPECT_EQ(onlyNormal.GetValue(state), nullptr) << static_cast<int>(state);
        const QuilBoosterButtonColoredColors colors = onlyNormal.GetColors(state);
        EXPECT_EQ(colors.disabledOverlayColor, Color::Clear());
        EXPECT_EQ(colors.badgeTextColor, Color::Clear());
    }
    EXPECT_NE(provider.GetColors(State::Disabled).disabledOverlayColor, Color::Clear()) << "a described state's own";
}

TEST_F(BoosterControlsTest, TheGetBoosterPopupKnowsEachBooster) {
    EXPECT_EQ(GetBoosterPopupController::NamesOf(BoosterType::MagicStick).rewardedPlacement, "inapp_game_magicwand");
    EXPECT_EQ(GetBoosterPopupController::NamesOf(BoosterType::Hint).screenId, "hint_popup");
    // Any other booster has the popup's own screen and its name, but no video to offer.
    EXPECT_EQ(GetBoosterPopupController::NamesOf(BoosterType::None).screenId, "get_booster_popup");
    EXPECT_EQ(GetBoosterPopupController::NamesOf(BoosterType::None).analyticsType, "none");
    EXPECT_EQ(GetBoosterPopupController::RewardedPlacementOf(BoosterType::Grid), "inapp_game_grid");
    // The lookup by name throws for a booster without a video, whereas NamesOf still answers for
    // it.
    EXPECT_THROW(GetBoosterPopupController::RewardedPlacementOf(BoosterType::None), std::out_of_range);
    // After a store purchase the coin-add screen also closes the popup only when the coins now suffice.
    EXPECT_EQ(GetBoosterPopupController::CoinsAddBackCount(200, 201), 2);
    EXPECT_EQ(GetBoosterPopupController::CoinsAddBackCount(200, 200), 1);
    EXPECT_EQ(GetBoosterPopupController::CoinsAddBackCount(200, 150), 1);
}

TEST_F(BoosterControlsTest, TheRadialBackdropStaysRoundOnAnyScreen) {
    Node& node = *Node::Create("Backdrop");
    Image& image = *node.AddComponent<Image>();
    // Show writes the radius into the image's material, so the gradient material has to be in
    // place first.
    image.SetMaterial(Material::Create(Shader::RadialGradient()));
    auto& backdrop = *node.AddComponent<GetBoosterPopupRadialBackground>(&image);
    // The radius is half of height over width: 800 / 400 / 2 = 1 on a tall screen and 400 / 800 /
    // 2 = 0.25 on a wide one. A width of 0 cannot be divided by, and the 0.25 of the pass before
    // is expected to stand.
    for (const auto& [screen, radiusX] :
         {std::pair{Vec2(400, 800), 1.0f}, {Vec2(800, 400), 0.25f}, {Vec2(0, 400), 0.25f}}) {
        backdrop.Show(screen);
        EXPECT_FLOAT_EQ(image.GetMaterial()->GetFloat("_RadiusX"), radiusX) << screen.x;
    }
}

}  // namespace
}  // namespace veltrix::screens
