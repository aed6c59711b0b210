/*
 * Checks how event texts find their strings: the strings registered for one event type and id
 * first, then the general built-in ones, in the current language. The fixture starts the framework
 * and registers a small in-memory provider for event 101/7. The tests then put a rich text
 * component on a narrow label and read back what the label shows, or ask the localization
 * controller directly. A line break inside a label's text is the sign that the component has split
 * and reordered the Arabic lines itself.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "localization/providers/IAdditionalLocalizationProvider.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/localization/BuiltInStrings.h"

namespace veltrix::events_ui {
namespace {

/// One event's strings, per language.
class EventStrings final : public localization::IAdditionalLocalizationProvider {
public:
    EventStrings(std::string name, std::map<std::string, std::map<std::string, std::string>> texts)
        : _name(std::move(name)), _texts(std::move(texts)) {}

    int ProviderPriority() const override { return 0; }
    std::string ProviderName() const override { return _name; }
    std::string InternalName() const override { return "main"; }
    bool HasAnyLanguageFile() const override { return true; }
    void SetLanguageCode(const std::string& code) override { _language = code; }
    bool HasLanguageCode(const std::string& code) const override { return _texts.contains(code); }
    // Looks up the language first and the key second, and gives nothing when either is missing.
    // There is no step to another language here: with "de" set, "long" yields nullopt even though
    // "en" has it, so a fallback has to come from the caller.
    std::optional<std::string> TryGetValue(const std::string& key) override {
        const auto language = _texts.find(_language);
        if (language == _texts.end()) return std::nullopt;
        const auto found = language->second.find(key);
        return found == language->second.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::string _name;
    std::map<std::string, std::map<std::string, std::string>> _texts;
    std::string _language = "en";
};

// Long enough to wrap in the 90 wide labels of these tests; a text that fits on one line would
// have no lines to reorder.
const std::string kLongArabic = "نص طويل جدا يلتف على عدة أسطر في هذه المساحة الضيقة";

class EventsLocalizedTextTest : public test::EventsFrameworkFixture {
protected:
    // The provider has to carry the very name that GetProviderName makes from the event's type and
    // id, as that is how the strings are tied to event 101/7. The check on 107/15 pins the
    // pattern: prefix, type, id.
    EventsLocalizedTextTest() {
        Start({});
        events::SubControllerLocalization& strings = _controller->Localization();
        EXPECT_EQ(strings.GetProviderName(107, 15), "um_events_107_15");
        EXPECT_TRUE(strings.TryAddLocalizationEvent(std::make_shared<EventStrings>(
            strings.GetProviderName(101, 7), std::map<std::string, std::map<std::string, std::string>>{
                                                 {"en", {{"title", "Spring"}, {"long", "short"}}},
                                                 {"de", {{"title", "Frühling"}}},
                                                 {"ar", {{"title", "ربيع"}, {"long", kLongArabic}}}})));
    }

    /// A narrow label, with or without a font of its own.
    CommonEventsLocalizedRichText& Text(std::string key, bool withFont = true) {
        // The font is set before the text component is added, so a label that is meant to have one
        // has it from the component's first moment. Passing false leaves it unset, which is what
        // the line order test needs.
        Node* node = ui::Element("text").Size(90, 200).Build(_screen.Get());
        auto* label = node->AddComponent<Label>();
        if (withFont) label->SetFont(Font::System(Font::kArabicFamily, FontWeight::Bold));
        return *node->AddComponent<CommonEventsLocalizedRichText>(std::move(key));
    }

    static const std::string& Shown(const CommonEventsLocalizedRichText& text) {
        return text.GetNode()->GetComponent<Label>()->Text();
    }

    // Members are built before the constructor's body runs, so the built-in strings are in place
    // by the time the framework starts.
    test::BuiltInStrings _strings;
    Ref<Node> _screen{ui::Element("screen").Size(400, 400).Build(nullptr)};
};

TEST_F(EventsLocalizedTextTest, ItShowsTheEventsStringOnceInitialisedFallsBackToGeneralOnesAndFollowsTheLanguage) {
    CommonEventsLocalizedRichText& title = Text("title");
    int changes = 0;
    title.Changed.Subscribe(this, [&] { ++changes; });
    EXPECT_EQ(Shown(title), "");
    EXPECT_TRUE(title.IsPreInitialized());
    EXPECT_FALSE(title.IsInitialized());
    title.Initialize(101, 7);
    EXPECT_EQ(Shown(title), "Spring");
    // Only the first event binds it.
    title.Initialize(102, 8);
    EXPECT_EQ(std::pair(title.EventType(), title.EventId()), std::pair(101u, 7u));
    // One change for two Initialize calls: the first showed "Spring", the second was ignored and
    // so raised nothing.
    EXPECT_EQ(changes, 1);
    title.SetNewKey("title");
    EXPECT_EQ(changes, 1) << "the same key again";
    title.SetNewKey("common_ok");
    EXPECT_EQ(Shown(title), "OK");
    // Back to a key that the event itself has, so the language steps below read the event's own
    // "de" and "en" strings and not the general ones.
    title.SetNewKey("title");

    _strings.SetLanguage("de");
    EXPECT_EQ(Shown(title), "Frühling");

    // A change missed while inactive is caught up on return.
    title.GetNode()->SetActive(false);
    _strings.SetLanguage("en");
    EXPECT_EQ(Shown(title), "Frühling");
    title.GetNode()->SetActive(true);
    EXPECT_EQ(Shown(title), "Spring");
}

TEST_F(EventsLocalizedTextTest, ArabicLinesTurnRoundOnlyOnceTheLabelHasAFont) {
    _strings.SetLanguage("ar");
    // With the frame delay on, the component waits for a font: three frames without one leave the
    // text whole, and once the font is set the lines are split within two frames.
    CommonEventsLocalizedRichText& late = Text("long", false);
    late.needFixLinesOrder = true;
    late.useFrameDelayToFixLinesOrder = true;
    late.Initialize(101, 7);
    RunFrames(3);
    EXPECT_EQ(Shown(late).find('\n'), std::string::npos);
    late.GetNode()->GetComponent<Label>()->SetFont(Font::System(Font::kArabicFamily, FontWeight::Bold));
    RunFrames(2);
    EXPECT_NE(Shown(late).find('\n'), std::string::npos);

    // Without the delay and without a font, initialising leaves the text as it is, with no line
    // breaks put in.
    CommonEventsLocalizedRichText& bare = Text("long", false);
    bare.needFixLinesOrder = true;
    bare.Initialize(101, 7);
    EXPECT_EQ(Shown(bare).find('\n'), std::string::npos);

    // With a font from the start and no delay, the lines are already split when Initialize
    // returns; no frame runs before the check.
    CommonEventsLocalizedRichText& now = Text("long");
    now.needFixLinesOrder = true;
    now.Initialize(101, 7);
    EXPECT_NE(Shown(now).find('\n'), std::string::npos);
}

// The enumerators are spelled exactly like the string keys, since the lookup goes by their text.
// Renaming one would make its lookup miss.
enum class Key { title, common_ok };

TEST_F(EventsLocalizedTextTest, RemovingTheEventsStringsLeavesTheGeneralOnes) {
    events::SubControllerLocalization& strings = _controller->Localization();
    EXPECT_EQ(strings.GetTranslation("title", 101, 7), "Spring");
    // Event 8 has no strings registered and the general ones have no "title", so both steps of the
    // lookup miss.
    EXPECT_EQ(strings.GetTranslation("title", 101, 8), std::nullopt);
    // A key of another kind is looked up by its text.
    EXPECT_EQ(strings.GetTranslation(Key::title, 101, 7), "Spring");
    EXPECT_EQ(strings.GetTranslation(Key::common_ok, 101, 7), "OK");
    EXPECT_EQ(strings.GetTranslation(404, 101, 7), std::nullopt);
    EXPECT_TRUE(strings.TryRemoveLocalizationEvent(101, 9)) << "one never registered counts as removed";
    EXPECT_EQ(strings.GetTranslation("title", 101, 7), "Spring") << "another event's removal keeps these";
    EXPECT_TRUE(strings.TryRemoveLocalizationEvent(101, 7));
    EXPECT_EQ(strings.GetTranslation("title", 101, 7), std::nullopt);
    EXPECT_EQ(strings.GetTranslation("common_ok", 101, 7), "OK");
    // The last flag turns the general fallback off: the same key that gave "OK" a line earlier now
    // gives nothing.
    EXPECT_EQ(strings.GetTranslation("common_ok", 101, 7, true, false), std::nullopt);
}

}  // namespace
}  // namespace veltrix::events_ui
