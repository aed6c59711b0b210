/*
 * Checks that the shared SubControllerUi answers sorting, particle and system id queries from the
 * running framework's settings, or from settings handed straight to Initialize, and that its
 * static requests come out on the controller's public UI API. The single test walks one instance
 * through its states in order: nothing set, framework started with settings, then settings given
 * directly. Each state builds on the one before it, so the steps can't be reordered.
 */
#include <gmock/gmock.h>

#include "liveops/events/EventsController.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "support/liveops/events/EventsFrameworkFixture.h"

namespace veltrix::events_ui {
namespace {

class EventsFrameworkUiTest : public test::EventsFrameworkFixture {
protected:
    // The instance outlives the test, so it is initialised again without settings here. A derived
    // destructor's body runs before the base's, so this happens while the framework fixture still
    // exists.
    ~EventsFrameworkUiTest() override { SubControllerUi::Instance().Initialize(nullptr, nullptr); }
};

TEST_F(EventsFrameworkUiTest, TheUiAnswersItsSettingsOrTheFrameworksAndPassesRequestsToTheGame) {
    SubControllerUi& ui = SubControllerUi::Instance();
    EXPECT_EQ(ui.GetOverrideSettings(), std::pair(false, 0)) << "no framework, no settings";

    auto settings = std::make_shared<events::EventCoreSettings>();
    settings->ui->isOverrideSorting = true;
    settings->ui->sortingIndex = 7;
    settings->ui->isOverrideParticlesSortingLayer = true;
    settings->ui->particlesSortingLayer = 3;
    settings->ui->systemId = 1200;
    Start({}, settings);
    EXPECT_EQ(ui.GetOverrideSettings(), std::pair(true, 7));
    EXPECT_EQ(ui.GetParticlesOverrideSettings(), std::pair(true, 3));
    EXPECT_EQ(ui.GetSystemId(), 1200u);

    // Settings given at initialisation answer in place of the framework's.
    auto given = std::make_shared<events::EventCoreSettingsUi>();
    given->sortingIndex = 2;
    given->systemId = 1300;
    // Both flags stay unset in these settings, so the pairs become (false, 2) and (false, 0). The
    // framework's (true, 7) and (true, 3) must not show through: the settings are replaced whole,
    // not field by field.
    ui.Initialize(nullptr, nullptr, nullptr, given);
    EXPECT_EQ(ui.GetOverrideSettings(), std::pair(false, 2));
    EXPECT_EQ(ui.GetParticlesOverrideSettings(), std::pair(false, 0));
    EXPECT_EQ(ui.GetSystemId(), 1300u);

    // The shared widget templates are the settings' too.
    const ui::UiTemplate card = ui::UiTemplate::Of<Component>([] { return ui::Element("card"); });
    const ui::UiTemplate chips = ui::UiTemplate::Of<Component>([] { return ui::Element("chips"); });
    EXPECT_FALSE(SubControllerUi::GetBaseWidgetTemplate() == card);
    // Set after Initialize and still seen below, which holds only if the controller shares this
    // object and did not copy it.
    given->baseWidgetTemplate = card;
    given->promoWidgetContentTemplate = card;
    given->lockedWidgetContentTemplate = card;
    given->walletChipsTemplate = chips;
    given->rewardBadgeTemplate = chips;
    EXPECT_TRUE(SubControllerUi::GetBaseWidgetTemplate() == card);
    EXPECT_TRUE(SubControllerUi::GetPromoWidgetContentTemplate() == card);
    EXPECT_TRUE(SubControllerUi::GetLockedWidgetContentTemplate() == card);
    EXPECT_TRUE(SubControllerUi::GetWalletChipsTemplate() == chips);
    EXPECT_TRUE(SubControllerUi::GetRewardBadgeTemplate() == chips);

    events::EventsPublicApiUi& api = _controller->PublicApi().Ui();
    int popupRequests = 0;
    std::vector<uint32_t> terminated;
    api.ShowPopupRequest.Subscribe(this, [&popupRequests] { ++popupRequests; });
    api.TerminateWidgetRequest.Subscribe(
        this, [&terminated](const widgets::QuilWidgetId& id) { terminated.push_back(id.ItemId()); });
    SubControllerUi::RequestShowPopup();
    // The last of the three numbers is the item id, so the subscriber records 7.
    SubControllerUi::OnTerminateWidgetRequest({1000, 101, 7});
    EXPECT_EQ(popupRequests, 1);
    EXPECT_THAT(terminated, testing::ElementsAre(7u));
}

}  // namespace
}  // namespace veltrix::events_ui
