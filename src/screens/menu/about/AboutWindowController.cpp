/*
 * Fills the about page with a version line and two groups of links, and opens the chosen link
 * outside the game. A row carries its AboutCellType from the template to the click, where LinkOf
 * turns it into an address; the same value picks the row's icon, tint and text key from the cell
 * library. The version line has no library entry: the table content writes its text in the current
 * language before a layout pass measures the rows.
 */
#include "screens/menu/about/AboutWindowController.h"

#include "core/container/ProjectContext.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/scene/Application.h"
#include "game_services/Constants.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "localization/components/LocalizedLabel.h"
#include "localization/components/LocalizedRichFont.h"
#include "localization/controller/ILocalizationController.h"
#include "ui/kit/Kit.h"
#include "ui/kit/layout/RectTransformExt.h"
#include "ui/kit/text/TextFitter.h"

namespace veltrix::screens {

using enum AboutCellType;
using Tint = themes::CommonThemeColor;

namespace {

/// The licences of the libraries that the game is built on ship with it, as a local page; the build gathers them.
std::string LicensesLink() {
    constexpr char kPage[] = "licenses.md";
    // Falls back to the online page when the build carries no local one, so the row leads
    // somewhere in either case.
    if (!BuiltInAssets::Exists(kPage)) return game_services::constants::links::kLicensesLink;
    return "file://" + (BuiltInAssets::Root() / kPage).string();
}

std::string LinkOf(AboutCellType type) {
    using namespace game_services::constants::links;
    switch (type) {
        case MoreGames: return kStoreLink;
        case VisitTolvane: return kTolvaneLink;
        case Facebook: return kFacebookLink;
        case TermsOfService: return kTermsLink;
        case PrivacyPolicy: return kPolicyLink;
        case Licenses: return LicensesLink();
        // Undefined and AboutGame have no link and end up here. A new link row needs a case above
        // as well as a library entry.
        default: throw std::out_of_range("itemType");
    }
}

const TableCellsSettingsLibraryPtr& AboutTableCellLibrary() {
    // Built on the first call and shared by the link rows from then on; being static, it outlives
    // the reference returned.
    static const TableCellsSettingsLibraryPtr library = MakeCellLibrary({
        {MoreGames, {"apps", Tint::QuilIndigo, "about_more_games"}},
        {VisitTolvane, {"public", Tint::QuilGreen, "about_visit_site"}},
        {Facebook, {"thumb_up", Tint::QuilBlue, "about_follow_us"}},
        {TermsOfService, {"description", Tint::QuilGray, "about_terms"}},
        {PrivacyPolicy, {"lock", Tint::QuilGray, "about_privacy_policy"}},
        {Licenses, {"copyright", Tint::QuilGray, "about_licenses"}},
    });
    return library;
}

ui::Element Link(AboutCellType type) {
    return TableCellButtonBase::Template(type, AboutTableCellLibrary());
}

/// A centred line whose node follows its text's height.
ui::Element FittedText(ui::Element label, AboutTableTextBlock& block) {
    // Also puts the fitter on the block's list, from which UpdateLayout stacks the lines.
    return FittedLabel(label.Left(16).Right(16).Top(0)).Into(block._textFitters);
}

}  // namespace

ui::Element AboutTableTextBlock::Template() {
    return ui::View<AboutTableTextBlock>([](AboutTableTextBlock& block) {
        return ui::Box(FittedText(kit::Title("about_game_name"), block),
                       FittedText(kit::Description(""), block).Into(block._versionText))
            .Left(0)
            .Right(0)
            .Top(0)
            .Into(block._selfRt);
    });
}

void AboutTableTextBlock::UpdateLayout() {
    if (_fontComponent) _fontComponent->Start();
    float y = _paddingTop;
    for (const Ref<kit::TextFitter>& fitter : _textFitters) {
        if (!fitter) continue;
        // Must come before the height is read below, since the fitter is what brings the node to
        // its text's height.
        fitter->UpdateLayout();
        Node& target = *fitter->targetTransform;
        kit::SetInsetFromParentEdgeWithCurrentAnchors(target, kit::Edge::Top, y);
        y += target.Height() + _spacing;
    }
    // Takes back the spacing added after the last line, where no other line follows.
    y += _paddingBottom - _spacing;
    Layout::SetSize(*_selfRt, Axis::Vertical, std::max(y, 0.f));
}

std::string AboutTableTextBlock::Value() const {
    return _versionText->Text();
}

void AboutTableTextBlock::SetValue(std::string value) {
    // The label shapes it: Arabic is joined and set right to left as it is shown.
    localization::ShowText(_versionText.Get(), std::move(value));
}

ui::Element AboutTableContent::Template() {
    return TableWindowContentBase::Template<AboutTableContent>(
        {TableBase::Template({AboutTableTextBlock::Template()}),
         TableBase::Template({Link(MoreGames), Link(VisitTolvane), Link(Facebook)}),
         TableBase::Template({Link(TermsOfService), Link(PrivacyPolicy), Link(Licenses)})});
}

void AboutTableContent::OnInit(const std::any& data) {
    // Set before the base class initialises, so that a layout pass started from there already
    // finds it.
    _localizationController = core::ProjectContext::GetInstance<localization::ILocalizationController>();
    TableWindowContentBase::OnInit(data);
}

void AboutTableContent::UpdateLayout() {
    // Labels shape their text as they show it, so the version goes into the plain pattern.
    if (const auto* strings = _localizationController) {
        const std::string pattern = strings->GetValueByKey("about_app_version");
        SetItemValue(TableItem(AboutGame), Format(pattern, Application::Version()), /*animated=*/false);
    }
    // Comes last so that the rows are measured with the new version text, not the previous one.
    TableWindowContentBase::UpdateLayout();
}

void AboutTableContent::OnItemClickInternal(TableItem type) {
    std::string link = LinkOf(type.As<AboutCellType>());
    // The callback owns its copy of the link, because the local string is gone once this method
    // returns.
    kit::PlayClickWithLock("AboutTableContent", {this, [link = std::move(link)] { Application::OpenUrl(link); }});
}

ui::Element AboutWindowView::Template() {
    return ui::View<AboutWindowView>(
        [](AboutWindowView& view) { return view.Compose("", AboutTableContentWrap::Template()); });
}

std::string AboutWindowController::ScreenId() const {
    return game_services::constants::screen_id::kAbout;
}

}  // namespace veltrix::screens
