/*
 * Holds the shipped postcard content to what the game's own readers expect, working both on the
 * packed files from PackedEvents and on the source JSON under the postcard folder. The first test
 * starts at the schedule and goes from slot to package names, balance, stages and single levels.
 * The next ones compare the source settings, texts and templates of both picture sets with the
 * bundles and with each other, and the last packs the folders itself, once as shipped and then
 * with one value spoilt at a time. The tests share only constant paths and the set names, so they
 * need no order among themselves. ASSERT stands mostly where later lines use the value, and EXPECT
 * where the rest can still be checked.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bundle_packer/BundlePacker.h"
#include "core/files/File.h"
#include "engine/assets/Bundle.h"
#include "level_generator/review/DeadEndProof.h"
#include "level_generator/review/Playthrough.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "liveops/postcard/Constants.h"
#include "liveops/postcard/PostcardExt.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops_packer/PackModule.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "support/engine/EngineTest.h"
#include "tools/liveops_packer/ContentFiles.h"
#include "tools/liveops_packer/PackedEvents.h"

namespace veltrix::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
namespace Constants = postcard::Constants;
using content::Read;
using content::Texts;
using postcard::PostcardEventBalanceData;
using testing::IsEmpty;

// canonical needs the test data folder to exist and throws otherwise, during static initialisation
// and so before the first test. It also resolves symbolic links, so the two steps up are taken
// from the real folder.
const fs::path kAssets = fs::canonical(TestData("")) / "../../assets";
// Built from kAssets, so it has to stay below it: constants of one source file are initialised in
// the order of their definitions.
const fs::path kPostcard = kAssets / "liveops/events/postcard";
/// The folders of a Resources bundle whose assets its settings and templates name.
constexpr std::array<std::string_view, 5> kAssetFolders = {"sprites/", "postcards/", "templates/", "tutorials/",
                                                           "popups/"};
/// The picture sets: a Resources bundle and a Banner bundle each.
const std::vector<std::string> kSets = {"seaside", "alpine"};

class PostcardContentTest : public EngineTest {
protected:
    /// A resource of a served `Kvr` package.
    static std::optional<std::string> KvrText(const std::string& file, const std::string& name) {
        // The reason for a failure is dropped, and callers see only an empty optional. A file that
        // is not among the packed events throws from at(), which is why the schedule test asserts
        // that the file is there before it calls this.
        net::KvrFailMessage failure;
        return net::OptimizedSingleResourceKvrPackageParser::TryGetString(PackedEvents().at(file), name, failure);
    }
};

/// Both kinds of postcard event are on the schedule, each on its own package set, with an award that the catalog knows
/// for every stage of its balance, which the game accepts and which lasts a week of play on proved levels.
TEST_F(PostcardContentTest, TheScheduleOffersBothLevelsModesWithTheirPackagesAwardsAndBalances) {
    // Gathered before the schedule is read, so that each slot's award ids can be looked up as they
    // come.
    std::set<uint32_t> catalog;
    for (const json& award : Read(kAssets / "liveops/awards/catalog.json", "awards")) {
        catalog.insert(award.at("id").get<uint32_t>());
    }
    std::set<uint32_t> modes;
    for (const json& slot : Read(kAssets / "liveops/schedule.json", "slots")) {
        // A slot without data becomes an empty object, so that reading its type below gives 0
        // instead of throwing.
        const json data = slot.value("data", json::object());
        if (data.value("type", 0u) != Constants::Common::EventTypeId) continue;
        SCOPED_TRACE(slot.dump());
        const json variants = data.value("packages", json::object());
        // Builds the packed file's name from the slot's variant of that kind. With no variant,
        // "banner" gives "107_banner.bundle"; with the variant "alpine" it gives
        // "107_banner_alpine.bundle". The lambda refers to this slot's variants, so it is of use
        // only within the iteration.
        const auto file = [&](const std::string& kind, const char* extension) {
            const std::string variant = variants.value(kind, "");
            return "107_" + kind + (variant.empty() ? "" : "_" + variant) + extension;
        };
        for (const char* kind : {"banner", "resources", "localization"}) {
            EXPECT_TRUE(PackedEvents().contains(file(kind, ".bundle"))) << kind;
        }
        const std::string levels = file("levels", ".kvr");
        // Fatal, unlike the check of the three bundles above, because KvrText opens this file
        // next. A failure here ends the whole test, so later slots and the closing check of the
        // modes are not reached.
        ASSERT_TRUE(PackedEvents().contains(levels));

        const std::optional<std::string> bytes = KvrText(levels, std::string(Constants::Path::DefaultBalancePath));
        ASSERT_TRUE(bytes);
        // The container's second byte is checked apart from the parse, so a wrong payload type is
        // reported as such even if deserialising then fails as well.
        EXPECT_EQ(uint8_t((*bytes)[1]), 1) << "payload type";
        const std::optional<PostcardEventBalanceData> balance =
            postcard::PostcardBalanceSerializer::TryDeserialize<PostcardEventBalanceData>(AsBytes(*bytes));
        ASSERT_TRUE(balance);
        std::string error;
        EXPECT_TRUE(postcard::PostcardEventBalanceDataExt::IsValid(&*balance, error)) << error;
        // Collected over all the slots; the check after the loop needs the modes of the whole
        // schedule.
        modes.insert(balance->meta.levelsMode);

        const json awards = data.at("awards");
        // The counts have to agree before the ids mean anything: six stages with five known awards
        // would pass the catalog check below and still leave a stage without its award.
        EXPECT_EQ(awards.size(), balance->stages.size()) << "the configuration values its awards by stage";
        for (const json& award : awards) EXPECT_TRUE(catalog.contains(award.get<uint32_t>())) << award;

        // With the 24 levels asked for after the loop, six stages of four levels each are just
        // enough. More stages or uneven stages pass too, as the levels are counted over the whole
        // balance.
        EXPECT_GE(balance->stages.size(), 6u);
        std::set<std::string> ids;
        for (const auto& stage : balance->stages) {
            for (const auto& level : stage.levels) {
                // The set lives outside the stage loop, so a level that comes back in a later
                // stage is caught as well. A repeat is not counted again towards the 24.
                EXPECT_TRUE(ids.insert(level.levelId).second) << level.levelId << " twice";
                // A level's id doubles as the name of its resource in the same package as the
                // balance. The converter below needs the text, so a missing one stops the test.
                const std::optional<std::string> text = KvrText(levels, level.levelId);
                ASSERT_TRUE(text) << level.levelId << " has no description";
                const levels::LevelData played = levels::JsonToSerializedBinaryConverter::ConvertToLevelData(*text);
                // The difficulty is stated twice, in the balance and in the level's own
                // description, and the two must not drift apart when a level is replaced.
                EXPECT_EQ(level.difficulty, static_cast<uint32_t>(played.difficulty)) << level.levelId;
                // The won playthrough and the dead-end proof are separate demands on the level, so
                // each reports its own failure with the level's id.
                EXPECT_TRUE(level_generator::Playthrough(played).isWon) << level.levelId;
                EXPECT_TRUE(level_generator::ProveNoDeadEnd(played)) << level.levelId;
            }
        }
        EXPECT_GE(ids.size(), 24u);
    }
    // Several slots may share a mode, since the set merges them, but both modes must occur and no
    // third may. This also fails if the loop found no postcard slot at all, in which case none of
    // the checks above would have run.
    EXPECT_EQ(modes, (std::set<uint32_t>{0, 1})) << "own levels and keys";
}

/// Each set's Resources bundle holds every asset its bundle data names, one picture a stage, every theme key and both
/// sounds with their clips; its Banner bundle holds what the banner data names.
TEST_F(PostcardContentTest, EachPictureSetHoldsWhatItsBundleDataNames) {
    // A list of what the theme must have, not of all it may have: further colours in the theme do
    // no harm. A key that the game starts to read has to be added here to be covered.
    const std::vector<std::string_view> themeKeys = {Constants::Themes::ActionSheet::TextDefault,
                                                     Constants::Themes::ActionSheet::TextDisabled,
                                                     Constants::Themes::ActionSheet::SheetBackground,
                                                     Constants::Themes::ActionSheet::BackgroundPressed,
                                                     Constants::Themes::ActionSheet::Separator,
                                                     Constants::Themes::WinScreen::GradientTop,
                                                     Constants::Themes::WinScreen::GradientCenter,
                                                     Constants::Themes::WinScreen::GradientBottom,
                                                     Constants::Themes::WinScreen::OverlayTop,
                                                     Constants::Themes::WinScreen::OverlayBottom,
                                                     Constants::Themes::WinScreen::Shadow,
                                                     Constants::Themes::WinScreen::ButtonFill,
                                                     Constants::Themes::PromoPopup::GradientTop,
                                                     Constants::Themes::PromoPopup::GradientBottom,
                                                     Constants::Themes::PromoPopup::ButtonShadow,
                                                     Constants::Themes::GradualLaunch::LockedWidgetLockerBg,
                                                     Constants::Themes::GradualLaunch::LockedPopupButtonShadow,
                                                     Constants::Themes::GradualLaunch::LockedWidgetLockerIcon,
                                                     Constants::Themes::GradualLaunch::LockedWidgetSliderFill,
                                                     Constants::Themes::GradualLaunch::LockedWidgetSliderBack,
                                                     Constants::Themes::EventScreen::MainButtonText,
                                                     Constants::Themes::EventScreen::MainButtonTextDisabled};
    // Kept apart from the list above because the Banner bundle has a theme file of its own, read
    // from the banner folder further down.
    const std::vector<std::string_view> bannerThemeKeys = {Constants::Themes::Banner::TextPlay,
                                                           Constants::Themes::Banner::BgPlay,
                                                           Constants::Themes::Banner::TextCompleted};

    for (const std::string& set : kSets) {
        SCOPED_TRACE(set);
        const fs::path folder = kPostcard / set;
        // The seaside set is the one without a suffix, so its file is "107_resources.bundle",
        // while alpine's is "107_resources_alpine.bundle". The names must match those that the
        // schedule test builds from a slot's variants.
        const BundlePtr bundle = Bundle::LoadFromBytes(
            PackedEvents().at(set == "seaside" ? "107_resources.bundle" : "107_resources_" + set + ".bundle"));
        ASSERT_TRUE(bundle);
        // The names come from the source folder and are looked up in the packed bundle, so an
        // asset that is named but was left out of the packing shows up.
        const json data = Read(folder / (std::string(Constants::BundlePath::BundleData) + ".json"));
        std::vector<std::string> missing;
        for (const auto& [field, path] : data.items()) {
            // Fields are found by their ending, so a new "...Path" field is covered without a
            // change here. GradualLaunchLockedPopupContent also holds a path but lacks that
            // ending, and has to be named.
            if (field.ends_with("Path") || field == "GradualLaunchLockedPopupContent") {
                // An empty path counts as missing, so a field left blank is reported by its name.
                if (path.get<std::string>().empty() || !bundle->Contains(path.get<std::string>()))
                    missing.push_back(field);
            }
        }
        // Every picture, sprite and template that a settings file or template of the bundle names is in it.
        content::MissingNamedAssets(
            folder, kAssetFolders, [&](const std::string& asset) { return bundle->Contains(asset); }, missing);
        // One assertion for both passes over the set, so a failure lists the missing fields and
        // the missing named assets together.
        EXPECT_THAT(missing, IsEmpty());

        // The paths in the bundle data carry no extension, so adding ".json" leads to the source
        // file behind the asset. The themes and sounds below are found in the same way.
        const json postcards =
            Read(folder / (data.at("PostcardsPath").get<std::string>() + ".json")).at("AwardsSprites");
        ASSERT_EQ(postcards.size(), 6u);
        // Entry 0 must have quality 0 and so on up to entry 5 with quality 5. The order in the
        // file matters, and swapping two entries fails for both.
        for (size_t stage = 0; stage < postcards.size(); ++stage) {
            EXPECT_EQ(postcards[stage].at("Quality"), stage) << "a stage's picture has its index as quality";
        }

        // Only the first theme in the file is looked at, so the keys must be in that one.
        const json theme =
            Read(folder / (data.at("ThemesPath").get<std::string>() + ".json")).at("themes").at(0).at("Theme");
        for (std::string_view key : themeKeys) EXPECT_TRUE(theme.at("colors").contains(key)) << key;
        std::vector<std::string> sounds;
        for (const json& sound : Read(folder / (data.at("SoundsPath").get<std::string>() + ".json"), "sounds")) {
            sounds.push_back(sound.at("id"));
            // The clips of every sound are checked, also of sounds beyond the two that are asked
            // for by id below.
            for (const json& clip : sound.at("clips"))
                EXPECT_TRUE(bundle->Contains(clip.at("clip").get<std::string>())) << clip;
        }
        // Other sounds may be added freely, but these two ids must stay.
        EXPECT_THAT(sounds, testing::IsSupersetOf({"event_postcard_win", "event_postcard_coin"}));

        // A set's banner sources lie in a sibling folder, such as "alpine_banner" beside "alpine".
        // The packed name follows the same rule as the Resources bundle, with no suffix for
        // seaside.
        const fs::path bannerFolder = kPostcard / (set + "_banner");
        const BundlePtr banner = Bundle::LoadFromBytes(
            PackedEvents().at(set == "seaside" ? "107_banner.bundle" : "107_banner_" + set + ".bundle"));
        ASSERT_TRUE(banner);
        const json bannerData = Read(bannerFolder / (std::string(Constants::BundlePath::BannerData) + ".json"));
        for (const auto& [field, path] : bannerData.items()) {
            if (field.ends_with("Path")) EXPECT_TRUE(banner->Contains(path.get<std::string>())) << field;
        }
        // Looked up under fixed names, whatever paths the banner data gives.
        for (const char* state : {"Active", "Locked"}) EXPECT_TRUE(banner->Contains(state)) << state;
        const json bannerTheme = Read(bannerFolder / (bannerData.at("ThemesPath").get<std::string>() + ".json"))
                                     .at("themes")
                                     .at(0)
                                     .at("Theme");
        for (std::string_view key : bannerThemeKeys) EXPECT_TRUE(bannerTheme.at("colors").contains(key)) << key;
    }
    // Checked once, after the loop, because both sets share this one bundle and its name has no
    // set in it.
    const BundlePtr localization = Bundle::LoadFromBytes(PackedEvents().at("107_localization.bundle"));
    ASSERT_TRUE(localization);
    EXPECT_TRUE(localization->Contains(std::string(Constants::BundlePath::LocalizationData)));
    EXPECT_TRUE(localization->Contains(std::string(Constants::BundlePath::LocalizationSwapDictData)));
}

/// The texts have no fallback to the game's: every key that the module or the content asks for is in the event's own
/// files, in the six languages, none empty and each with the holes of the English one.
TEST_F(PostcardContentTest, EveryPostcardTextIsInTheSixLanguagesWithItsHoles) {
    // Maps each text key to its texts by language. This is the source of the shared texts; each
    // set's banner has a further file, read below.
    const json full =
        Read(kPostcard / "localization" / (std::string(Constants::BundlePath::LocalizationData) + ".json"));
    // A set, so a key that is listed here and also found in a template below is looked for only
    // once.
    std::set<std::string> wanted = {"um_postcard_title",
                                    "um_postcard_progress",
                                    "um_postcard_timer_d",
                                    "um_postcard_timer_h",
                                    "um_postcard_timer_m",
                                    "um_postcard_timer_s",
                                    "um_postcard_counter_mask",
                                    "um_postcard_counter_k",
                                    "um_postcard_counter_m",
                                    "um_postcard_banner_done",
                                    "um_postcard_banner_play",
                                    "um_postcard_tutorial_title",
                                    "um_postcard_tutorial_button_next",
                                    "um_postcard_tutorial_button_ok",
                                    "um_postcard_reward_title",
                                    "um_postcard_reward_button_next",
                                    "um_postcard_reward_button_ok",
                                    "um_postcard_avatar_promo_title",
                                    "um_postcard_avatar_promo_text",
                                    "um_postcard_avatar_promo_button_ok",
                                    "um_postcard_avatar_reward_title",
                                    "um_postcard_avatar_reward_text",
                                    "um_postcard_avatar_reward_button_apply",
                                    "um_postcard_avatar_reward_button_later",
                                    "um_postcard_promo_popup_text",
                                    "um_postcard_play_now",
                                    "um_postcard_ok",
                                    "um_postcard_promo_widget_text",
                                    "um_postcard_to_event",
                                    "um_postcard_finish_win_title",
                                    "um_postcard_finish_win_text",
                                    "um_postcard_finish_win_button_ok",
                                    "um_postcard_finish_lose_title",
                                    "um_postcard_finish_lose_timer",
                                    "um_postcard_finish_lose_text",
                                    "um_postcard_finish_lose_button_ok",
                                    "um_postcard_gradual_banner_criterion_mask",
                                    "um_postcard_gradual_popup_criterion_mask",
                                    "um_postcard_widget_levels_mask",
                                    "um_postcard_widget_progress_title",
                                    "um_postcard_widget_progress_text"};
    // The gradual launch's texts of its levels condition, and the notices, spelt as the notification planner asks.
    for (const char* form : {"banner_text", "popup_text", "popup_text_1lvl", "widget_text"}) {
        // The first round gives "um_postcard_gradual_3_banner_text".
        wanted.insert(fmt::format("um_postcard_gradual_3_{}", form));
    }
    // Five kinds with two parts each make ten keys, from "um_postcard_notiffication_start_title"
    // to "um_postcard_notiffication_5l_body". The doubled "f" belongs to the key, and correcting
    // it only here would make the test look for keys that do not match the texts.
    for (const char* kind : {"start", "d2", "1l", "3l", "5l"}) {
        for (const char* part : {"title", "body"})
            wanted.insert(fmt::format("um_postcard_notiffication_{}_{}", kind, part));
    }
    // What the bundles' settings and templates name.
    std::map<std::string, json> bannerTexts;
    for (const std::string& set : kSets) {
        // Both folders of a set are searched, so a key that is used only in a banner template is
        // wanted too.
        for (const std::string& folder : {set, set + "_banner"})
            content::NamedTexts(kPostcard / folder, "um_postcard_", wanted);
        // Kept by set rather than merged, because the search for missing keys below has to know
        // whether both banners have a key.
        bannerTexts[set] = Read(kPostcard / (set + "_banner") / "PostcardBanner_LocalizationFiles.json");
    }

    std::vector<std::string> problems;
    // The first argument ends up in the report and tells a set's banner from the shared file, for
    // which it is empty.
    const auto check = [&](const std::string& where, const std::string& key, const json& texts) {
        content::CheckSixLanguages(where, key, texts, problems);
    };
    for (const std::string& key : wanted) {
        // A key outside the shared file passes only if the banners of both sets have it. One that
        // only seaside's banner holds is still missing, since it would have no text when alpine
        // runs.
        const bool inBanner =
            std::ranges::all_of(kSets, [&](const std::string& set) { return bannerTexts[set].contains(key); });
        if (!full.contains(key) && !inBanner) problems.push_back(key + ": missing");
    }
    // Goes through all keys of the file and not only the wanted ones, so a text that nothing asks
    // for must be complete as well.
    for (const auto& [key, texts] : full.items()) check("", key, texts);
    for (const auto& [set, texts] : bannerTexts) {
        for (const auto& [key, each] : texts.items()) check(set + " banner: ", key, each);
    }
    // All problems are gathered first, so one run shows every gap in the texts.
    EXPECT_THAT(problems, IsEmpty());
}

/// A run's banner, its screen and the popups that take the event's title ("um_postcard_title") give one name in every
/// language: the banner once named the run ("Cartes de la mer") where the screen said "Cartes postales".
TEST_F(PostcardContentTest, TheBannerTheScreenAndThePopupsNameTheEventAlike) {
    const json full =
        Read(kPostcard / "localization" / (std::string(Constants::BundlePath::LocalizationData) + ".json"));
    // The whole object of texts by language, so each comparison with it below covers all languages
    // at once. It refers into full, which has to outlive it.
    const json& title = full.at(std::string(Constants::Localization::Keys::EventTitle));
    for (const std::string& set : kSets) {
        SCOPED_TRACE(set);
        const json banner = Read(kPostcard / (set + "_banner") / "PostcardBanner_LocalizationFiles.json");
        // Both parts of the event's texts answer its look-ups, so a key in both must read the same in both.
        for (const auto& [key, texts] : banner.items()) {
            // Keys that only the banner has are left out here, as there is nothing to compare them
            // with.
            if (full.contains(key)) EXPECT_EQ(texts, full.at(key)) << key;
        }
        // Follows a template's TitleKey to its texts, first in the shared file and then in this
        // set's banner. A key in neither gives null, which differs from the title and so fails. As
        // texts are compared and not keys, a template may use another key if it reads the same in
        // every language.
        const auto named = [&](const fs::path& file) {
            const std::string key = Read(file).at("parameters").at("TitleKey").get<std::string>();
            return full.contains(key) ? full.at(key) : banner.value(key, json());
        };
        EXPECT_EQ(named(kPostcard / set / "templates" / "screen.template.json"), title) << "the screen";
        // The banner's main template and those of its two states each have a TitleKey of their
        // own, so each could differ from the screen.
        for (const char* state : {"banner", "Active", "Locked"}) {
            EXPECT_EQ(named(kPostcard / (set + "_banner") / (std::string(state) + ".template.json")), title) << state;
        }
    }
}

/// In the keys mode the tile that keys open next wears a padlock, and a tap on another moves it there: the mode's
/// tutorial, which "?" shows again, has a page of the padlock that says so.
TEST_F(PostcardContentTest, TheKeysTutorialExplainsThePadlock) {
    // Only the alpine set is read here; a change to seaside's tutorial does not affect this test.
    const fs::path folder = kPostcard / "alpine";
    // The bundle data names a file whose "Pages" list names the templates, each without its
    // extension. The loop below follows that chain, so a padlock page that is not in the list does
    // not count.
    const std::string pages = Read(folder / "PostcardEventBundleData.asset.json").at("TutorialsPathThroughProgress");
    bool explained = false;
    for (const json& page : Read(folder / (pages + ".json"), "Pages")) {
        const json parameters = Read(folder / (page.get<std::string>() + ".template.json")).at("parameters");
        // One page with this picture is enough, wherever it stands. A page without a picture reads
        // as an empty string and is passed over.
        explained |= parameters.value("Picture", "") == "sprites/padlock";
    }
    EXPECT_TRUE(explained);
}

/// The packer holds the postcard's settings files, and the parameters of the templates that its screens build, to
/// their types: the shipped Resources bundles pack, and a wrong value in either refuses the bundle, naming its file.
TEST_F(PostcardContentTest, TheShippedResourcesPackAndAWrongSettingOrTemplateParameterIsRefused) {
    // Comes before the first PackFolder, because the refusals expected below rest on the checks it
    // registers.
    liveops_packer::RegisterCheckedSettings();
    // Also the baseline for the cases below: since the untouched folders pack, a refusal there
    // comes from the changed value.
    for (const std::string& set : kSets) EXPECT_NO_THROW(bundle_packer::PackFolder(kPostcard / set)) << set;

    // The text in from must stand in the file exactly so, spaces included, and only its first
    // occurrence is replaced by to.
    struct Case {
        std::string file, from, to;
    };
    // Each replacement is still well-formed JSON, so the file parses and only the value is wrong:
    // a word for a number, a number for a flag, a fraction for a whole number, a word that is no
    // colour, and a word for a height.
    const std::vector<Case> cases = {
        {"PostcardLevelViewSettings.json", R"("SelectedItemDifficult": 0)", R"("SelectedItemDifficult": "first")"},
        {"PostcardEventBundleData.asset.json", R"("UseCustomActionSheet": true)", R"("UseCustomActionSheet": 2)"},
        {"PostcardEventPostcardSprites.json", R"("Quality": 0)", R"("Quality": 0.5)"},
        {"templates/tile_stars.template.json", R"("Color": "#FFFFFF66")", R"("Color": "starlight")"},
        {"popups/need_more.template.json", R"("Height": 160)", R"("Height": "tall")"},
    };
    // The faults are written into a copy in the test's data folder, so the shipped assets stay as
    // they are.
    const fs::path folder = DataFolder() / "alpine";
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.file);
        // Copied afresh for each case. Otherwise the fault of the case before would still be
        // there, and the refusal might name that file instead. On the first round there may be
        // nothing to remove, which is no error.
        fs::remove_all(folder);
        fs::copy(kPostcard / "alpine", folder, fs::copy_options::recursive);
        std::string text = core::File::ReadAllText((folder / fault.file).string());
        const size_t at = text.find(fault.from);
        // If a settings file is reformatted or its value changes, this stops with the text that
        // was not found, instead of going on with a position that does not exist.
        ASSERT_NE(at, std::string::npos) << fault.from;
        core::File::WriteAllText((folder / fault.file).string(), text.replace(at, fault.from.size(), fault.to));
        // The message must contain the path as the case gives it, folder included, such as
        // "templates/tile_stars.template.json". Any exception derived from std::exception is
        // accepted.
        EXPECT_THAT(
            [&] { bundle_packer::PackFolder(folder); },
            testing::Throws<std::exception>(testing::Property(&std::exception::what, testing::HasSubstr(fault.file))));
    }
}

}  // namespace
}  // namespace veltrix::test
