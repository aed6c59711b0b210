/*
 * Plays the settings, options, about and Me screens through the text commands of `Do`, then checks
 * the result from outside the window as well: in the profile, the sent analytics events, the
 * haptics calls and the gains of started voices. The fixture's helpers find items in the answer of
 * "ui" by string key or by the end of their path. Options such as size, language or config file
 * are set before the `Launch()` or the first command that is to run with them. Logs of events,
 * haptics and gains run on through a test, so a step that counts them first discards what came
 * before.
 */
#include <fstream>

#include "GameTest.h"
#include "core/container/ProjectContext.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/overlays/OverlayHost.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "game_data/profiles/UserProfileManager.h"

namespace veltrix::test {
namespace {

/// Stands for the speakers: it keeps the gain of every voice that starts.
class Speakers final : public engine::IAudioOutput {
public:
    // The list is shared because the engine takes ownership of the output while the test goes on
    // reading the gains. Speakers of a later run write to the same list.
    explicit Speakers(std::shared_ptr<std::vector<float>> gains) : _gains(std::move(gains)) {}

    VoiceId Start(const engine::AudioClipPtr&, float, const engine::VoiceSettings& settings) override {
        _gains->push_back(settings.gain);
        // Ids count up from 1, so 0 is not given to a voice.
        return ++_lastVoice;
    }
    // A gain changed while a voice plays is not recorded; only the one it starts with counts.
    void Change(VoiceId, const engine::VoiceSettings&) override {}
    void Stop(VoiceId) override {}

private:
    std::shared_ptr<std::vector<float>> _gains;
    VoiceId _lastVoice = 0;
};

class SettingsTest : public GameTest {
protected:
    /// Taps the visible item with that string key, or that name in its path.
    void Press(const std::string& name) {
        const Json ui = Do("ui");
        for (const Json& item : ui["items"]) {
            // An item without a key yields null, which equals no name. The slash before the name
            // keeps "SoundRow/Switch" from matching a path that ends in "OtherSoundRow/Switch".
            // The first match in the order of "ui" wins.
            if (item.value("key", Json()) != name && !item["path"].get<std::string>().ends_with("/" + name)) continue;
            const auto rect = item["rect"].get<std::array<float, 4>>();
            // The tap goes to the centre: a rect of [20, 100, 60, 40] is tapped at 50, 120.
            Do(fmt::format("tap {} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
            Do("wait 1");
            return;
        }
        // A fatal failure leaves only this method, so the calling test still runs its next lines.
        FAIL() << name;
    }

    std::string Screen() { return Do("state")["screen"]; }
    bool IsShown(const std::string& name) {
        // Matches as `Press` does, but asks only whether the item is listed, not whether it can be
        // tapped.
        const Json ui = Do("ui");
        for (const Json& item : ui["items"]) {
            if (item.value("key", Json()) == name || item["path"].get<std::string>().ends_with("/" + name)) return true;
        }
        return false;
    }
    /// The values of `param` of the analytics events of that name since the last call.
    std::vector<std::string> Sent(const std::string& name, const std::string& param) {
        std::vector<std::string> values;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            // An event without that parameter still adds an empty string, so the size of the
            // result is the count of the events.
            if (event["name"] == name) values.push_back(event["params"].value(param, ""));
        }
        return values;
    }
    // Reads the profile inside the running game, looked up anew on each call so that it also
    // serves after a restart. The order is sound, music, vibration, and tests index into it.
    static std::array<bool, 3> Preferences() {
        const auto& profile = core::ProjectContext::Require<game_data::UserProfileManager>();
        return {profile.IsSound(), profile.IsMusic(), profile.IsVibration()};
    }
};

TEST_F(SettingsTest, SwitchesLastOverARestart) {
    Do("progress 13");
    Do("open options");
    // Compared as a negation later, so the test holds whatever the defaults are.
    const auto before = Preferences();
    Press("options_settings");
    ASSERT_EQ(Screen(), "settings");
    for (const char* name : {"SoundRow/Switch", "MusicRow/Switch", "VibrationRow/Switch"}) Press(name);
    Do("back");
    Do("until options");

    Launch();
    UntilMainMenu();
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(Preferences(), (std::array{!before[0], !before[1], !before[2]}));
}

TEST_F(SettingsTest, SoundOffSilencesTheClicksAlsoAfterARestart) {
    const auto gains = std::make_shared<std::vector<float>>();
    // Hands over the gains so far and leaves the list empty, so each check covers only the sounds
    // since the one before.
    const auto heard = [&] { return std::exchange(*gains, {}); };
    // Each run of the game has its own speakers.
    const auto openSettings = [&] {
        Do("progress 13");
        engine::Audio::SetOutput(std::make_unique<Speakers>(gains));
        Do("open settings");
        Do("until settings");
        heard();
    };
    // `Each` passes on an empty list, hence the check for emptiness. Silence here means that a
    // click did start a voice, with gain 0; no voice at all fails both matchers.
    const auto loud = testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Gt(0.f)));
    const auto silent = testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(0.f));
    // The music switch clicks as it is pressed, before and after the sound is switched over.
    const auto clickAroundTheSoundSwitch = [&](const auto& before, const auto& after) {
        Press("MusicRow/Switch");
        EXPECT_THAT(heard(), before);
        Press("SoundRow/Switch");
        // The sound switch's own click is dropped, as it falls on the change itself.
        heard();
        Press("MusicRow/Switch");
        EXPECT_THAT(heard(), after);
    };
    openSettings();
    clickAroundTheSoundSwitch(loud, silent);

