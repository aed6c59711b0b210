/*
 * Builds the settings for the won-awards windows, sizes their card, and holds the medals form.
 * Settings come first, with one page listed per award. The window base then binds its nodes to a
 * layout configurator at init, fills the pages at each showing, and calls UpdateLayout then and
 * again at each onboarding step. UpdateLayout alternates forced rebuilds with measuring, because
 * each later position depends on widths and heights that an earlier step settled.
 */
#include "liveops/tournaments/ui/TournamentsAwardFinishPopups.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"
#include "localization/Localize.h"
#include "localization/rtl/RichTextExt.h"
#include "ui/kit/Kit.h"

namespace veltrix::tournaments {

// Pages are appended, not replaced, so this is meant for freshly made settings: a second call on
// the same object would list the places 0 to count-1 twice.
void TournamentAwardsPopUpSettings::Prepare(const TournamentsController& controller, std::string placement,
                                            Action onClose, const ui::UiTemplate& page, size_t count) {
    Tournament = controller.CurrentTournament();
    Placement = std::move(placement);
    SortingOrder = controller.Settings().PopUpSortingOrder;
    // Zero counts as an order to apply; only a negative value, such as -1, leaves the override
    // off.
    OverrideSorting = SortingOrder >= 0;
    OnClose = std::move(onClose);
    // A page is known by its place, as its award is: a page kept from an earlier showing takes the award now there.
    for (size_t index = 0; index < count; ++index) pages.pages.push_back({static_cast<int>(index), page});
}

TournamentMedalsPopUpSettings TournamentMedalsPopUpSettings::Create(TournamentsController& controller,
                                                                    std::vector<uint32_t> medals, std::string placement,
                                                                    Action onClose) {
    TournamentMedalsPopUpSettings settings;
    // The count is read here, before the list is moved into the settings below. Moving it first
    // would leave no reliable size to make pages from.
    settings.Prepare(controller, std::move(placement), std::move(onClose),
                     TournamentsUiAssets::AwardPage(controller, false), medals.size());
    settings.Medals = std::move(medals);
    return settings;
}

namespace {

/// Takes a part out of the card's column, to stand where its anchors, pivot and position say.
void Pin(Node& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
    // The column no longer places the node after this, so UpdateLayout has to give the card its
    // height explicitly.
    node.GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(pivot);
}

/// Along the card's bottom, as wide as the card.
void PinToBottom(Node& node, float y, float height) {
    Pin(node, {0, 0}, {1, 0}, {0.5f, 0});
    // The anchors already span the card's width, so 0 adds nothing to it. The vertical anchors
    // coincide, so the second value is the height itself.
    node.SetSizeDelta({0, height});
    node.SetAnchoredPosition({0, y});
}

// Divides the text's height at its node's present width by the height of one line, so the node
// must have its final width first. Lines of 17 and a text of 52 give 3.06, rounded to 3. A line
// height of zero counts as one line.
int LineCount(const Label& label) {
    const float line = label.PreferredSize("A").y;
    const float height = label.PreferredSize(label.GetNode()->Width()).y;
    return line > 0 ? std::max(1, static_cast<int>(std::lround(height / line))) : 1;
}

}  // namespace

// Can run repeatedly: the card's height starts again from the form's number each time, so the
// additions for extra lines don't pile up. If a part is missing, even the paginator of a single
// page, the card stays as it was.
void TournamentsFinishedWithAwardsLayoutConfigurator::UpdateLayout(int pageViews, bool hasCurrentView) {
    const TournamentsAwardsLayoutParts& parts = _parts;
    if (!hasCurrentView || !parts.root || !parts.content || !parts.buttonsContainer || !parts.description ||
        !parts.paginator || !parts.scrollView || !parts.descriptionText || !parts.titleText)
        return;
    Node& content = *parts.content;
    const bool hasPaginator = pageViews > 1;

    const float available = parts.root->Width() - 2 * paddingLeftRight;
    // With the default numbers, a root 375 wide leaves 343, so the card takes 327; one of 340
    // gives 308; one of 300 leaves 268, and the card stays at 288.
    const float width = preferredWidth <= available ? preferredWidth : std::max(available, minWidth);
    content.GetOrAddComponent<LayoutElement>()->SetPreferredWidth(width);
    if (localization::IsArabic()) {
        // The title's lines are measured at the card's new width.
        Layout::RebuildNow(parts.root);
        localization::RichTextExt::FixArabicLines(parts.titleText.Get());
    }
    Node& buttons = *parts.buttonsContainer;
    // Only buttons still in the column get the default place, so a later call doesn't pin them
    // again. ConfigureButtons comes after it, so that a form's own placement wins.
    if (!buttons.GetOrAddComponent<LayoutElement>()->IgnoresLayout())
        PinToBottom(buttons, kButtonsDefaultPosY, Layout::PreferredHeight(buttons));
    ConfigureButtons();
    // The buttons' height and the card's width are read just below and must be up to date.
    Layout::RebuildNow(parts.root);

    Node& description = *parts.description;
    const float descriptionHeight = Layout::PreferredHeight(description);
    Pin(description, {0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    description.SetSizeDelta({content.Width(), descriptionHeight});
    // Counted from the card's bottom. On the avatars form, with buttons 110 high, this is 84 + 110
    // = 194 with dots and 48 + 110 = 158 without.
    description.SetAnchoredPosition({0, GetDescriptionOffset(hasPaginator) + buttons.Height()});

    // The pages keep the height that their own content asks for, under the title's lines.
    Node& scrollView = *parts.scrollView;
    const float pagesHeight = std::max(Layout::PreferredHeight(scrollView), scrollView.Height());
    Layout::RebuildNow(parts.root);

    // On the medals form with several pages, three description lines and two title lines give 458
    // + 40 + 20 = 518. The title's share is kept in `extra`, as the pages must move down by it
    // too.
    float height = GetContentHeight(hasPaginator);
    if (const int lines = LineCount(*parts.descriptionText); lines > 1)
        height += additionalHeightForEveryLine * static_cast<float>(lines - 1);
    const int titleLines = LineCount(*parts.titleText);
    const float extra = titleLines >= 2 ? additionalHeightForEveryLine * static_cast<float>(titleLines - 1) : 0;
    height += extra;
    // The title keeps its place under the card's top padding, as high as its lines.
    if (Node* title = parts.titleText->GetNode()->Parent(); title && title != &content) {
        // Reached only when the title has a block of its own; if its parent were the card, pinning
        // would displace the card itself.
        const float titleHeight = Layout::PreferredHeight(*title);
        Pin(*title, {0, 1}, {1, 1}, {0.5f, 1});
        title->SetSizeDelta({0, titleHeight});
        title->SetAnchoredPosition({0, -kTitlePosY});
    }
    Pin(scrollView, {0, 1}, {1, 1}, {0.5f, 1});
    scrollView.SetSizeDelta({0, pagesHeight});
    // Measured down from the top, hence the minus: a second title line turns 60 into 80.
    scrollView.SetAnchoredPosition({0, -(scrollViewDefaultOffsetTop + extra)});
    auto* sizes = content.GetOrAddComponent<LayoutElement>();
    sizes->SetMinHeight(height);
    sizes->SetPreferredHeight(height);

    if (hasPaginator) {
        Node& paginator = *parts.paginator;
        const Vec2 size{Layout::PreferredWidth(paginator), Layout::PreferredHeight(paginator)};
        Pin(paginator, {0.5f, 0}, {0.5f, 0}, {0.5f, 0});
        paginator.SetSizeDelta(size);
        paginator.SetAnchoredPosition({0, GetPaginatorY()});
    }
    Layout::RebuildNow(parts.root);
}

void TournamentsFinishedWithAvatarsLayoutConfigurator::ConfigureButtons() {
    // Replaces the default place and measured height on every layout pass. With the default
    // numbers the buttons take up 16 to 126 from the bottom, below the dots at 150.
    if (Node* buttons = Parts().buttonsContainer) PinToBottom(*buttons, buttonPosY, buttonHeight);
    if (_additionalButton) _additionalButton->SetActive(true);
}

ui::Element TournamentsFinishedWithMedals::Template() {
    return ui::View<TournamentsFinishedWithMedals>([](TournamentsFinishedWithMedals& popup) {
        // Parts also stores the title and description labels that OnInit hands to the layout;
        // without them UpdateLayout returns early.
        return popup.ComposeWith("tournaments_finished_btn_next", "tournaments_finished_btn_ok",
                                 popup.Parts("tournaments_finished_title", "tournaments_finished_description"));
    });
}

void TournamentsFinishedWithMedals::FillPage(TournamentsAwardSliderPage& view, int index) {
    // The index isn't checked here: FillPages skips places at or beyond the awards count, which is
    // the size of this list.
    view.Configure(TournamentsAwardSliderPageData{Settings().Medals[static_cast<size_t>(index)]});
}

void TournamentsFinishedWithMedals::OnPopupClose() {
    // ClosePopUp calls this before the base closes the window. The name sent is the one OnOpen
    // stored under the same validity check.
    if (!IsSettingsValid()) return;
    TournamentsAnalytics::TournamentScreenAction(_name, PopupType::tr_event_reward, CloseAction::collect,
                                                 IsOnMaintenance());
}

}  // namespace veltrix::tournaments
