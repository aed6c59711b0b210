/*
 * Checks the widgets that show and multiply a reward: a row of factors swept by an arrow, the
 * picture of the chosen factor, and the badges and chips that show wallet amounts. There is a
 * fixture for the selector, one for the picture and one for the wallet parts, and each test builds
 * its widget from the widget's template. Most tests start a sequence, run it for a chosen time and
 * read scale, alpha, position or text at that moment. Several cut a sequence short, because the
 * widget must then still land in its final state.
 */
#include "engine/tween/Tweens.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierAnimation.h"
#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierSelector.h"
#include "ui/widgets/wallet/QuilRewardBadgeBehaviour.h"
#include "ui/widgets/wallet/QuilRewardedBadgeCanvasGroupButton.h"

namespace veltrix::widgets {
namespace {

using testing::ElementsAre;

class MultiplierSelectorTest : public test::WindowTest {
protected:
    // Subscribes before a test calls Initialize, since that call already announces the first
    // factor.
    MultiplierSelectorTest() {
        test::Show(*this, QuilWalletsRewardedMultiplierSelector::Template().Into(selector));
        selector->OnMultiplierChanged.Subscribe(this, [this](float multiplier) { changes.push_back(multiplier); });
    }

    // Reads the cells in sibling order, which is left to right until a highlight moves a cell to
    // the end. A cell without a factor gives an empty string.
    std::vector<std::string> CellTexts() const {
        std::vector<std::string> texts;
        for (const auto* cell :
             selector->GetNode()->GetComponentsInChildren<QuilWalletsRewardedMultiplierSelectorPart>()) {
            texts.push_back(cell->GetNode()->GetComponentInChildren<Label>()->Text());
        }
        return texts;
    }

    // Uses the same order as CellTexts, so index 2 here belongs to the third text there.
    std::vector<ui::UIGradient*> Gradients() const {
        std::vector<ui::UIGradient*> gradients;
        for (const auto* cell :
             selector->GetNode()->GetComponentsInChildren<QuilWalletsRewardedMultiplierSelectorPart>()) {
            gradients.push_back(cell->BackgroundTransform()->GetComponent<ui::UIGradient>());
        }
        return gradients;
    }

