#include "driver/MainMenu.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/ui/Ui.h"
#include "liveops/events_ui/banners/ClientEventsBannersController.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/banner/EventPreparationUiBanner.h"
#include "themes/Palette.h"
#include "ui/framework/Windows.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"

// The holiday event's carousel banner in its two looks: Active on the local back end's running event, in the main
// menu, and Locked as a gradual launch would hold it back, which the game's own launch never does.
namespace veltrix::driver {
namespace {

using namespace preparation;

constexpr float kBannerWidth = 168;
constexpr float kBannerHeight = 200;

/// The main menu, with the carousel turned to the first holiday banner.
void OpenMenuOnHolidayBanner(Driver& driver) {
    Run(driver, "progress 3");
    driver.WaitUntil(
        [] {
            const EventPreparationController* controller = EventPreparationController::Instance();
            return controller &&
                   !const_cast<EventPreparationController*>(controller)->Banner().ShowableEvents().empty();
        },
        "a holiday banner");
    OpenMainMenu(driver);
    driver.Wait(1);
    // The carousel runs the other way in Arabic: swipe towards wherever the banner lies.
    for (int swipe = 0; swipe < 3; ++swipe) {
        ui::IWindowController* top = Windows(driver).GetTop();
        Node* view = top ? top->GetView() : nullptr;
        const std::vector<EventPreparationUiBanner*> banners =
            view ? view->GetComponentsInChildren<EventPreparationUiBanner>() : std::vector<EventPreparationUiBanner*>{};
        if (banners.empty()) return;
        const Rect rect = banners.front()->GetNode()->WorldRect();
        const float screen = view->Width();
        if (rect.x >= 0 && rect.Max().x <= screen) return;
        Run(driver, rect.x < 0 ? "drag 100 200 330 200 0.4" : "drag 330 200 100 200 0.4");
        driver.Wait(1);
    }
}

/// The Locked look of the winter banner, framed as the carousel frames it: three of ten levels won.
class HolidayLockedBannerPage final : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<HolidayLockedBannerPage>(&HolidayLockedBannerPage::Compose); }
    std::string ScreenId() const override { return "ge_banner_locked"; }

private:
    ui::Element Compose() {
        const auto bytes = BuiltInAssets::ReadBytes("server/liveops/events/101_banner.bundle");
        const BundlePtr bundle = bytes ? Bundle::LoadFromBytes(*bytes) : nullptr;
        if (!bundle) throw std::runtime_error("The holiday banner's package is not built");
        const engine::BundleTemplatePtr source = bundle->LoadTemplate("banner");
        return ui::Box(
            ui::Fill(palette::kPale),
            ui::InSafeArea(ui::Panel({.color = Color::Hex(0x3A72DB), .radius = 20, .shadow = ui::kSoftShadow})
                               .Size(kBannerWidth, kBannerHeight)
                               .Add(EventPreparationBannerStateLocked::Template(source).Into(_locked))
                               .Top(100)));
    }

    void AfterShow() override {
        if (EventPreparationBannerStateLocked* locked = _locked.Get()) locked->Show(3, 3, 10, "");
    }

    void OnSubscribe() override {
        _manager->SetOnEscape({this, [this] { _manager->Back(); }});
    }

    Ref<EventPreparationBannerStateLocked> _locked;
};

const Sample kActive("ge_banner_active", [](Driver& driver) { OpenMenuOnHolidayBanner(driver); });

const Sample kLocked("ge_banner_locked", [](Driver& driver) {
    Windows(driver).Open<HolidayLockedBannerPage>();
    driver.Wait(1);
});

}  // namespace
}  // namespace veltrix::driver
