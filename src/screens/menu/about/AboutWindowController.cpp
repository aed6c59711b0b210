#include "screens/menu/about/AboutWindowController.h"

#include "engine/scene/Application.h"
#include "game_services/Constants.h"
#include "localization/Localized.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using enum AboutCellType;

namespace {

const char* LinkOf(AboutCellType type) {
    using namespace game_services::constants::links;
    switch (type) {
        case MoreGames: return kStoreLink;
        case VisitTolvane: return kTolvaneLink;
        case Facebook: return kFacebookLink;
        case TermsOfService: return kTermsLink;
        case PrivacyPolicy: return kPolicyLink;
        case Licenses: return kLicensesLink;
        default: throw std::out_of_range("itemType");
    }
}

}  // namespace

ui::Element AboutTableContent::Template() {
    return ui::View<AboutTableContent>([](AboutTableContent& content) {
        using Tint = themes::CommonThemeColor;
        return content.ComposeList(
            {{TableCell::ButtonRow(MoreGames, {"about_more_games", "apps", Tint::QuilIndigo}),
              TableCell::ButtonRow(VisitTolvane, {"about_visit_site", "public", Tint::QuilGreen}),
              TableCell::ButtonRow(Facebook, {"about_follow_us", "thumb_up", Tint::QuilBlue})},
             {TableCell::ButtonRow(TermsOfService, {"about_terms", "description", Tint::QuilGray}),
              TableCell::ButtonRow(PrivacyPolicy, {"about_privacy_policy", "lock", Tint::QuilGray}),
              TableCell::ButtonRow(Licenses, {"about_licenses", "copyright", Tint::QuilGray})}},
            {ui::Column({.spacing = 4}, kit::Title("about_game_name"),
                        kit::Description(ui::Localized("about_app_version", Application::Version())))});
    });
}

void AboutTableContent::OnItemClickInternal(TableItem type) {
    const char* link = LinkOf(type.As<AboutCellType>());
    kit::PlayClickWithLock("AboutTableContent", {this, [link] { Application::OpenUrl(link); }});
}

ui::Element AboutWindowView::Template() {
    return ui::View<AboutWindowView>(
        [](AboutWindowView& view) { return view.Compose("options_about", AboutTableContent::Template()); });
}

std::string AboutWindowController::ScreenId() const {
    return game_services::constants::screen_id::kAbout;
}

}  // namespace veltrix::screens
