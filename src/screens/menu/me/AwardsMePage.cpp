/*
 * Wraps one of two awards pages, chosen when the element is built, in a node of its own and
 * forwards the window's calls to it through _content.
 */
#include "screens/menu/me/AwardsMePage.h"

#include "engine/ui/Ui.h"

namespace veltrix::screens {

ui::Element AwardsMePage::Template(bool inner) {
    return ui::View<AwardsMePage>([inner](AwardsMePage& page) { return page.Compose(inner); });
}

ui::Element AwardsMePage::Compose(bool inner) {
    ui::Element content =
        inner ? awards::AwardsWindowContentInnerTablet::Template() : awards::AwardsWindowContent::Template();
    return ui::Box(content.Into(_content).Inset()).Name("AwardsMePage");
}

void AwardsMePage::OnInit(const std::any& data) {
    // The pointer form of any_cast gives null for an empty value or another type, so such data
    // skips the page's OnInit instead of throwing.
    if (const auto* settings = std::any_cast<awards::AwardsWindowContentData>(&data)) _content->OnInit(*settings);
}

void AwardsMePage::ShowLogic() {
    GetNode()->SetActive(true);
    _content->ShowLogic();
}

void AwardsMePage::HideLogic() {
    _content->HideLogic();
    GetNode()->SetActive(false);
}

}  // namespace veltrix::screens
