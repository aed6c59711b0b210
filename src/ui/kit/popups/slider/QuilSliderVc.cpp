/*
 * Makes one page for each data entry from a shared template and tells the mover how many there
 * are. `ShowPages` can be called again and starts from an empty row. Page changes travel from the
 * mover through a relay to the handlers captured by `Subscribe`.
 */
#include "ui/kit/popups/slider/QuilSliderVc.h"

#include "engine/base/Problems.h"

namespace veltrix::kit {

void QuilSliderVc::ShowPages(const ui::UiTemplate& pageTemplate, const std::vector<QuilSliderPageData>& pages,
                             const QuilSliderPageConfiguration& configuration, float pageWidth) {
    _row.ClearPages();
    _template = pageTemplate;
    _row.PrepareViewer(static_cast<int>(pages.size()), pageWidth);
    CreatePages(pages, configuration);
    // Uses the row's count, not `pages.size()`, since making the pages may have stopped early.
    _mover.Prepare(pageWidth, _row.Count());
}

void QuilSliderVc::CreatePages(const std::vector<QuilSliderPageData>& pages,
                               const QuilSliderPageConfiguration& configuration) {
    std::vector<QuilSliderPageVcBase*> made;
    float baseHeight = 0;
    for (const QuilSliderPageData& data : pages) {
        auto* page = _template.Instantiate<QuilSliderPageVcBase>(_row.Strip());
        if (!page) {
            Problems::Report("The slider popup has no page template");
            // The same template would serve the remaining entries too, so the loop ends and the
            // pages made so far stay.
            break;
        }
        _row.AddPage(*page->Rt());
        page->Configure(configuration, data);
        baseHeight = std::max(baseHeight, page->GetHeightBase());
        made.push_back(page);
    }

    // A second pass is needed because the shared base height is known only after all pages are
    // configured. With base heights of 120 and 180, both pages are laid out for 180, and the
    // tallest full height becomes the required one. With no pages it stays 0.
    _height = 0;
    for (QuilSliderPageVcBase* page : made) {
        page->BuildLayout(baseHeight);
        _height = std::max(_height, page->GetHeightFull());
    }
}

void QuilSliderVc::Subscribe() {
    // The handlers held now are the ones handed over: a copy of the event keeps them, and one relay on the mover
    // stands for them until `Unsubscribe`.
    _subscribedHandlers = OnPageChange;
    _mover.OnPageChange.Subscribe(this, [this](int from, int to) { _subscribedHandlers.Raise(from, to); });
    _mover.Subscribe();
}

void QuilSliderVc::Unsubscribe() {
    _mover.OnPageChange.UnsubscribeAll(this);
    _subscribedHandlers.Clear();
    _mover.Unsubscribe();
}

}  // namespace veltrix::kit
