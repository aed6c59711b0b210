/*
 * Checks the countdown text TimerFormatter makes of a remaining time, in English and in Arabic.
 * The fixture registers a provider of unit letters and points the formatter at it, and each test
 * then calls Format and compares the optional text it returns. The formatter remembers what it
 * last showed, so the order of calls matters and Reset clears that memory. The Arabic test also
 * reorders the text into the order in which it is seen.
 */
#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "engine/text/Bidi.h"
#include "liveops/events_ui/core/TimerFormatter.h"
#include "localization/providers/IAdditionalLocalizationProvider.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/localization/BuiltInStrings.h"

namespace veltrix::events_ui {
namespace {

/// The unit letters of one event, per language.
class UnitStrings final : public localization::IAdditionalLocalizationProvider {
public:
    explicit UnitStrings(std::string name) : _name(std::move(name)) {}

    int ProviderPriority() const override { return 0; }
    std::string ProviderName() const override { return _name; }
    std::string InternalName() const override { return "main"; }
    bool HasAnyLanguageFile() const override { return true; }
    void SetLanguageCode(const std::string& code) override { _language = code; }
    bool HasLanguageCode(const std::string& code) const override { return code == "en" || code == "ar"; }
    std::optional<std::string> TryGetValue(const std::string& key) override {
        static const std::map<std::string, std::map<std::string, std::string>> kTexts = {
            {"en", {{"d", "d"}, {"h", "h"}, {"m", "m"}, {"s", "s"}}},
            {"ar", {{"d", "ي"}, {"h", "س"}, {"m", "د"}, {"s", "ث"}}}};
        // Throws for a language other than the two HasLanguageCode accepts, while an unknown key
        // just gives nullopt.
        const auto& texts = kTexts.at(_language);
        const auto found = texts.find(key);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::string _name;
    std::string _language = "en";
};

// Hours may run past a day: Span(0, 24, 0) is 86400 seconds, the same as Span(1, 0, 0).
TimeSpan Span(int days, int hours, int minutes, int seconds = 0) {
    return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
}

/// The characters of a right-to-left line from left to right, as the label lays them.
std::string Shown(const std::string& text) {
    // Reordering works on whole code points, since an Arabic letter takes two bytes in UTF-8 and
    // moving single bytes would tear it apart.
    std::u32string characters = ToUtf32(text);
    const std::vector<uint8_t> levels = ResolveRightToLeft(characters);
    std::u32string visual;
    for (const int index : VisualOrder(levels)) visual += characters[index];
    return ToUtf8(visual);
}

class TimerFormatterTest : public test::EventsFrameworkFixture {
protected:
    TimerFormatterTest() {
        Start({});
        events::SubControllerLocalization& strings = _controller->Localization();
        // The provider's name is derived from the same pair, 101 and 7, that Initialize gets
        // below; the two must stay in step.
        EXPECT_TRUE(strings.TryAddLocalizationEvent(std::make_shared<UnitStrings>(strings.GetProviderName(101, 7))));
        _formatter.Initialize(101, 7, "d", "h", "m", "s");
        _formatter.Reset();
    }

    test::BuiltInStrings _strings;
    TimerFormatter _formatter;
};

TEST_F(TimerFormatterTest, ItShowsTheTwoLargestUnitsAndSaysWhenNothingChanged) {
    struct Case {
        TimeSpan left;
        std::optional<std::string> text;
    };
    // One formatter runs through these in order, so a nullopt row depends on the row before it and
    // rows can't be moved freely.
    const Case cases[] = {
        {Span(2, 5, 3), "2d 05h"},       {Span(2, 5, 1), std::nullopt},  // Same hours: the label keeps its text.
        {Span(0, 1, 1), "1h 01m"},       {Span(0, 0, 1, 1), "1m 01s"},   // Equal numbers, another period.
        {Span(0, 0, 59, 59), "59m 59s"}, {Span(0, 0, 59, 59), std::nullopt},
        {Span(0, 24, 0), "24h 00m"},  // At exactly a day the lower period holds.
        {TimeSpan::FromSeconds(-1), ""}, {TimeSpan::FromSeconds(-2), ""},
        {Span(0, 24, 0), "24h 00m"},  // Blank in between, so it shows again.
        {Span(0, 1, 0), "60m 00s"},
    };
    for (const Case& c : cases) EXPECT_EQ(_formatter.Format(c.left), c.text) << c.left.TotalSeconds();

    // The last case left "60m 00s" showing, so without this reset the same time would give
    // nullopt.
    _formatter.Reset();
    EXPECT_EQ(_formatter.Format(Span(0, 1, 0)), "60m 00s");
}

TEST_F(TimerFormatterTest, ArabicReadsTheLargerUnitFirstSoItsSmallerUnitShowsAtTheLeft) {
    _strings.SetLanguage("ar");
    _formatter.Reset();
    const auto text = _formatter.Format(Span(0, 7, 9));
    ASSERT_TRUE(text);
    // This is the stored order, larger unit first; the next check reverses the units but keeps the
    // digits of 09 in order.
    EXPECT_EQ(*text, "7س 09د");
    EXPECT_EQ(Shown(*text), "د09 س7");
}

}  // namespace
}  // namespace veltrix::events_ui
