/*
 * Composes the stats bars and lists them by progress bar type, each with a phone and a tablet
 * template. The level bars all go through Bar, which puts three parts in a row and adds the view
 * that later looks them up by type, so their order affects only the layout. A tablet template is
 * the phone one with a capped width. The table holds functions, so no bar is built until one of
 * them is called.
 */
#include "screens/game/stats/StatsBarVariants.h"

#include "screens/game/stats/GameStatsBarBaseView.h"
#include "screens/game/stats/GameStatsBarResponsiveLayout.h"
#include "screens/game/stats/counter/GameWindowArrowCounterContentView.h"
#include "screens/game/stats/counter/GameWindowProgressBarWithPercentView.h"
#include "screens/game/stats/lives/GameWindowErrorsContentView.h"
#include "screens/game/stats/lives/GameWindowLivesContentView.h"
#include "screens/game/stats/moves/GameStatsBarMovesView.h"
#include "ui/kit/builders/Surfaces.h"

namespace veltrix::screens {
namespace {

using game_data::ProgressBarType;

const std::vector<float> kQuarters = {0.25f, 0.5f, 0.75f};

// View looks for a lives part and a counter part, so the three elements must include one of each.
template <class View>
ui::Element Bar(const ui::Element& left, const ui::Element& middle, const ui::Element& right) {
    ui::Element row = ui::Row({.padding = {kit::kPageMargin, 0}}, left, middle, right);
    row.With<View>();
    // The responsive layout looks for the layout group on its own node, so it has to sit on the
    // row itself.
    return row.With<GameStatsBarResponsiveLayout>().Name("StatsBar").IgnoreInput();
}

/// Two of these keep what lies between them in the middle.
ui::Element Side(Align align, const ui::Element& child) {
    return ui::Row({.align = align}, child).Flex();
}

// The counter and the chip are each wrapped in a Side, so the hearts stay centred however long the
// difficulty name is.
ui::Element DefaultBar() {
    return Bar<GameStatsBarBaseView>(Side(Align::Left, GameWindowArrowCounterContentView::Template()),
                                     GameWindowLivesContentView::Template(),
                                     Side(Align::Right, DifficultyChip::Template()));
}

// The progress bar flexes into the width that the hearts and the chip leave, so no Side is needed.
ui::Element HeartsAndMilestonesBar() {
    return Bar<GameStatsBarBaseView>(GameWindowLivesContentView::Template(),
                                     GameWindowProgressBarContentView::Template(kQuarters).Flex(),
                                     DifficultyChip::Template());
}

ui::Element MistakesAndProgressBar() {
    return Bar<GameStatsBarBaseView>(GameWindowErrorsContentView::Template(),
                                     GameWindowProgressBarContentView::Template().Flex(), DifficultyChip::Template());
}

// This view swaps in the shorter difficulty keys, which leaves more width for the progress bar.
ui::Element PercentBar() {
    return Bar<GameStatsBarCustomDifficultiesView>(GameWindowColoredLivesContentView::Template(),
                                                   GameWindowProgressBarWithPercentView::Template().Flex(),
                                                   DifficultyChip::Template());
}

// The chip and the lives change places compared with PercentBar, which the view does not notice.
ui::Element PercentAndMilestonesBar() {
    return Bar<GameStatsBarCustomDifficultiesView>(DifficultyChip::Template(),
                                                   GameWindowProgressBarWithPercentView::Template({0.5f}).Flex(),
                                                   GameWindowColoredLivesContentView::Template());
}

// The phone bar is a template argument, so each instance is a plain function without parameters
// whose address fits in the table.
template <ui::Element (*PhoneBar)()>
ui::Element OnTablet() {
    return PhoneBar().MaxWidth(kit::kMaxContentWidth);
}

template <ui::Element (*PhoneBar)()>
StatsBarVariants::Item Variant(ProgressBarType type) {
    // For V1 this gives HeartsAndMilestonesBar for phones and OnTablet<&HeartsAndMilestonesBar>
    // for tablets, so the two cannot drift apart.
    return {type, PhoneBar, &OnTablet<PhoneBar>};
}

}  // namespace

// The default and moves bars have fields of their own because they belong to no progress bar type.
// A new type needs a bar function and one Variant entry here.
StatsBarVariants BuiltInStatsBars() {
    return {.defaultPhoneTemplate = &DefaultBar,
            .defaultTabletTemplate = &OnTablet<&DefaultBar>,
            .items = {Variant<&HeartsAndMilestonesBar>(ProgressBarType::V1),
                      Variant<&MistakesAndProgressBar>(ProgressBarType::V2), Variant<&PercentBar>(ProgressBarType::V3),
                      Variant<&PercentAndMilestonesBar>(ProgressBarType::V4)},
            .movesPhoneTemplate = &GameStatsBarMovesView::Template,
            .movesTabletTemplate = &OnTablet<&GameStatsBarMovesView::Template>};
}

}  // namespace veltrix::screens
