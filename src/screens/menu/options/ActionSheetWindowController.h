#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "ui/framework/Windows.h"

namespace veltrix::screens {

/// What the action sheet is opened with.
struct ActionSheetData {
    /// Where a tablet shows the sheet. Zero is the bottom edge, as on phones.
    Vec2 worldPosition{0, 0};
    Action onContinue;
    Action onRestart;
};

/// A popup that asks how to start a level that has been begun. It leaves with the scene once either is chosen.
class ActionSheetWindowController final : public ui::AbstractWindowViewController,
                                          public ui::IOpen<ActionSheetData>,
                                          public ui::IShowAnimation,
                                          public ui::IHideAnimation {
public:
    static ui::Element Template();

    std::string ScreenId() const override;
    void Open(ActionSheetData data) override { _data = std::move(data); }
    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

private:
    ui::Element Compose();
    void OnSubscribe() override;
    void OnDone();
    void Choose(const Action& choice);
    void Animate(Vec2 position, float alpha, const Curve& curve, Action onComplete);

    ActionSheetData _data;
    Ref<Node> _content;
    /// The overlay on phones, the sheet itself on tablets.
    Ref<CanvasGroup> _fading;
    Vec2 _hidePosition{0, 0};
};

}  // namespace veltrix::screens