    QuilWidgetsRewardedMultipliersSettings settings;
    Ref<QuilWalletsRewardedMultiplierSelector> selector;
    std::vector<float> changes;
};

TEST_F(MultiplierSelectorTest, TheCellUnderTheArrowSetsTheFactorAndOnlyAChangeIsAnnounced) {
    const Color red = Color::Hex(0xFF0000);
    const Color green = Color::Hex(0x00FF00);
    // Both entries are for the factor 3, while 2 and 1.5 have none, which covers a duplicate and a
    // missing entry.
    settings.multipliers = {{.value = 3, .gradientColorTop = red, .gradientColorBottom = red},
                            {.value = 3, .gradientColorTop = green, .gradientColorBottom = Color::Hex(0x0000FF)}};
    settings.selectorSequence = {2, 2, 3, 1.5f, 1.5f};
    selector->Initialize(settings);
    EXPECT_THAT(CellTexts(), ElementsAre("2.0", "2.0", "3.0", "1.5", "1.5"));
    // The last matching entry gives the colours; a factor without one is white.
    EXPECT_EQ(Gradients()[2]->color1, green);
    EXPECT_EQ(Gradients()[2]->color2, Color::Hex(0x0000FF));
    EXPECT_EQ(Gradients()[0]->color1, Color::White());
    EXPECT_EQ(Gradients()[0]->color2, Color::White());

    // The right end is chosen at once; the arrow rests until it is started.
    EXPECT_THAT(changes, ElementsAre(1.5f));
    RunFor(0.5);
    EXPECT_THAT(changes, ElementsAre(1.5f));

    // Right to left in a second, crossing from one 1.5 to the other and from one 2 to the other without a word.
    selector->StartAnimation();
    // Five cells are crossed from the right: 1.5, 1.5, 3, 2, 2. The repeats are not announced, so
    // the second adds just 3 and 2.
    RunFor(1);
    EXPECT_THAT(changes, ElementsAre(1.5f, 3, 2));
    EXPECT_EQ(selector->Multiplier(), 2);
    // Half a second into the way back the arrow is over the middle cell, the 3.
    RunFor(0.5);
    EXPECT_THAT(changes, ElementsAre(1.5f, 3, 2, 3));

    // The factor under the arrow at the stop stays chosen, and time passing afterwards announces
    // nothing.
    selector->StopAnimation();
    RunFor(2);
    EXPECT_TRUE(selector->IsStoped());
    EXPECT_EQ(selector->Multiplier(), 3);
    EXPECT_THAT(changes, ElementsAre(1.5f, 3, 2, 3));

    // A fade-in that ends after the player's press starts the sweep too late: the choice still stands.
    selector->StartAnimation();
    RunFor(2);
    EXPECT_EQ(selector->Multiplier(), 3);
    EXPECT_THAT(changes, ElementsAre(1.5f, 3, 2, 3));
}

TEST_F(MultiplierSelectorTest, TheSweepCoversItsOwnSpanWidenedByTheInitialisedCells) {
    // Three factors for five cells leave the last two empty, and the arrow must not reach them.
    settings.selectorSequence = {3, 2, 1.5f};
    // This span lies inside the one the three cells cover, so the limits below come from the cells
    // alone.
    selector->SetSweepLimits(-30, -10);
    selector->Initialize(settings);
    EXPECT_THAT(CellTexts(), ElementsAre("3.0", "2.0", "1.5", "", ""));
    const float cell = QuilWalletsRewardedMultiplierSelectorPart::kSize.x;
    // The five places are centred on zero and so run from -2.5 to 2.5 cells. The three in use are
    // the leftmost, which gives -2.5 to 0.5.
    EXPECT_FLOAT_EQ(selector->MinX(), -2.5f * cell);
    EXPECT_FLOAT_EQ(selector->MaxX(), 0.5f * cell);
    // The sweep begins at the last cell in use, not at the empty right end of the row.
    EXPECT_EQ(selector->Multiplier(), 1.5f);

    selector->StartAnimation();
    RunFor(1);
    EXPECT_THAT(changes, ElementsAre(1.5f, 2, 3));
}

TEST_F(MultiplierSelectorTest, TheChosenCellLightsUpSwellsAndGoesOutAtTheEndOfItsHighlight) {
    settings.selectorSequence = {2, 3};
    selector->Initialize(settings);
    // Keep the reference from before the selection: choosing the cell moves it to the end of its
    // siblings, after which index 0 would be another cell.
    Node& cell =
        *selector->GetNode()->GetComponentsInChildren<QuilWalletsRewardedMultiplierSelectorPart>()[0]->GetNode();
    const auto alpha = [&](const char* name) { return cell.Find(name)->GetComponent<Image>()->GetColor().a; };
    Node& shine = *cell.Find("ShineMask/Shine");
    // Needed later, as the shine ends at the mirror image of the place where it starts.
    const float shineFrom = shine.AnchoredPosition().x;

    // The arrow rests on the right-hand cell; the first one is chosen by hand.
    selector->StopAnimation();
    const Sequence highlight = cell.GetComponent<QuilWalletsRewardedMultiplierSelectorPart>()->SelectSequence();
    EXPECT_EQ(cell.SiblingIndex(), cell.Parent()->ChildCount() - 1) << "drawn over its neighbours";
    EXPECT_NEAR(highlight.Duration(), 2.3, 1e-4);

    // Times add up from here: 0.6 s, then 2.2 s, then 2.3 s, which is the whole highlight. The
    // second stop comes just before the lights go out at 2.28 s.
    RunFor(0.6);
    EXPECT_EQ(alpha("Border"), 1);
    EXPECT_EQ(alpha("Glow"), 1);
    EXPECT_GT(cell.LocalScale().x, 1.1f) << "swelling from the start";
    // Still lit as it shrinks back, until the last 0.02 s.
    RunFor(1.6);
    EXPECT_EQ(alpha("Border"), 1);
    EXPECT_EQ(alpha("Glow"), 1);
    EXPECT_NEAR(shine.AnchoredPosition().x, -shineFrom, 0.01) << "across the cell by 1.8 s";
    RunFor(0.1);
    EXPECT_FALSE(highlight.IsActive());
    EXPECT_EQ(alpha("Border"), 0);
    EXPECT_EQ(alpha("Glow"), 0);
    EXPECT_NEAR(cell.LocalScale().x, 1, 1e-4);
}

class MultiplierAnimationTest : public test::WindowTest {
protected:
    /// The factor in the middle, a badge up and to one side of it.
    void ShowWithBadgeAt(float badgeX) {
        test::Show(*this, ui::Element("Root").Add(QuilWalletsRewardedMultiplierAnimation::Template().Into(factor),
                                                  ui::Element("Badge").Size(40).Offset(badgeX, 150).Into(badge)));
    }

