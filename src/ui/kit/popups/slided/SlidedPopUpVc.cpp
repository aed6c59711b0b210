/*
 * Runs a popup whose pages stand side by side in one strip, above the dots and a single button.
 * `ComposeWith` fills the refs and makes the mover, so it has to run before the first show. Each
 * show matches the kept slides to the listed pages, measures them, passes the widths to the mover
 * and starts at page 0. After that the button, swipes and escape go through the mover, and its
 * page change updates the dots and the label and reports the step.
 */
#include "ui/kit/popups/slided/SlidedPopUpVc.h"

#include <algorithm>

#include "localization/Localized.h"
#include "ui/kit/builders/Buttons.h"
#include "ui/kit/paging/PageRow.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::kit {

ui::Element SlidedPopUpVcBase::ComposeWith(const std::string& nextKey, const std::string& okKey, ui::Element title) {
    return ComposeWith(nextKey, okKey, SlidedParts{.title = std::move(title)});
}

ui::Element SlidedPopUpVcBase::ComposeWith(const std::string& nextKey, const std::string& okKey, SlidedParts parts) {
    _nextKey = nextKey;
    _okKey = okKey;
    const ui::Element strip = ui::Row({.align = Align::TopLeft}).Name("Strip").Into(_strip);
    const ui::Element button = Button("").Name("Button").Into(_activeButton).Into(_activeButtonText);
    const auto inset = [](ui::Element element) {
        return element ? ui::Column({.padding = {kPopupSideInset, 0}}, std::move(element)) : ui::Element();
    };
    // The card has no side padding, so pages can reach its edges. The title, the part below the
    // pages and the button column bring their own inset.
    return PopupFrame({.title = inset(std::move(parts.title)), .padding = {0, 32, 0, 24}},
                      // Any movement turns the page, so the drag must not wait for the engine's threshold.
                      PageArea(strip, true).Into(_dragListener), inset(std::move(parts.belowPages)),
                      QuilPaginator::Template({.isTappable = false, .hidesForOnePage = true}).Into(_dots),
                      ui::Column({.spacing = 8, .padding = {kPopupSideInset, 0}}, button, parts.belowButton)
                          .Name("Buttons")
                          .Into(_buttons))
        .Finish([this](Node&) {
            // Made here because the strip and the drag listener are refs that are filled only when
            // the nodes are built.
            _mover.emplace(_strip, _dragListener, 0);
            _mover->OnPageChange.Subscribe(this, &SlidedPopUpVcBase::OnPageChange);
        });
}

void SlidedPopUpVcBase::ShowLogic(Action onComplete) {
    // Without settings the slides of the last show stay as they are.
    if (const SlidedPages* listed = ListedPages()) SyncPages(*listed);
    _dots->Configure(static_cast<int>(_slides.size()));
    _mover->Prepare(LayOutPages());
    _mover->Snap(0);
    ShowControlsFor(0);
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void SlidedPopUpVcBase::SyncPages(const SlidedPages& listed) {
    for (const TutorialPage& page : listed.pages) {
        // This also skips an id listed twice: ids 1, 1, 2 give two slides, and the first page with
        // id 1 wins. A template that makes no node gives no slide either, so there can be fewer
        // slides than listed pages.
        if (std::ranges::find(_slides, page.id, &Slide::id) != _slides.end()) continue;
        if (Node* node = page.page.Instantiate(_strip)) _slides.push_back({page.id, node});
    }
    std::erase_if(_slides, [&listed](const Slide& slide) {
        if (std::ranges::find(listed.pages, slide.id, &TutorialPage::id) != listed.pages.end()) return false;
        // The node has to be gone before the layout pass that follows, or it would still take up
        // room in the strip.
        DestroyImmediate(slide.node);
        return true;
    });
    // A kept page stays where it was and a new one comes last, so after {2} and then {1, 2} the strip would read 2, 1
    // while the button, the dots and the steps count by the list: the strip follows the list instead.
    std::ranges::sort(_slides, {}, [&listed](const Slide& slide) {
        // Slides that are not listed were erased above, so the search finds a place for each one
        // left.
        return std::ranges::find(listed.pages, slide.id, &TutorialPage::id) - listed.pages.begin();
    });
    for (int index = 0; index < std::ssize(_slides); ++index)
        _slides[static_cast<size_t>(index)].node->SetSiblingIndex(index);
}

Node* SlidedPopUpVcBase::SlideAt(int index) const {
    return index >= 0 && index < std::ssize(_slides) ? _slides[static_cast<size_t>(index)].node.Get() : nullptr;
}

std::vector<float> SlidedPopUpVcBase::LayOutPages() {
    // The first pass gives the drag area its real width, which pages without a fixed width then
    // take over. The second applies those widths, and only then can they be read.
    Layout::RebuildNow(GetNode());
    for (const Slide& slide : _slides) {
        auto* sizes = slide.node->GetOrAddComponent<LayoutElement>();
        if (sizes->GetSizing(Axis::Horizontal) != Sizing::Fixed)
            sizes->SetPreferredWidth(_dragListener->GetNode()->Width());
    }
    Layout::RebuildNow(GetNode());

    std::vector<float> widths;
    for (const Slide& slide : _slides) widths.push_back(slide.node->Width());
    return widths;
}

void SlidedPopUpVcBase::ShowControlsFor(int page) {
    _dots->Select(page);
    // With 3 slides, page 2 gives 3 >= 3 and shows the ok key, while page 1 shows the next key.
    // Without slides page 0 counts as the last.
    localization::ShowLocalized(_activeButtonText, page + 1 >= std::ssize(_slides) ? _okKey : _nextKey);
}

void SlidedPopUpVcBase::Snap(int target) {
    _mover->Snap(target);
    ShowControlsFor(target);
    // The same page is sent as step and origin, as no page was left: target 2 sends 3 and 3.
    SendOnBoardingStep(target + 1, target + 1);
}

void SlidedPopUpVcBase::SetHorizontalScroll(bool scrolls) {
    if (auto* view = PagesView() ? PagesView()->GetComponent<ScrollView>() : nullptr) view->SetHorizontal(scrolls);
}

void SlidedPopUpVcBase::OnSubscribe() {
    _activeButton->Clicked.Subscribe(this, &SlidedPopUpVcBase::OnButtonClick);
    _mover->Subscribe();
    _manager->SetOnEscape({this, &SlidedPopUpVcBase::OnBack});
}

void SlidedPopUpVcBase::OnUnsubscribe() {
    _activeButton->Clicked.UnsubscribeAll(this);
    _mover->Unsubscribe();
}

void SlidedPopUpVcBase::OnPageChange(int from, int to) {
    // A move that ends on the page where it began makes no sound, yet its step is still sent.
    // Going from 0 to 1 sends step 2 from page 1.
    if (from != to) RequestButtonSound();
    ShowControlsFor(to);
    SendOnBoardingStep(to + 1, from + 1);
}

void SlidedPopUpVcBase::OnButtonClick() {
    OnMainButtonPressed();
}

void SlidedPopUpVcBase::NextPageOrClose() {
    // The sound of a turn is left to `OnPageChange`; asking for it here as well would play it
    // twice.
    if (!_mover->IsLastPage()) return _mover->MoveToNextSlide();
    RequestButtonSound();
    ClosePopUp();
}

}  // namespace veltrix::kit
