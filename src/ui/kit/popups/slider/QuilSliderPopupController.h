/*
 * Declares the controller that ties the popup's data, its view and its pager together. The
 * framework's show, hide and subscribe hooks drive it, while the click and page handlers are
 * virtual so that a subclass can change the reactions. The slider exists only from `OnInit` on,
 * and the handlers and the page index rely on it.
 */
#pragma once

#include "ui/framework/windows/AbstractWindowController.h"
#include "ui/kit/paging/MultiTranslateRich.h"
#include "ui/kit/popups/slider/QuilSliderPopupView.h"
#include "ui/kit/popups/slider/QuilSliderVc.h"

namespace veltrix::kit {

/// A popup of pages to swipe through. Only its button, on the last page, closes it.
class QuilSliderPopupController : public ui::AbstractWindowController<QuilSliderPopupView>,
                                  public ui::IOpen<QuilSliderPopupData> {
public:
    enum class SliderPopupButtonType { Next = 0, Done = 1 };

    // Empty from the end of a hide until the next `Open` or show, although `_data` still holds the
    // id.
    std::string ScreenId() const override { return _isClosed ? std::string() : _data.screenId; }
    void Open(QuilSliderPopupData data) override;

    int CurrentPageIndex() const { return _slider->CurrentPageIndex(); }

protected:
    void OnInit() override;
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnHide(bool playAnimation, Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

    virtual void OnButtonClick();
    virtual void OnPaginatorClick(bool isForward);
    virtual void OnPageChange(int from, int to);
    virtual void OpenInitialPage();

private:
    void Fill();
    void ShowCurrentPage();
    // Escape steps back a page instead of closing the popup.
    void OnBackButton() { _slider->MoveContentToSlidePrevious(); }

    QuilSliderPopupData _data;
    bool _isClosed = true;
    std::unique_ptr<QuilSliderVc> _slider;
    MultiTranslateRich<SliderPopupButtonType> _multiButton;
};

}  // namespace veltrix::kit
