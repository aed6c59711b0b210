#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/BundleTemplate.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Ui.h"
#include "liveops/events_ui/common/CommonEventCorePopupVcBase.h"
#include "liveops/events_ui/common/CommonEventRewardPages.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"

namespace veltrix::events {
class SubControllerAwards;
}

namespace veltrix::preparation {

/// The block of a finish popup: the package's picture on a fixed height.
class EventPreparationFinishPopupContent : public events_ui::CommonFinishPopupContent {
public:
    static constexpr float kDefaultHeight = 156;

    explicit EventPreparationFinishPopupContent(float height = kDefaultHeight) : _height(height) {}
    float ShowAndGetHeight(float) override { return _height; }

private:
    float _height;
};

/// The gradual-launch locked popup's block: the package's picture on a fixed height, its halo in the event's theme.
class EventPreparationGradualLaunchLockedPopupContent final : public events_ui::CommonGradualLaunchLockedPopupContent {
public:
    static constexpr float kDefaultHeight = 156;

    explicit EventPreparationGradualLaunchLockedPopupContent(float height = kDefaultHeight) : _height(height) {}
    /// Binds the block and its themed colours to the event.
    void SetEventId(uint32_t eventId) override;
    float ShowAndGetHeight(float) override { return _height; }

private:
    float _height;
};

/// The theme keys that paint a promo block; all three must exist or the block keeps its own look.
struct EventPreparationPromoColorKeys {
    std::string top;
    std::string bottom;
    std::string frame;
};

/// The plain promo popup's block: a framed two-colour card around the package's picture.
class EventPreparationPromoContent : public events_ui::CommonPromoPopupContent {
public:
    static constexpr float kDefaultHeight = 156;

    EventPreparationPromoContent(EventPreparationPromoColorKeys keys, float height)
        : _keys(std::move(keys)), _height(height) {}
    float ShowAndGetHeight(float) override;

    Ref<RoundedImage> frame;
    Ref<RoundedImage> gradient;

private:
    EventPreparationPromoColorKeys _keys;
    float _height;
};

/// The gradient promo popup's block: a picture on a background that takes one theme colour.
class EventPreparationPromoWithGradientContent : public events_ui::CommonPromoPopupWithGradientContent {
public:
    static constexpr float kDefaultHeight = 220;

    EventPreparationPromoWithGradientContent(std::string backgroundColorKeyTop, float height)
        : _backgroundColorKeyTop(std::move(backgroundColorKeyTop)), _height(height) {}
    float ShowAndGetHeight(float) override;

    Ref<RoundedImage> background;

private:
    std::string _backgroundColorKeyTop;
    float _height;
};

/// The award that winning grants, with a spinner while its picture comes and a mark when it cannot.
class EventPreparationAwardsPopupContent final : public Component {
public:
    static ui::Element Template(float size);

    /// Where the picture comes from; none leaves the block empty.
    void Configure(events::SubControllerAwards* awards, std::optional<uint32_t> awardId);

    bool IsRequestRunning() const { return _isRequestRunning; }
    bool IsLoadingShown() const;
    bool IsImageShown() const;
    bool IsNoInternetShown() const;

    Ref<Node> loading;
    Ref<Node> noInternet;
    Ref<Node> noAward;
    Ref<Image> image;

protected:
    void OnEnable() override;
    void OnDisable() override { _isDisabled = true; }

private:
    void Request();
    void OnAnswer(bool success, const SpritePtr& sprite);

    events::SubControllerAwards* _awards = nullptr;
    std::optional<uint32_t> _awardId;
    bool _isConfigured = false;
    bool _isRequestRunning = false;
    bool _isDisabled = false;
    RoutineHandle _request;
};

/// The gradient promo's block behind its card: the package's picture, in the event's colours once it shows.
class EventPreparationPromoWithGradientBackground final : public Component {
public:
    explicit EventPreparationPromoWithGradientBackground(uint32_t eventId) : _eventId(eventId) {}

private:
    void Start() override;

    uint32_t _eventId;
};

/// A page of the tutorial: its text under the package's picture, with the event's colours.
class EventPreparationTutorialSliderPage : public events_ui::CommonSliderPage {
public:
    using CommonSliderPage::CommonSliderPage;
    float ShowAndGetHeight(float width, const std::any& data) override;
};

/// An image that shows the event's currency, whatever the package's pages were drawn with.
class EventPreparationCurrencyIconSetter final : public Component {
public:
    void SetEventId(uint32_t eventId);
    uint32_t EventId() const { return _eventId; }

private:
    uint32_t _eventId = 0;
};

/// A tutorial page whose picture is the popups' icon of the event, where its package has one, and which may carry
/// the event's currency icon.
class EventPreparationTutorialSliderPageWithAppIcon final : public EventPreparationTutorialSliderPage {
public:
    using EventPreparationTutorialSliderPage::EventPreparationTutorialSliderPage;
    float ShowAndGetHeight(float width, const std::any& data) override;
};

/// The content views that the event's packages name, by builder: each turns a template's parameters into the view.
struct PreparationPopupTemplates {
    /// Registers the builders with the engine; once per run of it.
    static void Register();
    /// The popup block that the template describes, for a popup's content slot; none for another builder.
    static ui::Element PopupContent(const BundleTemplate& source);
    /// The gradient promo's background block that the template describes, for the event; none for another builder.
    static ui::Element PromoBackground(const BundleTemplate& source, uint32_t eventId);
    /// The tutorial page that the template describes; none for another builder.
    static ui::Element TutorialPage(const BundleTemplate& source);
    /// The pages that the tutorial asset names, each a template of `bundle`; those missing or of another builder
    /// are left out and named in `missing`.
    static std::vector<ui::Element> TutorialPages(const Bundle& bundle,
                                                  const events_ui::CommonTutorialSliderPagesScriptable& pages,
                                                  std::vector<std::string>* missing = nullptr);
    /// With `appIcon` the picture gives way to the event's popups' icon; with `currencyIcon` a badge shows its
    /// currency.
    static ui::Element TutorialPage(std::string text, SpritePtr picture, float size, Color halo, bool appIcon = false,
                                    bool currencyIcon = false);
    /// A picture on a soft disc, or the award's block, `height` high.
    static ui::Element FinishBlock(SpritePtr picture, float height, bool award, Color halo);
};

}  // namespace veltrix::preparation
