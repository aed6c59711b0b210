#include "driver/Sample.h"
#include "driver/Windows.h"
#include "engine/ui/Ui.h"
#include "liveops/events_ui/banners/ClientEventsBannersController.h"
#include "liveops/events_ui/banners/EventBannerViews.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "themes/Palette.h"
#include "ui/framework/Windows.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/Kit.h"

namespace veltrix::driver {
namespace {

using namespace events_ui;
using namespace palette;

constexpr uint32_t kSampleEventType = 101;
constexpr float kBannerHeight = 132;
constexpr float kMaxBannerWidth = 358;

/// One state's look: the event's name over what the state says, on the state's colour.
ui::Element StateView(const char* state, const char* lineKey, Color color) {
    const auto line = [](const char* key, float size, FontWeight weight) {
        return ui::Text("", {.size = size, .weight = weight, .color = kWhite, .wrap = true})
            .With<CommonEventsLocalizedRichText>(std::string(key));
    };
    return ui::Column({.spacing = 8, .padding = 16}, line("um_sample_promo_title", 18, FontWeight::Bold),
                      line(lineKey, 14, FontWeight::Regular))
        .Background({.color = color, .radius = 20, .shadow = ui::kSoftShadow})
        .With<CommonEventBannerStateBase>(std::string(state));
}

/// A festival's banner that shows whichever state it is given.
class SampleEventBanner final : public CommonEventMultipleStateUiBannerBase {
public:
    explicit SampleEventBanner(std::string state)
        : CommonEventMultipleStateUiBannerBase(
              {.stateTemplates = {{"locked", StateView("locked", "um_sample_locked_title", kSecondaryText)},
                                  {"active", StateView("active", "um_sample_play", kBlue)},
                                  {"finished", StateView("finished", "um_sample_finish_timeout_title", kPurple)}}}),
          _state(std::move(state)) {}

    bool IsFirstShow() const override { return true; }

protected:
    std::string GetCurrentStateName() const override { return _state; }
    void OnHide() override {}

private:
    std::string _state;
};

/// The three states of an event banner, each in a screen's own fading holder as a stand-alone host places them.
class EventBannersPage final : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<EventBannersPage>(&EventBannersPage::Compose); }
    std::string ScreenId() const override { return "events_banners"; }

private:
    ui::Element Compose() {
        // The holders take the width that they are given, as a host's list would.
        ui::Element column = ui::Column({.spacing = 16, .padding = 16, .stretch = false});
        for (size_t i = 0; i < std::size(kStates); ++i) {
            column.Add(SimpleBannerHolder::Template().Height(kBannerHeight).Into(_holders));
        }
        return ui::Box(ui::Fill(kPale), ui::InSafeArea(column.Top(0)));
    }

    void AfterShow() override {
        // The page is kept and shown again by the next opening: the banners it placed before go first, or each
        // holder would stack another set.
        for (const Ref<Node>& banner : _banners) {
            if (banner) DestroyImmediate(banner.Get());
        }
        _banners.clear();
        const float width = std::min(kMaxBannerWidth, GetView()->Width() - 32);
        for (size_t i = 0; i < _holders.size(); ++i) {
            SimpleBannerHolder& holder = *_holders[i];
            holder.PreConfigure(width);
            Node* node = ui::Element("sample_event_banner")
                             .With<SampleEventBanner>(std::string(kStates[i]))
                             .Build(holder.ContentParent());
            // The carousel view goes through the same adapter as one that an event type requests.
            auto* banner = node->AddComponent<EventBannerUiAdapter>();
            banner->subSystemId = kSampleEventType;
            node->Stretch();
            _banners.emplace_back(node);
            banner->Configure(holder, static_cast<uint32_t>(i + 1));
            banner->Show();
            holder.FocusChanged(true);
        }
    }

    void OnSubscribe() override {
        _manager->SetOnEscape({this, [this] { _manager->Back(); }});
    }

    static constexpr const char* kStates[] = {"locked", "active", "finished"};
    std::vector<Ref<SimpleBannerHolder>> _holders;
    std::vector<Ref<Node>> _banners;
};

const Sample kBanners("events_banners", [](Driver& driver) {
    Windows(driver).Open<EventBannersPage>();
    driver.Wait(1);
});

}  // namespace
}  // namespace veltrix::driver
