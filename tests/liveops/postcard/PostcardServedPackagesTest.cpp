/*
 * Checks the bundles served for the postcard event against the code that consumes them: resources,
 * banner and texts are loaded by name and followed from their root settings to the assets these
 * name. The cross validator is run on launched events, with Levels and Resources files written to
 * or deleted from the paths it reads. The text tests take the shipped table through the key check
 * and then through SubControllerLocalization, first without swaps and then with them. Loads are
 * asserted before use, since a missing package comes back as null.
 */
#include <nlohmann/json.hpp>

#include "PostcardFixture.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "engine/assets/BundleTemplate.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/packages/PackagesUtils.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/ui_controller/PostcardWindows.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "net/kvr/KvrWriter.h"
#include "support/localization/BuiltInStrings.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::postcard::test {
namespace {

/// The packages that the local back end serves, read as the validators read them.
class PostcardServedPackagesTest : public PostcardFixture {
protected:
    // Gives null for a name the server does not have, so callers assert the result before they
    // read from it.
    BundlePtr Served(const std::string& name) {
        const auto file = Server().Content().Find("liveops/events/" + name);
        return file ? Bundle::LoadFromBytes(file->bytes) : nullptr;
    }
};

TEST_F(PostcardServedPackagesTest, EachSetsResourcesHoldWhatTheirChecksAndPopupsNeed) {
    // The suffix goes between the name and the extension: "_alpine" asks for
    // 107_resources_alpine.bundle and 107_banner_alpine.bundle.
    for (const std::string set : {"", "_alpine"}) {
        SCOPED_TRACE(set);
        const BundlePtr resources = Served("107_resources" + set + ".bundle");
        ASSERT_NE(resources, nullptr);
        // The root of the walk: the paths checked below in this package are read from it, so the
        // test stops here if it is null.
        const auto data = resources->LoadSettings<PostcardEventBundleData>(Constants::BundlePath::BundleData);
        ASSERT_NE(data, nullptr);
        std::string error;
        // RequiredPaths reports trouble through error, so the list is worth checking only while
        // error stays empty.
        std::vector<std::string> paths = PostcardValidatorResources::RequiredPaths(*data, error);
        EXPECT_EQ(error, "");
        // The keys mode's cross check wants these too.
        for (const std::string* extra : {&data->walletWidgetDataPath, &data->getMorePopupDataPath}) {
            // These two may be left empty in the data, and an empty path names no asset to look
            // for.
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
            // An empty list would let the loop below pass without checking a single page.
            EXPECT_FALSE(pages->pages.empty());
            for (const std::string& page : pages->pages) EXPECT_NE(resources->LoadTemplate(page), nullptr) << page;
        }
        const auto rewards = resources->LoadSettings<PostcardEventRewardsSliderPagesScriptable>(data->rewardsPath);
        ASSERT_NE(rewards, nullptr);
        // The predicate answers from this very bundle, so the page count is tested against
        // templates that the set holds.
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
        // The banner path depends on the device kind, and both answers must lead to a template
        // that loads.
        for (const bool tablet : {false, true}) {
            EXPECT_NE(banner->LoadTemplate(bannerData->GetBannerPath(tablet)), nullptr);
        }
        EXPECT_NE(localization::LocalizationTextFiles::Load(*banner, bannerData->localizationsPath), nullptr);
        EXPECT_NE(themes::BundleThemesProvider::Load(*banner, bannerData->themesPath), nullptr);
    }
}

/// The keys mode's cross check on a running event: its stored mode decides, and only that mode needs the wallet and
/// the win-screen widget in the Resources package.
TEST_F(PostcardServedPackagesTest, TheCrossCheckWantsTheKeysModesAssetsOnlyInTheKeysMode) {
    using events::EventPackageType;
    // An event takes its mode from the first balance it applies: each case has an event of its own.
    uint32_t eventId = kEventId;
    events::MasterConfigEvent config;
    // Reads config by reference at each call, so it follows the config that each case assigns. It
    // dereferences the result of FindPackage, so config must already hold a package of that type.
    const auto package = [&](EventPackageType type) { return *config.FindPackage(type); };
    // Writes a Levels package to the path where a saved one is looked up. The "other" entry goes
    // in every time, so a null balance still yields a package with content, just without
    // postcard_balance; that is how the "no balance" case arises.
    const auto serveLevels = [&](const std::shared_ptr<PostcardEventBalanceData>& balance) {
        net::KvrWriter kvr;
        kvr.AddText("other", "x");
        if (balance) kvr.Add("postcard_balance", *PostcardBalanceSerializer::TrySerialize(*balance));
        const std::string path = events::PackagesUtils::GetPackagePathSaveFull(
            EventPackageType::Levels, package(EventPackageType::Levels).packageId);
        // The folder has to exist before the file can be written into it.
        core::Directory::CreateParentOf(path);
        core::File::WriteAllBytes(path, kvr.Build());
    };
    struct Case {
        const char* name;
        bool keys;
        bool levelsBytes;
        bool resources;
        std::string invalid;
        // The served balance's mode where it is not the one the event runs in.
        std::optional<bool> servedKeys = std::nullopt;
    };
    // An empty last text means the check must pass; otherwise it is the exact message to be
    // reported. The last two rows set the event's mode against the served balance's. The fifth
    // runs without keys while a keys balance is served, and passes without resources. The sixth is
    // the reverse, and still fails for want of BundleData.
    const Case cases[] = {
        {"own levels need no resources", false, true, false, ""},
        {"keys mode with the served resources", true, true, true, ""},
        {"keys mode without resources", true, true, false, "Has no BundleData"},
        {"no balance", false, false, false, "balance bytes are null. path: postcard_balance"},
        {"an active event keeps its own mode over the new balance's", false, true, false, "", true},
        {"a keys event whatever the new balance says", true, true, false, "Has no BundleData", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Raised before use, so the first case runs as kEventId + 1 and no case meets the mode
        // stored for an earlier one.
        config = Config(++eventId);
        StartType();
        PostcardEvent& event = Launch(Balance({4}, c.keys), config);
        // Without servedKeys the served balance has the mode the event was launched in. In the
        // fifth row c.keys is false and servedKeys is true, so the two differ.
        serveLevels(c.levelsBytes ? Balance({4}, c.servedKeys.value_or(c.keys)) : nullptr);
        const std::string resources = events::PackagesUtils::GetPackagePathSaveFull(
            EventPackageType::Resources, package(EventPackageType::Resources).packageId);
        if (c.resources) {
            ServeResources(config, "107_resources.bundle");
        } else {
            // Makes sure the file is absent, whatever the launch may have put at that path.
            core::File::Delete(resources);
        }
        // Drops what the launch sent, so the reports counted below come from the validation.
        ClearEvents();
        int valid = 0;
        int failed = 0;
        PostcardEventThroughProgressCrossValidator cross(package(EventPackageType::Resources),
                                                         package(EventPackageType::Levels), *_type->Packages(),
                                                         event.AnalyticsEventMeta(), event, {this, [&] { ++valid; }});
        // Success is heard through the callback given to the constructor and failure through Fail.
        // Both must be in place before Validate, as the counters are read straight after it
        // returns.
        cross.Fail.Subscribe(this, [&] { ++failed; });
        cross.Validate();
        EXPECT_EQ(cross.IsValid(), c.invalid.empty());
        EXPECT_EQ(cross.IsValidated(), c.invalid.empty()) << "a failure leaves it to be checked again";
        // Exactly one of the two outcomes is signalled, and just once.
        EXPECT_EQ(valid, c.invalid.empty() ? 1 : 0);
        EXPECT_EQ(failed, c.invalid.empty() ? 0 : 1);
        const auto reports = Sent("lo_validation_error", eventId);
        if (c.invalid.empty()) {
            EXPECT_THAT(reports, testing::IsEmpty());
        } else {
            ASSERT_THAT(reports, testing::SizeIs(1));
            EXPECT_EQ(reports[0].Param("message"), c.invalid);
        }
    }
}

TEST_F(PostcardServedPackagesTest, TheSharedTextsBringTheirSwapTable) {
    const BundlePtr texts = Served("107_localization.bundle");
    ASSERT_NE(texts, nullptr);
    EXPECT_NE(localization::LocalizationTextFiles::Load(*texts, Constants::BundlePath::LocalizationData), nullptr);
    const auto swaps =
        texts->LoadSettings<PostcardLocalizationSwapDictData>(Constants::BundlePath::LocalizationSwapDictData);
    ASSERT_NE(swaps, nullptr);
    // The field has to be present; how many swaps it holds is not checked.
    EXPECT_TRUE(swaps->array.has_value());
}

TEST_F(PostcardServedPackagesTest, TheTextsPackageMustHoldTheModulesKeysReadThroughItsSwaps) {
    const BundlePtr served = Served("107_localization.bundle");
    ASSERT_NE(served, nullptr);
    const auto shipped = localization::LocalizationTextFiles::Load(*served, Constants::BundlePath::LocalizationData);
    ASSERT_NE(shipped, nullptr);
    // With no swaps each key is looked up under its own name, so the shipped table must hold them
    // all itself.
    const PostcardLocalizationKeysSwapDictionary none(std::vector<LocalizationItem>{});
    EXPECT_THAT(PostcardValidatorLocalization::MissingKeys(*shipped, none), testing::IsEmpty());

    // The shipped table without the title, a notification's body and the lose popup's button.
    nlohmann::json table = nlohmann::json::parse(*served->LoadText(Constants::BundlePath::LocalizationData));
    for (const char* key :
         {"um_postcard_title", "um_postcard_notiffication_d2_body", "um_postcard_finish_lose_button_ok"}) {
        // Erasing a key that is not there does nothing and raises no error, so the expected list
        // below is what shows that all three were really removed.
        table.erase(key);
    }
    // Without swaps nothing leads to this key, so the first check still reports the title as
    // missing. It comes into use with the swaps further down.
    table["um_postcard_title_winter"] = std::vector<std::string>(6, "Winter cards");
    const auto lacking = localization::LocalizationTextFiles::FromTable(table.dump());
    ASSERT_NE(lacking, nullptr);
    // The order is the validator's own, not that of the erasing: the title, the body and the
    // button were removed in that order, yet the button is reported before the body.
    EXPECT_THAT(PostcardValidatorLocalization::MissingKeys(*lacking, none),
                testing::ElementsAre("um_postcard_title", "um_postcard_finish_lose_button_ok",
                                     "um_postcard_notiffication_d2_body"));

    // A key read under a swap needs only its swap; a swap to a key the table lacks leaves it missing.
    PostcardLocalizationKeysSwapDictionary swaps(std::vector<LocalizationItem>{
        {"um_postcard_title", "um_postcard_title_winter"}, {"um_postcard_ok", "um_postcard_ok_winter"}});
    // MissingKeys is called directly here, so the test prepares the lookup itself before passing
    // the dictionary.
    swaps.InitDictionary();
    // The title drops out of the list because um_postcard_title_winter exists. The key
    // um_postcard_ok is in the table, but its swap leads to um_postcard_ok_winter, which is not,
    // so it is reported under its own name. The two keys without a swap stay missing as before.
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
    // A key without a translation reads as an empty string, which the checks after the removal
    // rely on.
    const auto text = [&](std::string_view key) {
        return texts.GetTranslation(kEventId, key, false, false).value_or(std::string());
    };
    // Null stands for no swaps, which gives the plain texts that the later steps compare with.
    texts.AddEventLocalizationFull(kEventId, files, nullptr);
    const std::string title = texts.GetTitle(kEventId);
    const std::string ok = text("um_postcard_ok");
    const std::vector<std::string> locked = texts.GetGradualLaunchLockedTranslations(kEventId, 3, 10);
    // The size is settled before entry 2 is read.
    ASSERT_THAT(locked, testing::SizeIs(4));
    // Missing texts read as empty, so without these guards two blanks could satisfy the
    // comparisons below.
    ASSERT_FALSE(title.empty());
    ASSERT_FALSE(ok.empty());
    ASSERT_FALSE(locked[2].empty());
    // The 3 passed in is the 3 in the key, and a target of 10 takes the general wording.
    EXPECT_EQ(locked[2], text("um_postcard_gradual_3_popup_text"));
    EXPECT_EQ(texts.GetGradualLaunchLockedTranslations(kEventId, 3, 1)[2],
              text("um_postcard_gradual_3_popup_text_1lvl"))
        << "a target of one level has its own text";
    // The two wordings must differ, or the check above would pass whichever of them was chosen.
    EXPECT_NE(text("um_postcard_gradual_3_popup_text_1lvl"), locked[2]);

    // Adds the same files again, now with swaps. All three mapped keys lead to um_postcard_ok, so
    // a text that goes through the swaps reads as ok, and one that ignores them keeps its earlier
    // value.
    texts.AddEventLocalizationFull(
        kEventId, files,
        std::make_shared<PostcardLocalizationKeysSwapDictionary>(std::vector<LocalizationItem>{
            {"um_postcard_title", "um_postcard_ok"},
            {"um_postcard_gradual_3_popup_text", "um_postcard_ok"},
            {std::string(Constants::Notifications::EventStart::TitleKey), "um_postcard_ok"}}));
    EXPECT_EQ(texts.GetTitle(kEventId), ok) << "a mapped key reads as the key it maps to";
    const std::string startText = text(Constants::Notifications::EventStart::TextKey);
    ASSERT_FALSE(startText.empty());
    // Just the title key is mapped, so the pair joins the swapped title with the reminder's usual
    // body.
    EXPECT_EQ(texts.GetNotification(Constants::Notifications::EventStart::TitleKey,
                                    Constants::Notifications::EventStart::TextKey, kEventId),
              std::pair(ok, startText))
        << "a reminder's texts go through the swaps too";
    EXPECT_EQ(texts.GetWinTranslations(kEventId)[0], text("um_postcard_finish_win_title")) << "an unmapped key";
    // The popup text is mapped to um_postcard_ok as well, so equality with the list taken before
    // the swaps shows that they were passed over.
    EXPECT_EQ(texts.GetGradualLaunchLockedTranslations(kEventId, 3, 10), locked) << "the locked texts ignore swaps";

    // Gone with the event's packages, while its swaps stay for its next texts.
    texts.RemoveEventLocalization(kEventId);
    // Both ways of reading must come back empty: the title getter and the direct lookup by key.
    EXPECT_EQ(texts.GetTitle(kEventId), "");
    EXPECT_EQ(text("um_postcard_ok"), "");
    // This call takes no swaps, so the title can read as ok again just because those of the last
    // full call were kept. Had they gone with the texts, the title's own wording would return.
    texts.AddEventLocalizationBanner(kEventId, files);
    EXPECT_EQ(texts.GetTitle(kEventId), ok);
}

}  // namespace
}  // namespace veltrix::postcard::test
