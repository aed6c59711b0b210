#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "driver/MainMenu.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/screen/AwardsScreenVc.h"
#include "screens/menu/me/MeWindowController.h"
#include "screens/menu/me/MeWindowHelper.h"

namespace veltrix::driver {
namespace {

using namespace awards;

/// A cup's id is its year and month as digits, as the back end's catalog numbers them.
constexpr uint32_t CupId(int year, int month) {
    return static_cast<uint32_t>(year * 100 + month);
}

AwardsManager& Manager() {
    AwardsManager* manager = AwardsManager::Instance();
    if (!manager) throw std::runtime_error("the awards are off");
    return *manager;
}

/// Two years of cups, some whole and some under way, the first of which is new.
void GrantCups() {
    AwardsManager& manager = Manager();
    const struct {
        int year, month, current, required;
    } cups[] = {{2026, 3, 9, 31},  {2026, 2, 28, 28},  {2026, 1, 31, 31}, {2025, 12, 31, 31},
                {2025, 11, 0, 30}, {2025, 10, 17, 31}, {2025, 9, 30, 30}, {2025, 8, 4, 31}};
    for (const auto& cup : cups) {
        const uint32_t id = CupId(cup.year, cup.month);
        manager.ClaimAward(
            ClaimAwardModel(id, AwardType::Challenge, false, DateTime::From(cup.year, cup.month, 1, 12)));
        manager.SetChallengeAwardValues(ChallengeAwardValueModel(id, cup.current, cup.required));
    }
}

/// The events' trophies and the tournaments' medals with their places.
void GrantTrophies() {
    AwardsManager& manager = Manager();
    const struct {
        uint32_t id;
        DateTime received;
        std::optional<uint32_t> place;
    } trophies[] = {{1101, DateTime::From(2026, 3, 5, 10), std::nullopt}, {2001, DateTime::From(2026, 2, 20, 18), 1},
                    {1107, DateTime::From(2026, 1, 11, 9), std::nullopt}, {2003, DateTime::From(2025, 12, 14, 20), 3},
                    {1108, DateTime::From(2025, 7, 2, 8), std::nullopt},  {2002, DateTime::From(2025, 5, 30, 21), 2}};
    for (const auto& trophy : trophies) {
        std::optional<AwardParams> params;
        if (trophy.place) params = AwardParams{{2, *trophy.place}};
        manager.ClaimAward(ClaimAwardModel(trophy.id, AwardType::Event, false, trophy.received, params));
    }
}

/// Runs until the catalog is in and the pictures had time to come.
AwardsScreenVc& OpenAwardsWindow(Driver& driver) {
    Manager().UpdateAwardsCatalogForced();
    Run(driver, "wait 2");
    AwardsScreenVc* window =
        Windows(driver).Open<AwardsScreenVc>(AwardsScreenData{}, /*isPopup=*/core::ScreenUtils::IsTablet());
    if (!window) throw std::runtime_error("the awards window did not open");
    WaitForScreen(driver, AwardsScreenVc::kScreenId);
    Run(driver, "wait 2");
    return *window;
}

const Sample kAwardsScreen("awards_screen", [](Driver& driver) {
    GrantCups();
    GrantTrophies();
    OpenAwardsWindow(driver);
});

/// The Events tab with cups alone: the empty row.
const Sample kAwardsEmpty("awards_screen_empty", [](Driver& driver) {
    GrantCups();
    OpenAwardsWindow(driver).Content().OnTabClick(1);
    Run(driver, "wait 1");
});

/// Nothing owned, so no catalog: the retry row.
const Sample kAwardsRetry("awards_screen_retry", [](Driver& driver) { OpenAwardsWindow(driver); });

/// The Me window on its awards page.
const Sample kAwardsMe("awards_me", [](Driver& driver) {
    GrantCups();
    GrantTrophies();
    Manager().UpdateAwardsCatalogForced();
    OpenMainMenu(driver);
    core::ProjectContext::Require<screens::MeWindowHelper>().OpenMeWindow(Windows(driver));
    WaitForScreen(driver, "me");
    auto* me = dynamic_cast<screens::MeWindowController*>(Windows(driver).GetTop());
    if (!me) throw std::runtime_error("the Me window did not open");
    for (const screens::MeWindowElementModelPtr& model : me->Models()) {
        if (model->Settings && model->Settings->LocalizationKeyTitle == "me_awards") me->TryShowContent(model);
    }
    Run(driver, "wait 2");
});

}  // namespace
}  // namespace veltrix::driver
