/*
 * Checks the order in which a window hands its show, hide, subscribe and turn steps to the
 * contents it holds. The view, the content controllers and the contents write a line to one shared
 * journal as each step reaches them. The test opens the window, rotates it and closes it, and
 * takes the journal after each stage, so a stage is judged by its own lines alone.
 */
#include <string>
#include <vector>

#include "screens/game/content/AbstractWindowControllerWithContent.h"
#include "support/ui/WindowTest.h"

namespace veltrix::screens {
namespace {

std::vector<std::string> sJournal;

void Note(std::string line) {
    sJournal.push_back(std::move(line));
}

// Leaves the journal empty, so the next call returns just the steps noted since this one.
std::vector<std::string> TakeJournal() {
    return std::exchange(sJournal, {});
}

/// Says each step that reaches it, under the name that its data gave it.
class NotingContent final : public AbstractWindowContent {
public:
    // The data must hold a std::string exactly; any_cast throws std::bad_any_cast for another
    // type, a const char* included.
    void OnInit(const std::any& data) override { _name = std::any_cast<std::string>(data); }
    void OnSubscribe() override { Note(_name + " on"); }
    void OnUnsubscribe() override { Note(_name + " off"); }
    void ShowLogic() override { Note(_name + " show"); }
    void HideLogic() override { Note(_name + " hide"); }
    void OnUnload() override { Note(_name + " unload"); }
    void OnOrientationChanged() override { Note(_name + " turn"); }

private:
    std::string _name;
};

/// Passes the window's steps on to its view, and tells the show step apart.
class NotingContentController final : public AbstractWindowContentController<NotingContent, std::string> {
public:
    using AbstractWindowContentController::AbstractWindowContentController;

    void ShowLogic() override {
        // Noted before the base call, so this line precedes whatever the base class passes on.
        Note(Model() + " controller show");
        AbstractWindowContentController::ShowLogic();
    }
};

class ContentWindowView final : public ui::AbstractWindowView {
public:
    static ui::Element Template() {
        return ui::View<ContentWindowView>([](auto&) { return ui::Box(ui::Element("a"), ui::Element("b")); });
    }

private:
    void ShowLogic(Action onComplete) override {
        Note("view show");
        AbstractWindowView::ShowLogic(std::move(onComplete));
    }
    void HideLogic(Action onComplete) override {
        Note("view hide");
        AbstractWindowView::HideLogic(std::move(onComplete));
    }
};

class ContentWindow final : public AbstractWindowControllerWithContent<ContentWindowView> {
public:
    std::string ScreenId() const override { return "content"; }

private:
    void OnInit() override {
        ContentControllerList contents;
        // The names match the two elements of the view's template, and each also becomes the model
        // that labels the journal lines.
        for (const char* name : {"a", "b"}) {
            Node* node = _view->GetNode()->Find(name);
            contents.push_back(
                MakeContentController<NotingContentController>(node->AddComponent<NotingContent>(), std::string(name)));
        }
        SetContentControllers(std::move(contents));
    }
};

class WindowContentTest : public test::WindowTest {
protected:
    void TearDown() override {
        // The journal outlives the fixture, so lines left here would be read by a later test of
        // the same run.
        sJournal.clear();
        WindowTest::TearDown();
    }
};

TEST_F(WindowContentTest, TheWindowPassesEachStepToItsContentsInTheirOrderAfterItsOwnShowAndHide) {
    Open<ContentWindow>();
    const std::vector<std::string> opened = TakeJournal();
    const auto before = [&](const std::string& first, const std::string& second) {
        // A line that is missing gets the position opened.size(), which would pass as a late one;
        // the counts below rule that out for the lines compared.
        const auto position = [&](const std::string& line) { return std::ranges::find(opened, line) - opened.begin(); };
        EXPECT_LT(position(first), position(second)) << first << " / " << second;
    };
    for (const char* line :
         {"view show", "a controller show", "a show", "b controller show", "b show", "a on", "b on"}) {
        EXPECT_EQ(std::ranges::count(opened, line), 1) << line;
    }
    before("view show", "a controller show");
    before("a show", "b controller show");
    before("a on", "b on");

    Rotate();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a turn", "b turn"}));

    Windows().Back();
    Settle();
    const std::vector<std::string> closed = TakeJournal();
    const auto hideAt = std::ranges::find(closed, "view hide");
    ASSERT_NE(hideAt, closed.end());
    // Keeps the lines after the view's hide, so a content hidden earlier would not be found. The
    // off steps are counted over the whole closing, since their place in it is left open.
    const std::vector<std::string> afterHide(hideAt + 1, closed.end());
    EXPECT_EQ(std::ranges::count(closed, "a off") + std::ranges::count(closed, "b off"), 2);
    const auto hides = std::ranges::find(afterHide, "a hide");
    ASSERT_NE(hides, afterHide.end());
    ASSERT_NE(hides + 1, afterHide.end());
    EXPECT_EQ(*(hides + 1), "b hide");
}

}  // namespace
}  // namespace veltrix::screens
