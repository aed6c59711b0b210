/*
 * Checks what pictures, arrows and an open window do when the layout is mirrored for Arabic.
 * Mirroring is a negative horizontal scale, which some items undo for themselves so that they stay
 * readable. A small window with a question and two answers records which answer was tapped; its
 * language changes while it is open, and the test then reads positions, taps and glyphs.
 */
#include "localization/Localized.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/Windows.h"

namespace veltrix::ui {

namespace {

class QuestionWindow : public AbstractWindowViewController {
public:
    static Element Template() { return View<QuestionWindow>(&QuestionWindow::Compose); }

    std::string ScreenId() const override { return "question"; }

    Ref<Label> body;
    std::string answer;

private:
    Element Compose() {
        return Box(Fill(Color::White()),
                   Column({.spacing = 16, .padding = 40},
                          Text(Localized("common_level", 12), Styled(ProjectFontStyle::Title1Bold)),
                          Text(Localized("question"), {.size = 22, .align = TextAlignment::TopLeft}).Into(body),
                          Row({.spacing = 16, .equal = true}, Answer("common_yes"), Answer("common_no"))));
    }

    // The key is both the text to look up and the recorded answer, so a test can compare answers
    // in whatever language is set.
    Element Answer(const std::string& key) {
        return Pill(kDefaultTrackColor).Height(56).Add(Text(Localized(key))).OnTap({this, [this, key] {
                                                                                        answer = key;
                                                                                    }});
    }
};

using ArabicWindowTest = test::WindowTest;

TEST_F(ArabicWindowTest, PicturesKeepTheirArtWhereAnArrowTurnsWithTheLayout) {
    Node* window = Node::Create("Window");
    // Mirrors everything below the node without setting a language.
    window->SetLocalScale({-1, 1});
    Image* picture = Build<Image>(window, Picture("gift").Size(48));
    Image* arrow = Build<Image>(window, Icon("arrow_forward"));
    const auto turned = [](const Image* image) {
        // A negative determinant means that the transform flips the image, which then shows
        // flipped unless the image undoes it.
        return image->GetNode()->LocalToWorld().Determinant() < 0 && !image->IsUnmirrored();
    };
    EXPECT_FALSE(turned(picture));
    EXPECT_TRUE(turned(arrow));
    DestroyImmediate(window);
}

TEST_F(ArabicWindowTest, AnOpenWindowTurnsToArabic) {
    // One text per language, the Arabic one last. It is long enough to wrap and begins with a
    // coloured word.
    Strings().Add(R"json({"question": ["Go on?", "Weiter?", "¿Seguir?", "Continuer ?", "Дальше?",
        "<color=#FF0000>تحقق</color> من اتصالك بالإنترنت (Wi-Fi) ثم حاول مرة أخرى بعد 15 دقيقة للحصول على المكافأة."]})json");
    QuestionWindow& window = Open<QuestionWindow>();
    EXPECT_LT(FindItem("common_yes")->rect.x, FindItem("common_no")->rect.x);

    Strings().SetLanguage("ar");
    Screenshot();  // Labels learn that they are mirrored as they are drawn.
    EXPECT_GT(FindItem("common_yes")->rect.x, FindItem("common_no")->rect.x);
    TapOn("common_no");
    EXPECT_EQ(window.answer, "common_no");

    EXPECT_TRUE(window.body->IsUnmirrored());
    const TextLayout& layout = window.body->LaidOut();
    // With a single line, finding the red word on the top one would prove nothing.
    ASSERT_GT(layout.lines.size(), 1u);
    // The first word, and it alone, is red, and it stands at the right end of the top line.
    EXPECT_NEAR(layout.characters.front().right, window.body->GetNode()->LocalRect().Max().x, 1);
    int redGlyphs = 0;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Glyphs outside the tag carry no colour of their own.
        if (!glyph.look.color) continue;
        ++redGlyphs;
        EXPECT_EQ(glyph.origin.y, layout.lines.front().baseline);
    }
    // The tagged word has four letters, each drawn as one glyph.
    EXPECT_EQ(redGlyphs, 4);
}

}  // namespace

}  // namespace veltrix::ui
