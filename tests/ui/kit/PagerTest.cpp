/*
 * Drives a strip of equal pages at two levels and checks where the strip stands and which moves
 * are told. `PagerTest` lays out a strip 300 wide and puts a bare `QuilSliderMover` on it, whose
 * moves are gathered in `moves`; the tests of `QuilSliderVc` build a pager of their own on the
 * same strip. Page `i` is in view when the strip stands at `-300 * i`, and a move is told as a
 * pair of page indices, from and to. The last test leaves paging aside and checks how a
 * configurable content block is built from its data.
 */
#include "localization/BuiltInLocalization.h"
#include "localization/files/LocalizationTextFileProvider.h"
#include "localization/rtl/TransformArabicFixer.h"
#include "support/localization/BuiltInStrings.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/paging/PageRow.h"
#include "ui/kit/popups/slider/QuilSliderPageContentSimpleConfigurable.h"
#include "ui/kit/popups/slider/QuilSliderVc.h"

namespace veltrix::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Moves = std::vector<std::pair<int, int>>;

class PagerTest : public test::WindowTest {
protected:
    // `Show` fills `strip`, so the mover can only be made after it; that is why `mover` is an
    // optional and not a plain member.
    PagerTest() {
        test::Show(*this, ui::Box(PageStrip().Into(strip)).Size(300, 400));
        mover.emplace(strip, nullptr);
        mover->OnPageChange.Subscribe(this, [this](int from, int to) { moves.emplace_back(from, to); });
    }

    // Hands over the moves told so far and forgets them, so the next check sees new ones only.
    Moves TakeMoves() { return std::exchange(moves, {}); }
    float StripX() const { return strip->AnchoredPosition().x; }

    Ref<Node> strip;
    std::optional<QuilSliderMover> mover;
    Moves moves;
};

TEST_F(PagerTest, PagesStandSideBySideAndASilentJumpNeitherTellsNorScrolls) {
    QuilSliderVc pager(strip, nullptr);
    const QuilSliderPageData page{"Words", SimplePopupBlock::Of(100, [] { return ui::Box(); })};
    const ui::UiTemplate pages =
        QuilSliderPageVcVariantsScriptable::BuiltIn().GetVariant(QuilSliderPopupMode::ContentTemplatePlusText);
    pager.ShowPages(pages, {page, page, page}, {.keysAsText = true}, 300);
    // Three pages of 300 make 900, and the third starts at 2 * 300 = 600.
    EXPECT_EQ(strip->SizeDelta(), Vec2(900, 0));
    ASSERT_EQ(strip->ChildCount(), 3);
    EXPECT_EQ(strip->Child(2)->AnchoredPosition(), Vec2(600, 0));

    // `told` is connected before `Subscribe` and `late` after it. Both listen to the same event,
    // but only the first is passed on to the mover.
    Moves told;
    pager.OnPageChange.Subscribe(this, [&](int from, int to) { told.emplace_back(from, to); });
    pager.Subscribe();
    Moves late;
    pager.OnPageChange.Subscribe(this, [&](int from, int to) { late.emplace_back(from, to); });
    // A jump goes straight to -2 * 300 = -600, without a scroll to wait for. The current page has
    // changed nonetheless, as `IsLastPage` shows.
    pager.MoveContentToSlideIndex(2, false, true);
    EXPECT_EQ(strip->AnchoredPosition(), Vec2(-600, 0));
    EXPECT_FALSE(pager.Mover().IsScrolling());
    EXPECT_TRUE(pager.IsLastPage());
    EXPECT_THAT(told, IsEmpty());

    // The owner's handler hears the mover's moves only while the pager is subscribed.
    pager.MoveContentToSlidePrevious();
    pager.Unsubscribe();
    // This move is made while unsubscribed, so `told` holds only the earlier one, from 2 to 1.
    pager.MoveContentToSlidePrevious();
    EXPECT_THAT(told, ElementsAre(std::pair(2, 1)));
    EXPECT_THAT(late, IsEmpty()) << "only the handlers held at subscribing are handed to the mover";
    // Puts the strip at -600 again, so that the checks below can tell an untouched strip from one
    // sent back to 0.
    pager.MoveContentToSlideIndex(2, false, true);

    // New pages start again from the first one, without moving the strip.
    pager.ShowPages(pages, {page, page}, {.keysAsText = true}, 300);
    EXPECT_EQ(strip->ChildCount(), 2);
    EXPECT_EQ(StripX(), -600);
    EXPECT_EQ(pager.CurrentPageIndex(), 0);
    EXPECT_FALSE(pager.IsLastPage());
}

