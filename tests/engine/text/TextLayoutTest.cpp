/*
 * Checks how styled text becomes lines, glyphs and character boxes: wrapping, alignment, sizing,
 * cutting, tags, right-to-left order, font fallback and carets. Most tests adjust the fixture's
 * style, lay a string out in a box and look into the resulting TextLayout. Box widths are mostly
 * measured from sample words in the same style, so the expected line breaks do not hang on the
 * glyph widths of a font. Two tests of installed fonts read /proc/self/maps to see which font
 * files are mapped, and one of them forks a child to keep its own process from reading the fonts
 * too early.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Problems.h"
#include "engine/base/Strings.h"
#include "engine/text/FontFace.h"
#include "engine/text/Icons.h"
#include "engine/text/InstalledFonts.h"
#include "engine/text/TextLayout.h"
#include "support/engine/EngineTest.h"
#include "support/engine/FreshProcess.h"

namespace veltrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds the one style that the helpers use at each call. A test changes it between calls, so a
// width measured before a change need not fit the text laid out after it.
class TextLayoutTest : public EngineTest {
protected:
    // The default box is far larger than the short test strings, so they wrap or get cut only
    // where a test passes a smaller one.
    TextLayout LayOut(std::string_view text, float width = 1000, float height = 1000) const {
        return ShapedText(text, style).LayOut({0, 0, width, height});
    }

    float WidthOf(std::string_view text) const { return ShapedText(text, style).PreferredSize().x; }

    // Cuts the text without its tags by the character range of each line. The ranges count code
    // points and not bytes, hence the way through UTF-32; an emoji counts as one. Trailing blanks
    // and line breaks stay in, so the pieces joined together give the whole text again.
    std::vector<std::string> LinesOf(std::string_view text, float width, float height = 1000) const {
        const std::u32string plain = ToUtf32(ShapedText(text, style).PlainText());
        std::vector<std::string> lines;
        for (const TextLine& line : LayOut(text, width, height).lines) {
            lines.push_back(ToUtf8(plain.substr(line.firstCharacter, line.characterCount)));
        }
        return lines;
    }

    // Several expectations rest on the size of 20, such as 150% giving 30 and 0.76 of a word's
    // width giving 15.
    TextStyle style{.size = 20, .alignment = TextAlignment::TopLeft};
};

TEST_F(TextLayoutTest, LinesTileTheTextWithoutItsTags) {
    // The 3 extra units give slack for rounding but are too few for another word.
    const float width = WidthOf("one two") + 3;
    // The blank at a break stays with the line above it, and a line break at the very end opens
    // one more, empty line.
    EXPECT_THAT(LinesOf("<color=red>one</color> two three\n\nfour\n", width),
                ElementsAre("one two ", "three\n", "\n", "four\n", ""));
    // A hyphen allows a break after it, although the box could take three letters more.
    EXPECT_THAT(LinesOf("😀 well-known", WidthOf("😀 well-kno")), ElementsAre("😀 well-", "known"));
    // A word wider than the box is split between letters, as many to a line as fit.
    EXPECT_THAT(LinesOf("mmmmm", WidthOf("mm")), ElementsAre("mm", "mm", "m"));
    // Even a box without width takes one character per line, so the layout always gets on.
    EXPECT_THAT(LinesOf("ab", 0), ElementsAre("a", "b"));
}

TEST_F(TextLayoutTest, ALastLineKeepsTwoWordsWhereTheLineAboveCanSpareOne) {
    // Counts the blanks in the last line plus one, which holds as long as that line does not end
    // in a blank.
    const auto lastWords = [this](std::string_view text, float width) {
        const std::vector<std::string> lines = LinesOf(text, width);
        return std::ranges::count(lines.back(), ' ') + 1;
    };
    struct Case {
        std::string_view text;
        std::string_view fullLine;
        std::vector<std::string> lines;
    };
    // Each box is just wide enough for fullLine. In the first case "Finish the card before this"
    // would fit and leave "one" alone, so "this" moves down to join it. The second case shows that
    // every paragraph gets this treatment, not just the end of the text.
    const Case cases[] = {
        {"Finish the card before this one", "Finish the card before this", {"Finish the card before ", "this one"}},
        {"aaa bbb ccc ddd\naaa bbb ccc ddd", "aaa bbb ccc", {"aaa bbb ", "ccc ddd\n", "aaa bbb ", "ccc ddd"}},
        // The line above would keep a lone word itself, or the two words do not fit together.
        {"one two three", "one two", {"one two ", "three"}},
        {"aaa bbb ccc dddddddddddd", "dddddddddddd", {"aaa bbb ccc ", "dddddddddddd"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LinesOf(c.text, WidthOf(c.fullLine) + 3), c.lines) << c.text;

    // The same in a right-to-left text, where the lone word would be the last one read.
    style.rightToLeft = true;
    const std::string arabic = "افز بمستويات اللعبة لتربح مزيدًا من المفاتيح.";
    // The box holds everything but the last word, so filling each line to the brim would give 1
    // here.
    EXPECT_EQ(lastWords(arabic, WidthOf("افز بمستويات اللعبة لتربح مزيدًا من") + 3), 2);
}

TEST_F(TextLayoutTest, ABoxOfThePreferredSizeHoldsTheText) {
    // With both spacings set, measuring and laying out have to count them alike, or the measured
    // box would be too small for the text.
    style.characterSpacing = 7;
    style.lineSpacing = 30;
    const ShapedText text("The quick brown fox jumps over the lazy dog", style);
    // The first limit leaves the text on one line; the other two make it wrap.
    for (const float limit : {ShapedText::kUnbounded, 200.0f, 90.0f}) {
        const Vec2 size = text.PreferredSize(limit);
        // The box lies away from the origin, so the fit has to hold wherever the box is.
        const TextLayout layout = text.LayOut({5, 7, size.x, size.y});
        EXPECT_LE(size.x, limit);
        EXPECT_FALSE(layout.truncated);
        EXPECT_NEAR(layout.bounds.height, size.y, 0.01);
    }
    // The line-order fix for Arabic tells single lines by this equality.
    EXPECT_NEAR(LayOut("سلام one").lines[0].height, ShapedText("سلام one", style).PreferredSize().y, 0.001);
    // Empty text asks for no room at all, not even the height of a line.
    EXPECT_EQ(ShapedText("", style).PreferredSize(), Vec2(0));
}

TEST_F(TextLayoutTest, AlignsInTheBoxIgnoringTrailingBlanks) {
    const float width = WidthOf("Go");
    style.alignment = TextAlignment::BottomRight;
    // The two blanks after the word do not count for the alignment: its visible end touches the
    // right edge at 100.
    EXPECT_NEAR(LayOut("Go  ", 100, 60).bounds.x, 100 - width, 0.01);
    // The bottom edge is y = 0, as y grows upwards.
    EXPECT_NEAR(LayOut("Go", 100, 60).bounds.y, 0, 0.01);
    style.alignment = TextAlignment::Center;
    EXPECT_NEAR(glm::distance(LayOut("Go", 100, 60).bounds.Center(), Vec2(50, 30)), 0, 0.01);
    // The tag starts on the second line and overrides the centred style there.
    EXPECT_EQ(LayOut("Go\n<align=left>Go", 100, 60).lines[1].left, 0);
    style.alignment = TextAlignment::Justified;
    const TextLayout justified = LayOut("a b mmmm", 80);
    // Character 2 is the "b", the last visible one on the first line, which is stretched to the
    // full 80. The last line is not stretched and starts at the left edge.
    EXPECT_NEAR(justified.characters[2].right, 80, 0.01);
    EXPECT_EQ(justified.lines[1].left, 0);
}

TEST_F(TextLayoutTest, AutoSizeShrinksRatherThanSplitAWord) {
    const float wordWidth = WidthOf("Einstellungen");
    style.autoSize = true;
    style.minSize = 8;
    style.maxSize = 20;
    EXPECT_EQ(LayOut("Einstellungen").fontSize, 20);

    // At 0.76 of the width, 20 * 0.76 = 15.2 would just fit, but the result is 15: sizes are tried
    // in steps, and the largest one that fits wins.
    const TextLayout shrunk = LayOut("Einstellungen", wordWidth * 0.76f);
    EXPECT_EQ(shrunk.lines.size(), 1u);
    EXPECT_NEAR(shrunk.fontSize, 15, 0.01);

    // The word does not fit here even at minSize, so the size stops at 8 and the layout reports
    // the cut instead of shrinking on.
    const TextLayout hopeless = LayOut("Einstellungen", 20, 10);
    EXPECT_FLOAT_EQ(hopeless.fontSize, 8);
    EXPECT_TRUE(hopeless.truncated);
}

TEST_F(TextLayoutTest, CutsWhatDoesNotFitAndSaysSo) {
    const std::string text = "one two three four five six";
    EXPECT_TRUE(LayOut(text, 100, 50).truncated);
    // Without an ellipsis the lines beyond the box are still laid out; the flag alone tells that
    // they do not fit.
    EXPECT_GT(LayOut(text, 100, 50).lines.size(), 2u);

    style.overflow = TextOverflow::Ellipsis;
    for (const bool wrap : {true, false}) {
        style.wrap = wrap;
        const TextLayout cut = LayOut(text, 100, 50);
        EXPECT_TRUE(cut.truncated);
        // The height of 50 has room for two wrapped lines. Without wrapping there is a single
        // line, cut at the width instead.
        EXPECT_EQ(cut.lines.size(), wrap ? 2u : 1u);
        // The ellipsis itself has to end inside the box, so letters make way for it; 0.1 allows
        // for rounding.
        EXPECT_LE(cut.glyphs.back().origin.x + cut.glyphs.back().advance, 100.1);
        EXPECT_EQ(cut.glyphs.back().look.glyph, Font::Default()->Face()->GlyphOf(U'…'));
    }
    // A box hardly higher than the font size still counts as holding one line.
    EXPECT_FALSE(LayOut("one", 100, 21).truncated);
}

TEST_F(TextLayoutTest, TagsNestAndRestore) {
    const auto glyphs = LayOut("<alpha=#80>a<color=#FF0000>b<b><size=150%>c</size></b></color><alpha=#80>d").glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    // Hexadecimal 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(glyphs[0].look.alpha, 0.5, 0.01);
    EXPECT_EQ(glyphs[1].look.color, Color::Hex(0xFF0000));
    // A colour without an alpha part brings full alpha with it, so the earlier half alpha does not
    // carry over to the "b".
    EXPECT_EQ(glyphs[1].look.alpha, 1);
    EXPECT_EQ(glyphs[2].look.size, 30);
    EXPECT_EQ(glyphs[2].look.face->Weight(), 700);
    // With the colour tag closed no colour is set, as opposed to some default one, so whoever
    // draws the glyph can use its own.
    EXPECT_EQ(glyphs[3].look.color, std::nullopt);
    EXPECT_EQ(glyphs[3].look.size, 20);
    EXPECT_EQ(glyphs[3].look.face, glyphs[0].look.face);
    // A decimal comma is read like a point.
    EXPECT_EQ(LayOut("<size=12,5>a").glyphs[0].look.size, 12.5);
}

TEST_F(TextLayoutTest, OnlyWellFormedTagsAreTags) {
    // A "<" before a blank, an unknown name and a bad value all stay as text. A closing tag
    // without its opening one vanishes, <br> becomes a line break, noparse keeps the tags inside
    // it as text, and tag names may be in capitals.
    const std::pair<std::string, std::string> cases[] = {
        {"1 < 2 <b>x</b> > 0", "1 < 2 x > 0"},
        {"<unknown>a<color=nope><size=><>", "<unknown>a<color=nope><size=><>"},
        {"</b></color>a<br>b<", "a\nb<"},
        {"<noparse><b></noparse><B>a", "<b>a"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(ShapedText(text, style).PlainText(), plain);
    style.richText = false;
    EXPECT_EQ(ShapedText("<b>a", style).PlainText(), "<b>a");
}

TEST_F(TextLayoutTest, ArabicIsNeitherJoinedNorReorderedAgain) {
    // Bare lam and alef would become one ligature in any shaper.
    const std::u32string text = U"\u0644\u0627\uFEFC\uFEB3";
    // The expected glyphs are looked up one character at a time, so a ligature or a contextual
    // form put in by shaping would differ from them.
    const FontPtr arabic = Font::System(Font::kArabicFamily);
    const auto glyphs = LayOut(ToUtf8(text)).glyphs;
    ASSERT_EQ(glyphs.size(), text.size());
    for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(glyphs[i].look.glyph, arabic->Face()->GlyphOf(text[i]));
    // The style is left-to-right here, so the glyphs must stand in the order of the text although
    // the letters are Arabic.
    EXPECT_TRUE(std::ranges::is_sorted(glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.origin.x; }));
}

TEST_F(TextLayoutTest, RightToLeftReversesLettersButNotNumbers) {
    style.rightToLeft = true;
    const TextLayout layout = LayOut("\uFEB3\uFEFC (12)");
    const auto& boxes = layout.characters;
    // The characters are two letters, a blank, "(", "1", "2" and ")", with indices 0 to 6. The
    // letters run leftwards and the number stands left of them, but its 1 (index 4) stays left of
    // its 2 (index 5).
    EXPECT_GT(boxes[0].left, boxes[1].left);
    EXPECT_GT(boxes[1].left, boxes[5].left);
    EXPECT_LT(boxes[4].left, boxes[5].left);
    // Glyphs come in order from the left, so the first one is the closing parenthesis at the end
    // of the text. It is mirrored in right-to-left text and therefore drawn as "(".
    EXPECT_EQ(layout.glyphs.front().look.glyph, Font::Default()->Face()->GlyphOf(U'('));
}

// Under the plain Unicode bidirectional rules a sign before a number is neutral and takes the
// direction of the paragraph, which would put it to the right of its digits.
TEST_F(TextLayoutTest, RightToLeftKeepsASignOnTheLeftOfItsNumber) {
    style.rightToLeft = true;
    // The text, and the indices of a sign and of the digit after it.
    const std::tuple<std::string, int, int> cases[] = {{"\u221260%", 0, 1},
                                                       {"\u00D73", 0, 1},
                                                       {"\uFEB3 \u00D72", 2, 3},
                                                       {"\uFEB3 +2", 2, 3},
                                                       {"\uFEB3 -5\uFEB3", 2, 3}};
    for (const auto& [text, sign, digit] : cases) {
        const auto& boxes = LayOut(text).characters;
        EXPECT_LT(boxes[sign].left, boxes[digit].left) << text;
    }
}

TEST_F(TextLayoutTest, RightToLeftKeepsWordOrderOnEveryWrappedLine) {
    style.rightToLeft = true;
    // Unjoined letters, as the localization hands them over; Eastern digits and tags as the calibration text has them.
    const std::string texts[] = {
        "\uFEB3\uFEB3 \uFEE3\uFEE3 \uFEDF\uFEDF \uFE8E\uFE8E \uFEAD\uFEAD \uFEB7\uFEB7",
        "<alpha=#FF>\uFEB3\uFEB3 \uFEE3\uFEE3 \uFEDF\uFEDF\n<color=#FF0000>\u0663 \uFE8E\uFE8E \uFEAD\uFEAD</color> "
        "\uFEB7\uFEB7 \uFEE3\uFEE3 \uFEDF\uFEDF",
        "<alpha=#FF>لتحصل على مكانك في لوحة المتصدرين، اربح\n<color=#FF0000>٣ مستويات أخرى</color>",
    };
    // About two words fit on a line, so each text wraps several times.
    const float width = WidthOf("\uFEB3\uFEB3 \uFEE3\uFEE3 ") + 3;
    for (const std::string& text : texts) {
        const std::u32string plain = ToUtf32(ShapedText(text, style).PlainText());
        const TextLayout layout = LayOut(text, width);
        ASSERT_GT(layout.lines.size(), 2u) << text;
        // Each word starts right of the one after it, as long as both lie on one line.
        int previous = -1;
        // Walks the text in reading order; layout.characters has the same indices as the plain
        // text. A word starts at a character that is neither blank nor line break and follows one
        // of these or the start of the text.
        for (int i = 0; i < static_cast<int>(plain.size()); ++i) {
            const bool startsWord =
                plain[i] != U' ' && plain[i] != U'\n' && (i == 0 || plain[i - 1] == U' ' || plain[i - 1] == U'\n');
            if (!startsWord) continue;
            // Words on different lines have no order from left to right between them, so only
            // neighbours on one line are compared.
            if (previous >= 0 && layout.characters[previous].line == layout.characters[i].line) {
                EXPECT_GT(layout.characters[previous].left, layout.characters[i].left)
                    << text << ": word at " << i << " on line " << layout.characters[i].line;
            }
            previous = i;
        }
    }
}

TEST_F(TextLayoutTest, FallsBackByCharacterAndReportsWhatNoFontHas) {
    style.font = Font::Default(FontWeight::Bold);
    // The thumb with its skin tone, the joined family and the heart with its variation selector
    // are several code points each but must come out as one glyph each: hence three emoji entries
    // among six glyphs.
    const auto glyphs = LayOut("a\uFEB3👍🏽👨‍👩‍👧❤️" + IconText("settings")).glyphs;
    std::vector<std::string> families;
    for (const PlacedGlyph& glyph : glyphs) families.push_back(glyph.look.face->Family());
    EXPECT_THAT(families, ElementsAre("Inter", "Noto Sans Arabic", "Noto Color Emoji", "Noto Color Emoji",
                                      "Noto Color Emoji", "Material Icons"));
    // The fallback face keeps the bold weight of the style and is not simply the family's regular
    // one.
    EXPECT_EQ(glyphs[1].look.face->Weight(), 700);

    // The direction mark, tab and line breaks have no glyph either but are not reported; only the
    // character that no font has and the two unknown names are.
    LayOut("\u200F\t\r\n\U0010FFFD<icon=no_such_icon><sprite=no_such_sprite>");
    EXPECT_THAT(Problems::All(),
                ElementsAre(HasSubstr("U+10FFFD"), HasSubstr("no_such_icon"), HasSubstr("no_such_sprite")));
    // The problems provoked here are removed again, as a test that counts all problems relies on
    // finding none from before.
    Problems::Clear();
}

// The game names every style of its families at start and draws with a few; each open face keeps its file mapped.
TEST_F(TextLayoutTest, AnInstalledFaceMapsItsFileOnceUsedAndHasTheStyleThatItsFileGives) {
    // Each line of the maps ends in the path of the mapped file, if there is one, and the first
    // slash starts that path. A file can be mapped in several pieces, so a set keeps each path
    // once.
    const auto mappedFonts = [] {
        std::set<std::string> paths;
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            const size_t path = line.find('/');
            if (path != std::string::npos && (line.ends_with(".otf") || line.ends_with(".ttf")))
                paths.insert(line.substr(path));
        }
        return paths;
    };
    // Earlier tests in the same process may have opened faces, so later states are compared with
    // this one and not with an empty set.
    const std::set<std::string> mappedBefore = mappedFonts();
    std::vector<FontPtr> fonts;
    // Nine weights, upright and italic, make 18 faces, and the Arabic one below makes 19. Asking
    // for weight and slant must be answered without opening a file.
    for (int weight = 100; weight <= 900; weight += 100) {
        for (const bool italic : {false, true}) {
            fonts.push_back(Font::System(Font::kDefaultFamily, static_cast<FontWeight>(weight), italic));
            ASSERT_TRUE(fonts.back());
            EXPECT_EQ(fonts.back()->Face()->Weight(), weight);
            EXPECT_EQ(fonts.back()->Face()->IsItalic(), italic);
        }
    }
    fonts.push_back(Font::System(Font::kArabicFamily, FontWeight::Bold));
    EXPECT_EQ(mappedFonts(), mappedBefore) << "named, not yet used";

    int opened = 0;
    for (const FontPtr& font : fonts) {
        const std::set<std::string> before = mappedFonts();
        // Each face is asked for a letter of its own script, since the lookup has to succeed. That
        // lookup is the first use, which maps the file.
        const char32_t letter = font->Face()->Family() == Font::kArabicFamily ? U'\u0627' : U'A';
        EXPECT_NE(font->Face()->GlyphOf(letter), 0u) << font->Name();
        std::vector<std::string> added;
        std::ranges::set_difference(mappedFonts(), before, std::back_inserter(added));
        // In a run of many tests, one may have been used already.
        if (added.empty()) continue;
        ASSERT_EQ(added.size(), 1u) << font->Name();
        // Opens the newly mapped file a second time from its bytes. What the installed face says
        // about itself has to agree with what the file says.
        std::ifstream file(added.front(), std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(file), {}};
        const std::shared_ptr<FontFace> fromFile = FontFace::OpenBytes(bytes);
        ASSERT_TRUE(fromFile);
        EXPECT_EQ(font->Face()->Weight(), fromFile->Weight()) << font->Name();
        EXPECT_EQ(font->Face()->IsItalic(), fromFile->IsItalic()) << font->Name();
        EXPECT_FLOAT_EQ(font->Face()->Ascent(), fromFile->Ascent()) << font->Name();
        ++opened;
    }
    // Faces that were open before are skipped above, so this keeps the test from passing without
    // having compared enough of the 19.
    EXPECT_GE(opened, 10);
}

// A file that is gone or broken by the time its face is first used draws nothing: the text falls back by character,
// and its lines keep a usual height.
TEST_F(TextLayoutTest, AnInstalledFaceWhoseFileIsUnusableWhenFirstUsedFallsBack) {
    const TemporaryFolder folder;
    // The same text in the default font gives the line count and heights to compare with.
    const TextLayout usual = LayOut("Ab\nc");
    // Empty bytes mean that no file is written at all. The cut one passes its length along because
    // its bytes contain zeros, where a plain literal would end.
    const struct {
        const char* what;
        std::string bytes;
    } kFiles[] = {{"missing", ""}, {"garbage", std::string(4096, 'x')}, {"cut", std::string("\0\1\0\0\0\x10", 6)}};
    for (const auto& file : kFiles) {
        SCOPED_TRACE(file.what);
        const std::filesystem::path path = folder.Path() / (std::string(file.what) + ".ttf");
        if (!file.bytes.empty()) std::ofstream(path, std::ios::binary) << file.bytes;
        // The face gets its family, weight and slant from here, so nothing about the broken file
        // shows until the layout first needs a glyph.
        style.font = std::make_shared<Font>("Broken", FontFace::Installed(path, 0, "Broken", 400, false));
        const TextLayout layout = LayOut("Ab\nc");
        std::vector<std::string> families;
        for (const PlacedGlyph& glyph : layout.glyphs) families.push_back(glyph.look.face->Family());
        // Three letters give three glyphs; the line break gives none.
        EXPECT_THAT(families, ElementsAre("Inter", "Inter", "Inter"));
        ASSERT_EQ(layout.lines.size(), usual.lines.size());
        for (size_t line = 0; line < layout.lines.size(); ++line) {
            // The heights may differ by 15%, as a face without a readable file has no line metrics
            // of its own to match the usual ones exactly.
            EXPECT_NEAR(layout.lines[line].height, usual.lines[line].height, usual.lines[line].height * 0.15f);
        }
        EXPECT_NEAR(layout.bounds.height, usual.bounds.height, usual.bounds.height * 0.15f);
        // Asking the broken face directly is also allowed and gives plain answers, not a failure.
        EXPECT_FALSE(style.font->Face()->IsColor());
        EXPECT_EQ(style.font->Face()->AdvanceOf(1), 0);
    }
}

// The machine's fonts are read once, when first asked for; ctest runs each test in a process of its own.
TEST(InstalledFontsTest, AFaceWhoseFileBreaksBeforeItIsFirstUsedGivesWayToTheNextThatHasTheCharacter) {
    if (RanAloneWhereLoaded("libfontconfig.so.1")) return;
    // A script that a single file has.
    constexpr char32_t kNushu = U'\U0001B170';
    // The file that has it, as a process of its own finds it: here the fonts are read only once.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // The child does the search, so this process has still not read the fonts when FONTCONFIG_FILE
    // is set further down. It leaves through _exit, which skips the exit handlers and keeps it
    // from running on into the rest of the test.
    if (fork() == 0) {
        close(pipe[0]);
        const std::shared_ptr<FontFace> face = FindFaceWith(kNushu, 400, false);
        // Asking for the glyph makes the face open its file, which then shows up in the child's
        // own maps.
        if (face && face->GlyphOf(kNushu) != 0) {
            std::ifstream maps("/proc/self/maps");
            for (std::string line; std::getline(maps, line);) {
                if (line.ends_with(".ttf") || line.ends_with(".otf")) {
                    const std::string path = line.substr(line.find('/'));
                    if (write(pipe[1], path.data(), path.size()) < 0) _exit(1);
                    break;
                }
            }
        }
        _exit(0);
    }
    // The parent has to close its writing end, or read would never report the end of the data and
    // the loop below would hang.
    close(pipe[1]);
    std::string original;
    char part[256];
    for (ssize_t count = 0; (count = read(pipe[0], part, sizeof(part))) > 0;) original.append(part, count);
    close(pipe[0]);
    int status = 0;
    // Collects the finished child, so no zombie process is left behind.
    wait(&status);
    ASSERT_FALSE(original.empty()) << "the project's fonts-noto-core has the Nushu script";

    // A copy of it beside the machine's fonts, nearer by its path, is broken after the fonts are read.
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "fonts");
    const std::filesystem::path copy = folder.Path() / "fonts" / std::filesystem::path(original).filename();
    std::filesystem::copy_file(original, copy);
    // The configuration includes the usual one, so the original stays findable, and adds the
    // folder with the copy. It names a cache folder of its own, so the machine's font cache is
    // left alone.
    std::ofstream(folder.Path() / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig><include>fonts.conf</include><dir>" << copy.parent_path().string()
        << "</dir><cachedir>" << (folder.Path() / "cache").string() << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", (folder.Path() / "fonts.conf").c_str(), 1);
    // This first search in the process is the one that reads the fonts, so the variable is needed
    // only around it.
    const std::shared_ptr<FontFace> nearest = FindFaceWith(kNushu, 400, false);
    unsetenv("FONTCONFIG_FILE");
    ASSERT_TRUE(nearest);
    // The order matters: the copy has been chosen by now, but no glyph was asked of it, so its
    // file is first opened when it is already broken.
    std::ofstream(copy, std::ios::trunc) << "gone";

    // The same search again has to pass over the broken copy and come to the original, which does
    // have the character.
    const std::shared_ptr<FontFace> face = FindFaceWith(kNushu, 400, false);
    ASSERT_TRUE(face);
    EXPECT_NE(face->GlyphOf(kNushu), 0u);
    // Had the first search returned the original, it would have a glyph here. Zero shows that the
    // copy was chosen and that the second search really had to move on.
    EXPECT_EQ(nearest->GlyphOf(kNushu), 0u) << "the copy was the nearest";
}

TEST_F(TextLayoutTest, CaretsAndPointsMapBothWays) {
    const TextLayout layout = LayOut("one two\nx\n", WidthOf("one tw"));
    // Ten characters have eleven caret places, from before the first to after the last. They
    // include the wrap after "one ", both line breaks and the empty last line.
    for (int index = 0; index <= 10; ++index) EXPECT_EQ(layout.CaretIndexAt(layout.CaretPosition(index)), index);
    // A point far above and to the right goes to the end of the first line. That is 3, before the
    // trailing blank, because 4 is already the start of the next line.
    EXPECT_EQ(layout.CaretIndexAt({500, 2000}), 3);
    EXPECT_EQ(LayOut("").CaretIndexAt({3, 3}), 0);
}

}  // namespace
}  // namespace veltrix::test
