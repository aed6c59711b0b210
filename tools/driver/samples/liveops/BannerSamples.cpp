/*
 * Feeds made-up banners to the real banner carousel, either in a bare window of its own or in the
 * main menu. SampleRequest turns an entry of the table into a request with an id, an end time and
 * a view, and two providers hand such requests out. CarouselWindow is both the screen and the
 * provider: it gives the first banners when asked and, in the live sample, raises events for later
 * changes. Open sets the count that the carousel's first query depends on.
 */
#include "core/container/ProjectContext.h"
#include "core/time/KTime.h"
#include "driver/MainMenu.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "liveops/banners/ClientBannersController.h"
#include "liveops/banners/views/TimerQuilBannerView.h"
#include "localization/Localized.h"
#include "themes/Themed.h"
#include "ui/framework/Windows.h"

namespace veltrix::driver {
namespace {

using namespace banners;
using namespace palette;

struct SampleBanner {
    const char* icon;
    const char* title;
    Color color;
    double hoursLeft;
};

const SampleBanner kBanners[] = {{"calendar_today", "Daily challenge", kBlue, 7.5},
                                 {"emoji_events", "Tournament", kPurple, 53.2},
                                 {"map", "Expedition", kGreen, 0.6},
                                 {"celebration", "Festival", kOrange, 120.5}};

class SampleBannerView : public TimerQuilBannerView {
public:
    explicit SampleBannerView(SampleBanner banner) : _banner(banner) {}

    // The timer text starts empty, for QuilBannerTimer to fill. _timer and _bannerButton are
    // inherited, so this layout has to bind both for the base class to work with them.
    ui::Element Compose() {
        return ui::Column(
                   {.spacing = 6, .padding = 16},
                   ui::Circle(68, kWhite.WithAlpha(0.18f)).Add(ui::Icon(_banner.icon, 40, kWhite)),
                   ui::Text(_banner.title, {.size = 16, .weight = FontWeight::Bold, .color = kWhite}),
                   ui::Text("", {.size = 13, .color = kWhite}).With<QuilBannerTimer>().Into(_timer), ui::Spacer(),
                   ui::Pill(kWhite).Size(112, 36).Add(ui::Text(
                       ui::Localized("common_play"), {.size = 15, .weight = FontWeight::Bold, .color = _banner.color})))
            .Background({.color = _banner.color, .radius = 20, .shadow = ui::kSoftShadow})
            .With<QuilBannerButton>()
            .Into(_bannerButton);
    }

private:
    SampleBanner _banner;
};

/// The first is the newest. A banner that was shown before is there at once; a new one makes an entrance.
BannerCreationData SampleRequest(uint32_t number, bool wasShownBefore = true) {
    // Numbers start at 1, so 1 is the first entry of the table. Passing 0 or more than the table's
    // size would read outside it.
    const SampleBanner& banner = kBanners[number - 1];
    // The end is counted from the moment of the request, so 0.6 hours gives a banner with 36
    // minutes left whenever the sample is run.
    const uint32_t end = core::KTime::Now().AddHours(banner.hoursLeft).ToUnixSeconds();
    // The id depends on the number alone, so the same banner can be named again later. The value
    // 100 - number falls from 99 to 96 over the four banners, which makes the first the newest.
    return {std::make_shared<QuilBannerTimerData>(wasShownBefore, core::QuilId(1, 1, number), 100 - number, end),
            [banner] { return ui::View<SampleBannerView>(&SampleBannerView::Compose, banner); }};
}

std::vector<BannerCreationData> SampleRequests(size_t count) {
    std::vector<BannerCreationData> requests;
    for (uint32_t number = 1; number <= count; ++number) requests.push_back(SampleRequest(number));
    return requests;
}

struct SampleProvider : Object, BannersProviderById {
    std::vector<BannerCreationData> GetVisibleBanners() override { return SampleRequests(std::size(kBanners)); }
};

struct CarouselSample {
    size_t count = 0;
    /// Then the others come one by one, and the second leaves.
    bool isLive = false;
};

class CarouselWindow : public ui::AbstractWindowViewController,
                       public ui::IOpen<CarouselSample>,
                       public BannersProviderById {
public:
    static ui::Element Template() { return ui::View<CarouselWindow>(&CarouselWindow::Compose); }

    std::string ScreenId() const override { return "banner_carousel"; }
    void Open(CarouselSample sample) override {
        _count = sample.count;
        if (!sample.isLive) return;
        for (uint32_t number = _count + 1; number <= std::size(kBanners); ++number) {
            // With a count of 1, banners 2, 3 and 4 come after 1, 3.5 and 6 seconds. They are
            // marked as not shown before, so they make an entrance.
            CallAfter(1.0 + 2.5 * (number - _count - 1),
                      {this, [this, number] { OnBannerShowRequest.Raise(SampleRequest(number, false)); }});
        }
        // Comes 2.5 seconds after the last arrival, at 8.5 seconds for a count of 1. The id is the
        // one SampleRequest builds for number 2.
        CallAfter(1.0 + 2.5 * (std::size(kBanners) - _count), {this, [this] { RequestHide(core::QuilId(1, 1, 2)); }});
    }

    // Covers just the starting banners; the later ones reach the carousel through the show event.
    std::vector<BannerCreationData> GetVisibleBanners() override { return SampleRequests(_count); }

private:
    ui::Element Compose() {
        return ui::Box(ui::Fill(kWhite), ui::InSafeArea(ClientBannersController::Template().Top(64).Into(_carousel)));
    }

    void OnSubscribe() override {
        // The carousel is embedded in the window, so the window passes on the lifecycle.
        // Initialize comes first, as it supplies the provider that ShowBanners draws on.
        _carousel->Initialize({{this}, std::make_shared<VeltrixBannerAnimator>()});
        _carousel->OnScreenShown();
        _carousel->ShowBanners();
        _carousel->OnSubscribe();
    }

    // Matches the Initialize in OnSubscribe, so a window that is subscribed again sets the
    // carousel up afresh.
    void OnUnsubscribe() override { _carousel->Dispose(); }

    Ref<ClientBannersController> _carousel;
    size_t _count = 0;
};

const Sample kOne("banner_carousel_single",
                  [](Driver& driver) { Windows(driver).Open<CarouselWindow>(CarouselSample{.count = 1}); });
const Sample kAll("banner_carousel", [](Driver& driver) {
    Windows(driver).Open<CarouselWindow>(CarouselSample{.count = std::size(kBanners)});
});
// One banner, then a second slides in beside it, two more scale up and the second scales out.
const Sample kLive("banner_carousel_live", [](Driver& driver) {
    Windows(driver).Open<CarouselWindow>(CarouselSample{.count = 1, .isLive = true});
});

const Sample kInMenu("main_screen_banners", [](Driver& driver) {
    // The provider is registered before the menu opens, so that its banners are there from the
    // start.
    core::ProjectContext::Require<BannersProvidersRegistry>().Add(Engine::State<SampleProvider>());
    OpenMainMenu(driver);
});

}  // namespace
}  // namespace veltrix::driver