    Node& Picture() const { return *factor->GetNode()->Find("Factor"); }
    float AlphaOf(const char* name) const { return factor->GetNode()->Find(name)->GetComponent<Image>()->GetColor().a; }
    // Describes the resting state, shown at 1 or hidden at 0: full scale, with the picture back at
    // its own place. The comparison is exact, so a sequence has to set its end values and not
    // merely come close to them.
    void ExpectAllAt(float alpha) const {
        for (const char* name : {"Factor", "Shine1", "Shine2", "Rays"}) {
            EXPECT_EQ(AlphaOf(name), alpha) << name;
            EXPECT_EQ(factor->GetNode()->Find(name)->LocalScale(), Vec2(1)) << name;
        }
        EXPECT_EQ(Picture().AnchoredPosition(), Vec2(0));
    }

    MultiplierSettings look{.value = 2, .sprite = "rewarded/x2"};
    Ref<QuilWalletsRewardedMultiplierAnimation> factor;
    Ref<Node> badge;
};

TEST_F(MultiplierAnimationTest, ThePopUpSwellsFromNothingAndACutLeavesItShown) {
    ShowWithBadgeAt(200);
    // Without settings there is nothing to show: the returned sequence is empty and the widget
    // stays inactive.
    EXPECT_FALSE(factor->ShowSequence(nullptr));
    EXPECT_FALSE(factor->GetNode()->IsActiveSelf());

    const Sequence popUp = factor->ShowSequence(&look);
    EXPECT_TRUE(factor->GetNode()->IsActiveSelf());
    EXPECT_NE(factor->GetNode()->Find("Factor")->GetComponent<Image>()->GetSprite(), nullptr);
    // No frame has run yet, so the call itself must set the starting values. Otherwise the picture
    // could flash at full size before the first step.
    EXPECT_EQ(Picture().LocalScale(), Vec2(0));
    EXPECT_EQ(AlphaOf("Factor"), 0);
    EXPECT_EQ(AlphaOf("Rays"), 0);

    // At this point the picture is larger than its final scale of 1, so the cut below has to
    // correct the scale as well as the rays' alpha.
    RunFor(0.4);
    EXPECT_EQ(AlphaOf("Factor"), 1);
    EXPECT_NEAR(Picture().LocalScale().x, 1.6f, 0.01);
    EXPECT_NEAR(factor->GetNode()->Find("Shine1")->LocalScale().x, 1.3f, 0.01);
    EXPECT_LT(AlphaOf("Rays"), 0.05f) << "the rays come in after the picture";
    // A kill in mid-course jumps to the shown state and does not freeze the values where they are.
    popUp.Kill();
    ExpectAllAt(1);

    const Sequence fade = factor->HideSequence();
    EXPECT_NEAR(fade.Duration(), 0.4, 1e-4);
    // Runs 0.1 s past the end. The scale must be 1 again although nothing is visible, so that the
    // next use starts clean.
    RunFor(0.5);
    EXPECT_FALSE(fade.IsActive());
    ExpectAllAt(0);
}

TEST_F(MultiplierAnimationTest, TheFactorDrawsBackToTheFarCornerAndSwingsOntoTheBadge) {
    // Towards a badge on the right it starts from the area's bottom-left corner and bows up and left of the
    // straight line; towards one on the left, the mirror image.
    const struct {
        float badgeX;
        bool fromLeftCorner;
        float side;
    } cases[] = {{200, true, 1}, {-200, false, -1}};
    for (const auto& each : cases) {
        ShowWithBadgeAt(each.badgeX);
        // The flight starts from a factor in full view, so the test sets that state directly
        // instead of playing the pop-up first.
        factor->ResetValues(1);
        factor->GetNode()->SetActive(true);
        // One frame lets the layout settle before the rectangle and the target are measured.
        RunFrames(1);
        const Rect area = factor->GetNode()->WorldRect();
        // The rectangle's x and y are its left and bottom edges, so the right corner adds the
        // width.
        const Vec2 corner{each.fromLeftCorner ? area.x : area.x + area.width, area.y};
        const Vec2 target = badge->Position();

        const Sequence flight = factor->MoveAndHideSequence(*badge);
        EXPECT_NEAR(flight.Duration(), 0.6, 1e-4);
        // The first 0.2 s take the picture back to the corner and swell it to 1.2; the flight to
        // the badge comes after.
        RunFor(0.2);
        EXPECT_NEAR(Picture().Position().x, corner.x, 0.5) << each.badgeX;
        EXPECT_NEAR(Picture().Position().y, corner.y, 0.5) << each.badgeX;
        EXPECT_NEAR(Picture().LocalScale().x, 1.2f, 0.01);
        RunFor(0.25);
        const Vec2 chord = target - corner;
        const Vec2 off = Picture().Position() - corner;
        // The cross product is positive when the picture is to the left of the line from corner to
        // badge. With a chord of (3, 4) and an offset of (1, 3) it is 3 * 3 - 4 * 1 = 5, which is
        // up and left. For the badge on the other side the sign turns, and side turns it back.
        EXPECT_GT(each.side * (chord.x * off.y - chord.y * off.x), 0) << each.badgeX;
        // At 0.45 s of 0.6 s the picture is still opaque while its shine already fades.
        EXPECT_EQ(AlphaOf("Factor"), 1);
        EXPECT_LT(AlphaOf("Shine1"), 1);
        RunFor(0.2);
        EXPECT_FALSE(flight.IsActive());
        // Hidden also means back at the centre and at full scale, although the flight ended on the
        // badge.
        ExpectAllAt(0);
    }
}

class WalletPartsTest : public test::WindowTest {
protected:
    // Makes a new wallet for each call, so one widget's changes cannot reach another through
    // shared data. The start amount of 100 is what the chips count up from.
    WalletDataPtr Wallet(int amount, bool rewardedEnable = false) {
        return std::make_shared<QuilWalletData>(QuilWalletData{.icon = ui::Art("common/coin").Load(),
                                                               .startAmount = 100,
                                                               .amount = amount,
                                                               .rewardedEnable = rewardedEnable});
    }

