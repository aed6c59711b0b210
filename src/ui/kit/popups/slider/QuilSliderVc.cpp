#include "ui/kit/popups/slider/QuilSliderVc.h"

#include "engine/base/Problems.h"

namespace veltrix::kit {

void QuilSliderVc::ShowPages(const ui::UiTemplate& pageTemplate, const std::vector<QuilSliderPageData>& pages,
                             const QuilSliderPageConfiguration& configuration, float pageWidth) {
    _row.ClearPages();
    _row.PrepareViewer(static_cast<int>(pages.size()), pageWidth);

    std::vector<QuilSliderPageVcBase*> made;
    float baseHeight = 0;
    for (const QuilSliderPageData& data : pages) {
        auto* page = pageTemplate.Instantiate<QuilSliderPageVcBase>(_row.Strip());
        if (!page) {
            Problems::Report("The slider popup has no page template");
            break;
        }
        _row.AddPage(*page->Rt());
        page->Configure(configuration, data);
        baseHeight = std::max(baseHeight, page->GetHeightBase());
        made.push_back(page);
    }

    _height = 0;
    for (QuilSliderPageVcBase* page : made) {
        page->BuildLayout(baseHeight);
        _height = std::max(_height, page->GetHeightFull());
    }
    Prepare(pageWidth, _row.Count());
}

}  // namespace veltrix::kit