    Launch();
    openSettings();
    // The expectations are swapped: silence before the switch is touched shows that the off state
    // outlived the restart.
    clickAroundTheSoundSwitch(silent, loud);
}

TEST_F(SettingsTest, VibrationOffKeepsTheArrowsStillAndOnBuzzesOnce) {
    const auto buzzes = [&](const std::string& method) {
        const Json calls = Do("native Haptics")["calls"];
        // An empty prefix matches every call, so `buzzes("")` counts all methods, and on its own
        // line it serves to discard earlier calls.
        return std::ranges::count_if(calls,
                                     [&](const Json& call) { return call.get<std::string>().starts_with(method); });
    };
    const auto tapAnArrow = [&] {
        Do("progress 13");
        Do("start");
        buzzes("");
        Do("solve 1");
        return buzzes("Vibrate");
    };
    const auto flipVibration = [&] {
        Do("open settings");
        Do("until settings");
        buzzes("");
        Press("VibrationRow/Switch");
    };
    EXPECT_EQ(tapAnArrow(), 1);
    flipVibration();
    // Switching off must make no haptics call of any kind, while switching on, below, plays one
    // pattern.
    EXPECT_EQ(buzzes(""), 0);

    Launch();
    EXPECT_EQ(tapAnArrow(), 0);
    flipVibration();
    EXPECT_EQ(buzzes("PlayPattern"), 1);
    EXPECT_TRUE(Preferences()[2]);
}

TEST_F(SettingsTest, TheFirstTicketBringsItsRowIntoTheShownOptions) {
    Do("progress 13");
    Do("open options");
    Do("until options");
    ASSERT_FALSE(IsShown("options_my_tickets"));

    // The help desk counts the player's tickets again when its screen closes.
    Do(R"(native Zendesk {"unread": 2})");
    Press("options_help");
    ASSERT_FALSE(Do("state")["overlay"].is_null());
    Do("back");
    Do("wait 1");
    // The options were not opened again, so the row has to appear in the window already on show.
    ASSERT_TRUE(IsShown("options_my_tickets"));
    Press("options_my_tickets");
    EXPECT_FALSE(Do("state")["overlay"].is_null());
}

TEST_F(SettingsTest, DoneOnAPageClosesItTogetherWithTheOptions) {
    for (const auto& [width, height] : {std::pair{390, 844}, std::pair{820, 1180}}) {
        for (const std::string page : {"settings", "about"}) {
            SCOPED_TRACE(page + " " + std::to_string(width));
            options.host.size = {width, height};
            // A new start for each of the four cases lets the new size take effect.
            Launch();
            Do("progress 13");
            Do("open " + page);
            Do("until " + page);
            Press("common_done");
            Do("until main_screen");
            // Comparing the whole stack also catches options left open beneath the menu.
            EXPECT_EQ(Do("state")["stack"], Json::array({"main_screen"}));
        }
    }
}

TEST_F(SettingsTest, BackClosesThePageOfTheMeTabBeforeTheTab) {
    Do("progress 13");
    Do("wait 1");
    Press("kit_tab_me");
    Press("options_about");
    // The first back leaves the about page for the Me tab, the second leaves the tab for the menu.
    for (const char* expected : {"me", "main_screen"}) {
        Do("back");
        Do("wait 1");
        EXPECT_EQ(Screen(), expected);
    }
}

TEST_F(SettingsTest, ASwitchReportsWhatItBecameAndFollowsTheProfile) {
    Do("progress 13");
    Do("open settings");
    Do("until settings");
    // Drops the events of opening the window.
    Do("events");
    Press("SoundRow/Switch");
    EXPECT_EQ(Sent("g_settings_action", "action"), std::vector<std::string>{"sound_off"});

    // A change from elsewhere moves the switch, and only one event is sent.
    core::ProjectContext::Require<game_data::UserProfileManager>().SetIsSound(true);
    Do("wait 1");
    Press("SoundRow/Switch");
    // A switch still standing at off would have turned on here. The single entry also shows that
    // the change made through the profile reported nothing.
    EXPECT_EQ(Sent("g_settings_action", "action"), std::vector<std::string>{"sound_off"});
    EXPECT_FALSE(Preferences()[0]);
}

