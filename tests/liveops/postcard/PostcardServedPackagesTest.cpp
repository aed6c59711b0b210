#include <nlohmann/json.hpp>

#include "PostcardFixture.h"
#include "engine/assets/BundleTemplate.h"
#include "liveops/events/EventsController.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/ui_controller/PostcardWindows.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "support/localization/BuiltInStrings.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::postcard::test {
namespace {

/// The packages that the local back end serves, read as the validators read them.
class PostcardServedPackagesTest : public PostcardFixture {
protected:
    BundlePtr Served(const std::string& name) {
        const auto file = Server().Content().Find("liveops/events/" + name);
        return file ? Bundle::LoadFromBytes(file->bytes) : nullptr;
    }
};

TEST_F(PostcardServedPackagesTest, EachSetsResourcesHoldWhatTheirChecksAndPopupsNeed) {
    for (const std::string set : {"", "_alpine"}) {
        SCOPED_TRACE(set);
        const BundlePtr resources = Served("107_resources" + set + ".bundle");
        ASSERT_NE(resources, nullptr);
        const auto data = resources->LoadSettings<PostcardEventBundleData>(Constants::BundlePath::BundleData);
        ASSERT_NE(data, nullptr);
        std::string error;
        std::vector<std::string> paths = PostcardValidatorResources::RequiredPaths(*data, error);
        EXPECT_EQ(error, "");
        // The keys mode's cross check wants these too.
        for (const std::string* extra : {&data->walletWidgetDataPath, &data->getMorePopupDataPath}) {
            if (!extra->empty()) paths.push_back(*extra);
        }
        for (const std::string& path : paths) EXPECT_TRUE(resources->Contains(path)) << path;
        const auto scene = resources->LoadSettings<PostcardUiSceneSettingsScriptable>(data->uiSceneSettingsPath);
        EXPECT_NE(scene, nullptr);
        EXPECT_NE(themes::BundleThemesProvider::Load(*resources, data->themesPath), nullptr);
        EXPECT_NE(sound::SoundEngineSettingsScriptable::Load(*resources, data->soundsPath), nullptr);
        for (const std::string* path : {&data->tutorialsPath, &data->tutorialsPathThroughProgress}) {
            const auto pages = resources->LoadSettings<PostcardTutorialSliderPagesScriptable>(*path);
            ASSERT_NE(pages, nullptr) << *path;
            EXPECT_FALSE(pages->pages.empty());
            for (const std::string& page : pages->pages) EXPECT_NE(resources->LoadTemplate(page), nullptr) << page;
        }
        const auto rewards = resources->LoadSettings<PostcardEventRewardsSliderPagesScriptable>(data->rewardsPath);
        ASSERT_NE(rewards, nullptr);
        const auto pages = SubControllerUi::ComposeRewardPages(
            *rewards, 1, {{.rewardType = 1, .amount = 2}, {.rewardType = 2, .amount = 50}},
            [&](const std::string& name) { return resources->LoadTemplate(name) != nullptr; });
        EXPECT_EQ(pages.size(), 3u);
        EXPECT_NE(resources->LoadSettings<PostcardPopupBackgroundScriptable>(
                      data->gradualLaunchLockedPopupBackgroundSettingsPath),
                  nullptr);

        const BundlePtr banner = Served("107_banner" + set + ".bundle");
        ASSERT_NE(banner, nullptr);
        const auto bannerData = banner->LoadSettings<PostcardEventBannerData>(Constants::BundlePath::BannerData);
        ASSERT_NE(bannerData, nullptr);
        for (const bool tablet : {false, true}) {
            EXPECT_NE(banner->LoadTemplate(bannerData->GetBannerPath(tablet)), nullptr);
        }
        EXPECT_NE(localization::LocalizationTextFiles::Load(*banner, bannerData->localizationsPath), nullptr);
        EXPECT_NE(themes::BundleThemesProvider::Load(*banner, bannerData->themesPath), nullptr);
    }
}

TEST_F(PostcardServedPackagesTest, TheSharedTextsBringTheirSwapTable) {
    const BundlePtr texts = Served("107_localization.bundle");
    ASSERT_NE(texts, nullptr);
    EXPECT_NE(localization::LocalizationTextFiles::Load(*texts, Constants::BundlePath::LocalizationData), nullptr);
    const auto swaps =
        texts->LoadSettings<PostcardLocalizationSwapDictData>(Constants::BundlePath::LocalizationSwapDictData);
    ASSERT_NE(swaps, nullptr);
    EXPECT_TRUE(swaps->array.has_value());
}

TEST_F(PostcardServedPackagesTest, TheTextsPackageMustHoldTheModulesKeysReadThroughItsSwaps) {
    const BundlePtr served = Served("107_localization.bundle");
    ASSERT_NE(served, nullptr);
    const auto shipped = localization::LocalizationTextFiles::Load(*served, Constants::BundlePath::LocalizationData);
    ASSERT_NE(shipped, nullptr);
    const PostcardLocalizationKeysSwapDictionary none(std::vector<LocalizationItem>{});
    EXPECT_THAT(PostcardValidatorLocalization::MissingKeys(*shipped, none), testing::IsEmpty());

    // The shipped table without the title, a notification's body and the lose popup's button.
    nlohmann::json table = nlohmann::json::parse(*served->LoadText(Constants::BundlePath::LocalizationData));
    for (const char* key :
         {"um_postcard_title", "um_postcard_notiffication_d2_body", "um_postcard_finish_lose_button_ok"}) {
        table.erase(key);
    }
    table["um_postcard_title_winter"] = std::vector<std::string>(6, "Winter cards");
    const auto lacking = localization::LocalizationTextFiles::FromTable(table.dump());
    ASSERT_NE(lacking, nullptr);
    EXPECT_THAT(PostcardValidatorLocalization::MissingKeys(*lacking, none),
                testing::ElementsAre("um_postcard_title", "um_postcard_finish_lose_button_ok",
                                     "um_postcard_notiffication_d2_body"));

    // A key read under a swap needs only its swap; a swap to a key the table lacks leaves it missing.
    PostcardLocalizationKeysSwapDictionary swaps(std::vector<LocalizationItem>{
        {"um_postcard_title", "um_postcard_title_winter"}, {"um_postcard_ok", "um_postcard_ok_winter"}});
    swaps.InitDictionary();
    EXPECT_THAT(PostcardValidatorLocalization::MissingKeys(*lacking, swaps),
                testing::ElementsAre("um_postcard_ok", "um_postcard_finish_lose_button_ok",
                                     "um_postcard_notiffication_d2_body"));
}

TEST_F(PostcardServedPackagesTest, AnEventsTextsGoThroughItsSwapsAndItsLockedTextsDoNot) {
    const veltrix::test::BuiltInStrings strings;
    StartType();
    const BundlePtr served = Served("107_localization.bundle");
    ASSERT_NE(served, nullptr);
    const auto files = localization::LocalizationTextFiles::Load(*served, Constants::BundlePath::LocalizationData);
    SubControllerLocalization texts(*_type);
    texts.Initialize(events::EventsController::Instance()->Localization());
    const auto text = [&](std::string_view key) {
        return texts.GetTranslation(kEventId, key, false, false).value_or(std::string());
    };
    texts.AddEventLocalizationFull(kEventId, files, nullptr);
    const std::string title = texts.GetTitle(kEventId);
    const std::string ok = text("um_postcard_ok");
    const std::vector<std::string> locked = texts.GetGradualLaunchLockedTranslations(kEventId, 3, 10);
    ASSERT_THAT(locked, testing::SizeIs(4));
    ASSERT_FALSE(title.empty());
    ASSERT_FALSE(ok.empty());
    ASSERT_FALSE(locked[2].empty());
    EXPECT_EQ(locked[2], text("um_postcard_gradual_3_popup_text"));
    EXPECT_EQ(texts.GetGradualLaunchLockedTranslations(kEventId, 3, 1)[2],
              text("um_postcard_gradual_3_popup_text_1lvl"))
        << "a target of one level has its own text";
    EXPECT_NE(text("um_postcard_gradual_3_popup_text_1lvl"), locked[2]);

    texts.AddEventLocalizationFull(
        kEventId, files,
        std::make_shared<PostcardLocalizationKeysSwapDictionary>(std::vector<LocalizationItem>{
            {"um_postcard_title", "um_postcard_ok"}, {"um_postcard_gradual_3_popup_text", "um_postcard_ok"}}));
    EXPECT_EQ(texts.GetTitle(kEventId), ok) << "a mapped key reads as the key it maps to";
    EXPECT_EQ(texts.GetWinTranslations(kEventId)[0], text("um_postcard_finish_win_title")) << "an unmapped key";
    EXPECT_EQ(texts.GetGradualLaunchLockedTranslations(kEventId, 3, 10), locked) << "the locked texts ignore swaps";

    // Gone with the event's packages, while its swaps stay for its next texts.
    texts.RemoveEventLocalization(kEventId);
    EXPECT_EQ(texts.GetTitle(kEventId), "");
    EXPECT_EQ(text("um_postcard_ok"), "");
    texts.AddEventLocalizationBanner(kEventId, files);
    EXPECT_EQ(texts.GetTitle(kEventId), ok);
}

}  // namespace
}  // namespace veltrix::postcard::test
