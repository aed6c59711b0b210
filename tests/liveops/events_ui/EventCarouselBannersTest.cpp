#include "engine/ui/Ui.h"
#include "liveops/banners/ClientBannersController.h"
#include "liveops/events_ui/banners/EventBanners.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

using namespace events_ui;

class OwnBanner final : public EventBannerBase {
public:
    void OnScreenShown() override { ++screenCalls; }
    void OnScreenHidden() override { ++screenCalls; }

    int screenCalls = 0;

protected:
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
};

struct Provider : Object, banners::BannersProviderById {
    std::vector<banners::BannerCreationData> GetVisibleBanners() override { return visible; }
    using BannersProviderById::RequestHide;

    std::vector<banners::BannerCreationData> visible;
};

/// An event type of the older form hands the carousel its live banner, which must outlive every holder it is put in.
class EventCarouselBannersTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Node* node = ui::Fill(Color::Black()).Name("own_banner").With<OwnBanner>().Hidden().Build(nullptr);
        banner = node->GetComponent<OwnBanner>();
        meta = {101, 7, Ref<Component>(banner.Get()), 0};
    }

    void Start() {
        SetScreen(360, 700);
        provider.visible = {*BannerMetaUtils::TryPrepareBannerMeta(meta)};
        Show(*this,
             banners::ClientBannersController::Template(banners::BannersLayoutSettings{.preferredSize = {160, 200}})
                 .Into(carousel));
        carousel->Initialize({{provider}});
        carousel->OnScreenShown();
        carousel->ShowBanners();
        carousel->OnSubscribe();
        RunFor(1);
    }

    bool IsInCarousel() const {
        return banner && banner->GetNode()->IsActiveInHierarchy() &&
               banner->GetNode()->GetComponentInParent<banners::QuilBannerHolder>() != nullptr;
    }

    Ref<OwnBanner> banner;
    events::BannerRequestMeta meta;
    Provider provider;
    Ref<banners::ClientBannersController> carousel;
};

// The carousel animates and frames the banner itself; the screen's state is not the older banner's business there.
TEST_F(EventCarouselBannersTest, AnOwnBannersFrameIsTheCarouselHoldersContentAndItIsNotToldOfTheScreen) {
    Start();
    ASSERT_TRUE(IsInCarousel());
    const auto& holder = *carousel->ActiveBanners().at(BannerMetaUtils::CreateQuilBannerId(101, 7).ToQuilId());
    ASSERT_NE(banner->Holder(), nullptr);
    EXPECT_EQ(banner->Holder()->ContentParent(), holder.ContentRt());
    // The carousel's view still keeps the screen's state, read through the carousel's own interface.
    const banners::IBannerView& view = *holder.BannerView();
    carousel->OnScreenHidden();
    EXPECT_FALSE(view.IsScreenActive());
    carousel->OnScreenShown();
    EXPECT_TRUE(view.IsScreenActive());
    EXPECT_EQ(banner->screenCalls, 0);

    // The adapter that the carousel sees: never a first show, never marked shown, and the banner follows its focus.
    auto* adapter = dynamic_cast<EventBannerAdapter*>(banner->Holder());
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->BannerView(), banner.Get());
    EXPECT_FALSE(adapter->IsFirstShow());
    EXPECT_FALSE(adapter->IsShown());
    EXPECT_FALSE(adapter->BannerType().has_value());
    adapter->SetScreenActive(true);
    EXPECT_TRUE(adapter->IsScreenActive());
    std::vector<bool> focus;
    adapter->OnFocusChanged.Subscribe(this, [&focus](bool isFocus) { focus.push_back(isFocus); });
    const bool was = adapter->IsFocus();
    adapter->SetFocus(was);
    adapter->SetFocus(!was);
    EXPECT_EQ(focus, std::vector<bool>{!was}) << "raised only on a change";
}

TEST_F(EventCarouselBannersTest, AnOwnBannerLeavesItsHolderBeforeTheHolderGoesAndShowsAgain) {
    Start();
    ASSERT_TRUE(IsInCarousel());

    provider.RequestHide(BannerMetaUtils::CreateQuilBannerId(101, 7));
    RunFor(2);
    ASSERT_TRUE(banner) << "the holder took the event's banner with it";
    EXPECT_EQ(banner->Holder(), nullptr);
    EXPECT_FALSE(banner->GetNode()->IsActiveInHierarchy());
    EXPECT_TRUE(carousel->ActiveBanners().empty());

    provider.OnBannerShowRequest.Raise(*BannerMetaUtils::TryPrepareBannerMeta(meta));
    RunFor(2);
    EXPECT_TRUE(IsInCarousel());
    EXPECT_EQ(carousel->ActiveBanners().size(), 1u);

    // The menu unloads the carousel; the event keeps its banner for the next menu.
    carousel->Dispose();
    RunFrames(2);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->Holder(), nullptr);
}

}  // namespace
}  // namespace veltrix::test
