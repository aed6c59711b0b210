#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/events_ui/banners/EventBannerViews.h"
#include "liveops/events_ui/banners/EventBanners.h"
#include "liveops/events_ui/common/CommonEventCountdown.h"
#include "liveops/map/MapSimpleSubControllers.h"
#include "liveops/map/common/MapCommonUi.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::map {

class MapSimpleController;
class MapSimpleEvent;

/// The carousel banner's template parameters ("MapSimpleEventUiBanner" of the Banner package).
struct MapSimpleBannerSettings {
    static constexpr std::string_view kSettingsType = "MapSimpleBannerSettings";

    std::string Picture;
    std::string ColorKeyTop = "um_ev_map_simple_banner_top";
    std::string ColorKeyBottom = "um_ev_map_simple_banner_bottom";
    /// `Picture`, loaded from the package by the template's builder; not read from the file.
    SpritePtr LoadedPicture;

    static constexpr auto Schema() {
        using S = MapSimpleBannerSettings;
        return engine::SettingsSchema{engine::Setting("Picture", &S::Picture),
                                      engine::Setting("ColorKeyTop", &S::ColorKeyTop),
                                      engine::Setting("ColorKeyBottom", &S::ColorKeyBottom)};
    }
};

/// The banner's one button: "play" while the map runs, "done" once it is complete, sized to its label between a
/// minimum and the banner's width.
class MapSimpleEventBannerButton final : public engine::Component {
public:
    struct Parts {
        Ref<Node> parentRt;
        Ref<Node> selfRt;
        Ref<Node> contentRt;
        Ref<engine::Image> background;
        Ref<engine::Label> text;
    };

    explicit MapSimpleEventBannerButton(Parts parts) : _parts(std::move(parts)) {}

    void Initialize(MapSimpleController& controller, MapSimpleEvent& event, MapMultiGraphicButton* multiGraphic);
    void SetButtonState(bool isComplete);
    void SetButtonPlay();
    void SetButtonCompleted();
    void ConfigureButtonSize();
    /// The label's text, unshaped, and the button sized to it.
    void ShowLabel(std::string text);

    const std::string& LabelText() const;
    bool IsBackgroundShown() const;

    Vec2 sideOffsetsWithIcon{6, 8};
    Vec2 sideOffsetsWithText{8, 8};
    float minButtonSize = 72;
    float minButtonIndent = 16;

private:
    void OnDestroy() override;
    void ApplyColor(std::string_view key, const std::function<void(Color)>& apply) const;
    void SetLabel(std::string_view key);

    Parts _parts;
    uint32_t _eventId = 0;
    Ref<MapMultiGraphicButton> _multiGraphicButton;
    std::function<void()> _updateText;
    bool _listensToLanguage = false;
};

/// The banner's background: the event's two theme colours when it has both, else the template's.
class MapSimpleEventBannerGradient final : public engine::Component {
public:
    MapSimpleEventBannerGradient(std::string colorKeyTop, std::string colorKeyBottom)
        : _colorKeyTop(std::move(colorKeyTop)), _colorKeyBottom(std::move(colorKeyBottom)) {}

    void Configure(MapSimpleController& controller, uint32_t eventId);
    void Apply();

private:
    void Awake() override;
    void OnDestroy() override;

    std::string _colorKeyTop;
    std::string _colorKeyBottom;
    Ref<ui::UIGradient> _gradient;
    uint32_t _eventId = 0;
    bool _isSubscribed = false;
};

/// What both forms of the map's banner show and how they follow their event: the event's gradient, picture, title,
/// countdown and one button.
struct MapSimpleBannerLook {
    /// The banner's root with its pieces, each taken into this look; the root's own components are the form's.
    ui::Element Compose(const MapSimpleBannerSettings& settings);
    /// Binds the gradient, the countdown, the button and the texts to the event.
    void Configure(MapSimpleEvent* event, uint32_t eventId);
    /// The countdown to the finish, or none once the event is over.
    void ConfigureTimers(const MapSimpleEvent& event) const;
    /// "done" once the map is complete, else "play".
    void SetButtonState(const MapSimpleEvent& event) const;
    /// A tap while the event is Active opens the map.
    static void Click(MapSimpleEvent& event, const std::string& bannerType);

    Ref<MapSimpleEventBannerGradient> background;
    Ref<MapMultiGraphicButton> multiGraphic;
    Ref<MapSimpleEventBannerButton> configuratorButton;
    Ref<Graphic> targetGraphic;
    Ref<engine::Image> buttonBackground;
    Ref<engine::Label> buttonLabel;
    Ref<events_ui::CommonEventCountdown> timer;
    /// On the root, where the hosted form's base finds them too.
    Ref<events_ui::CommonEventsThemedColorList> themedColors;
    Ref<events_ui::CommonEventsThemedSpriteList> themedSprites;
    Ref<events_ui::CommonEventsThemedStateList> themedStates;
    std::vector<Ref<localization::LocalizedRichFont>> localizedFonts;
    std::vector<Ref<events_ui::CommonEventsLocalizedRichText>> localizedTexts;
};

