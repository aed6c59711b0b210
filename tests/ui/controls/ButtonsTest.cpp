/*
 * Shows kit buttons in a test window, feeds them presses and taps, runs simulated time and then
 * reads colours, scales, texts and sounds from the live components. Show hands back the wanted
 * component of a shown element, and tests then change its public parts directly to set up cases
 * that a screen would not easily produce. Tap handlers are fixture methods that add to one
 * counter, so the total tells which subscriptions ran. The waits matter: a check just before and
 * just after an animation's end pins down its length. A few tests work on settings objects alone
 * and show nothing.
 */
#include "engine/assets/Sprites.h"
#include "support/ui/WindowTest.h"
#include "themes/ThemeManager.h"
#include "ui/kit/Kit.h"
#include "ui/kit/buttons/MultiGraphicsButton.h"
#include "ui/kit/buttons/ThemedButton.h"
#include "ui/kit/settings/KitSettings.h"
#include "ui/kit/utils/ColorExt.h"

namespace veltrix::kit {
namespace {

using Data = QuilBoosterButtonData;

class ButtonsTest : public test::WindowTest {
protected:
    template <class T>
    T& Show(const ui::Element& element) {
        // The result is dereferenced at once, so T has to be a component of the very node that
        // test::Show returns.
        return *test::Show(*this, element)->GetComponent<T>();
    }

    static Vec2 CenterOf(const Component& control) { return control.GetNode()->WorldRect().Center(); }

public:
    // The handlers are public because each test body belongs to a class derived from the fixture,
    // and C++ does not let a derived class form &ButtonsTest::Count for a protected member.
    void Count(int step) { count += step; }
    void CountOne() { Count(1); }

