#pragma once

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::kit {

/// Where one family of popups differs from the kit's.
struct PopupAnimationOptions {
    /// Of the show's back ease; `Easing::kDefaultOvershoot` is the gentler, usual one.
    float overshoot = 2;
    float hideDuration = 0.2f;
    bool realTime = true;
};

/// On a window's root: fades the dimmer, and pops the content in and out.
class QuilPopupAnimation : public Component, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    static constexpr float kBackAnimationDuration = 0.3f;
    static constexpr float kShowAnimationDuration = 0.4f;
    static constexpr float kStartScale = 0.785f;

    explicit QuilPopupAnimation(PopupAnimationOptions options = {}) : _options(options) {}

    /// `back` carries a canvas group or a graphic, whose alpha is the shown one. It may be null.
    void SetParts(Node* back, CanvasGroup* content);
    /// Something beside the card, such as a wallet, that fades on the standard curve.
    void SetCompanion(CanvasGroup* companion) { _companion = companion; }

    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

    /// After the show's own completion.
    Event<> ShowCompleted;
    /// With the content's alpha, in each frame of the hide.
    Event<float> Fading;

protected:
    Sequence CreateSequence();

    Ref<CanvasGroup> _content;

private:
    void NoteShownAlpha();
    void SetBackAlpha(float alpha);
    Tween FadeBack(float from, float to, float duration);
    Tween FadeCompanion(float to) const;
    void RestoreLook();

    PopupAnimationOptions _options;
    Ref<CanvasGroup> _backGroup;
    Ref<Graphic> _back;
    Ref<CanvasGroup> _companion;
    float _shownAlpha = 1;
    /// A show and a hide may overlap.
    int _runningCount = 0;
};

}  // namespace veltrix::kit
