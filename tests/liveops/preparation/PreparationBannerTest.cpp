#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "core/text/ILocalizationListener.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/banner/EventPreparationUiBanner.h"
#include "liveops/preparation/banner/PreparationUiBanners.h"
#include "liveops/preparation/ui/PackagesValidator.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "platform/config/IConfigController.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "support/storage/StorageFixture.h"
#include "support/ui/UiKit.h"
#include "ui/framework/windows/UiRoot.h"

namespace veltrix::preparation {
namespace {

/// The schedule's default-mode winter event two hours in, beside its currency-mode one of the day before.
const DateTime kRunning = DateTime::From(2026, 3, 10, 15);
constexpr uint32_t kDefaultEvent = 1000266;
constexpr uint32_t kCurrencyEvent = 5000266;

/// The module's carousel banners over the local back end's packages.
class PreparationBannerTest : public test::EventsFrameworkFixture {
protected:
    PreparationBannerTest() { Clock::SetManual(kRunning); }

    void SetUp() override {
        EventsFrameworkFixture::SetUp();
        _kit.emplace();
        _windows = &ui::CreateUiRoot();
        _windows->Initialize(core::ProjectContext::TryGetInstance<core::ILocalizationListener>());
        _type = std::make_unique<EventPreparationController>(
            Service<platform::IQuilAppController>(), Service<platform::IConfigController>(),
            test::StorageFixture::Storage(), core::ApplicationUtils::OpsSaveDirectory(), EventPreparationSettings{},
            std::vector<int32_t>{0, 1}, std::vector<int32_t>{}, true);
        PreparationUiBanners::Attach(*_type);
        _adapters.completedLevels = 10;
        Start({_type.get()});
    }
    void TearDown() override {
        if (_windows) _windows->Unload();
        _controller.reset();
        _type.reset();
        EventsFrameworkFixture::TearDown();
    }

    bool WaitForBanners() {
        return RunUntil([&] { return Banners().GetVisibleBanners().size() >= 2; }, 30);
    }
    PreparationUiBanners& Banners() {
        return *static_cast<PreparationUiBanners*>(_type->GetFeature<events_ui::IEventTypeProviderUiBanner>());
    }
    /// The carousel's view of an event, initialised and shown as the carousel does.
    EventPreparationUiBanner* BuildBanner(uint32_t eventId) {
        for (const banners::BannerCreationData& data : Banners().GetVisibleBanners()) {
            if (data.bannerData->BannerId().itemId != eventId) continue;
            Node* node = data.viewTemplateGetter().Build(_windows->GetNode());
            auto* banner = node->GetComponent<EventPreparationUiBanner>();
            banner->Initialize(data.bannerData, {}, {});
            banner->Show();
            RunFor(0.1);
            return banner;
        }
        return nullptr;
    }

    test::BuiltInStrings _strings;
    std::optional<test::UiKit> _kit;
    Ref<ui::WindowsManager> _windows;
    std::unique_ptr<EventPreparationController> _type;
};

std::vector<std::string> Texts(const Node& root) {
    std::vector<std::string> texts;
    for (const Label* label : root.GetComponentsInChildren<Label>()) texts.push_back(label->Text());
    return texts;
}

TEST_F(PreparationBannerTest, EachRunningEventGetsAnActiveBannerFromItsPackageWithItsCountdownAndWallet) {
    ASSERT_TRUE(WaitForBanners());
    const std::vector<banners::BannerCreationData> visible = Banners().GetVisibleBanners();
    ASSERT_EQ(visible.size(), 2u);
    for (const banners::BannerCreationData& data : visible) {
        const PreparationEvent& event = *_type->GetEvent(data.bannerData->BannerId().itemId);
        EXPECT_EQ(data.bannerData->BannerId().subsystemId, kEventTypeId);
        EXPECT_EQ(data.bannerData->startDate, const_cast<PreparationEvent&>(event).EventData().Fields().startTime);
    }

    EventPreparationUiBanner* plain = BuildBanner(kDefaultEvent);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->CurrentBannerState(), EventPreparationUiBanner::BannerState::Active);
    auto* active = dynamic_cast<EventPreparationBannerStateActive*>(plain->CurrentState());
    ASSERT_NE(active, nullptr);
    // The Banner package's own texts name the scene; the countdown runs to the finish.
    EXPECT_THAT(Texts(*plain->GetNode()), testing::Contains("Winter Festival"));
    EXPECT_TRUE(plain->Timer()->GetNode()->IsActiveInHierarchy());
    EXPECT_FALSE(active->Wallet()->GetNode()->IsActiveSelf()) << "no currency outside the currency mode";
    EXPECT_TRUE(_type->GetEvent(kDefaultEvent)->EventData().Fields().isBannerShown);

