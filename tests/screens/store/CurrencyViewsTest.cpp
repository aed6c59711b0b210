/*
 * Builds the store's currency views inside a window test, lets simulated time pass, and reads back
 * what the nodes show. An item is first dressed with Init and then shown with PlayShow, while a
 * count animation drives whatever counter it is given through the ICurrencyCounter interface.
 * Timed checks depend on the sum of the runs before them, so changing one duration shifts the
 * checks that follow. The row and config tests need no time to pass: they check what fits, what is
 * refused and which lookups throw.
 */
#include <stdexcept>

#include "screens/store/currency/CurrencyAddConfig.h"
#include "screens/store/currency/CurrencyCounterAnimation.h"
#include "screens/store/currency/CurrencyRows.h"
#include "screens/store/currency/NoAdsCurrencyItem.h"
#include "support/engine/UiTest.h"
#include "support/themes/BuiltInTheme.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

using namespace screens;
using game_data::StoreFrontCurrencies;

class CurrencyViewsTest : public WindowTest {
protected:
    const BuiltInTheme _theme;
};

// Keeps the amounts that the animation sends, in order, so a test can judge the whole run and not
// just its end. The node is borrowed, not owned.
class RecordingCounter final : public Object, public ICurrencyCounter {
public:
    explicit RecordingCounter(Node* node) : _node(node) {}
    Node* SceneObject() const override { return _node; }
    void UpdateCount(int amount) override { shown.push_back(amount); }

    std::vector<int> shown;

private:
    Node* _node;
};