TEST_F(PagerTest, EveryTextStartsUnderTheTallestContent) {
    QuilSliderVc pager(strip, nullptr);
    // Content heights of 100, 140 and 120 with texts of different length, so the tallest content
    // and the tallest text have to be found among all the pages.
    const auto page = [](float height, std::string text) {
        return QuilSliderPageData{std::move(text), SimplePopupBlock::Of(height, [] { return ui::Box(); })};
    };
    const ui::UiTemplate pages =
        QuilSliderPageVcVariantsScriptable::BuiltIn().GetVariant(QuilSliderPopupMode::ContentTemplatePlusText);
    pager.ShowPages(pages, {page(100, "One"), page(140, "Two\nlines"), page(120, "Three")}, {.keysAsText = true}, 300);

    float tallestText = 0;
    for (const Ref<Node>& each : pager.Row().Pages()) {
        EXPECT_EQ(each->Find("Content")->Height(), 140);
        const Node* text = each->GetComponentInChildren<Label>()->GetNode();
        // 24 above the content and the tallest content's 140 make 164, also on the pages whose own
        // content is lower. The texts therefore do not jump up and down when a page is turned.
        EXPECT_EQ(text->AnchoredPosition().y, -164);
        tallestText = std::max(tallestText, text->Height());
    }
    // Guards the sum below, which would also hold if no text had been measured at all.
    EXPECT_GT(tallestText, 0);
    EXPECT_EQ(pager.RequiredHeight(), 24 + 140 + tallestText);
}

