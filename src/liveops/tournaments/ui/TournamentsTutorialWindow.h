#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "liveops/tournaments/TournamentsController.h"
#include "localization/components/LocalizedRichTextField.h"
#include "ui/kit/popups/PopupFrame.h"
#include "ui/kit/popups/slided/SlidedPopUpVc.h"

namespace veltrix::tournaments {

class TournamentEvent;
enum class PopupType : int32_t;

/// A sprite that is loaded when first asked for and let go on `Unload`.
class LazySpriteReference {
public:
    LazySpriteReference() = default;
    explicit LazySpriteReference(std::function<SpritePtr()> load) : _load(std::move(load)) {}

    const SpritePtr& Get();
    void Unload() { _loaded = nullptr; }
    bool IsLoaded() const { return _loaded != nullptr; }

private:
    std::function<SpritePtr()> _load;
    SpritePtr _loaded;
};

/// Gives a slide its text from the settings' tutorial texts, by the slide's place.
class TutorialSlideTextConfigurator : public Component {
public:
    void Setup(Label* text, int32_t slideIndex);

protected:
    void Start() override;
    virtual void OnStart(const TournamentsController& controller);

    Ref<Label> _text;
    int32_t _slideIndex = -1;
};

/// Also gives the slide the star or the cup picture, as the tournament has stars or cups.
class TutorialSlideConfigurator final : public TutorialSlideTextConfigurator {
public:
    void SetPictures(Image* image, LazySpriteReference stars, LazySpriteReference cup);

protected:
    void OnStart(const TournamentsController& controller) override;
    void OnDestroy() override;

private:
    Ref<Image> _image;
    LazySpriteReference _spriteStars;
    LazySpriteReference _spriteCup;
    LazySpriteReference* _loadedSprite = nullptr;
};

/// Shows its sprite from its first frame, and lets it go when destroyed.
class LazySpriteSetter final : public Component {
public:
    void Setup(Image* image, LazySpriteReference sprite, bool disableScript = false);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LazySpriteReference _sprite;
    Ref<Image> _image;
    bool _disableScript = false;
};

/// Images whose sprites are loaded while their owner shows them.
class LazyImageSetterController final : public Component {
public:
    struct LazyImageSpriteSetter {
        LazySpriteReference sprite;
        Ref<Image> image;
    };

    void Add(Image* image, LazySpriteReference sprite) { _lazyImages.push_back({std::move(sprite), image}); }
    void Show();
    void Hide();

private:
    std::vector<LazyImageSpriteSetter> _lazyImages;
};

struct TournamentWithStepsSettings : kit::PagesSettings {
    Ref<TournamentEvent> Tournament;
    std::string Placement;
    bool OverrideSorting = false;
    int32_t SortingOrder = 0;
};

/// What the module's slide windows share: their analytics and sounds, and the popup sorting of their settings, whose
/// type has `Tournament`, `OverrideSorting` and `SortingOrder`.
class TournamentsSlidedPopUpSupport {
protected:
    bool IsOnMaintenance() const;
    void PlayClick() const;
    /// The move's action, "continue" or "back", with the step it left; nothing for a move that stays.
    bool SendStepAction(PopupType screen, int step, int fromPage) const;

    TournamentsController* _controller = nullptr;
    /// Kept from the opening: the analytics may outlive the tournament.
    std::string _name;
};

template <class T>
class TournamentsSlidedPopUpVcBase : public kit::SlidedPopUpVc<T>, protected TournamentsSlidedPopUpSupport {
public:
    bool IsSettingsValid() const override {
        return kit::SlidedPopUpVc<T>::IsSettingsValid() && this->Settings().Tournament;
    }

protected:
    void OnInit() override { _controller = TournamentsController::Instance(); }
    void ShowLogic(Action onComplete) override {
        kit::SlidedPopUpVc<T>::ShowLogic(std::move(onComplete));
        if (IsSettingsValid()) {
            kit::SetWindowSorting(*this->GetNode(), this->Settings().OverrideSorting, this->Settings().SortingOrder);
        }
    }
    void RequestButtonSound() override { PlayClick(); }
};

/// The tutorial as a window of the bundle's ready-made slides under one title, with an analytics event for every
/// step.
class TournamentsTutorialPopUpVc final : public TournamentsSlidedPopUpVcBase<TournamentWithStepsSettings> {
public:
    static constexpr std::string_view kTitleKey = "tournaments_tutorial_title";
    /// The frames that the opening waits before it measures the title, by when the pages have their widths.
    static constexpr int kLayoutDelayFrames = 3;

    static ui::Element Template();
    /// The bundle's slides of the current tournament, for `Open`.
    static TournamentWithStepsSettings CreateSettings(TournamentsController& controller, const std::string& placement);

    std::string ScreenId() const override { return "tournaments_tutorial_popup"; }
    Label* TitleText() const { return _titleText; }
    /// The card: at least as high as its title and the rest, however many lines the title takes.
    Node* Content() const { return _content; }

    /// The card's height below the title.
    float contentHeightExceptHeader = 440;

protected:
    void OnOpen() override;
    void SendOnBoardingStep(int step, int fromPage) override;
    void ClosePopUp() override;
    void OnDestroy() override;

private:
    Routine UpdateLayout();

    Ref<Node> _content;
    Ref<Label> _titleText;
    Ref<localization::LocalizedRichTextField> _titleRichTextField;
    RoutineHandle _updateLayoutRoutine;
};

}  // namespace veltrix::tournaments
