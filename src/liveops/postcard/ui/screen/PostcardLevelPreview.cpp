/*
 * Assembles the labelled buttons of a debug panel and passes them to the common panel base, which
 * receives the root node and event id unchanged.
 */
#include "liveops/postcard/ui/screen/PostcardLevelPreview.h"

namespace veltrix::postcard {

namespace {

std::vector<events_ui::CommonEventScreenDebugPanel::Entry> Entries(Action plusOne, Action minusOne,
                                                                   Action completeAllButOne, Action addCurrency) {
    std::vector<events_ui::CommonEventScreenDebugPanel::Entry> entries{
        {"+1", std::move(plusOne)}, {"-1", std::move(minusOne)}, {"+all-1", std::move(completeAllButOne)}};
    // The action is tested before it is moved from. An empty one leaves three entries; a set one
    // adds a fourth, after the fixed three.
    if (addCurrency) entries.emplace_back("+10$", std::move(addCurrency));
    return entries;
}

}  // namespace

PostcardEventScreenDebug::PostcardEventScreenDebug(Node* root, uint32_t eventId, Action plusOne, Action minusOne,
                                                   Action completeAllButOne, Action addCurrency)
    : CommonEventScreenDebugPanel(
          root, "Postcard.ScreenDebug", eventId,
          Entries(std::move(plusOne), std::move(minusOne), std::move(completeAllButOne), std::move(addCurrency))) {}

}  // namespace veltrix::postcard
