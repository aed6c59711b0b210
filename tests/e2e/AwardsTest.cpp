#include <filesystem>

#include "GameTest.h"
#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "driver/MainMenu.h"
#include "driver/Windows.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "screens/menu/main/MainMenuWindowController.h"
#include "screens/menu/me/MeWindowController.h"
#include "screens/menu/me/MeWindowHelper.h"
#include "screens/menu/tab_bar/TabBarHelper.h"

// The awards in the running game, with its own back end: a claim from grant to the Me window, across restarts.
namespace veltrix::test {
namespace {

using namespace awards;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr uint32_t kHolidayTrophy = 1101;
constexpr uint32_t kGoldMedal = 2001;

class AwardsTest : public GameTest {
protected:
    void SetUp() override { Do("progress 5"); }

    static AwardsManager& Manager() {
        AwardsManager* manager = AwardsManager::Instance();
        if (!manager) throw std::runtime_error("the awards are off");
        return *manager;
    }

    static const AwardEventModel* Trophy(uint32_t id) { return Manager().DataManager()->FindEvent(id); }

    static void Claim(uint32_t id) { Manager().ClaimAward(ClaimAwardModel(id, AwardType::Event, true)); }

    /// Runs a second at a time until the condition holds; throws after `seconds`.
    void WaitFor(const std::function<bool()>& condition, int seconds = 20) {
        for (int i = 0; i < seconds && !condition(); ++i) Do("wait 1");
        if (!condition()) throw std::runtime_error("timed out");
    }

    /// The texts that the screen shows now.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Json& item : Json(Do("ui")["items"])) {
            if (item.contains("text") && item["text"].is_string()) texts.push_back(item["text"]);
        }
        return texts;
    }

    /// The badges' texts whose path holds that part.
    std::vector<std::string> Badges(const std::string& pathPart) {
        std::vector<std::string> texts;
        for (const Json& item : FindItems(pathPart)) {
            const std::string path = item["path"];
            if (path.find("Badge") != std::string::npos && item["text"].is_string() && item["text"] != "")
                texts.push_back(item["text"]);
        }
        return texts;
    }

    /// Taps the centre of the first visible item that shows the text.
    void TapText(const std::string& text) {
        for (const Json& item : Json(Do("ui")["items"])) {
            if (item["text"] != text) continue;
            const std::vector<float> rect = item["rect"];
            GetDriver().Tap({rect[0] + rect[2] / 2, rect[1] + rect[3] / 2});
            Do("wait 1");
            return;
        }
        throw std::runtime_error("no item shows " + text);
    }

    /// The Me window, on its awards page.
    void OpenMeAwards() {
        driver::Driver& driver = GetDriver();
        core::ProjectContext::Require<screens::MeWindowHelper>().OpenMeWindow(driver::Windows(driver));
        Do("until me");
        auto* me = dynamic_cast<screens::MeWindowController*>(driver::Windows(driver).GetTop());
        ASSERT_NE(me, nullptr);
        for (const screens::MeWindowElementModelPtr& model : me->Models()) {
            if (model->Settings && model->Settings->LocalizationKeyTitle == "me_awards") me->TryShowContent(model);
        }
        Do("wait 2");
    }
};

TEST_F(AwardsTest, AClaimIsSavedPostedDescribedShownAndBadgedOnTheMeWindow) {
    Claim(kHolidayTrophy);
    WaitFor([] { return Trophy(kHolidayTrophy) && !Trophy(kHolidayTrophy)->isSyncRequired; });  // the server echoed it
    WaitFor([] { return Manager().MetaManager()->ProvideMeta(kHolidayTrophy) != nullptr; });
    EXPECT_EQ(Manager().GetTotalUnwatched(), 1);

    Quit();
    Launch();
    Do("progress 5");
    ASSERT_NE(Trophy(kHolidayTrophy), nullptr);  // saved
    EXPECT_THAT(Badges("Me"), Contains("1"));
    OpenMeAwards();
    EXPECT_THAT(Badges("Awards"), Contains("1"));
    TapText("Events");  // the cups' tab comes first
    EXPECT_THAT(Texts(), Contains("Holiday Trophy"));
    EXPECT_EQ(Manager().GetTotalUnwatched(), 0);
    EXPECT_THAT(Badges("Awards"), Not(Contains("1")));
    EXPECT_THAT(Json(Do("problems")["problems"]), IsEmpty());
}