TEST_F(PagerTest, ATextsLinesAreTurnedRoundOnlyWhenItsControllerIsArabicAndItsLabelIsNot) {
    // A module's own controller, in Arabic whatever the game's language.
    const auto device = std::make_shared<test::FixedLanguages>(localization::LanguageList{{"ar"}});
    const auto files = std::make_shared<localization::LocalizationTextFileProvider>(
        device.get(), localization::BuiltInLanguageFiles(), localization::BuiltInCultures());
    // The files are initialised before the controller that reads its language through them.
    files->Initialize();
    const auto arabic = std::make_shared<localization::LocalizationControllerBase>(files);
    arabic->Initialize();
    ASSERT_TRUE(arabic->IsArabic());

    QuilSliderVc pager(strip, nullptr);
    // Has to be longer than a line of a 300 wide page: turning the lines round shows only in a
    // text that breaks.
    const std::string words = "Several words that are far too many for one line of a page this narrow";
    const QuilSliderPageData page{words, SimplePopupBlock::Of(100, [] { return ui::Box(); })};
    const ui::UiTemplate pages =
        QuilSliderPageVcVariantsScriptable::BuiltIn().GetVariant(QuilSliderPopupMode::ContentTemplatePlusText);
    struct Case {
        const char* name;
        const localization::ILocalizationController* controller;
        const char* gameLanguage;
        bool turned;
    };
    // Without a controller the game's own one decides. In Arabic the label then orders its own lines, so turning them
    // as well would put them back in the wrong order.
    const Case cases[] = {
        {"none, English", nullptr, "en", false},
        {"none, Arabic", nullptr, "ar", false},
        {"Arabic, English", arabic.get(), "en", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Strings().SetLanguage(each.gameLanguage);
        pager.ShowPages(pages, {page}, {.localization = each.controller, .keysAsText = true}, 300);
        const Label& label = *pager.Row().Pages().front()->GetComponentInChildren<Label>();
        const std::string shown = label.Text();
        // A text that is not turned reaches the label without line breaks, and the wrapping is
        // left to the label.
        if (!each.turned) {
            EXPECT_EQ(shown.find('\n'), std::string::npos) << shown;
            continue;
        }
        // Last line first, each line its own.
        ASSERT_NE(shown.find('\n'), std::string::npos) << shown;
        // What follows the last break is the line shown at the bottom. With the order turned, it
        // must be the beginning of the words: lines A, B, C are shown as C, B, A.
        const std::string firstLine = shown.substr(shown.rfind('\n') + 1);
        EXPECT_TRUE(words.starts_with(firstLine)) << shown;
        // The label follows the game's language, here English, and does not order the lines
        // itself; so the turned order is the one that is seen.
        EXPECT_FALSE(label.Style().rightToLeft);
    }
}

TEST_F(PagerTest, ASwipeShorterThanTheThresholdSnapsBackAndALongerOneTurnsThePage) {
    struct Case {
        float distance;
        Moves told;
        float stripX;
    };
    // The threshold of 10 counts as a swipe: 9 snaps back and is told as a move from 1 to 1, 10
    // turns the page. A negative distance leads to the next page, a positive one to the previous.
    // Even -120 turns one page only.
    for (const Case& each : {Case{-9, {{1, 1}}, -300}, Case{9, {{1, 1}}, -300}, Case{-10, {{1, 2}}, -600},
                             Case{10, {{1, 0}}, 0}, Case{-120, {{1, 2}}, -600}}) {
        // Each case starts afresh on the middle page, which has a neighbour on both sides. The
        // jump there is silent, so `TakeMoves` finds nothing but the swipe's own move.
        mover->Prepare(300, 3);
        mover->Move(1, false, true);
        mover->BeginSwipe();
        mover->EndSwipe(each.distance);
        RunFor(0.4);
        EXPECT_EQ(TakeMoves(), each.told) << each.distance;
        EXPECT_EQ(StripX(), each.stripX) << each.distance;
    }
}

TEST_F(PagerTest, SwipesAtTheEndsMoveNothingUnlessTheyCatchAScroll) {
    mover->Prepare(300, 3);
    mover->BeginSwipe();
    // On the first page there is nothing before it, so a swipe of 50, well over the threshold,
    // neither scrolls nor tells anything.
    mover->EndSwipe(50);
    EXPECT_FALSE(mover->IsScrolling());
    EXPECT_THAT(TakeMoves(), IsEmpty());

    // Caught on its way to the second page, a short swipe lets the strip go on there.
    mover->MoveToNextSlide();
    RunFrames(5);
    // Touching the strip stops the scroll at once. The current page is already the second by then,
    // so letting go after 5 snaps to that page and is told as 1 to 1.
    mover->BeginSwipe();
    EXPECT_FALSE(mover->IsScrolling());
    mover->EndSwipe(5);
    RunFor(0.4);
    EXPECT_EQ(StripX(), -300);
    EXPECT_THAT(TakeMoves(), ElementsAre(std::pair(0, 1), std::pair(1, 1)));

    // Caught on its way back to the first page, a swipe towards the start finishes the scroll.
    mover->MoveToPreviousSlide();
    RunFrames(5);
    mover->BeginSwipe();
    // The first page is already the current one, and none comes before it. The strip was caught
    // halfway, however, so it has to be brought to 0, told as 0 to 0.
    mover->EndSwipe(50);
    RunFor(0.4);
    EXPECT_EQ(StripX(), 0);
    EXPECT_THAT(TakeMoves(), ElementsAre(std::pair(1, 0), std::pair(0, 0)));

    // That drag is over: a later request for the page before the first does nothing.
    mover->MoveToPreviousSlide();
    EXPECT_FALSE(mover->IsScrolling());
    EXPECT_THAT(TakeMoves(), IsEmpty());
}

TEST_F(PagerTest, AConfigurableBlockShowsWhatItsDataSays) {
    using enum QuilSliderPageContentSimpleConfigurableType;
    Node* parent = test::Show(*this, ui::Box().Size(300, 200));
    // Builds a block through the general `PopupBlock::Create`, with the data wrapped in a
    // `std::any`, so the block itself has to find out whether it was given the type it needs.
    const auto make = [&](const std::any& data) {
        return PopupBlock::Create(ui::UiTemplate::Of<QuilSliderPageContentSimpleConfigurable>(), *parent, data);
    };
    const ui::UiTemplate inner = ui::UiTemplate::Of<Node>([] { return ui::Element("Inner"); });

    const PopupBlock* picture = make(QuilSliderPageContentSimpleConfigurableData{
        .contentHeight = 120, .subContentSize = {64, 48}, .subContentType = Image, .useArabicReverse = true});
    const Node* sub = picture->Rt()->Find("SubContent");
    EXPECT_EQ(picture->GetHeight(), 120);
    EXPECT_EQ(sub->SizeDelta(), Vec2(64, 48));
    ASSERT_NE(sub->GetComponent<engine::Image>(), nullptr);
    EXPECT_FALSE(sub->GetComponent<engine::Image>()->IsRaycastTarget());
    // The fixer is there because `useArabicReverse` is set; the next block does not set it and
    // must have none.
    EXPECT_NE(sub->GetComponent<localization::TransformArabicFixer>(), nullptr);

    const PopupBlock* block = make(QuilSliderPageContentSimpleConfigurableData{.contentHeight = 80,
                                                                               .subContentSize = {100, 50},
                                                                               .subContentType = RectTransform,
                                                                               .rectTransformTyped = inner});
    sub = block->Rt()->Find("SubContent");
    EXPECT_EQ(sub->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(sub->GetComponent<localization::TransformArabicFixer>(), nullptr);
    ASSERT_NE(sub->Find("Inner"), nullptr);
    // The inner node is measured only after a frame, by which time it must fill the sub-content's
    // 100 by 50.
    RunFrames(1);
    EXPECT_EQ(sub->Find("Inner")->Size(), Vec2(100, 50));

    // An empty `std::any` and one that holds an `int` are treated alike: the block hides and
    // reports a height of 0, so a page that counts its height adds nothing for it.
    for (const std::any& wrong : {std::any(), std::any(5)}) {
        const PopupBlock* hidden = make(wrong);
        EXPECT_FALSE(hidden->Rt()->IsActiveSelf());
        EXPECT_EQ(hidden->GetHeight(), 0);
    }
}

}  // namespace
}  // namespace veltrix::kit