TEST_F(CurrencyViewsTest, AnItemIsDressedForItsCurrency) {
    struct Case {
        StoreFrontCurrencies currency;
        int count;
        std::string text;
        bool background;
        Vec2 maskSize;
        float maskY;
    };
    // Coins get a plus sign and grouped thousands, so 1500 reads "+1,500"; a booster count of 3
    // reads "x3", on a background and with a larger mask that is not shifted.
    const Case cases[] = {
        {StoreFrontCurrencies::Coins, 1500, "+1,500", false, {41, 41}, -11.5f},
        {StoreFrontCurrencies::BoosterHint, 3, "x3", true, {64, 66.5f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ref<CurrencyItem> item;
        Show(*this, CurrencyItem::Template(c.currency).Into(item));
        // A coin item first, so that the booster's must undo what it set.
        item->Init(StoreFrontCurrencies::Coins, 1);
        item->Init(c.currency, c.count);
        EXPECT_EQ(item->parts.countText->Text(), c.text);
        EXPECT_EQ(item->parts.iconBackground->GetNode()->IsActiveSelf(), c.background);
        EXPECT_EQ(item->parts.flareMask->Size(), c.maskSize);
        EXPECT_EQ(item->parts.flareMask->AnchoredPosition(), Vec2(0, c.maskY));
    }
}

TEST_F(CurrencyViewsTest, AnItemShowsAfterItsDelayAndSettlesWhenItsSequenceEnds) {
    Ref<CurrencyItem> item;
    Show(*this, CurrencyItem::Template().Into(item));
    item->Init(StoreFrontCurrencies::Coins, 10);
    item->PlayShow(0.4f);
    // Still 0.02 s inside the 0.4 s delay, so nothing may be visible yet.
    RunFor(0.38);
    EXPECT_EQ(item->parts.root->Alpha(), 0);
    // Now 0.52 s in: the fade has to be complete within 0.12 s of the delay's end.
    RunFor(0.14);
    EXPECT_FLOAT_EQ(item->parts.root->Alpha(), 1);
    // At 1.09 s the scale must be exactly 1, not merely near it.
    RunFor(0.57);
    EXPECT_EQ(item->GetNode()->LocalScale(), Vec2(1, 1));

    // The spring is a tween of its own: stopping the show early leaves it running until it ends.
    item->PlayShow(0).Kill();
    RunFor(0.1);
    // This reading is taken in mid-spring. Had Kill stopped the spring as well, the scale 0.2 s
    // later would be the same and the last check would fail.
    const float scale = item->GetNode()->LocalScale().x;
    EXPECT_GT(scale, 0.5f);
    RunFor(0.2);
    EXPECT_NE(item->GetNode()->LocalScale().x, scale);
}

TEST_F(CurrencyViewsTest, ACountRunsUpToItsEndAndNeverBack) {
    RecordingCounter counter(Show(*this, ui::Element("Counter")));
    // The animation object is a temporary that is gone after this statement, so the count has to
    // run on without it. The counter is passed by address and must outlive the run.
    CurrencyCounterAnimation(&counter).Play(5, 8, 0.65f);
    RunFor(0.8);
    ASSERT_FALSE(counter.shown.empty());
    EXPECT_EQ(counter.shown.back(), 8);
    // Repeated amounts pass, a drop does not; the range check below also catches an overshoot past
    // 8 that later settles.
    EXPECT_TRUE(std::ranges::is_sorted(counter.shown));
    EXPECT_TRUE(std::ranges::all_of(counter.shown, [](int shown) { return shown >= 5 && shown <= 8; }));
}

// Only the gaps between counters already placed count, so a row fits two counters and one gap less than it seems.
TEST_F(CurrencyViewsTest, ACounterRowLeavesNoGapBeforeTheNewCounter) {
    std::array<Ref<CurrencyAnimatedCounter>, 3> counters;
    // A plain row lays the counters out first, since their width is needed to size the row under
    // test.
    Show(*this, ui::Row({}, CurrencyAnimatedCounter::Template(StoreFrontCurrencies::BoosterHint).Into(counters[0]),
                        CurrencyAnimatedCounter::Template(StoreFrontCurrencies::BoosterHint).Into(counters[1]),
                        CurrencyAnimatedCounter::Template(StoreFrontCurrencies::BoosterHint).Into(counters[2])));
    const float width = counters[0]->Width();
    ASSERT_GT(width, 0);

    Ref<CounterRow> row;
    // With counters 40 wide the row is 88: the first two take 80, and a third would need at least
    // 120.
    Show(*this, CounterRow::Template().Width(2 * width + 8).Into(row));
    EXPECT_TRUE(row->TryAddCounter(*counters[0]));
    EXPECT_TRUE(row->TryAddCounter(*counters[1]));
    EXPECT_FALSE(row->TryAddCounter(*counters[2]));
    // The counter refused a moment ago is accepted now, so clearing gives the room back.
    row->Clear();
    EXPECT_TRUE(row->TryAddCounter(*counters[2]));
}

// The text rises from below to where its layout put it, not to the root's middle.
TEST_F(CurrencyViewsTest, TheAdFreeTextRisesBackToItsOwnPlace) {
    Ref<NoAdsCurrencyItem> item;
    Show(*this, NoAdsCurrencyItem::Template().Into(item));
    const std::vector<Label*> texts = item->GetNode()->GetComponentsInChildren<Label>(true);
    ASSERT_EQ(texts.size(), 1u);
    Node& textRoot = *texts[0]->GetNode()->Parent();
    ASSERT_EQ(textRoot.Name(), "TextRoot");
    // An offset of 7 tells a return to the text's own place apart from a move to 0.
    textRoot.SetAnchoredPosition({0, 7});
    item->PlayShow(0.1f);
    // No frame has run since PlayShow, so the start position, 7 - 20 = -13, must be set within the
    // call itself.
    EXPECT_FLOAT_EQ(textRoot.AnchoredPosition().y, 7 - 20);
    RunFor(1);
    EXPECT_FLOAT_EQ(textRoot.AnchoredPosition().y, 7);
}

TEST_F(CurrencyViewsTest, TheConfigNamesTheCurrencyThatItLacks) {
    const CurrencyAddConfig config{};
    // For coins a missing counter is an empty result, whereas a missing booster counter or a
    // missing coin item throws, as checked below.
    EXPECT_FALSE(config.GetCounterForCurrency(StoreFrontCurrencies::Coins)) << "coins never have a counter";
    const auto message = [](auto get) {
        try {
            get();
        } catch (const std::out_of_range& error) {
            return std::string(error.what());
        }
        // Reached when nothing was thrown, so the comparison fails with a readable text. An
        // exception of another type is not caught here and fails the test.
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { config.GetItemForCurrency(StoreFrontCurrencies::Coins); }), "there is no item for Coins");
    EXPECT_EQ(message([&] { config.GetCounterForCurrency(StoreFrontCurrencies::BoosterWand); }),
              "there is no counter for BoosterWand");
}

}  // namespace
}  // namespace veltrix::test