    static localization::ProjectFontStyle FontStyleOf(const Label& label) {
        return label.GetNode()->GetComponent<localization::LocalizedRichFont>()->FontStyle();
    }

    AmountFormatterPtr formatter = std::make_shared<kit::AmountFormatter>();
};

TEST_F(WalletPartsTest, ABadgeTakesItsLayoutsFontAndShrinksAnAmountTooWideForItsPlate) {
    using enum QuilWalletLayoutType;
    using enum localization::ProjectFontStyle;
    Ref<QuilRewardBadgeBehaviour> badge;
    test::Show(*this, QuilRewardBadgeBehaviour::Template().Into(badge));
    // Entry 1 belongs to the Large layout. Narrowing it alone leaves Small as a control, where the
    // same amount keeps its full size.
    badge->layoutSettingsList[1].amountMaxWidth = 40;
    badge->Initialize(Wallet(999), {}, formatter, 0, false);

    badge->UpdateLayout(Small);
    RunFrames(1);
    const Label& text = *badge->AmountText();
    EXPECT_EQ(FontStyleOf(text), CalloutBold);
    EXPECT_EQ(text.FontSize(), localization::LookOf(CalloutBold).size);
    // FontSize is the size asked for and the laid-out size is the one drawn, so equal values mean
    // that no shrinking took place.
    EXPECT_EQ(text.LaidOut().fontSize, text.FontSize());

    badge->UpdateLayout(Large);
    RunFrames(1);
    EXPECT_EQ(FontStyleOf(text), Title3Bold);
    EXPECT_EQ(text.FontSize(), localization::LookOf(Title3Bold).size);
    EXPECT_EQ(text.GetNode()->Parent()->Width(), 40);
    // The font still asks for its style's size; the drawn size is reduced to fit 40, and the
    // amount is not cut off.
    EXPECT_LT(text.LaidOut().fontSize, text.FontSize());
    EXPECT_FALSE(text.IsTruncated());
}

TEST_F(WalletPartsTest, ABadgeWhoseAppearanceIsCutShortStillShowsItsOffer) {
    Ref<QuilRewardBadgeBehaviour> badge;
    test::Show(*this, QuilRewardBadgeBehaviour::Template().Into(badge));
    badge->Initialize(Wallet(20, true), {}, formatter, 0, true);
    badge->UpdateLayout(QuilWalletLayoutType::Large);
    const CanvasGroup& offer = *badge->GetNode()->Find("Face/Content/AdBadge")->GetComponent<CanvasGroup>();

    badge->ShowItemSequence(true);
    // After 0.2 s the offer has not begun to appear, so the cut comes at a point where it could be
    // left invisible for good.
    RunFor(0.2);
    EXPECT_EQ(offer.Alpha(), 0);
    // Killing by node stops the sequence without a handle to it. The badge, the offer and the
    // offer's scale must all jump to their final values.
    tween::Kill(badge->GetNode());
    EXPECT_EQ(badge->Group()->Alpha(), 1);
    EXPECT_EQ(offer.Alpha(), 1);
    EXPECT_EQ(offer.GetNode()->LocalScale(), Vec2(1));
}

TEST_F(WalletPartsTest, AChipChoosesItsLayoutByTheScreenAndShrinksABalanceTooWideForIt) {
    using enum QuilWalletLayoutType;
    using enum localization::ProjectFontStyle;
    // The limit is inclusive: 360 is still Large, and anything just below it is Medium.
    const struct {
        float screenWidth;
        QuilWalletLayoutType layout;
        localization::ProjectFontStyle font;
    } cases[] = {{360, Large, BodyBold}, {359.9f, Medium, SubheadlineBold}};
    for (const auto& each : cases) {
        Ref<QuilWalletChipsBehaviour> chip;
        test::Show(*this, QuilWalletChipsBehaviour::Template().Into(chip));
        // The layout can be asked for before Initialize, which must then apply the same choice.
        EXPECT_EQ(chip->GetWalletLayout(each.screenWidth), each.layout);
        chip->Initialize(Wallet(20), formatter, each.screenWidth, 0);
        EXPECT_EQ(chip->ActualLayout(), each.layout) << each.screenWidth;
        chip->UpdateText(false);
        chip->UpdateLayout();
        RunFrames(1);
        EXPECT_EQ(FontStyleOf(*chip->Text()), each.font) << each.screenWidth;
        EXPECT_EQ(chip->Text()->LaidOut().fontSize, chip->Text()->FontSize());
        const Rect shadow = chip->GetNode()->Find("Shadow")->WorldRect();
        EXPECT_NEAR(shadow.y, chip->GetNode()->WorldRect().y - 2, 0.01) << each.screenWidth;

        // Between its bounds, the pill is the text's width and its margins, to the fraction.
        chip->UpdateTextWithCustomValue(25678);
        chip->UpdateLayout();
        // The list holds Medium's settings at 0 and Large's at 1.
        const auto& layout = chip->layoutSettingsList[each.layout == Large ? 1 : 0];
        // Adds the parts from left to right: left margin, icon, gap, text and right margin.
        const float width =
            chip->Text()->PreferredWidth() + layout.paddings.x + layout.iconSize.x + layout.space + layout.paddings.y;
        // If the width were outside the bounds it would be clamped, and the equality below would
        // no longer test the sum.
        ASSERT_GT(width, layout.rootMinWidth);
        ASSERT_LT(width, layout.rootMaxWidth);
        EXPECT_FLOAT_EQ(chip->GetSize().x, width) << each.screenWidth;
    }

    Ref<QuilWalletChipsBehaviour> chip;
    test::Show(*this, QuilWalletChipsBehaviour::Template().Into(chip));
    // Used once to measure the text and again after the bounds change, so both passes lay out the
    // same amount.
    const auto layOut = [&] {
        chip->Initialize(Wallet(20), formatter, 390, 0);
        chip->UpdateText(false);
        chip->UpdateLayout();
        RunFrames(1);
    };
    layOut();
    const float needed = chip->Text()->PreferredWidth();
    const auto& large = chip->layoutSettingsList[1];
    // Leaves the text about 0.8 of the width it needs: text 50 wide gets 40, or slightly less
    // after rounding down. A pill at this maximum must therefore shrink its text.
    const float maxWidth =
        std::floor(large.paddings.x + large.iconSize.x + large.space + large.paddings.y + 0.8f * needed);
    // Sets the bound in every layout, so the result does not depend on which one is chosen.
    for (auto& layout : chip->layoutSettingsList) layout.rootMaxWidth = maxWidth;
    layOut();
    EXPECT_EQ(chip->GetSize().x, maxWidth);
    EXPECT_LT(chip->Text()->LaidOut().fontSize, chip->Text()->FontSize());
    EXPECT_FALSE(chip->Text()->IsTruncated());

    // The layout sets the text's sides only; a template that raises or lowers the text keeps that.
    Node& text = *chip->Text()->GetNode();
    // Moves the bottom and top edges but keeps x, which the layout is expected to set itself.
    text.SetOffsets({text.OffsetMin().x, 2}, {text.OffsetMax().x, -3});
    chip->UpdateLayout();
    EXPECT_EQ(text.OffsetMin().y, 2);
    EXPECT_EQ(text.OffsetMax().y, -3);
}

TEST_F(WalletPartsTest, OnlyTheFirstChipSoundsItsCountUpOncePerStep) {
    std::vector<Ref<QuilWalletChipsBehaviour>> chips(2);
    for (int index = 0; index < 2; ++index) {
        test::Show(*this, QuilWalletChipsBehaviour::Template().Into(chips[index]));
        // The last argument is the chip's index, and index 0 is the one that makes sounds.
        chips[index]->Initialize(Wallet(20), formatter, 390, index);
        chips[index]->UpdateText(false);
        chips[index]->UpdateLayout();
    }
    // 101 … 108 and 110.
    chips[0]->additionalAmount = 10;
    chips[1]->additionalAmount = 3;
    // Empties the record, so that sounds made while the chips were set up are not counted.
    Sounds().TakePlayed();

    // The silent chip runs first and alone, so any sound heard here would be its own. Its text
    // still counts from 100 to 103.
    chips[1]->AddAmountSequence();
    RunFor(1);
    EXPECT_TRUE(Sounds().TakePlayed().empty());
    EXPECT_EQ(chips[1]->Text()->Text(), "103");
    chips[0]->AddAmountSequence();
    RunFor(1);
    // One sound for each step shown: eight for 101 to 108 and a ninth for 110, as 109 is passed
    // over.
    EXPECT_EQ(Sounds().TakePlayed().size(), 9u);
    EXPECT_EQ(chips[0]->Text()->Text(), "110");
}

TEST_F(WalletPartsTest, AFlyingBadgeSwingsOutTowardsTheTopCornerOnTheSideTheLanguageReadsFrom) {
    for (const bool isArabic : {false, true}) {
        // Lives until the end of this pass, so the badge and chip are built and the flight runs in
        // Arabic. The first pass leaves it empty.
        std::optional<test::EasternDigitArabic> arabic;
        if (isArabic) arabic.emplace();
        Ref<QuilRewardBadgeBehaviour> badge;
        Ref<QuilWalletChipsBehaviour> chip;
        // The chip is centred below the badge, so an early sideways move comes from the curve and
        // not from where the target is.
        test::Show(*this, ui::Element("Root").Add(QuilRewardBadgeBehaviour::Template().Offset(0, 150).Into(badge),
                                                  QuilWalletChipsBehaviour::Template().Offset(0, -200).Into(chip)));
        badge->Initialize(Wallet(20), {}, formatter, 0, false);
        badge->UpdateLayout(QuilWalletLayoutType::Large);
        chip->Initialize(Wallet(20), formatter, 390, 0);
        chip->UpdateLayout();
        RunFrames(1);
        const float from = badge->GetNode()->Position().x;

        badge->MoveToTargetSequence(*chip);
        RunFor(0.2);
        const float swing = badge->GetNode()->Position().x - from;
        // The swing goes right when the language reads left to right, and left in Arabic; changing
        // the sign lets one check serve both.
        EXPECT_GT(isArabic ? -swing : swing, 1) << (isArabic ? "right to left" : "left to right");
        RunFor(0.5);
        // The badge lands on the chip's icon, which need not be at the chip's centre, and may miss
        // by less than one unit.
        const Vec2 miss = badge->GetNode()->Position() - chip->Icon()->Position();
        EXPECT_LT(std::hypot(miss.x, miss.y), 1);
    }
}

TEST_F(WalletPartsTest, ABadgesButtonFadesItsFaceToTheAlphaOfEachStateColour) {
    Ref<QuilRewardBadgeBehaviour> badge;
    test::Show(*this, QuilRewardBadgeBehaviour::Template().Into(badge));
    auto& graphic = *badge->GetNode()->GetComponentInChildren<QuilRewardedBadgeCanvasGroupButton>();
    const CanvasGroup& face = *badge->GetNode()->Find("Face")->GetComponent<CanvasGroup>();

    // Only the colour's alpha reaches the face, through its canvas group, so the whole face fades
    // together.
    graphic.CrossFadeColor(Color::White().WithAlpha(0.7f), 0.1f);
    RunFor(0.2);
    EXPECT_NEAR(face.Alpha(), 0.7f, 1e-4);
    // The last argument leaves alpha out of the fade, so the face keeps the 0.7 from before
    // although white has an alpha of 1.
    graphic.CrossFadeColor(Color::White(), 0.1f, true, false);
    RunFor(0.2);
    EXPECT_NEAR(face.Alpha(), 0.7f, 1e-4) << "without its alpha a colour changes nothing";
    // Cut short, the fade still ends on the state's alpha.
    graphic.CrossFadeColor(Color::White(), 1);
    RunFor(0.1);
    tween::Kill(graphic.GetNode());
    EXPECT_EQ(face.Alpha(), 1);
}

}  // namespace
}  // namespace veltrix::widgets
