/*
 * Checks the paginator's dots and the defaults of the widget base class. A paginator only reports
 * a tap, with the direction in which the owner should go, and the active dot moves when the owner
 * calls `Select`. `Configure` sets the number of pages; dots that are no longer needed stay as
 * hidden children, which is why colour changes are checked on them too. `PaginatorTest` finds the
 * dots by name and active flag, and gathers the reported directions in `clicks`.
 */
#include "engine/base/Problems.h"
#include "support/ui/WindowTest.h"
#include "themes/Palette.h"
#include "themes/ThemeManager.h"
#include "themes/catalog/BuiltInThemes.h"
#include "ui/kit/paging/QuilPaginator.h"
#include "ui/kit/utils/AbstractWidgetController.h"

namespace veltrix::kit {
namespace {

using testing::ElementsAre;

class PaginatorTest : public test::WindowTest {
protected:
    // Shows a new paginator on each call. All of them report into the same `clicks`.
    QuilPaginator& Paginator(PaginatorOptions options = {}) {
        QuilPaginator& paginator =
            *test::Show(*this, QuilPaginator::Template(std::move(options)))->GetComponent<QuilPaginator>();
        paginator.OnClick.Subscribe(this, [this](bool isForward) { clicks.push_back(isForward); });
        return paginator;
    }
    // Looks at direct children only, in sibling order. The name must match in full, so asking for
    // "Dot" does not return the "ActiveDot".
    static std::vector<const Node*> Dots(const QuilPaginator& paginator, const std::string& name, bool active) {
        std::vector<const Node*> dots;
        for (const Node* child : paginator.GetNode()->Children()) {
            if (child->Name() == name && child->IsActiveSelf() == active) dots.push_back(child);
        }
        return dots;
    }
    void Tap(const QuilPaginator& paginator) {
        test::Tap(*this, paginator.GetNode());
        RunFrames();
    }