TEST_F(SettingsTest, WithoutInAppsTheOptionsOfferToRemoveAdsButNotOffline) {
    options.host.configFile = Folder() / "config.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first command.
    std::ofstream(options.host.configFile) << R"({"inapps": {"noads_style": 0}})";
    Do("progress 13");
    Do("open options");
    Do("until options");
    ASSERT_TRUE(IsShown("options_remove_ads"));
    EXPECT_FALSE(IsShown("options_restore_purchases"));

    Do("online off");
    Do("events");
    Press("options_remove_ads");
    EXPECT_EQ(Screen(), "no_internet");
    // The tap made offline must not be reported, and the check after going online expects a single
    // event, so it may not turn up late either.
    EXPECT_TRUE(Sent("settings_menu_tap", "action").empty());
    Do("back");
    Do("until options");

    Do("online on");
    Press("options_remove_ads");
    EXPECT_EQ(Sent("settings_menu_tap", "action"), std::vector<std::string>{"remove_ads"});
}

TEST_F(SettingsTest, TheAboutWindowNamesTheVersionInEveryScript) {
    for (const char* language : {"en", "ar"}) {
        options.host.language = language;
        Launch();
        Do("progress 13");
        Do("open about");
        Do("until about");
        const Json ui = Do("ui");
        const auto line = std::ranges::find_if(ui["items"], [](const Json& item) {
            return item.value("text", "").find(Application::Version()) != std::string::npos;
        });
        // Must stop the test here, as the next step dereferences the iterator.
        ASSERT_NE(line, ui["items"].end()) << language;
        // In reading order, whatever the script: the word first, the number last.
        const std::string text = (*line)["text"];
        EXPECT_TRUE(text.ends_with(" " + Application::Version())) << text;
        // Holds both ways: English must begin with this word and Arabic must not. The
        // `std::string` makes it a comparison of text rather than of pointers.
        EXPECT_EQ(text.starts_with("Version "), language == std::string("en")) << text;
    }
}

TEST_F(SettingsTest, LicencesShowTheCopyrightOfEveryLibraryThatTheGameIsBuiltOn) {
    Do("progress 13");
    Do("open about");
    Do("until about");
    Press("about_licenses");
    ASSERT_EQ(Do("state")["overlay"], "page");
    const desktop::Overlay& page = *desktop::DesktopPlatform::Current().Overlays().Top();
    EXPECT_EQ(page.title, "Licences");
    for (const char* package : {"libsdl2-2.0-0", "libharfbuzz0b", "libicu", "libopenal1", "libcurl4", "fonts-inter"}) {
        const bool isListed = std::ranges::any_of(page.rows, [&](const desktop::OverlayRow& row) {
            return row.title.starts_with(package) && row.text.find("Copyright") != std::string::npos;
        });
        EXPECT_TRUE(isListed) << package;
    }
}

// Off, the default, keeps the screen saver away while a level is open; on leaves the screen to the system.
TEST_F(SettingsTest, TheScreenSaverSwitchDecidesWhetherALevelKeepsTheScreenAwake) {
    Do("progress 13");
    auto& profile = core::ProjectContext::Require<game_data::UserProfileManager>();
    EXPECT_FALSE(engine::Screen::KeepsAwake()) << "the menu";
    Do("start");
    EXPECT_TRUE(engine::Screen::KeepsAwake());
    profile.SetIsAutolock(true);
    // No command runs between the change and the check, so the setting must act at once on the
    // open level.
    EXPECT_FALSE(engine::Screen::KeepsAwake());
    profile.SetIsAutolock(false);
    EXPECT_TRUE(engine::Screen::KeepsAwake());
}

TEST_F(SettingsTest, OnASmallPhoneTheMeListScrollsToItsLastRow) {
    options.host.size = {320, 568};
    options.host.language = "de";
    options.host.configFile = Folder() / "config.json";
    std::ofstream(options.host.configFile) << R"({"inapps": {"noads_style": 0}})";
    Do("progress 13");
    Do("wait 1");
    Press("kit_tab_me");
    const auto removeAdsTappable = [&] {
        const Json ui = Do("ui");
        return std::ranges::any_of(ui["items"], [](const Json& item) {
            // Being listed is not enough here: the row must take a tap, which it does only once
            // scrolled into view.
            return item.value("key", Json()) == "options_remove_ads" && item["tappable"] == true;
        });
    };
    ASSERT_FALSE(removeAdsTappable());
    // Drags upwards by 270 points along the middle of the 320-point screen.
    Do("drag 160 420 160 150 0.5");
    Do("wait 1");
    EXPECT_TRUE(removeAdsTappable());
}

TEST_F(SettingsTest, OnATabletTheMeWindowShowsItsDefaultPageBesideTheRows) {
    options.host.size = {820, 1180};
    Do("progress 13");
    Do("wait 1");
    Press("kit_tab_me");
    EXPECT_EQ(Screen(), "me");
    EXPECT_TRUE(IsShown("SoundRow/Switch"));
    Press("options_about");
    EXPECT_TRUE(IsShown("about_more_games"));
    // The about page takes the place of the settings page rather than lying over it.
    EXPECT_FALSE(IsShown("SoundRow/Switch"));
}

}  // namespace
}  // namespace veltrix::test
