#include <gtest/gtest.h>

#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events_ui/common/CommonRewardSliderPages.h"
#include "liveops/postcard/ui/popups/PostcardPopups.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"
#include "support/net/BackendFixture.h"
#include "support/storage/StorageFixture.h"
#include "support/ui/UiKit.h"

namespace veltrix::postcard::test {
namespace {

/// The award page of the served Resources package, with the awards on the local back end. The awards count the
/// holders of every picture they served, so a page that keeps one shows as a holder that never goes.
class PostcardRewardPageTest : public veltrix::test::BackendFixture {
protected:
    /// In the back end's catalog.
    static constexpr uint32_t kTrophy = 1101;

    void SetUp() override {
        BackendFixture::SetUp();
        _kit.emplace();
        _strings.emplace();
        _prefs = std::make_unique<core::PreferencesDataProvider>(_json);
        _awards = std::make_unique<awards::AwardsManager>();
        _awards->Init(awards::AwardsManagerSetup(*_prefs, *_json, Service<platform::IQuilAppController>(), Network(),
                                                 *_strings->controller, Service<platform::IQuilAbController>(),
                                                 veltrix::test::StorageFixture::Storage(), nullptr),
                      {.options = awards::ActiveOptions::Events});
        // The catalog describes the awards the player holds; its entry tells where the picture lies.
        _awards->ClaimAward(awards::ClaimAwardModel(kTrophy, awards::AwardType::Event, true));
        ASSERT_TRUE(RunUntil([&] { return _awards->IsCatalogHasAwards(); }));
        const auto file = Server().Content().Find("liveops/events/107_resources.bundle");
        ASSERT_TRUE(file.has_value());
        _bundle = Bundle::LoadFromBytes(file->bytes);
        ASSERT_NE(_bundle, nullptr);
    }

    using AwardPage = events_ui::CommonRewardSliderPageAward;

    AwardPage* MakePage() {
        const auto source = _bundle->LoadTemplate("popups/reward_award");
        if (!source) return nullptr;
        Node* node = veltrix::test::Show(*this, PostcardPopupTemplates::ElementOf(source).Width(327));
        return node->GetComponent<AwardPage>();
    }
    static bool IsShowingAward(const AwardPage& page) { return page.Shown() == AwardPage::Display::Award; }
    static SpritePtr Shown(const AwardPage& page) {
        return page.AwardImage() ? page.AwardImage()->GetSprite() : nullptr;
    }

    std::optional<veltrix::test::UiKit> _kit;
    std::optional<veltrix::test::BuiltInStrings> _strings;
    std::shared_ptr<core::EngineJsonProvider> _json = std::make_shared<core::EngineJsonProvider>();
    std::unique_ptr<core::PreferencesDataProvider> _prefs;
    std::unique_ptr<awards::AwardsManager> _awards;
    BundlePtr _bundle;
};

TEST_F(PostcardRewardPageTest, TheAwardPageHoldsItsPictureOnceAndGivesItBackWhenItGoes) {
    AwardPage* page = MakePage();
    ASSERT_NE(page, nullptr);
    page->ShowAndGetHeight(327, std::any(kTrophy));
    ASSERT_TRUE(RunUntil([&] { return IsShowingAward(*page); }));
    const SpritePtr picture = Shown(*page);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(_awards->SpriteUsages(picture), 1);

    // Shown again, the page still holds the picture once.
    page->ShowAndGetHeight(327, std::any(kTrophy));
    RunFrames(3);
    EXPECT_EQ(_awards->SpriteUsages(picture), 1);

    DestroyImmediate(page->GetNode());
    EXPECT_EQ(_awards->SpriteUsages(picture), 0) << "a closed reward popup keeps no picture loaded";
}

TEST_F(PostcardRewardPageTest, InAMirroredLayoutTheAwardKeepsItsPictureAsDrawn) {
    AwardPage* page = MakePage();
    ASSERT_NE(page, nullptr);
    // An Arabic window turns its whole layout round.
    page->GetNode()->SetLocalScale({-1, 1});
    page->ShowAndGetHeight(327, std::any(kTrophy));
    ASSERT_TRUE(RunUntil([&] { return IsShowingAward(*page); }));
    EXPECT_TRUE(page->AwardImage()->IsUnmirrored());
}

TEST_F(PostcardRewardPageTest, APictureThatComesAfterThePageIsGoneGoesStraightBack) {
    AwardPage* page = MakePage();
    ASSERT_NE(page, nullptr);
    page->ShowAndGetHeight(327, std::any(kTrophy));
    DestroyImmediate(page->GetNode());

    // A second holder joins the same load and sees who else kept the picture.
    SpritePtr picture;
    _awards->ProvideSprite(kTrophy, awards::AwardResourceType::Thumbnail,
                           {this, [&](const SpritePtr& sprite) { picture = sprite; }}, {});
    ASSERT_TRUE(RunUntil([&] { return picture != nullptr; }));
    EXPECT_EQ(_awards->SpriteUsages(picture), 1);
}

// The win block's stage awards answer the awards' loads as the block's flow asks them to: a shown picture is held
// once and given back when the block goes, and an answer that comes after the block is gone holds nothing.
TEST_F(PostcardRewardPageTest, AWinBlockGivesBackItsShownAwardsAndALateAnswerHoldsNothing) {
    PostcardFinishContentSettings settings;
    settings.AwardStages = {0};
    const auto makeView = [&] {
        Node* node = veltrix::test::Show(
            *this, PostcardFinishContent::Template(PostcardFinishContent::Kind::FinishWin, settings).Width(327));
        return node->GetComponentInChildren<PostcardAwardView>(true);
    };
    PostcardAwardView* view = makeView();
    ASSERT_NE(view, nullptr);
    _awards->ProvideSprite(kTrophy, awards::AwardResourceType::Thumbnail, {view, &PostcardAwardView::ShowAward},
                           {view, &PostcardAwardView::ShowPlaceholder});
    ASSERT_TRUE(RunUntil([&] { return view->Shown() == PostcardAwardView::Display::Award; }));
    const SpritePtr picture = view->AwardImage()->GetSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(_awards->SpriteUsages(picture), 1);
    Node* block = view->GetNode();
    while (block->Parent() && !block->GetComponent<PostcardFinishContent>()) block = block->Parent();
    DestroyImmediate(block);
    EXPECT_EQ(_awards->SpriteUsages(picture), 0) << "a closed win popup keeps no award loaded";

    // The block goes while its award is still on its way.
    PostcardAwardView* late = makeView();
    ASSERT_NE(late, nullptr);
    _awards->ProvideSprite(kTrophy, awards::AwardResourceType::Thumbnail, {late, &PostcardAwardView::ShowAward},
                           {late, &PostcardAwardView::ShowPlaceholder});
    block = late->GetNode();
    while (block->Parent() && !block->GetComponent<PostcardFinishContent>()) block = block->Parent();
    DestroyImmediate(block);
    SpritePtr again;
    _awards->ProvideSprite(kTrophy, awards::AwardResourceType::Thumbnail,
                           {this, [&](const SpritePtr& sprite) { again = sprite; }}, {});
    ASSERT_TRUE(RunUntil([&] { return again != nullptr; }));
    RunFrames(3);
    EXPECT_EQ(_awards->SpriteUsages(again), 1) << "only the holder that is still there";
}

}  // namespace
}  // namespace veltrix::postcard::test