TEST_F(AwardsTest, AClaimLeftUnansweredIsPostedAgainNextRun) {
    Do("server break /api/v2/awards status:404");
    Claim(kGoldMedal);
    Do("wait 3");
    ASSERT_NE(Trophy(kGoldMedal), nullptr);
    EXPECT_TRUE(Trophy(kGoldMedal)->isSyncRequired);

    Quit();
    Do("progress 5");  // with a back end that answers
    WaitFor([] { return Trophy(kGoldMedal) && !Trophy(kGoldMedal)->isSyncRequired; });
}

TEST_F(AwardsTest, AfterTheLocalDataIsDeletedTheServersAwardsComeBackWatched) {
    Claim(kHolidayTrophy);
    WaitFor([] { return Trophy(kHolidayTrophy) && !Trophy(kHolidayTrophy)->isSyncRequired; });
    const std::filesystem::path folder =
        std::filesystem::path(core::ApplicationUtils::OpsResources()) / constants::kPackageId;
    Quit();
    ASSERT_TRUE(std::filesystem::exists(folder));
    std::filesystem::remove_all(folder);

    Do("progress 5");
    WaitFor([] { return Trophy(kHolidayTrophy) != nullptr; });
    EXPECT_TRUE(Trophy(kHolidayTrophy)->isWatched);
    EXPECT_EQ(Trophy(kHolidayTrophy)->state, AwardState::Accepted);
    EXPECT_EQ(Manager().GetTotalUnwatched(), 0);
}

// The shipped tabs hold Me, which leads to the awards, so the main menu's navigation bar offers no trophy button.
TEST_F(AwardsTest, TheAwardsOpenInsideTheMeWindow) {
    EXPECT_THAT(FindItems("TabBarInAppController/Me"), Not(IsEmpty()));
    EXPECT_THAT(FindItems("TrophyRoom"), IsEmpty());
    OpenMeAwards();
    EXPECT_THAT(Texts(), Contains("Challenges"));
    EXPECT_THAT(Json(Do("problems")["problems"]), IsEmpty());
}

// Without the Me tab the navigation bar carries the trophy button, and it leads to the same awards.
TEST_F(AwardsTest, WithoutTheMeTabTheTrophyButtonOpensTheAwards) {
    Claim(kHolidayTrophy);
    WaitFor([] { return Trophy(kHolidayTrophy) && !Trophy(kHolidayTrophy)->isSyncRequired; });
    core::ProjectContext::Require<screens::TabBarHelper>().SetAllowMeTab(false);
    // The menu builds its bars once, so it is made again from scratch.
    ui::IWindowsManager& windows = driver::Windows(GetDriver());
    windows.Unload();
    windows.Open<screens::MainMenuWindowController>();
    Do("until main_screen");

    const std::vector<Json> buttons = FindItems("TrophyRoom");
    ASSERT_THAT(buttons, Not(IsEmpty()));
    EXPECT_THAT(FindItems("TabBarInAppController/Me"), IsEmpty());
    const std::vector<float> rect = buttons.front()["rect"];
    GetDriver().Tap({rect[0] + rect[2] / 2, rect[1] + rect[3] / 2});
    Do("until awards_screen");
    EXPECT_EQ(Do("state")["stack"].back(), "awards_screen");
    EXPECT_THAT(Texts(), Contains("Challenges"));
    EXPECT_THAT(Json(Do("problems")["problems"]), IsEmpty());
}

}  // namespace
}  // namespace veltrix::test
