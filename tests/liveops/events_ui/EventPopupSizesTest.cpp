/*
 * Opens the common event popups at four screen sizes and checks their card's width, place, timing
 * and content. A helper template fills the settings that popups share, lets a lambda add the rest,
 * and hides the concrete types behind one function, so a single loop can run them all. One test
 * opens each popup twice to see that its content does not pile up; the other feeds in very long
 * texts and checks that the card stays on the screen. Windows are closed and given time to finish
 * before the next one opens.
 */
#include <functional>

#include "core/time/KTime.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

using namespace events_ui;

ui::Element Block() {
    return SimplePopupContent::Template(ui::Fill(Color::Black()), 120);
}

// The end time is worked out when the popup opens, because the case lambdas call this then and not
// while the table is being built.
CommonUiTimerSettings EndsInAnHour() {
    return {.finishDateTime = core::KTime::Now() + TimeSpan::FromSeconds(3600)};
}

/// Each common popup, opened on a small window manager with a title and what else its kind needs.
struct PopupCase {
    // Does not own its text. The cases pass string literals, which live as long as the program; a
    // temporary string here would dangle.
    std::string_view screen;
    std::function<void(ui::WindowsManager&)> open;
};

// Popup and Settings differ from case to case, so they are erased into one std::function. The
// shared fields are set first and `own` runs after them, so a case may override them, as the
// long-text cases do with the title.
template <class Popup, class Settings>
PopupCase Case(std::string_view screen, std::function<void(Settings&)> own) {
    return {screen, [own](ui::WindowsManager& windows) {
                // Fresh for every opening, so it can be moved into the window below and the same
                // case can still be opened again.
                Settings settings;
                settings.eventType = 101;
                settings.analyticsEventMeta = {7, "sample", "1.22.1"};
                settings.localizedTitle = "Festival";
                own(settings);
                windows.Open<Popup>(std::move(settings), true);
            }};
}

// Both promo popups use the screen id events_promo_common, so a trace with that name can mean
// either of the first two entries.
const PopupCase kPopups[] = {
    Case<CommonPromoPopupVc, CommonPromoPopupSettings>("events_promo_common",
                                                       [](auto& settings) {
                                                           settings.popupContentTemplate = Block();
                                                           settings.timer = EndsInAnHour();
                                                       }),
    Case<CommonPromoPopupWithGradientVc, CommonPromoPopupWithGradientSettings>("events_promo_common",
                                                                               [](auto& settings) {
                                                                                   settings.popupContentTemplate =
                                                                                       Block();
                                                                                   // This settings type calls its field timerSettings
                                                                                   // where its neighbours have timer, one reason why
                                                                                   // the cases fill their own fields in a lambda.
                                                                                   settings.timerSettings =
                                                                                       EndsInAnHour();
                                                                               }),
    Case<CommonFinishPopupVc, CommonFinishPopupSettings>(
        "events_finish_common", [](auto& settings) { settings.popupContentTemplate = Block(); }),
    Case<CommonGradualLaunchLockedPopupVc, CommonGradualLaunchLockedPopupSettings>("g_locked_popup",
                                                                                   [](auto& settings) {
                                                                                       settings.popupContentTemplate =
                                                                                           Block();
                                                                                       settings.timer = EndsInAnHour();
                                                                                   }),
    Case<CommonTutorialPopupVc, CommonTutorialPopupSettings>(
        "events_tutorial_common",
        [](auto& settings) { settings.pagesTemplates = {CommonSliderPage::Template("common_ok")}; }),
    Case<CommonRewardPopupVc, CommonRewardPopupSettings>(
        "events_reward_common",
        [](auto& settings) { settings.pagesTemplates = {CommonSliderPage::Template("common_ok")}; }),
};

/// The phone, the small phone, and the tablet both ways.
class EventPopupSizesTest : public WindowTest, public testing::WithParamInterface<Vec2Int> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The size is applied after the base set-up and before any window opens, so a popup is
        // laid out for the size under test from the start.
        SetScreen(GetParam().x, GetParam().y);
    }
};

