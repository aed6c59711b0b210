#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Settings.h"

// The reward popup's pages of an event type: which page template shows a reward type, and the award's two pages
// (beside other rewards, or alone). Every event type's package names them in one asset of this shape.
namespace veltrix::events_ui {

struct CommonEventRewardItem {
    /// The framework's reward type: Hints 1, Coins 2, Custom 3.
    int32_t RewardType = 0;
    std::string RewardPage;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("RewardType", &CommonEventRewardItem::RewardType),
                                      engine::Setting("RewardPage", &CommonEventRewardItem::RewardPage)};
    }
};

struct CommonEventRewardsSliderPages {
    std::string AwardPageSolo;
    std::string AwardPageAdditional;
    std::vector<CommonEventRewardItem> CommonRewardPages;

    /// The page of the first entry of that type; empty for none.
    std::string GetRewardPage(int32_t rewardType) const {
        for (const CommonEventRewardItem& item : CommonRewardPages) {
            if (item.RewardType == rewardType) return item.RewardPage;
        }
        return {};
    }

    static constexpr auto Schema() {
        using S = CommonEventRewardsSliderPages;
        return engine::SettingsSchema{engine::Setting("AwardPageSolo", &S::AwardPageSolo),
                                      engine::Setting("AwardPageAdditional", &S::AwardPageAdditional),
                                      engine::Setting("CommonRewardPages", &S::CommonRewardPages)};
    }
};

/// One page of the reward popup: a reward type's page with the summed amount, or an award page with its id.
struct CommonEventRewardPage {
    std::string name;
    bool isAward = false;
    uint32_t value = 0;

    bool operator==(const CommonEventRewardPage&) const = default;
};

/// The pages in the order they show: the award's next to other rewards first, or alone as the solo page. A reward
/// whose type has no page is left out; two rewards of one page add up there. `exists` tells whether the package holds
/// a template of that name.
template <class Reward>
std::vector<CommonEventRewardPage> ComposeRewardPages(const CommonEventRewardsSliderPages& asset,
                                                      std::optional<uint32_t> awardId,
                                                      const std::vector<Reward>& rewards,
                                                      const std::function<bool(const std::string&)>& exists) {
    std::vector<CommonEventRewardPage> pages;
    bool awardDone = false;
    const auto tryAddAward = [&](bool additional) {
        if (std::exchange(awardDone, true) || !awardId) return;
        const std::string& page = additional ? asset.AwardPageAdditional : asset.AwardPageSolo;
        if (!page.empty() && exists(page)) pages.push_back({page, true, *awardId});
    };
    for (const Reward& reward : rewards) {
        const std::string page = asset.GetRewardPage(static_cast<int32_t>(reward.rewardType));
        if (page.empty() || !exists(page)) continue;
        tryAddAward(true);
        const auto found = std::ranges::find_if(
            pages, [&](const CommonEventRewardPage& each) { return !each.isAward && each.name == page; });
        if (found != pages.end()) {
            found->value += reward.amount;
        } else {
            pages.push_back({page, false, reward.amount});
        }
    }
    tryAddAward(false);
    return pages;
}

}  // namespace veltrix::events_ui

namespace veltrix::events_ui {

/// The tutorial's pages: each the name of a template of the same package whose root carries a `CommonSliderPage`.
struct CommonTutorialSliderPagesScriptable {
    static constexpr std::string_view kSettingsType = "CommonTutorialSliderPagesScriptable";

    std::vector<std::string> TutorialPages;

    bool IsDataValid(std::string& error) const {
        error = TutorialPages.empty() ? "TutorialPages is empty" : "";
        return !TutorialPages.empty();
    }
    static constexpr auto Schema() {
        return engine::SettingsSchema{
            engine::Setting("TutorialPages", &CommonTutorialSliderPagesScriptable::TutorialPages)};
    }
};

}  // namespace veltrix::events_ui
