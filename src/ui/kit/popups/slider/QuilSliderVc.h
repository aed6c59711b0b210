#pragma once

#include "ui/kit/paging/PageRow.h"
#include "ui/kit/paging/QuilSliderMover.h"
#include "ui/kit/popups/slider/QuilSliderPage.h"

namespace veltrix::kit {

/// The slider popup's pager: it makes the pages, and moves between them. It is its own mover, so `Move`,
/// `MoveToNextSlide` and `MoveToPreviousSlide` are its three moves and `OnPageChange` is the mover's event, with no
/// handlers to hand over at `Subscribe`.
class QuilSliderVc : public QuilSliderMover {
public:
    QuilSliderVc(Node* strip, DragListener* dragListener) : QuilSliderMover(strip, dragListener), _row(strip) {}

    /// Replaces the pages. A template that makes no page leaves the row empty.
    void ShowPages(const ui::UiTemplate& pageTemplate, const std::vector<QuilSliderPageData>& pages,
                   const QuilSliderPageConfiguration& configuration, float pageWidth);
    float RequiredHeight() const { return _height; }

private:
    PageRow _row;
    float _height = 0;
};

}  // namespace veltrix::kit
