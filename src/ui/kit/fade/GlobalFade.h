#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::kit {

enum class FadeState { Hidden, Hiding, Shown, Showing };

/// The one overlay that covers every screen while a scene or a large part of one changes.
class GlobalFade : public Component {
public:
    static constexpr float kDurationShow = 0.3f;
    static constexpr float kDurationHide = 0.1f;
    static constexpr int kSortingOrder = 28000;

    template <class Fade = GlobalFade>
    static ui::Element Template() {
        return ui::View<Fade>(&GlobalFade::Compose);
    }
    static GlobalFade* Instance();

    FadeState State() const { return _state; }

    /// Once: colours the overlay, and from then on follows the theme.
    virtual void Initialize();

    /// A fade the other way is completed first. If there is nothing to do, the callback runs at once.
    void PlayShow(Action onComplete = {});
    void PlayHide(Action onComplete = {});
    void Show();
    void Hide();

    /// Raised and emptied when the running fade ends.
    Event<> OnComplete;

protected:
    virtual void OnThemeChanged();
    RoundedImage& Overlay() const { return *_image; }

private:
    ui::Element Compose();
    void Awake() override;
    void OnDestroy() override;
    void Play(FadeState moving, FadeState end, float duration, Action onComplete);
    void CompleteRunningFade();
    void Settle(FadeState state);

    Ref<RoundedImage> _image;
    Ref<CanvasGroup> _canvasGroup;
    Tween _fadeTween;
    FadeState _state = FadeState::Hidden;
    bool _isInitialized = false;
};

}  // namespace veltrix::kit
