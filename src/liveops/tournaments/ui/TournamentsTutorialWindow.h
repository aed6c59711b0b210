#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "ui/kit/popups/slided/SlidedPopUpVc.h"

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentsController;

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
    TournamentEvent* Tournament = nullptr;
    std::string Placement;
    bool OverrideSorting = false;
    int32_t SortingOrder = 0;
};

/// The tutorial as a window of the bundle's ready-made slides, which carry their own titles, with an analytics event
/// for every step.
class TournamentsTutorialPopUpVc final : public kit::SlidedPopUpVc<TournamentWithStepsSettings> {
public:
    static ui::Element Template();
    /// The bundle's slides of the current tournament, for `Open`.
    static TournamentWithStepsSettings CreateSettings(TournamentsController& controller, const std::string& placement);

    std::string ScreenId() const override { return "tournaments_tutorial_popup"; }
    bool IsSettingsValid() const override;

protected:
    void OnInit() override;
    void OnOpen() override;
    void ShowLogic(Action onComplete) override;
    void RequestButtonSound() override;
    void SendOnBoardingStep(int step, int fromPage) override;
    void ClosePopUp() override;

private:
    bool IsOnMaintenance() const;

    TournamentsController* _controller = nullptr;
    /// Kept from the opening: the analytics may outlive the tournament.
    std::string _name;
};

}  // namespace veltrix::tournaments