/// The map event's banner in the main screen's carousel: the event's picture and title, its countdown and one
/// button. A tap while the event is Active opens the map.
class MapSimpleEventUiBannerView final : public events_ui::EventUiBannerBase {
public:
    static constexpr std::string_view kBannerType = "map_simple_banner";

    static ui::Element Template(const MapSimpleBannerSettings& settings = {});
    /// "MapSimpleEventUiBanner" of a Banner package: its parameters are a `MapSimpleBannerSettings`.
    static void RegisterBuilder();
    /// The banner that a Banner package's template makes, with its view on the root, where the carousel looks.
    static ui::Element ElementOf(std::shared_ptr<const engine::BundleTemplate> source);

    explicit MapSimpleEventUiBannerView(MapSimpleBannerSettings settings)
        : EventUiBannerBase({}), _settings(std::move(settings)) {}

    bool IsFirstShow() const override;
    Graphic* ButtonTargetGraphic() const { return _look.targetGraphic; }
    events_ui::CommonEventCountdown* Countdown() const { return _look.timer; }
    MapSimpleEventBannerButton* ConfiguratorButton() const { return _look.configuratorButton; }
    events_ui::CommonEventsThemedColorList* ThemedColors() const { return _look.themedColors; }
    bool IsButtonInteractable() const;
    /// A developer's label with the event's id; no event flow calls it.
    void CreateIdLabel(uint32_t eventId);

protected:
    std::string GetCurrentStateName() const override { return {}; }
    void SetState() override;
    void InternalSubscribe() override;
    void InternalUnsubscribe() override;
    void OnInitialize(banners::BannerData& data) override;
    void OnShow() override;
    void OnHide() override;
    void OnFocusChanged(bool isFocus) override;
    void OnClick() override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    MapSimpleEvent* Event() const;
    void ConfigureTimers();
    void OnEventStateChanged();
    void SetButtonInteractable(bool interactable);

    MapSimpleBannerSettings _settings;
    MapSimpleBannerLook _look;
    uint32_t _eventId = 0;
    bool _isSubscribed = false;
};

/// The map event's banner in a host of its own (the framework's older banner form): the carousel banner's look in the
/// host's slot, whose holder animates its coming and going.
class MapSimpleEventBanner final : public MapEventBannerBase {
public:
    static ui::Element Template(const MapSimpleBannerSettings& settings = {});

    explicit MapSimpleEventBanner(MapSimpleBannerSettings settings)
        : MapEventBannerBase(std::string(MapSimpleEventUiBannerView::kBannerType)), _settings(std::move(settings)) {}

    void Configure(events_ui::IEventBannerHolder& holder, uint32_t eventId) override;
    void Show(Action done = {}) override;
    void Hide(Action done = {}) override;
    void OnFocusChanged(bool isFocus) override;
    /// A wallet's change leaves the map's button as its event has it.
    void OnBalanceChanged(int64_t amount);

    MapSimpleEventBannerButton* ConfiguratorButton() const { return _look.configuratorButton; }
    events_ui::CommonEventCountdown* Countdown() const { return _look.timer; }
    bool IsButtonInteractable() const;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    ui::Element Compose();
    MapSimpleEvent* Event() const;
    void InternalSubscribe();
    void InternalUnsubscribe();
    void OnEventStateChanged();
    void OnClick();
    void OnDestroy() override;

    MapSimpleBannerSettings _settings;
    MapSimpleBannerLook _look;
    bool _isInternalSubscribed = false;
    bool _isSubscribed = false;
};

/// The map events' banners in the carousel, for the framework's newer question.
class MapSimpleBannersNewerForm final : public events_ui::IEventTypeProviderUiBanner {
public:
    explicit MapSimpleBannersNewerForm(MapSimpleController& controller) : _controller(controller) {}

    /// One banner for each event that may show one and has not shown its farewell.
    std::vector<banners::BannerCreationData> GetVisibleBanners() const override;

private:
    MapSimpleController& _controller;
};

/// The map type's banner provider.
class SubControllerBanner final : public Object, public IMapSimpleBanner {
public:
    explicit SubControllerBanner(MapSimpleController& controller)
        : _newer(std::make_shared<MapSimpleBannersNewerForm>(controller)) {}

    void RequestShowBanner(uint32_t eventId, uint32_t startDate, MapSimpleEvent& event) override;
    void RequestHideBanner(uint32_t eventId) override;
    /// The older form: the map never answers in it.
    std::vector<events::BannerRequestMeta> GetVisibleBanners() const override { return {}; }

    /// Registered among the type's features, where the framework looks for it.
    const std::shared_ptr<MapSimpleBannersNewerForm>& NewerForm() const { return _newer; }
    static banners::BannerCreationData MakeRequest(MapSimpleEvent& event, uint32_t startDate);

private:
    std::shared_ptr<MapSimpleBannersNewerForm> _newer;
};

}  // namespace veltrix::map
