#pragma once

#include "ui/kit/paging/PageRow.h"
#include "ui/kit/paging/QuilSliderMover.h"
#include "ui/kit/popups/slider/QuilSliderPage.h"

namespace veltrix::kit {

/// The slider popup's pager: it makes the pages, and its mover moves between them.
class QuilSliderVc : public Object {
public:
    QuilSliderVc(Node* strip, DragListener* dragListener) : _row(strip), _mover(strip, dragListener) {}

    /// The handlers it holds at `Subscribe` hear the mover's page changes until `Unsubscribe`, so an owner registers
    /// first.
    Event<int, int> OnPageChange;

    int CurrentPageIndex() const { return _mover.CurrentPageIndex(); }
    bool IsLastPage() const { return _mover.IsLastPage(); }
    float RequiredHeight() const { return _height; }
    QuilSliderMover& Mover() { return _mover; }
    const PageRow& Row() const { return _row; }

    /// Replaces the pages. A template that makes no page leaves the row empty.
    void ShowPages(const ui::UiTemplate& pageTemplate, const std::vector<QuilSliderPageData>& pages,
                   const QuilSliderPageConfiguration& configuration, float pageWidth);
    void Subscribe();
    void Unsubscribe();
    void MoveContentToSlideIndex(int index, bool animated, bool silent) { _mover.Move(index, animated, silent); }
    void MoveContentToSlideNext(bool silent = false) { _mover.MoveToNextSlide(silent); }
    void MoveContentToSlidePrevious(bool silent = false) { _mover.MoveToPreviousSlide(silent); }

private:
    void CreatePages(const std::vector<QuilSliderPageData>& pages, const QuilSliderPageConfiguration& configuration);

    PageRow _row;
    ui::UiTemplate _template;
    QuilSliderMover _mover;
    Event<int, int> _subscribedHandlers;
    float _height = 0;
};

}  // namespace veltrix::kit
