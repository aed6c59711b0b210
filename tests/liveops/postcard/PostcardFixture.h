#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "liveops/events/gradual/IGradualController.h"
#include "liveops/events_ui/banners/EventBanners.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/ui/banner/PostcardEventUiBanner.h"
#include "support/liveops/events/EventTypeFixture.h"

namespace veltrix::postcard::test {

/// Registers nothing of its own; the test sets whether the packages hold a gradual-launch popup.
struct ManualRegistrar final
    : veltrix::test::ManualEventRegistrar<IPostcardEventPackagesRegistrar, PostcardEventBalanceData> {
    bool IsRegistered(events::EventPackageType) const override { return registered; }
    bool IsCrossValidated() const override { return registered; }
    bool HasGradualPopup() const override { return gradualPopup; }

    bool gradualPopup = false;
};

/// A gradual launch whose two conditions the test reaches, with the progress it reports.
struct GradualGate final : events::IGradualPersonalController {
    bool IsBannerShowConditionReached() const override { return banner; }
    bool IsEventUnlockConditionsReached() const override { return unlocked; }
    std::vector<events::GradualConditionsProgress> GetCurrentConditions() const override { return conditions; }
    bool banner = false;
    bool unlocked = false;
    std::vector<events::GradualConditionsProgress> conditions;
};

using ManualPackages =
    veltrix::test::ManualEventPackages<IPostcardPackages, PostcardEvent, PostcardEventPackagesData, ManualRegistrar>;
using RecordingBanner = veltrix::test::RecordingEventBanner<IPostcardBanner, PostcardEvent>;

/// The shared screen half, with the postcard's promo, avatar and need-more popups.
struct RecordingUi final : veltrix::test::RecordingEventUi<IPostcardUi, PostcardEvent, PostcardEventBalanceReward> {
    bool OpenPromoPopup(PostcardEvent&, const std::string& placement, Action onOpen, Action onClosed, bool) override {
        return Open("promo:" + placement, onOpen, onClosed);
    }
    bool OpenRewardAvatarPopup(PostcardEvent&, const std::string&, std::optional<uint32_t>, Action, Action,
                               bool) override {
        return false;
    }
    void ClosePromoPopup() override { closed.push_back("promo"); }
    void CloseGetMorePopup(bool) override { closed.push_back("get_more"); }
    void CloseWelcomePopup(bool) override { closed.push_back("tutorial"); }
    void CloseRewardPopup(bool) override { closed.push_back("reward"); }
};

struct PostcardType {
    using Controller = PostcardController;
    using InitializationData = PostcardControllerInitializationData;
    using Event = PostcardEvent;
    using Balance = PostcardEventBalanceData;
    using Packages = ManualPackages;
    using Banner = RecordingBanner;
    using Ui = RecordingUi;
    using Registrar = ManualRegistrar;
    static constexpr uint32_t kEventTypeId = Constants::Common::EventTypeId;
    static constexpr uint32_t kEventId = 7001;
    static constexpr uint32_t kDuration = 7 * 86400;
    static constexpr uint32_t kStages = 2;
    static constexpr std::string_view kAnalyticsPrefix = "pc_";
    static constexpr std::string_view kModuleDirectory = Constants::Path::ModuleDirectory;
    /// The settings asset's app icon of the next controller made; none unless a test gives one.
    static inline SpritePtr sAppIconForPopups;
    /// The settings asset's pause before a won card celebrates, of the next controller made.
    static inline float sWinDelay = 0;
    static void Configure(InitializationData& data) {
        data.promoPopupShowMode = PostcardPromoPopupShowMode::FirstEventOnly;
        data.settings.appIconForPopups = sAppIconForPopups;
        data.settings.postcardWinDelay = sWinDelay;
    }
};

/// The postcard type on the events framework: its events come from the test, its packages register when it says so.
class PostcardFixture : public veltrix::test::EventTypeFixture<PostcardType> {
protected:
    /// Stages of the given level counts; levels are named "s{stage}_{index}"; keys mode prices each level 4.
    static std::shared_ptr<PostcardEventBalanceData> Balance(std::vector<uint32_t> counts, bool keys = false) {
        auto balance = std::make_shared<PostcardEventBalanceData>();
        balance->meta.levelsMode = keys ? 1 : 0;
        balance->meta.initialKeysValue = keys ? 10 : 0;
        uint32_t total = 0;
        for (uint32_t stage = 0; stage < counts.size(); ++stage) {
            PostcardEventBalanceStage& cards = balance->stages.emplace_back();
            for (uint32_t i = 0; i < counts[stage]; ++i) {
                cards.levels.push_back({.levelId = "s" + std::to_string(stage) + "_" + std::to_string(i),
                                        .difficulty = 1,
                                        .unlock = keys ? 4u : 0u});
            }
            total += counts[stage];
            balance->awards.push_back({.awardValue = stage, .level = total});
        }
        if (keys) balance->payments = {{.mode = 0, .difficulty = 0, .value = 3}};
        return balance;
    }

    /// The event's banner under `parent`, shown and subscribed, as the carousel would have it.
    static PostcardEventUiBanner& ShowBanner(Node* parent, const PostcardEvent& event) {
        Node* node = PostcardEventUiBanner::Template({}).Build(parent);
        auto* banner = node->GetComponent<PostcardEventUiBanner>();
        const core::QuilId id =
            events_ui::BannerMetaUtils::CreateQuilBannerId(Constants::Common::EventTypeId, event.EventId()).ToQuilId();
        banner->Initialize(std::make_shared<banners::BannerData>(false, id, event.StartDate()), {}, {});
        banner->Show();
        banner->Subscribe();
        return *banner;
    }

    static events::EventPlayRequest Won(const std::string& levelId) {
        events::EventPlayRequest request;
        request.eventType = Constants::Common::EventTypeId;
        request.eventId = kEventId;
        request.levelId = levelId;
        request.progress = 1;
        return request;
    }
};

}  // namespace veltrix::postcard::test