    // GoogleTest makes a new fixture for each test, so the count starts from zero every time.
    int count = 0;
};

TEST_F(ButtonsTest, KitSettingsAreTheFirstOfTheCurrentThemeOrElseTheDefault) {
    // Each call makes a separate object, and shared pointers compare by address, so the checks
    // tell apart settings whose contents are equal.
    const auto make = [] { return std::make_shared<const UiElementsControllerScriptableSettings>(); };
    const KitSettingsPtr first = make(), second = make(), fallback = make();
    const int theme = themes::ThemeManager::ThemeStatic();
    // The entry for theme + 1 must be passed over although it comes first. Of the two entries for
    // the current theme the earlier one wins, and the fallback is not touched.
    EXPECT_EQ(ThemedUiElementsSettingsController({fallback, {{theme + 1, second}, {theme, first}, {theme, second}}})
                  .GetSettings(),
              first);
    // The only entry belongs to another theme, so the fallback is the answer.
    EXPECT_EQ(ThemedUiElementsSettingsController({fallback, {{theme + 1, second}}}).GetSettings(), fallback);
}

TEST_F(ButtonsTest, KitLookUpsGiveTheFirstMatchInListOrderOrNone) {
    const auto layout = [](ButtonLayoutType type) {
        auto made = std::make_shared<QuilButtonLayout>();
        made->layout = type;
        return made;
    };
    const auto badge = [](QuilBadgeStyle::StyleName name) {
        auto made = std::make_shared<QuilBadgeStyle>();
        made->name = name;
        return made;
    };
    UiElementsControllerScriptableSettings settings;
    // Two layouts share the type Small, at index 0 and index 2. The look-up has to return the
    // pointer at index 0.
    settings.buttonLayouts = {layout(ButtonLayoutType::Small), layout(ButtonLayoutType::Medium),
                              layout(ButtonLayoutType::Small)};
    settings.badges.badgeStyles = {badge(QuilBadgeStyle::StyleName::Small), badge(QuilBadgeStyle::StyleName::Small)};
    EXPECT_EQ(settings.GetButtonLayouts(ButtonLayoutType::Small), settings.buttonLayouts[0]);
    EXPECT_EQ(settings.GetButtonLayouts(ButtonLayoutType::Medium), settings.buttonLayouts[1]);
    // A type that is not in the list gives null and not the nearest layout, so callers have to
    // expect null.
    EXPECT_EQ(settings.GetButtonLayouts(ButtonLayoutType::Large), nullptr);
    EXPECT_EQ(settings.GetButtonStyle(ButtonStyle::Filled), nullptr);
    EXPECT_EQ(settings.GetBadgeStyle(QuilBadgeStyle::StyleName::Small), settings.badges.badgeStyles[0]);
    EXPECT_EQ(settings.GetBadgeStyle(QuilBadgeStyle::StyleName::Large), nullptr);
}

TEST_F(ButtonsTest, APillTakesItsLayoutUnlessTheScreenGivesItAHeight) {
    auto& standard = Show<QuilAnimatedButton>(kit::Button("common_ok").Width(300));
    EXPECT_EQ(standard.Root()->Size(), Vec2(300, 52));
    // The text box is 40 narrower than the pill: 300 - 40 = 260. The hugging pill below adds the
    // same 40 to the width of its text.
    EXPECT_EQ(standard.parts.textBox->Width(), 260);

    // The height of 44 set here has to survive, where the first pill, which sets none, gets 52
    // from its layout.
    auto& hugging = Show<QuilAnimatedButton>(kit::Button("common_ok").Height(44).HugWidth());
    hugging.SetText("A much longer text");
    // The text changed after the button was shown, so the layout gets two frames to follow it
    // before the width is read.
    RunFrames(2);
    EXPECT_EQ(hugging.Root()->Height(), 44);
    EXPECT_NEAR(hugging.Root()->Width(), hugging.Text()->PreferredWidth() + 40, 1);
}

TEST_F(ButtonsTest, APillShowsPressedAndDisabledAndComesBack) {
    auto& button = Show<QuilAnimatedButton>(kit::Button("common_ok", Green).Width(200));
    // Colours are compared as hex text, so tiny float differences left over from a fade do not
    // fail the test.
    const auto face = [&] { return button.parts.background->GetColor().ToHexRgba(); };
    // The press is held, not released, so the pressed look stays in place while the time runs.
    test::Press(*this, CenterOf(button));
    RunFor(0.17);
    EXPECT_EQ(face(), palette::kGreen.WithAlpha(0.8f).ToHexRgba());
    test::Lift(*this, CenterOf(button));
    RunFor(0.32);
    EXPECT_EQ(face(), palette::kGreen.ToHexRgba());

    button.SetInteractable(false);
    // A tap on a disabled button must not bring back the pressed or the normal look. The 0.4
    // seconds that follow are longer than the 0.32 allowed for a release, so a wrong animation
    // would have shown itself by then.
    test::Tap(*this, &button);
    RunFor(0.4);
    EXPECT_EQ(face(), themes::ColorOf(ColorKey::button_disabled_background).ToHexRgba());
    button.SetInteractable(true);
    RunFor(0.32);
    EXPECT_EQ(face(), palette::kGreen.ToHexRgba());

    // A colour set from outside has to outlast a press and a release: after the tap the face
    // returns to pink and not to the green that the button was made with.
    button.GetNode()->GetComponent<ExtendedQuilButton>()->SetBackgroundColor(palette::kPink);
    test::Tap(*this, &button);
    RunFor(0.4);
    EXPECT_EQ(face(), palette::kPink.ToHexRgba());
}

TEST_F(ButtonsTest, ARoundButtonShrinksQuicklyAndComesBackSlowlyStayingMirrored) {
    auto& button = Show<QuilAnimatedButton>(kit::IconButton("close"));
    Node& body = *button.parts.animationRect;
    // A negative x scale mirrors the body. The animation has to multiply this scale, because
    // writing a plain 0.9 or 1 would turn the picture round.
    body.SetLocalScale({-1, 1});
    test::Press(*this, CenterOf(button));
    RunFor(0.1);
    // Still above 0.9 after 0.1 seconds and exactly there after 0.17, so the shrinking ends
    // between these two times.
    EXPECT_GT(body.LocalScale().y, 0.9f);
    RunFor(0.07);
    EXPECT_EQ(body.LocalScale(), Vec2(-0.9f, 0.9f));
    test::Lift(*this, CenterOf(button));
    RunFor(0.2);
    // The way back is slower: not finished 0.2 seconds after the lift, but finished after 0.32.
    EXPECT_LT(body.LocalScale().y, 1);
    RunFor(0.12);
    EXPECT_EQ(body.LocalScale(), Vec2(-1, 1));
}

TEST_F(ButtonsTest, AStyleKeepsItsColoursUntilItIsAskedWithAnotherTheme) {
    // Overrides the colour look-up with a map that the test can change, so a colour can differ
    // from what the style has cached. A key that is not in the map gives a clear colour.
    struct Style : QuilButtonStyle {
        Color GetColor(const themes::ThemeKey& key) const override {
            const auto found = colors.find(key.text);
            return found == colors.end() ? Color::Clear() : found->second;
        }
        std::map<std::string, Color> colors{{"face", palette::kGreen}, {"shade", palette::kBlue.WithAlpha(0.5f)}};
    } style;
    // The key for the shade is the last of the three, while its colour is the second of the three
    // colours expected below: the two structs do not list their fields in the same order.
    style.normalColors = {"face", "face", "shade"};
    style.pressedColors = {"pressed", "pressed", ""};
    const auto pressed = [&](int theme) { return style.GetButtonColors(QuilButtonState::Pressed, theme); };

    // Pressed is the normal look at 0.8, and a shadow fainter than that stays as faint.
    EXPECT_EQ(pressed(0), (QuilButtonColors{palette::kGreen.WithAlpha(0.8f), palette::kBlue.WithAlpha(0.5f),
                                            palette::kGreen.WithAlpha(0.8f)}));
    // The map changes while the colours for theme 0 are cached, so asking for theme 0 again still
    // gives green and only theme 1 gives pink.
    style.colors["face"] = palette::kPink;
    EXPECT_EQ(pressed(0).background, palette::kGreen.WithAlpha(0.8f)) << "cached for the theme";
    EXPECT_EQ(pressed(1).background, palette::kPink.WithAlpha(0.8f)) << "built again for another";

    style.useNormalColorsWithAlpha = false;
    // The cache now holds the colours for theme 1, and the next request is for theme 1 as well.
    // Without clearing it the changed flag would have no effect.
    style.ClearCache();
    // The key "pressed" is not in the map, so the style's own look-up answers with a clear colour.
    EXPECT_EQ(pressed(1), (QuilButtonColors{})) << "its own keys, and no shadow without a key";
}

TEST_F(ButtonsTest, ALayoutsSpriteDressesTheFaceAfterItsDensity) {
    auto& button = Show<QuilAnimatedButton>(kit::Button("common_ok").Width(200));
    Image& face = *button.parts.background;
    const themes::ThemeKey key = UiElementsThemeSpriteKey::ui_elements_quil_popup_back;
    const std::optional<themes::ThemeSprite> themed = themes::ThemeManager::GetSpriteExtendedStatic(key);
    // The test reads the sprite and its density further down, so it stops here if the theme has
    // none for this key.
    ASSERT_TRUE(themed && themed->sprite);
    // Puts a fresh layout with the given sprite on the button and applies it. Slicing is switched
    // off first, so a sliced face afterwards can only come from this sprite.
    const auto dress = [&](std::shared_ptr<const QuilButtonSpriteBase> sprite) {
        button.layoutSettings = std::make_shared<QuilButtonLayout>(
            QuilButtonLayout{.backgroundPixelPerUnitMultiplier = 3, .buttonSpriteSettings = std::move(sprite)});
        // The flag and the layout have to be in place before UpdateLayout, which then dresses the
        // face from them.
        button.overrideLayout = true;
        face.SetSliced(false);
        button.UpdateLayout();
    };

    // Without the second argument the theme's sprite is drawn at the layout's own multiplier of 3,
    // and slicing is left alone.
    dress(std::make_shared<QuilButtonThemeSprite>(key));
    EXPECT_EQ(face.GetSprite(), themed->sprite);
    EXPECT_EQ(face.PixelsPerUnitMultiplier(), 3);
    EXPECT_FALSE(face.IsSliced());
    dress(std::make_shared<QuilButtonThemeSprite>(key, true));
    // With the second argument set to true the density comes from the theme's sprite instead of
    // the layout's 3. A multiplier of 0 counts as 1.
    EXPECT_EQ(face.PixelsPerUnitMultiplier(), themed->ppuMultiplier == 0 ? 1 : themed->ppuMultiplier);

    dress(std::make_shared<QuilButtonSprite>(themed->sprite));
    // A sprite given directly switches slicing on, which the theme's sprite above did not.
    EXPECT_TRUE(face.IsSliced());
    const SpritePtr fixed = Sprites::Get(art::kCoin);
    dress(std::make_shared<QuilButtonSprite>(fixed));
    EXPECT_EQ(face.GetSprite(), fixed);
    // With sprite updates off, the next dressing must leave the coin on the face.
    button.enableSpriteUpdate = false;
    dress(std::make_shared<QuilButtonThemeSprite>(key));
    EXPECT_EQ(face.GetSprite(), fixed);
}

TEST_F(ButtonsTest, SubscriptionsBringTheTapSoundAndAreFoundAgainByMethodAndValue) {
    auto& button = Show<QuilButton>(kit::Button("common_ok"));
    const auto tap = [&](QuilButton& target) {
        test::Tap(*this, &target);
        RunFor(0.5);
        // Reads the counter and resets it in one step, so each tap is judged on its own.
        return std::pair(std::exchange(count, 0), Sounds().TakePlayed().size());
    };
    // The three handlers add 1, 10 and 100, so each digit of the total shows whether its handler
    // ran: 111 means all of them, once each.
    button.Subscribe({this, &ButtonsTest::CountOne});
    button.Subscribe({this, &ButtonsTest::Count}, 10);
    button.Subscribe({this, &ButtonsTest::Count}, 100);
    // One tap sound for each subscription.
    EXPECT_EQ(tap(button), std::pair(111, size_t{3}));

    // Two subscriptions use the same method and differ only in their value, so the value has to be
    // passed to remove the right one.
    button.Unsubscribe({this, &ButtonsTest::Count}, 10);
    button.Unsubscribe({this, &ButtonsTest::CountOne});
    // The handler that adds 100 is still subscribed and runs, but no tap sound is left, not even
    // for that one.
    EXPECT_EQ(tap(button), std::pair(100, size_t{0}));
    button.UnsubscribeAll();
    EXPECT_EQ(tap(button), std::pair(0, size_t{0}));

    // Built by hand because the kit's own button plays the sound. The false given to QuilButton
    // makes its subscriptions silent: the tap still counts 1.
    auto& silent = Show<QuilButton>(
        ui::Fill({}).Size(100, 50).Tappable().With<engine::Button>().With<QuilButton>(false).Name("Silent"));
    silent.Subscribe({this, &ButtonsTest::CountOne});
    EXPECT_EQ(tap(silent), std::pair(1, size_t{0}));
}

TEST_F(ButtonsTest, ABoosterShrinksWhilePressedAndStaysMirrored) {
    auto& button = Show<QuilBoosterButton>(BoosterButton(art::kHint.icon));
    Node& face = *button.parts.animationRect;
    face.SetLocalScale({-1, 1});
    test::Press(*this, CenterOf(button));
    // Reaches the full 0.9 within 0.12 seconds, with the sign of the mirrored x kept as in the
    // round button's test.
    RunFor(0.12);
    EXPECT_EQ(face.LocalScale(), Vec2(-0.9f, 0.9f));
    test::Lift(*this, CenterOf(button));
    RunFor(0.32);
    EXPECT_EQ(face.LocalScale(), Vec2(-1, 1));
    EXPECT_EQ(button.State(), QuilBoosterButton::ButtonState::Normal);
}

TEST_F(ButtonsTest, ABoostersBadgeSaysWhatItsDataMeans) {
    auto& button = Show<QuilBoosterButton>(BoosterButton(art::kHint.icon));
    // Each case gives the data, the badge text and the alpha of the ad icon. 1999 becomes 1.9K
    // because the rest is cut off and not rounded up to 2K. With the AdBackground layout an amount
    // of 0 shows the increase with a plus sign and the ad icon, while an amount of 2 shows plainly
    // as 2 without it.
    const std::tuple<Data, const char*, float> cases[] = {
        {{}, "0", 0},
        {{.showAdOnZero = true}, "Ad", 0},
        {{.amount = 1999}, "1.9K", 0},
        {{.buttonLayout = Data::ButtonLayout::AdBackground, .adIncreaseAmount = 3}, "+3", 1},
        {{.buttonLayout = Data::ButtonLayout::AdBackground, .amount = 2}, "2", 0},
    };
    for (const auto& [data, text, adAlpha] : cases) {
        button.SetData(data);
        EXPECT_EQ(button.badgeText->Text(), text);
        EXPECT_EQ(button.iconAd->Alpha(), adAlpha) << text;
        // The badge is the text plus 7 but at least 22 wide: a text of 10 would need 17 and gets
        // 22, a text of 30 gets 37.
        EXPECT_FLOAT_EQ(button.parts.badgeRect->Width(), std::max(22.0f, button.badgeText->PreferredWidth() + 7));
    }

    // A press recolours the faces but leaves to the layout which of them shows.
    button.SetData({.buttonLayout = Data::ButtonLayout::AdBackground});
    test::Press(*this, CenterOf(button));
    RunFor(0.12);
    test::Lift(*this, CenterOf(button));
    RunFor(0.32);
    EXPECT_EQ(button.parts.background->Alpha(), 0);
    EXPECT_EQ(button.backgroundAd->Alpha(), 1);

    button.UpdateAmount(1, true);
    RunFor(0.1);
    // Part of the way through the change the second label has moved below its resting place at 0.
    EXPECT_LT(button.badgeTextAnimation->GetNode()->AnchoredPosition().y, 0);
    // This call comes only 0.1 seconds into the previous change. The badge then shows the earlier
    // amount of 1, and takes its new text only by the end of the new change.
    button.UpdateAmount(0, false);
    EXPECT_EQ(button.badgeText->Text(), "1");
    RunFor(0.32);
    // The amount is 0 and the layout is still AdBackground, so the text is a plus sign with
    // adIncreaseAmount, which the data left at 0.
    EXPECT_EQ(button.badgeText->Text(), "+0");
    EXPECT_EQ(button.badgeText->Alpha(), 1);
    EXPECT_EQ(button.backgroundAd->Alpha(), 1);

    // The cast makes a layout value that the button has no entry for. It throws instead of drawing
    // something arbitrary, and the button still takes valid data afterwards.
    EXPECT_THROW(button.SetData({.buttonLayout = Data::ButtonLayout(2)}), std::out_of_range);
    button.SetData({});
}

TEST_F(ButtonsTest, ABoostersBadgeTakesTheLanguagesFont) {
    auto& button = Show<QuilBoosterButton>(BoosterButton(art::kHint.icon));
    button.SetData({.amount = 1500});
    // The badge was filled before the language changed, so both of its labels have to follow the
    // change without new data.
    Strings().SetLanguage("ar");
    RunFrames(2);
    // The thousands symbol is an Arabic word there.
    for (const Label* badge : {button.badgeText.Get(), button.badgeTextAnimation.Get()}) {
        EXPECT_THAT(badge->Style().font->Name(), testing::HasSubstr("Arabic"));
    }
}

TEST_F(ButtonsTest, ABoosterLooksItsColoursUpAgainWhenTheThemeChanges) {
    auto& button = Show<QuilBoosterButton>(BoosterButton(art::kHint.icon));
    const auto icon = [&] { return button.parts.icon->GetColor().ToHexRgba(); };
    // Pointing the description at another key stands in for a theme with another colour. The icon
    // keeps the old colour until the event below makes the button look its colours up again.
    button.colorsDescriptions.front().accentColor = ColorKey::booster_button_disabled_accent_color;
    EXPECT_EQ(icon(), themes::ColorOf(ColorKey::booster_button_accent_color).ToHexRgba()) << "cached";
    // Raised by hand: the theme itself stays the same, so any change of colour comes from the key
    // swapped above.
    themes::ThemeManager::OnThemeChanged().Raise();
    EXPECT_EQ(icon(), themes::ColorOf(ColorKey::booster_button_disabled_accent_color).ToHexRgba());
}

TEST_F(ButtonsTest, AToggleButtonOnlyReportsTapsAndRollsWhenItsOwnerSaysSo) {
    auto& button = Show<QuilToggleButton>(ToggleButton(art::kGrid.icon, "common_ok"));
    button.OnClickEvent.Subscribe(this, &ButtonsTest::CountOne);
    test::Tap(*this, &button);
    RunFor(0.4);
    EXPECT_EQ(count, 1);
    // The tap was reported but the state did not flip. Only UpdateState changes it.
    EXPECT_FALSE(button.State());

    button.UpdateState(true, false);
    // The on text starts 22 below the middle and rolls in, while the off text ends 22 above it.
    EXPECT_EQ(button.badgeTextOn->GetNode()->AnchoredPosition().y, -22);
    RunFor(0.32);
    EXPECT_EQ(button.badgeTextOff->GetNode()->AnchoredPosition().y, 22);
    EXPECT_EQ(button.backgroundOutline->Alpha(), 1);
    EXPECT_EQ(button.parts.badgeBackground->GetColor(), palette::kBlue);

    // True as the second argument applies the state without an animation, so the checks follow
    // with no time run in between.
    EXPECT_FALSE(button.UpdateState(false, true));
    EXPECT_EQ(button.badgeTextOff->Alpha(), 1);
    EXPECT_EQ(button.parts.badgeBackground->GetColor(),
              themes::ColorOf(ColorKey::booster_button_disabled_accent_color));
}

TEST_F(ButtonsTest, AToggleSwitchedAgainFirstEndsTheLastSwitchAndFitsTheWiderText) {
    auto& button = Show<QuilToggleButton>(ToggleButton(art::kGrid.icon, "common_ok"));
    // Makes the off text longer than usual, so the badge's width depends on which texts are
    // measured.
    button.badgeTextOff->SetText("Off for now");
    button.UpdateState(true, false);
    RunFor(0.05);
    button.UpdateState(false, false);
    // No frame has run since the second call, so the full outline can only come from ending the
    // first switch at once. The second one then fades it out.
    EXPECT_EQ(button.backgroundOutline->Alpha(), 1) << "the first switch ended on";
    RunFor(0.32);
    EXPECT_EQ(button.backgroundOutline->Alpha(), 0);
    // An animated switch has both texts in the badge at once, so the badge is as wide as the wider
    // of them plus 7.
    const float wider = std::max(button.badgeTextOff->PreferredWidth(), button.badgeTextOn->PreferredWidth());
    EXPECT_FLOAT_EQ(button.parts.badgeRect->Width(), wider + 7);
    // A layout update measures the on text alone, with the minimum of 22, so the badge gives up
    // the width that the switch gave it.
    button.UpdateLayout();
    EXPECT_FLOAT_EQ(button.parts.badgeRect->Width(), std::max(22.0f, button.badgeTextOn->PreferredWidth() + 7));
}

TEST_F(ButtonsTest, ThemedTintsReachEveryRegisteredGraphicAndFlipAtTheEnds) {
    Ref<Graphic> plain;
    Ref<Graphic> flipped;
    const std::vector<ThemeButtonProperty> tints{{SelectionState::Disabled, ColorKey::main_color, false}};
    auto& target =
        Show<MultiGraphicsButtonWithRegistration>(ui::Box(ui::Fill({}).Into(plain), ui::Fill({}).Into(flipped))
                                                      .With<MultiGraphicsButtonWithRegistration>()
                                                      .With<engine::Button>()
                                                      .With<ThemedButton>(tints));
    target.RegisterGraphic(plain);
    target.flippedAlphaGraphics = {flipped};
    // Only the two ends are swapped: 1 gives 0 and 0 gives 1. The pair of halves checks that a
    // value in the middle comes through as it is.
    for (const auto& [alpha, opposite] : {std::pair(1.0f, 0.0f), {0.0f, 1.0f}, {0.5f, 0.5f}}) {
        // The duration of 0 sets the tint at once, so it can be read in the next line.
        target.CrossFadeColor(Color::White().WithAlpha(alpha), 0);
        EXPECT_EQ(flipped->Tint().a, opposite);
    }

    target.GetNode()->GetComponent<engine::Button>()->SetInteractable(false);
    RunFor(0.2);
    // The tint has the hue of main_color but keeps the alpha of the button's disabled colour, as
    // the next test checks on the button itself.
    EXPECT_TRUE(IsSameColor(plain->Tint(), palette::kBlue.WithAlpha(0.5f)));
}

TEST_F(ButtonsTest, AThemedButtonTintsTheButtonItWasGivenAndNothingOnceThatIsGone) {
    Node* elsewhere = Node::Create("Elsewhere");
    auto* button = elsewhere->AddComponent<engine::Button>();
    // Read before any theming, because the tint replaces the colour but has to leave this alpha as
    // it was.
    const float alpha = button->Colors().disabled.a;
    Node* themer = Node::Create("Themer");
    // The node is off while the component is added, so the tinting checked below goes with
    // switching the node on.
    themer->SetActive(false);
    themer->AddComponent<ThemedButton>(
        std::vector<ThemeButtonProperty>{{SelectionState::Disabled, ColorKey::main_color, false}}, button);
    themer->SetActive(true);
    EXPECT_TRUE(IsSameColor(button->Colors().disabled, themes::ColorOf(ColorKey::main_color).WithAlpha(alpha)));

    Destroy(elsewhere);
    // Destroy takes effect later, not at once, so a frame has to pass before the button is really
    // gone.
    RunFrames(1);
    // Adds a button to the themer's own node and notes its colour before the node is switched off
    // and on. If the component fell back to this button, the second activation would change that
    // colour.
    const Color untinted = themer->AddComponent<engine::Button>()->Colors().disabled;
    themer->SetActive(false);
    themer->SetActive(true);
    EXPECT_EQ(themer->GetComponent<engine::Button>()->Colors().disabled, untinted) << "not the button on its own node";
}

}  // namespace

}  // namespace veltrix::kit