    EventPreparationUiBanner* currency = BuildBanner(kCurrencyEvent);
    ASSERT_NE(currency, nullptr);
    auto* wallet = dynamic_cast<EventPreparationBannerStateActive*>(currency->CurrentState())->Wallet();
    EXPECT_TRUE(wallet->GetNode()->IsActiveSelf());
    EXPECT_EQ(wallet->CurrentValue(), _type->GetEvent(kCurrencyEvent)->Currency().CurrentBalance());
}

TEST_F(PreparationBannerTest, ThePackageChecksNameWhatIsMissingWithTheEventAndThePackage) {
    ASSERT_TRUE(WaitForBanners());
    ClearEvents();
    const events::MasterConfigEventPackage package{.packageType = events::EventPackageType::Resources,
                                                   .packageId = 10102};
    EventPreparationItemsSettings items;
    items.items = {EventPreparationItemSettings{.id = 1}, EventPreparationItemSettings{.id = 2}};
    EventPreparationSpritesGroupsSettings groups;
    groups.spritesGroups = {EventPreparationSpritesGroupSettings{.name = "village", .spritesIds = {1}}};
    std::vector<std::string> names;

    EXPECT_TRUE(PackagesValidator::IsDataValid(true, true, true, true, 7, package));
    EXPECT_FALSE(PackagesValidator::IsDataValid(false, true, false, true, 7, package));
    EXPECT_FALSE(PackagesValidator::IsScreenViewValid(false, 7, package));
    EXPECT_FALSE(PackagesValidator::IsDataValid(items, nullptr, 7, package));
    EXPECT_FALSE(PackagesValidator::IsDataValid(items, &groups, 7, package));
    EXPECT_TRUE(PackagesValidator::IsDataValidAndGetGroupsNames({1}, groups, 7, package, names));
    EXPECT_THAT(names, testing::ElementsAre("village"));
    EXPECT_FALSE(PackagesValidator::IsDataValidAndGetGroupsNames({1, 2}, groups, 7, package, names));
    EXPECT_FALSE(PackagesValidator::IsDataValid(nullptr, items, {}, 7, package));

    struct Expected {
        const char* reason;
        const char* object;
        const char* message;
    };
    const Expected expected[] = {
        {"invalid_value", "EventPreparationUiBanner", "event_id:7 error:banner_null,localization_text_files_null"},
        {"invalid_value", "EventPreparationScreenView", "event_id:7 error:event_preparation_screen_view_null"},
        {"no_data", "EventPreparationItemsSpritesGroupsSettings", "event_id:7 error:sprites_groups_settings_is_null"},
        {"invalid_value", "EventPreparationItemsSpritesGroupsSettings", nullptr},
        {"no_data", "EventPreparationItemsSpritesGroupsSettings", "event_id:7 error:groups_names_for_ids_is_null"},
        {"invalid_value", "balance", nullptr},
    };
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), std::size(expected));
    for (size_t i = 0; i < failures.size(); ++i) {
        SCOPED_TRACE(expected[i].object);
        EXPECT_EQ(failures[i].Param("source"), "package_2_10102");
        EXPECT_EQ(failures[i].Param("reason"), expected[i].reason);
        EXPECT_EQ(failures[i].Param("object"), expected[i].object);
        if (expected[i].message) EXPECT_EQ(failures[i].Param("message"), expected[i].message);
    }
}

TEST_F(PreparationBannerTest, TheResourcesPackageGivesTheWidgetsTheirTemplatesAndIcons) {
    ASSERT_TRUE(WaitForBanners());
    PreparationEvent& event = *_type->GetEvent(kDefaultEvent);
    PreparationScreens& screens = _type->Screens();
    EXPECT_NE(screens.GetWidgetIcon(event), nullptr);
    EXPECT_NE(screens.GetAppIcon(event), nullptr) << "the package asks for its own popup icon";
    const auto [base, content] = screens.GetWidgetTemplates(event);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(base->BuilderName(), "EventPreparationBaseWidget");
    EXPECT_EQ(content->BuilderName(), "EventPreparationWidgetContent");
    const auto promo = screens.GetPromoWidgetScriptable(event);
    ASSERT_NE(promo, nullptr);
    EXPECT_FALSE(promo->Sprite.empty());
    EXPECT_THAT(HandledFailures(), testing::IsEmpty());
}

}  // namespace
}  // namespace veltrix::preparation