    std::vector<bool> clicks;
};

TEST_F(PaginatorTest, TapsGoForwardUntilTheLastPageAndBackUntilTheFirst) {
    QuilPaginator& paginator = Paginator();
    paginator.Configure(4);
    EXPECT_EQ(Dots(paginator, "ActiveDot", true).size(), 1u);
    EXPECT_EQ(Dots(paginator, "Dot", true).size(), 3u);

    // On page 3, the last of four, the direction turns to back; on 2 it stays back, and on 0 it
    // turns to forward again. The taps therefore report false, false, true.
    for (const int page : {3, 2, 0}) {
        paginator.Select(page);
        Tap(paginator);
        // The tap has not moved the dot: it still stands at the page that was selected.
        EXPECT_EQ(Dots(paginator, "ActiveDot", true).front()->SiblingIndex(), page);
    }
    EXPECT_THAT(clicks, ElementsAre(false, false, true));

    // A single page is also the last one.
    paginator.Configure(1);
    // Configuring anew sets the direction to forward, whatever the taps before had left. Selecting
    // page 0 then turns it back, because being the last page outweighs being the first.
    EXPECT_TRUE(paginator.IsForwardMove());
    paginator.Select(0);
    EXPECT_FALSE(paginator.IsForwardMove());
    EXPECT_TRUE(Dots(paginator, "Dot", true).empty());
}

TEST_F(PaginatorTest, SurplusDotsAreKeptHiddenAndTakeTheThemesColours) {
    for (const bool isInstanced : {true, false}) {
        QuilPaginator& paginator = Paginator({.isDotTemplateInstanced = isInstanced});
        paginator.Configure(5);
        // Five pages make one active dot and four others. With three pages only two of the four
        // are needed, so two remain as hidden children.
        paginator.Configure(3);
        EXPECT_EQ(Dots(paginator, "ActiveDot", true).size(), 1u) << isInstanced;
        EXPECT_EQ(Dots(paginator, "Dot", true).size(), 2u) << isInstanced;
        const std::vector<const Node*> hidden = Dots(paginator, "Dot", false);
        ASSERT_EQ(hidden.size(), 2u) << isInstanced;

        const Color inactive = themes::ColorOf(UiElementsThemeColorKey::popup_paginator_inactive);
        EXPECT_EQ(hidden.back()->GetComponent<Image>()->GetColor(), inactive);
        EXPECT_EQ(Dots(paginator, "ActiveDot", true).front()->GetComponent<Image>()->GetColor(),
                  themes::ColorOf(UiElementsThemeColorKey::main_color));
    }

    // A key that the theme lacks gives transparent black.
    QuilPaginator& unthemed = Paginator({.activeColorKey = "no_such_colour"});
    unthemed.Configure(2);
    EXPECT_EQ(Dots(unthemed, "ActiveDot", true).front()->GetComponent<Image>()->GetColor(), Color::Clear());
    EXPECT_THAT(Problems::All(), ElementsAre(testing::HasSubstr("no_such_colour")));
    // The problem was expected; the list is emptied so that it does not linger for whoever reads
    // it next.
    Problems::Clear();
}

TEST_F(PaginatorTest, SetColoursRecolourTheirDotsAndTheDotsMadeLater) {
    // Without colour keys the paginator uses its own colours, and inactive dots start as white
    // with an alpha of 115 / 255.
    QuilPaginator& paginator = Paginator({.activeColorKey = {}, .inactiveColorKey = {}});
    EXPECT_EQ(paginator.InactiveColor(), Color::White().WithAlpha(115 / 255.0f));
    paginator.Configure(2);
    paginator.SetActiveColor(Color{1, 0, 0, 1});
    paginator.SetInactiveColor(Color{0, 0, 1, 1});
    EXPECT_EQ(Dots(paginator, "ActiveDot", true).front()->GetComponent<Image>()->GetColor(), paginator.ActiveColor());
    // Two more dots are made here, after the colour was set. The loop covers these and the one
    // that had to be recoloured.
    paginator.Configure(4);
    for (const Node* dot : Dots(paginator, "Dot", true))
        EXPECT_EQ(dot->GetComponent<Image>()->GetColor(), (Color{0, 0, 1, 1}));
}

TEST_F(PaginatorTest, AThemeChangeRepaintsEveryDotTheHiddenOnesToo) {
    // Builds a theme of three colours, with `name` for both the theme and its table. Only the
    // inactive colour differs between the two themes, so the repaint shows on the inactive dots.
    const auto theme = [](const char* name, const char* inactive) {
        // The screen fade follows every theme as well.
        const std::string json =
            std::string(R"({"colors": {"quilkit_common_screen_fade": "@Ink", "main_color": "@Blue", )") +
            R"("popup_paginator_inactive": ")" + inactive + R"("}})";
        return themes::ThemeSettings{.themeName = name, .settings = {themes::ParseThemeTable(name, json)}};
    };
    themes::ThemeManager themes;
    themes.Init(std::make_shared<themes::ThemesCatalog>(
        std::vector<std::optional<themes::ThemeSettings>>{theme("day", "@Blue"), theme("night", "@Red")}));
    QuilPaginator& paginator = Paginator();
    paginator.Configure(3);
    // Going from three pages to two leaves one hidden dot, which must be painted red along with
    // the visible one. Otherwise it would come back in the old theme's colour when the pages grow
    // again.
    paginator.Configure(2);
    themes.SetTheme(1);
    const std::vector<const Node*> hidden = Dots(paginator, "Dot", false);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden.front()->GetComponent<Image>()->GetColor(), palette::kRed);
    EXPECT_EQ(Dots(paginator, "Dot", true).front()->GetComponent<Image>()->GetColor(), palette::kRed);
}

/// Overrides only what a widget must.
class BareWidget : public AbstractWidgetController {
public:
    CanvasGroup* Group() const override { return nullptr; }
    Node* ContentParent() const override { return GetNode(); }
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Show() override {}
    void Hide() override {}
    // Counts the calls, as the test is about how often the base class comes here.
    void Init() override { ++inits; }

    int inits = 0;
};

using WidgetBaseTest = test::WindowTest;

TEST_F(WidgetBaseTest, ABareWidgetInitialisesOncePerCallAndEndsItsAnimationAtOnce) {
    BareWidget& widget = *Node::Create("Widget")->AddComponent<BareWidget>();
    widget.Initialize(std::any());
    widget.Initialize(std::any(42));
    // The base class does not remember that it was initialised: a second `Initialize` runs `Init`
    // again, so a widget has to bear being set up twice.
    EXPECT_EQ(widget.inits, 2);

    bool isComplete = false;
    // The default animation has no length, so the callback runs within the call. An empty action
    // must be accepted too, as the next launch shows.
    widget.LaunchAnimation({this, [&] { isComplete = true; }});
    EXPECT_TRUE(isComplete);
    widget.LaunchAnimation({});
    EXPECT_TRUE(widget.GetWidgetStateOnShow());
}

}  // namespace
}  // namespace veltrix::kit