TEST_P(EventPopupSizesTest, EveryPopupKeepsItsWidthRuleAndItsTimingsAndShowsOneBlockWhenReopened) {
    const float screen = static_cast<float>(GetParam().x);
    for (const PopupCase& popup : kPopups) {
        SCOPED_TRACE(std::string(popup.screen));
        // The second round reopens the popup that was just closed, which is where content left
        // over from the first opening would show up.
        for (int round = 0; round < 2; ++round) {
            popup.open(Windows());
            ui::IWindowController* window = Windows().GetTop();
            ASSERT_NE(window, nullptr);
            const Node& card = *window->GetView()->Find("Card");
            const Node& parent = *window->GetView()->Parent();
            EXPECT_FLOAT_EQ(parent.Width(), screen) << "the popup's parent is the screen";
            // The card starts at a reduced scale. At 0.38 s the window is not yet subscribed, and
            // at 0.38 + 0.04 = 0.42 s it is and the scale is 1, so the opening must end between
            // those two points.
            EXPECT_EQ(card.LocalScale(), Vec2(0.785f));
            RunFor(0.38);
            EXPECT_FALSE(window->IsSubscribed());
            RunFor(0.04);
            ASSERT_TRUE(window->IsSubscribed());
            EXPECT_EQ(TopScreen(), popup.screen);
            EXPECT_EQ(card.LocalScale(), Vec2(1));
            // The width is 327 unless the screen less 32 is smaller: 390 wide gives min(327, 358)
            // = 327, and 320 wide gives min(327, 288) = 288.
            EXPECT_FLOAT_EQ(card.Width(), std::min(327.0f, screen - 32));
            const Rect frame = FrameOf(&card);
            // At least 16 is kept free on both sides, with 0.01 allowed for rounding. On the 320
            // screen the 288 card fills exactly 16 to 304.
            EXPECT_GE(frame.x, 16 - 0.01f);
            EXPECT_LE(frame.x + frame.width, screen - 16 + 0.01f);
            const Node& view = *window->GetView();
            // A popup has either one content block or one slider page, so the two counts are added
            // and the sum must be 1. Content added again on reopening would make it 2.
            EXPECT_EQ(view.GetComponentsInChildren<CommonPopupContentBase>().size() +
                          view.GetComponentsInChildren<CommonSliderPage>().size(),
                      1u)
                << "one block, or one page";

            Windows().Back();
            // Closing is bracketed in the same way: still active at 0.18 s, inactive at 0.22 s.
            // `card` is read after Back, so this relies on the node being deactivated and not
            // destroyed by then.
            RunFor(0.18);
            EXPECT_TRUE(card.IsActiveInHierarchy());
            RunFor(0.04);
            EXPECT_FALSE(card.IsActiveInHierarchy());
        }
    }
}

/// Served texts may be any length: the card keeps to the screen, so that its button can be pressed, and the texts
/// are cut to their boxes.
TEST_P(EventPopupSizesTest, AServedTextOfAnyLengthLeavesTheCardOnTheScreen) {
    std::string words;
    // 20000 times five characters makes a text of 100000 characters, far more than any of the
    // boxes can show.
    for (int i = 0; i < 20000; ++i) words += "word ";
    const auto slides = [words](auto& settings) {
        settings.localizedTitle = words;
        settings.pagesTemplates = {CommonSliderPage::Template("common_ok"), CommonSliderPage::Template("common_ok")};
        // Ignores the key and returns the long text, so whatever a slider popup translates comes
        // out at full length too.
        settings.translator = [words](const std::string&) { return words; };
    };
    const PopupCase popups[] = {
        Case<CommonTutorialPopupVc, CommonTutorialPopupSettings>("events_tutorial_common", slides),
        Case<CommonRewardPopupVc, CommonRewardPopupSettings>("events_reward_common", slides),
        Case<CommonPromoPopupVc, CommonPromoPopupSettings>("events_promo_common",
                                                           [words](auto& settings) {
                                                               // The title keeps the short shared value here, so
                                                               // this case strains the body text alone; the finish
                                                               // popup below gets a long title and a long body.
                                                               settings.localizedText = words;
                                                               settings.popupContentTemplate = Block();
                                                           }),
        Case<CommonFinishPopupVc, CommonFinishPopupSettings>("events_finish_common",
                                                             [words](auto& settings) {
                                                                 settings.localizedTitle = words;
                                                                 settings.localizedText = words;
                                                             }),
    };
    // This is the height, unlike the variable of the same name in the test above, because long
    // texts make a card grow downwards.
    const float screen = static_cast<float>(GetParam().y);
    for (const PopupCase& popup : popups) {
        SCOPED_TRACE(std::string(popup.screen));
        popup.open(Windows());
        // Longer than the 0.42 s within which the opening ends, so the frames are measured at full
        // scale.
        RunFor(0.5);
        const Node& view = *Windows().GetTop()->GetView();
        const Rect frame = FrameOf(view.Find("Card"));
        EXPECT_GE(frame.y, 16 - 0.01f);
        EXPECT_LE(frame.y + frame.height, screen - 16 + 0.01f);
        for (const Label* label : view.GetComponentsInChildren<Label>()) {
            // Picks out the labels that hold a served text; shorter ones, such as the "Festival"
            // title, need not be cut and are passed over.
            if (label->Text().size() < words.size()) continue;
            EXPECT_TRUE(label->IsTruncated()) << label->GetNode()->Path();
            const Rect box = FrameOf(label->GetNode());
            // Being cut is not enough: the label's box must also lie within the card from top to
            // bottom, or the text could still spill past its edge.
            EXPECT_GE(box.y, frame.y - 0.01f);
            EXPECT_LE(box.y + box.height, frame.y + frame.height + 0.01f);
        }
        Windows().Back();
        RunFor(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EventPopupSizesTest,
                         testing::Values(Vec2Int{390, 844}, Vec2Int{320, 568}, Vec2Int{820, 1180}, Vec2Int{1180, 820}),
                         [](const testing::TestParamInfo<Vec2Int>& info) {
                             // Names the runs by size, such as 390x844. GoogleTest needs unique
                             // names made of letters, digits and underscores, so a separator like
                             // a dash would not do.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace veltrix::test
