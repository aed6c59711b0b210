/*
 * Builds a horizontal scroll area and lays pages side by side on its strip. `PrepareViewer` has to
 * come before `AddPage`, which takes the page width from it and the place from the number of pages
 * already added.
 */
#include "ui/kit/paging/PageRow.h"

namespace veltrix::kit {

ui::Element PageArea(ui::Element strip, bool dragsAtOnce) {
    return ui::Scroll({.axis = Axis::Horizontal, .inertia = false}, std::move(strip))
        .Name("Pages")
        .With<DragListener>(dragsAtOnce)
        // The wheel would leave the strip between two pages.
        .Set<ScrollView>([](ScrollView& view) { view.SetWheelStep(0); });
}

ui::Element PageStrip() {
    return ui::Element("Strip").Width(0);
}

void PageRow::PrepareViewer(int count, float pageWidth) {
    _count = count;
    _pageWidth = pageWidth;
    _pages.clear();
    _strip->SetSizeDelta({pageWidth * count, 0});
}

void PageRow::AddPage(Node& page) {
    page.SetAnchors({0, 0}, {0, 1});
    page.SetPivot({0, 0.5f});
    // With pages 300 wide, the third one finds two in the list and starts at 600.
    page.SetAnchoredPosition({_pageWidth * _pages.size(), 0});
    page.SetSizeDelta({_pageWidth, 0});
    _pages.emplace_back(&page);
}

void PageRow::ClearPages() {
    // The list is emptied before the first page is destroyed, so `Pages` never shows destroyed
    // ones.
    for (const Ref<Node>& page : std::exchange(_pages, {})) DestroyImmediate(page);
}

}  // namespace veltrix::kit
