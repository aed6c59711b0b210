/*
 * Gives tests windows that can be told apart and that record what happens to them. Their hooks
 * append lines to the one Journal in the engine's state, and a test reads these back with Take, so
 * the order of events across several windows can be compared. The views carry SlowAnimation, which
 * puts kWindowAnimation between the start and the end of a show or a hide.
 */
#pragma once

#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/Windows.h"

namespace veltrix::test {

inline constexpr float kWindowAnimation = 0.2f;

/// What the sample windows have done, in order.
struct Journal {
    std::vector<std::string> lines;

    static void Note(std::string line) { Engine::State<Journal>().lines.push_back(std::move(line)); }
    // Empties the list as it hands it over, so a second call returns only what was noted after the
    // first.
    static std::vector<std::string> Take() { return std::exchange(Engine::State<Journal>().lines, {}); }
};

/// Takes time, and is never cancelled.
class SlowAnimation : public Component, public ui::IShowAnimation, public ui::IHideAnimation {
    void PlayShow(Action showLogic, Action onComplete) override {
        showLogic();
        Sequence::Create(this).AppendInterval(kWindowAnimation).OnComplete(onComplete);
    }
    // The hide logic waits until the interval has passed, while PlayShow runs its logic at once,
    // so the content is there for the whole of both animations.
    void PlayHide(Action hideLogic, Action onComplete) override {
        Sequence::Create(this).AppendInterval(kWindowAnimation).AppendCallback(hideLogic).OnComplete(onComplete);
    }
};

/// A window whose id is its letter, with a button of that text in a row of its own at the left.
template <char Letter, bool OneOff = false>
class LetterWindow : public ui::AbstractWindowViewController, public ui::IOpen<int> {
public:
    LetterWindow() { _isOneOff = OneOff; }
    static ui::Element Template() { return ui::View<LetterWindow>(&LetterWindow::Compose); }

    std::string ScreenId() const override { return {Letter}; }
    void Open(int opened) override { value = opened; }

    int value = 0;
    int taps = 0;
    Ref<Node> button;

private:
    ui::Element Compose() {
        const auto tap = [this] { ++taps; };
        // Each letter sits 50 below the one before, A at 0, B at 50 and D at 150, so the buttons
        // of stacked windows do not share a place.
        return ui::Box(
                   ui::InSafeArea(
                       ui::Text(ScreenId()).Size(50).Left().Top((Letter - 'A') * 50).Into(button).OnTap({this, tap})))
            .template With<SlowAnimation>();
    }
    void AfterShow() override { Journal::Note(ScreenId() + " shown"); }
    void AfterHide() override { Journal::Note(ScreenId() + " hidden"); }
    void OnSubscribe() override { Journal::Note(ScreenId() + " on"); }
    void OnUnsubscribe() override { Journal::Note(ScreenId() + " off"); }
};

using WindowA = LetterWindow<'A'>;
using WindowB = LetterWindow<'B'>;
using WindowC = LetterWindow<'C'>;
using OneOffD = LetterWindow<'D', true>;

/// Has a template for each orientation.
class TurningView : public ui::AbstractWindowView {
public:
    TurningView() { _multiTouch = ui::QuilUiMultiTouch::Disabled; }
    static ui::Element Template() { return Saying("tall"); }
    static ui::Element LandscapeTemplate() { return Saying("wide"); }
    // Both templates come from here and differ only in their text, which therefore tells which of
    // them was built.
    static ui::Element Saying(const char* text) {
        return ui::View<TurningView>([=](auto&) { return ui::Box(ui::Text(text)).Alpha(1).With<SlowAnimation>(); });
    }
};

class TurningController : public ui::AbstractWindowController<TurningView> {
public:
    std::string ScreenId() const override { return "turning"; }

private:
    void OnFinalize() override { Journal::Note("finalized"); }
};

}  // namespace veltrix::test
