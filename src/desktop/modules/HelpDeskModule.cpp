/*
 * Shows the help page, the list of past requests and the form for a new one as overlays, and files
 * what the player writes. The help page and the list both lead to the form through the same
 * button. The form and the call without UI end in the same step, which puts the full request in
 * the journal and a shortened copy in the module's state. The list is built from that copy alone,
 * never from the journal. The fields passed in by the game are handed from screen to screen until
 * a request is filed with them.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/Journal.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/OverlayHost.h"
#include "engine/base/Strings.h"

namespace veltrix::desktop {
namespace {

/// A short help page, and requests that are filed in a local journal instead of being sent.
class HelpDeskModule : public NativeModule {
public:
    explicit HelpDeskModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::Zendesk) {
        Accept({"Initialize"});
        // The count goes out as a message holding plain text, not as the return value of the call.
        Method("CheckTickets", [this] { Send("KTicketsCountUpdated", std::to_string(Settings().value("unread", 0))); });
        Method("ShowHelpCenter", [this](const std::string& fields) { ShowHelp(fields); });
        Method("ShowUserTickets", [this](const std::string& fields) { ShowTickets(fields); });
        Method("StartNewRequest", [this](const std::string& fields) { ShowRequestForm(fields); });
        Method("SendTicketWithoutUI",
               [this](const std::string& fields, const std::string& description) { File(fields, description); });
    }

private:
    static constexpr size_t kMaxListedTickets = 20;
    static constexpr size_t kMaxListedLength = 300;

    // The action keeps its own copy of the fields, because the button is pressed after the call
    // that supplied them has returned.
    OverlayButton NewRequestButton(const std::string& fields) {
        return {.name = "NewRequest", .label = "Write to us", .action = {this, [this, fields] {
                                                                             ShowRequestForm(fields);
                                                                         }}};
    }

    void ShowHelp(const std::string& fields) {
        _platform.Overlays().Show({
            .id = "help_center",
            .icon = "help",
            .title = "Help",
            .rows = {{"How do I play?", "Tap an arrow whose way is clear and it flies off. Clear the board to win."},
                     {"Why did I lose a life?", "The arrow you tapped ran into another one."},
                     {"The board is too small", "Zoom with the wheel or a pinch, and drag to move around."},
                     {"I am stuck", "A hint shows an arrow that is free to leave."}},
            .buttons = {{.name = "Close", .label = "Done", .isPrimary = true}, NewRequestButton(fields)},
        });
    }

    void ShowTickets(const std::string& fields) {
        // Clears the value under the key that CheckTickets reads.
        Configure({{"unread", 0}});
        std::vector<OverlayRow> rows;
        for (const Json& ticket : State().value("tickets", Json::array())) {
            rows.push_back({"Request " + std::to_string(ticket.value("number", 0)), ticket.value("text", "")});
        }
        _platform.Overlays().Show({
            .id = "help_tickets",
            .icon = "forum",
            .title = "Your requests",
            .text = rows.empty() ? "You have not written to us yet." : "",
            .rows = rows,
            .buttons = {{.name = "Close", .label = "Done", .isPrimary = true}, NewRequestButton(fields)},
        });
    }

    // Save does not close the form by itself. SubmitForm does that, so blank text leaves the form
    // open for another try.
    void ShowRequestForm(const std::string& fields) {
        _platform.Overlays().Show({
            .id = "help_request",
            .icon = "edit",
            .title = "Write to us",
            .text = "Your request is saved in the game's data folder. Nothing is sent.",
            .inputHint = "What happened?",
            .buttons = {{.name = "Save",
                         .label = "Save request",
                         .action = {this, [this, fields] { SubmitForm(fields); }},
                         .isPrimary = true,
                         .closes = false},
                        {.name = "Close", .label = "Cancel"}},
        });
    }

    void SubmitForm(const std::string& fields) {
        const std::string description = _platform.Overlays().EnteredText();
        if (IsBlank(description)) return;
        // Filed before the list opens, so that the new request is already its first row.
        File(fields, description);
        ShowTickets(fields);
        _platform.Overlays().Close("help_request");
    }

    void File(const std::string& fields, const std::string& description) {
        // The last number is kept apart from the list, because the list is cut: after 25 requests
        // it holds 25 down to 6, and the next one still becomes 26.
        const int number = State().value("last_number", 0) + 1;
        _journal.Append({{"number", number}, {"description", description}, {"fields", ObjectFromText(fields)}});

        MutableState()["last_number"] = number;
        // At the first request this access creates a null, which must become an array before
        // anything is inserted.
        Json& tickets = MutableState()["tickets"];
        if (!tickets.is_array()) tickets = Json::array();
        tickets.insert(tickets.begin(), Json{{"number", number}, {"text", Truncate(description, kMaxListedLength)}});
        // The newest entry is at the front, so index 20 of 21 is the oldest. One removal is
        // enough, as each call adds one entry.
        if (tickets.size() > kMaxListedTickets) tickets.erase(kMaxListedTickets);
        SaveState();
    }

    // Drops the last number together with the list, so numbering starts again at 1.
    void OnEraseRecords() override {
        MutableState() = Json::object();
        SaveState();
    }

    Journal _journal = _platform.OpenJournal("tickets");
};

}  // namespace

std::unique_ptr<NativeModule> CreateHelpDeskModule(DesktopPlatform& platform) {
    return std::make_unique<HelpDeskModule>(platform);
}

}  // namespace veltrix::desktop
