/*
 * Answers questions about consent and region, and shows the privacy and terms cards. A choice made
 * on the preferences card is saved in the module's state and reported to the game. Deletion takes
 * a round trip: the confirmation card only sends a message, and the records are erased when
 * DeleteUserDataFinished is called, after which closing the last card quits the game.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/Locale.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/OverlayHost.h"
#include "engine/scene/Application.h"

namespace veltrix::desktop {
namespace {

// Searched as plain text by Region. The spaces keep neighbours from forming a false code: "AT BE"
// does not contain "TB".
constexpr std::string_view kEuCountries =
    "AT BE BG CY CZ DE DK EE ES FI FR GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";

/// Consent is granted without a prompt, since nothing leaves the machine. Also shows the privacy screens.
class ConsentModule : public NativeModule {
public:
    explicit ConsentModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::Consent) {
        Method("ConsentInit", [this] { SendConsent(); });
        Accept({"SubscribeOnConsentChanges", "SubscribeOnDeleteUserData"});
        Method("HasConsent", [this] { return HasConsent(); });
        Method("GetApplies", [this] { return Settings().value("region", Region()); });
        Method("IsPrivacyPreferencesAvailable", [this] { return Settings().value("preferences_available", true); });
        Method("ShowPrivacySettings", [this] { ShowRights(); });
        Method("ShowPrivacyPreferences", [this] { ShowPreferences(); });
        Method("ShowPrivacyPolicy", [this] { ShowPolicy(); });
        Method("ShowTerms", [this] { ShowTerms(); });
        Method("DeleteUserDataFinished", [this] { OnUserDataDeleted(); });
        // The analytics module asks HasConsent itself, so without consent this event reaches its
        // listeners but not its journal.
        Method("SendEventWithConsentParams", [this](const std::string& name) {
            const std::string params = ToText({{"consent", HasConsent()}});
            _platform.Module("Analytics").CallStatic("AnalyticsSendEvent", name, params);
        });
    }

private:
    // The setting comes first, then the player's saved choice, then true. A setting of false
    // therefore wins over a saved true.
    bool HasConsent() const { return Settings().value("consent", State().value("consent", true)); }
    void SendConsent() const { Send("KConsent", ToText({{"consent", HasConsent()}})); }

    // Unrelated settings must not make the game handle its consent again, hence the test for the
    // key.
    void OnConfigured(const Json& changes) override {
        if (changes.contains("consent")) SendConsent();
    }

    // Looks only at the first preferred locale, and relies on there being one. "DE" gives 1, "BR"
    // gives 3 and "US" gives 0. The "region" setting, if present, replaces this result in
    // GetApplies.
    int32_t Region() const {
        const std::string country = Locale::Preferred(_platform.Options().language).front().country;
        // The length test is needed because find matches an empty string at once, which would put
        // a player without a known country on the list.
        if (country.size() == 2 && kEuCountries.find(country) != std::string_view::npos) return 1;
        return country == "BR" ? 3 : 0;
    }

    void ShowRights() {
        _platform.Overlays().Show({
            .id = "privacy_rights",
            .icon = "privacy_tip",
            .title = "Your privacy rights",
            .text = "Everything the game knows about you is kept in its data folder on this computer.",
            .buttons = {{.name = "Close", .label = "Done", .isPrimary = true},
                        {.name = "Contact", .label = "Contact support", .action = {this, &ConsentModule::Contact}},
                        {.name = "Delete", .label = "Delete my data", .action = {this, &ConsentModule::AskToDelete}}},
        });
    }

    void Contact() { Send("KContactSupport"); }

    // Nothing is erased here. The button only asks the game to delete its own data, and the rest
    // waits for the game's DeleteUserDataFinished call.
    void AskToDelete() {
        _platform.Overlays().Show({
            .id = "privacy_delete",
            .icon = "delete",
            .title = "Delete your data?",
            .text = "Your player profile and all usage records will be erased. This cannot be undone.",
            // "Keep" comes last, under the pointer, so that a double click deletes nothing.
            .buttons = {{.name = "Delete", .label = "Delete", .action = {this, [this] { Send("KDeleteUserData"); }}},
                        {.name = "Close", .label = "Keep my data", .isPrimary = true}},
        });
    }

    void OnUserDataDeleted() {
        // Comes before the card, so the records are gone however long the player leaves it open.
        _platform.EraseRecords();
        _platform.Overlays().Show({
            .id = "privacy_deleted",
            .icon = "check_circle",
            .title = "Data deleted",
            .text = "The game will close now.",
            .buttons = {{.name = "Close", .label = "Close the game", .isPrimary = true}},
            // A game that kept running would write the profiles it still holds back to disk.
            .onClosed = &Application::Quit,
        });
    }

    // Both the text and the toggle's label follow the consent at the moment the card is built. The
    // toggle leaves the card open, so ToggleConsent has to show it again to bring them up to date.
    void ShowPreferences() {
        _platform.Overlays().Show({
            .id = "privacy_preferences",
            .icon = "tune",
            .title = "Privacy preferences",
            .text = HasConsent() ? "The game keeps a small record of how it is played. It never leaves this computer."
                                 : "The game keeps no record of how it is played.",
            .buttons = {{.name = "Close", .label = "Done", .isPrimary = true},
                        {.name = "Toggle",
                         .label = HasConsent() ? "Stop recording" : "Allow recording",
                         .action = {this, &ConsentModule::ToggleConsent},
                         .closes = false}},
        });
    }

    void ToggleConsent() {
        // Stored first, because SendConsent and ShowPreferences both read the value back through
        // HasConsent.
        MutableState()["consent"] = !HasConsent();
        SaveState();
        SendConsent();
        ShowPreferences();
    }

    // These rows describe what the modules do and must change along with them. A module that
    // uploaded its journal, for instance, would make the last row untrue.
    void ShowPolicy() {
        _platform.Overlays().Show({
            .id = "privacy_policy",
            .icon = "lock",
            .title = "Privacy policy",
            .rows = {{"What is kept", "Your progress, your settings, and small logs of game events and errors."},
                     {"Where it is kept", "In the game's data folder on this computer."},
                     {"Who sees it", "Only you. Ads are placeholders, and the logs are never uploaded."}},
            .buttons = {{.name = "Close", .label = "Done", .isPrimary = true}},
        });
    }

    void ShowTerms() {
        _platform.Overlays().Show({
            .id = "terms",
            .icon = "description",
            .title = "Terms of use",
            .rows = {{"Playing", "Veltrix is free to play and comes as it is, without warranty."},
                     {"Purchases", "The store charges nothing. Coins and boosters have no value outside the game."}},
            .buttons = {{.name = "Close", .label = "Done", .isPrimary = true}},
        });
    }
};

}  // namespace

std::unique_ptr<NativeModule> CreateConsentModule(DesktopPlatform& platform) {
    return std::make_unique<ConsentModule>(platform);
}

}  // namespace veltrix::desktop
