#pragma once

#include <concepts>

#include "ui/framework/windows/AbstractWindowViewController.h"
#include "ui/framework/windows/UiTemplate.h"
#include "ui/kit/paging/QuilPaginator.h"
#include "ui/kit/paging/QuilSliderMover.h"

namespace veltrix::kit {

struct TutorialPage {
    /// A page that is listed under the same id in the next opening is kept.
    int id = 0;
    /// Without a width of its own, the page is as wide as the card.
    ui::UiTemplate page;
};

struct SlidedPages {
    std::vector<TutorialPage> pages;
};

struct PagesSettings {
    SlidedPages pages;
};

/// What a popup of pages may show besides its pages, dots and button; each may be nothing.
struct SlidedParts {
    /// A `PopupTitle`, over every page.
    ui::Element title;
    /// Between the pages and the dots, the same for every page.
    ui::Element belowPages;
    /// Under the button.
    ui::Element belowButton;
};

/// The part of `SlidedPopUpVc` that does not depend on its settings' type.
class SlidedPopUpVcBase : public ui::AbstractWindowViewController {
public:
    /// The whole popup, for a derived class's `Template()`: `ui::View<MyPopup>(&MyPopup::Compose)`.
    ui::Element Compose() { return ComposeWith("common_next", "common_ok"); }
    /// `title`, a `PopupTitle` or nothing, stands over every page.
    ui::Element ComposeWith(const std::string& nextKey, const std::string& okKey, ui::Element title = {});
    ui::Element ComposeWith(const std::string& nextKey, const std::string& okKey, SlidedParts parts);

    int CurrentSlideIndex() const { return _mover->CurrentPageIndex(); }
    int SlidesCount() const { return static_cast<int>(_slides.size()); }
    /// The page made for the listed page at that place; null outside the list.
    Node* SlideAt(int index) const;

protected:
    virtual void RequestButtonSound() = 0;
    /// Both count from 1.
    virtual void SendOnBoardingStep(int step, int fromPage) = 0;
    virtual void ClosePopUp() { _manager->Back(); }
    /// The button: the next page, or the close after the last one.
    virtual void OnMainButtonPressed() { NextPageOrClose(); }
    /// The next page, or the close after the last one.
    void NextPageOrClose();
    /// Shows a page at once, and leaves the current index as it is.
    void Snap(int target);
    /// For a window that lays out its card itself: the scroll view of the strip, the dots and the button's column.
    Node* PagesView() const { return _dragListener ? _dragListener->GetNode() : nullptr; }
    Node* DotsView() const { return _dots ? _dots->GetNode() : nullptr; }
    Node* ButtonsView() const { return _buttons; }
    /// Off, the strip no longer follows the finger; swipes still turn the pages.
    void SetHorizontalScroll(bool scrolls);

    void ShowLogic(Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    struct Slide {
        int id;
        Ref<Node> node;
    };

    /// Null without settings.
    virtual const SlidedPages* ListedPages() const = 0;

    void SyncPages(const SlidedPages& listed);
    std::vector<float> LayOutPages();
    void ShowControlsFor(int page);
    void OnPageChange(int from, int to);
    void OnButtonClick();
    void OnBack() { _mover->MoveToPreviousSlide(); }

    Ref<engine::Button> _activeButton;
    /// One label that shows the next or the ok key, in place of two labels shown one at a time.
    Ref<Label> _activeButtonText;
    Ref<Node> _buttons;
    std::string _nextKey;
    std::string _okKey;
    Ref<Node> _strip;
    Ref<DragListener> _dragListener;
    Ref<QuilPaginator> _dots;
    /// Its scroll is a tween of the strip's and dies with the window: completing it there would only move a strip that
    /// is going too.
    std::optional<QuilSliderMover> _mover;
    std::vector<Slide> _slides;
};

/// Base of a tutorial popup of ready-made pages. Any swipe turns the page, and the button closes the last one.
template <std::derived_from<PagesSettings> T>
class SlidedPopUpVc : public SlidedPopUpVcBase, public ui::IOpen<T> {
public:
    void Open(T settings) override {
        _settings = std::move(settings);
        OnOpen();
    }

    virtual bool IsSettingsValid() const { return _settings.has_value(); }
    /// From the opening to the hide.
    const T& Settings() const { return _settings.value(); }

protected:
    virtual void OnOpen() {}

    void AfterHide() override {
        // This also runs under another popup, where the settings are still needed.
        if (!IsShown()) _settings.reset();
    }

private:
    const SlidedPages* ListedPages() const final { return _settings ? &_settings->PagesSettings::pages : nullptr; }

    std::optional<T> _settings;
};

}  // namespace veltrix::kit
