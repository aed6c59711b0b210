#include <gmock/gmock.h>

#include "GameTest.h"
#include "core/container/ProjectContext.h"
#include "engine/base/DateTime.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/window/StoreFrontSection.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::test {
namespace {

using namespace screens;
using testing::ElementsAre;

class StoreFrontContentTest : public GameTest {
protected:
    void OpenStore() {
        Do("open store");
        Do("wait 1.5");
    }

    void CloseStore() {
        Do("back");
        Do("until main_screen");
    }

    size_t Impressions() {
        const Json answer = Do("events");
        _impressions += std::ranges::count_if(answer["events"], [](const Json& event) {
            return event["name"] == "inapp_screen_impression" && event["params"].value("placement", "") == "store";
        });
        return _impressions;
    }

    std::vector<std::string> Sections() {
        std::vector<std::string> ids;
        for (auto* section : ui::WindowsManager::Current()->GetNode()->GetComponentsInChildren<StoreFrontSection>()) {
            ids.push_back(section->Id());
        }
        return ids;
    }

private:
    /// The driver hands each event out once.
    size_t _impressions = 0;
};

TEST_F(StoreFrontContentTest, AnItemIsSeenOncePerOpeningAndAnOfferlessPlacementHides) {
    Do("progress 13");
    Do("wait 1");
    OpenStore();
    // The paid items: the rotation's one offer, four coin packs, two bundles and the removal of ads. The free ones
    // have no product to report.
    EXPECT_EQ(Impressions(), 8u);
    Do("wait 2");
    EXPECT_EQ(Impressions(), 8u) << "the refresh a second after opening shows the same items";
    CloseStore();
    OpenStore();
    EXPECT_EQ(Impressions(), 16u);

    CloseStore();
    // As after an offer's purchase: the rotation offers nothing for a day.
    core::ProjectContext::Require<StoreFrontController>().SetOfferPurchaseTimeAndCooldown(DateTime::UtcNow().ticks,
                                                                                          24 * 60);
    OpenStore();
    EXPECT_THAT(Sections(), ElementsAre("coins", "bundles", "no_ads"));
}

}  // namespace
}  // namespace veltrix::test
