/*
 * Builds the contents of the preparation event's popups from bundle templates and paints them in
 * the event's colours. Register puts one Build function under six builder names, and Build tries
 * the popup contents, the tutorial page and the promo background until one recognises the
 * template's name. Pictures, sizes and default colours are read from the template at once, whereas
 * whatever depends on the event waits for SetEventId, ShowAndGetHeight or Start. The awards block
 * instead asks for its picture a frame after it is enabled and switches between its marks when the
 * answer comes.
 */
#include "liveops/preparation/popups/PreparationPopupContents.h"

#include "liveops/events/EventsController.h"
#include "liveops/events/SubControllerAwards.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/popups/PreparationPopups.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "themes/Palette.h"
#include "ui/kit/Kit.h"

namespace veltrix::preparation {
namespace {

using events::EventPackageType;

/// Only the event's own colours count: a colour borrowed from the app would paint the block half in each.
std::optional<Color> OwnColor(uint32_t eventId, const std::string& key) {
    EventPreparationController* controller = EventPreparationController::Instance();
    // Without a controller or a key there is no colour, and the callers then leave the view as it
    // is already painted.
    if (!controller || key.empty()) return std::nullopt;
    const events_ui::ThemeLookup own{.globalFallback = false, .otherFallback = false};
    return controller->Themes().GetColor(eventId, key, own, static_cast<uint32_t>(EventPackageType::Resources));
}

// These names are matched against a template's BuilderName, so changing one here cuts off the
// bundle templates that still carry the old name.
constexpr std::string_view kFinishBuilder = "EventPreparationFinishPopupContent";
constexpr std::string_view kPromoBuilder = "EventPreparationPromoContent";
constexpr std::string_view kPromoWithGradientBuilder = "EventPreparationPromoWithGradientContent";
constexpr std::string_view kTutorialPageBuilder = "EventPreparationTutorialSliderPage";
constexpr std::string_view kGradualBuilder = "EventPreparationGradualLaunchLockedPopupContent";
constexpr std::string_view kPromoBackgroundBuilder = "EventPreparationPromoWithGradientBackground";

ui::Element Picture(const BundleTemplate& source, float size) {
    // A picture reads the same in every language, though the popup mirrors for right-to-left ones.
    return ui::Picture(source.GetSprite("picture")).Size(size).NeverMirrored();
}

/// The locked popup's content: the package's picture on its halo, which the event's theme may colour.
ui::Element GradualContent(const BundleTemplate& source) {
    // One number sizes the whole block: for a height of 100 the halo gets 100 and the picture 92.
    const float height = source.GetNumber("height", EventPreparationGradualLaunchLockedPopupContent::kDefaultHeight);
    const std::string colorKey = source.GetText("colorKey");
    return ui::Element("EventPreparationGradualLaunchLockedPopupContent")
        .With<EventPreparationGradualLaunchLockedPopupContent>(height)
        .Height(height)
        .Add(
            ui::Circle(height, source.GetColor("halo", palette::kGold.WithAlpha(0.16f))).Finish([colorKey](Node& halo) {
                // Without a key the halo keeps the template's colour and gets no colour list. With
                // one, the list is added here still without an event, and SetEventId initializes
                // it later.
                if (colorKey.empty()) return;
                halo.AddComponent<events_ui::CommonEventsThemedColorList>(
                    std::vector<themes::ThemedColorData>{{Ref<Graphic>(halo.GetComponent<Graphic>()), colorKey}});
            }),
            Picture(source, height - 8));
}

/// The finish popups' content.
ui::Element FinishContent(const BundleTemplate& source) {
    // The picture is read even when the award flag is set; FinishBlock then puts the awards block
    // in its place.
    return PreparationPopupTemplates::FinishBlock(
        source.GetSprite("picture"), source.GetNumber("height", EventPreparationFinishPopupContent::kDefaultHeight),
        source.GetFlag("award"), source.GetColor("halo", palette::kGold.WithAlpha(0.16f)));
}

// Views are composed when built, long after the template's parameters are read: they take copies.
ui::Element PromoContent(const BundleTemplate& source) {
    const float height = source.GetNumber("height", EventPreparationPromoContent::kDefaultHeight);
    EventPreparationPromoColorKeys keys{source.GetText("colorKeyTop"), source.GetText("colorKeyBottom"),
                                        source.GetText("colorKeyFrame")};
    const Color frame = source.GetColor("frame", palette::kGold);
    const Color fill = source.GetColor("fill", palette::kPale);
    ui::Element picture = Picture(source, height - 24);
    // Composing the view fills content.frame and content.gradient, the two panels that
    // ShowAndGetHeight recolours. The keys and the height go to the component's constructor.
    return ui::View<EventPreparationPromoContent>(
               [frame, fill, picture](EventPreparationPromoContent& content) {
                   // The fill lies 4 inside the frame, which leaves a border of that width. Its
                   // radius is smaller by the same 4, 20 against 24, so the border stays even
                   // around the corners.
                   return ui::Box(ui::Panel({.color = frame, .radius = 24}).Into(content.frame),
                                  ui::Panel({.color = fill, .radius = 20}).Inset(4).Into(content.gradient), picture);
               },
               std::move(keys), height)
        .Height(height);
}

ui::Element PromoWithGradientContent(const BundleTemplate& source) {
    const float height = source.GetNumber("height", EventPreparationPromoWithGradientContent::kDefaultHeight);
    const Color fill = source.GetColor("fill", Color::White().WithAlpha(0.2f));
    ui::Element picture = Picture(source, height - 40);
    // For a height of 200 the circle gets 180 and the picture 160. The circle is kept in
    // content.background so that the event's colour can replace the fill on showing.
    return ui::View<EventPreparationPromoWithGradientContent>(
               [height, fill, picture](EventPreparationPromoWithGradientContent& content) {
                   return ui::Box(ui::Circle(height - 20, fill).Into(content.background), picture);
               },
               source.GetText("backgroundColorKeyTop"), height)
        .Height(height);
}

// A maker answers with an empty element when the builder name is not its own, which moves the
// search on to the next. The six names that Register gives to this function each have a maker
// here. A builder receives no event, so the background is made with event id 0.
Node* Build(const BundleTemplate& source, Node* parent) {
    ui::Element element = PreparationPopupTemplates::PopupContent(source);
    if (!element) element = PreparationPopupTemplates::TutorialPage(source);
    if (!element) element = PreparationPopupTemplates::PromoBackground(source, 0);
    return element.Build(parent);
}

}  // namespace

// The event reaches the halo's colour list here, since the template was composed without one. A
// list is initialized once; a repeated call leaves it with the event it already has and just
// enables it.
void EventPreparationGradualLaunchLockedPopupContent::SetEventId(uint32_t eventId) {
    CommonGradualLaunchLockedPopupContent::SetEventId(eventId);
    for (auto* colors : GetNode()->GetComponentsInChildren<events_ui::CommonEventsThemedColorList>()) {
        if (!colors->IsInitialized()) colors->Initialize(kEventTypeId, eventId);
        colors->SetEnabled(true);
    }
}

float EventPreparationPromoContent::ShowAndGetHeight(float) {
    const std::optional<Color> top = OwnColor(EventId(), _keys.top);
    const std::optional<Color> bottom = OwnColor(EventId(), _keys.bottom);
    const std::optional<Color> frameColor = OwnColor(EventId(), _keys.frame);
    // The three colours are applied together or not at all: with top and bottom found but no frame
    // colour, the panels are left untouched and the block never mixes two palettes.
    if (top && bottom && frameColor) {
        if (frame) frame->SetColor(*frameColor);
        if (gradient) {
            // White takes the place of the template's fill, so that the fill does not tint the two
            // colours of the gradient.
            gradient->SetColor(Color::White());
            gradient->SetGradient(*top, *bottom);
        }
    }
    // The height is the one given at construction. Neither the offered width nor the colours
    // change it.
    return _height;
}

float EventPreparationPromoWithGradientContent::ShowAndGetHeight(float) {
    // One colour is enough here, so there is no need for a complete set as in the promo with a
    // frame. Without it the circle is left as it is.
    if (const std::optional<Color> color = OwnColor(EventId(), _backgroundColorKeyTop); color && background) {
        background->SetColor(*color);
    }
    return _height;
}

// The awards block.

ui::Element EventPreparationAwardsPopupContent::Template(float size) {
    // The picture and the three marks lie on top of one another and start hidden. OnEnable and
    // OnAnswer decide which of them shows, so the block stays blank until it has been configured.
    return ui::View<EventPreparationAwardsPopupContent>([size](EventPreparationAwardsPopupContent& content) {
               return ui::Box(ui::Picture(SpritePtr()).Size(size).NeverMirrored().Hidden().Into(content.image),
                              ui::Icon("hourglass_top", 40, palette::kSecondaryText).Hidden().Into(content.loading),
                              ui::Icon("wifi_off", 40, palette::kSecondaryText).Hidden().Into(content.noInternet),
                              ui::Icon("celebration", size * 0.5f, palette::kGold).Hidden().Into(content.noAward));
           })
        .Size(size)
        .Set<EventPreparationAwardsPopupContent>([](EventPreparationAwardsPopupContent& content) {
            // The award is looked up when the element is set up, not when the template is made.
            // Without a controller or its initialization data, Configure gets null awards and no
            // request is made.
            EventPreparationController* controller = EventPreparationController::Instance();
            const events::EventInitializationData* data = controller ? controller->CoreInitializationData() : nullptr;
            content.Configure(data ? data->awards : nullptr, PreparationPopups::FirstAwardId());
        });
}

void EventPreparationAwardsPopupContent::Configure(events::SubControllerAwards* awards,
                                                   std::optional<uint32_t> awardId) {
    _awards = awards;
    _awardId = awardId;
    _isConfigured = true;
    // The node may already be active, in which case its own OnEnable came before the configuration
    // and returned early. Running it again starts the block now; an inactive node gets it on its
    // next enabling.
    if (GetNode()->IsActiveInHierarchy()) OnEnable();
}

bool EventPreparationAwardsPopupContent::IsLoadingShown() const {
    return loading && loading->IsActiveSelf();
}
bool EventPreparationAwardsPopupContent::IsImageShown() const {
    return image && image->GetNode()->IsActiveSelf();
}
bool EventPreparationAwardsPopupContent::IsNoInternetShown() const {
    return noInternet && noInternet->IsActiveSelf();
}

// Puts the block back to its starting look and, if there is an award to fetch, asks for it in the
// next frame. It runs on each enabling and also from Configure, so it has to bear being called
// repeatedly.
void EventPreparationAwardsPopupContent::OnEnable() {
    if (!_isConfigured) return;
    // Shown again after a hide, the block listens for its answer anew; a stale mark would leave it spinning.
    _isDisabled = false;
    if (noInternet) noInternet->SetActive(false);
    if (image) image->GetNode()->SetActive(false);
    // Without an award the configuration names no picture to wait for.
    const bool hasAward = _awards && _awardId;
    if (loading) loading->SetActive(hasAward);
    // Nothing to wait for: a festive mark instead of an empty frame.
    if (noAward) noAward->SetActive(!_awardId);
    // A request still under way is not doubled. If the block is hidden and shown again before the
    // answer, the first request serves the second showing, because the disabled mark has been
    // cleared above.
    if (!hasAward || _isRequestRunning) return;
    // The flag goes up before the wait for the next frame, so it covers that frame as well as the
    // fetching itself.
    _isRequestRunning = true;
    _request = CallNextFrame({this, &EventPreparationAwardsPopupContent::Request});
}

// Reads the awards and the id when it runs, so a Configure during the waiting frame still counts.
// If that took the award away, the flag must come down here, or OnEnable would refuse every later
// request.
void EventPreparationAwardsPopupContent::Request() {
    if (!_awards || !_awardId) {
        _isRequestRunning = false;
        return;
    }
    _awards->GetAwardSprite(*_awardId, {this, &EventPreparationAwardsPopupContent::OnAnswer});
}

void EventPreparationAwardsPopupContent::OnAnswer(bool success, const SpritePtr& sprite) {
    // The flag comes down before the check for a hidden block: an answer that arrives while the
    // block is hidden is dropped, and the next OnEnable can then ask again.
    _isRequestRunning = false;
    if (_isDisabled) return;
    if (loading) loading->SetActive(false);
    // Success without a sprite is treated like a failure and shows the no-internet mark, since
    // there is no picture to put up.
    if (success && sprite) {
        if (noInternet) noInternet->SetActive(false);
        if (image) {
            image->SetSprite(sprite);
            image->GetNode()->SetActive(true);
        }
    } else {
        if (noInternet) noInternet->SetActive(true);
        if (image) image->GetNode()->SetActive(false);
    }
}

// Tutorial pages.

float EventPreparationTutorialSliderPage::ShowAndGetHeight(float width, const std::any& data) {
    // The page's own colours follow the event's theme while it shows.
    if (_description) {
        // The colour is looked up on each showing. When the event's theme lacks it, the
        // description keeps the colour it has.
        if (const std::optional<Color> color = OwnColor(EventId(), "um_event_preparation_tutorial_text")) {
            _description->SetColor(*color);
        }
    }
    return CommonSliderPage::ShowAndGetHeight(width, data);
}

void EventPreparationCurrencyIconSetter::SetEventId(uint32_t eventId) {
    _eventId = eventId;
    EventPreparationController* controller = EventPreparationController::Instance();
    PreparationEvent* event = controller ? controller->GetEvent(eventId) : nullptr;
    auto* image = GetNode()->GetComponent<Image>();
    // Without the event or an image the node is left as it was, which for a tutorial page means
    // hidden, as its template made it.
    if (!event || !image) return;
    SpritePtr icon = controller->Screens().GetWidgetIcon(*event);
    // The icon is tested before the next line moves it away; after the move the pointer could no
    // longer tell whether there was one. Without an icon the node is hidden.
    GetNode()->SetActive(icon != nullptr);
    image->SetSprite(std::move(icon));
}

// Fills in the icons that depend on the event, then lets the plain page colour its text and give
// the height.
float EventPreparationTutorialSliderPageWithAppIcon::ShowAndGetHeight(float width, const std::any& data) {
    EventPreparationController* controller = EventPreparationController::Instance();
    PreparationEvent* event = controller ? controller->GetEvent(EventId()) : nullptr;
    // The path relies on the names Disc and Picture that TutorialPage gives its nodes; if they are
    // renamed there, the app icon is no longer set.
    if (Node* picture = event ? GetNode()->Find("Disc/Picture") : nullptr) {
        // Without an app icon the picture from the template stays.
        if (SpritePtr icon = controller->Screens().GetAppIcon(*event)) picture->GetComponent<Image>()->SetSprite(icon);
    }
    // The currency icon starts hidden, so the search has to take in inactive nodes. A page made
    // without that icon has no setter and skips this.
    if (auto* currency = GetNode()->GetComponentInChildren<EventPreparationCurrencyIconSetter>(true)) {
        currency->SetEventId(EventId());
    }
    return EventPreparationTutorialSliderPage::ShowAndGetHeight(width, data);
}

// Templates.

void PreparationPopupTemplates::Register() {
    // The builders belong to the engine's run, which a restart begins anew.
    if (BundleTemplate::HasBuilder(std::string(kFinishBuilder))) return;
    // The six names are registered together, which is why the check above can look at the finish
    // builder alone.
    for (const std::string_view name : {kFinishBuilder, kPromoBuilder, kPromoWithGradientBuilder, kTutorialPageBuilder,
                                        kGradualBuilder, kPromoBackgroundBuilder})
        BundleTemplate::RegisterBuilder(std::string(name), &Build);
}

// Gives an empty element for a builder name that is not one of the four popup contents, which
// Build takes as a sign to try the other makers.
ui::Element PreparationPopupTemplates::PopupContent(const BundleTemplate& source) {
    const std::string& builder = source.BuilderName();
    if (builder == kFinishBuilder) return FinishContent(source);
    if (builder == kGradualBuilder) return GradualContent(source);
    if (builder == kPromoBuilder) return PromoContent(source);
    if (builder == kPromoWithGradientBuilder) return PromoWithGradientContent(source);
    return {};
}

ui::Element PreparationPopupTemplates::PromoBackground(const BundleTemplate& source, uint32_t eventId) {
    if (source.BuilderName() != kPromoBackgroundBuilder) return {};
    const std::string colorKey = source.GetText("colorKey");
    return ui::Picture(source.GetSprite("picture"))
        .Name("PromoBackground")
        .Width(source.GetNumber("width", 320))
        .NeverMirrored()
        .Finish([colorKey](Node& node) {
            // Without a key no colour list is added, and Start then finds nothing to initialize.
            if (colorKey.empty()) return;
            node.AddComponent<events_ui::CommonEventsThemedColorList>(
                std::vector<themes::ThemedColorData>{{Ref<Graphic>(node.GetComponent<Graphic>()), colorKey}});
        })
        .With<EventPreparationPromoWithGradientBackground>(eventId);
}

void EventPreparationPromoWithGradientBackground::Start() {
    auto* colors = GetNode()->GetComponent<events_ui::CommonEventsThemedColorList>();
    // The list was added while the node was being built, without an event, and gets it here. A
    // list that something else has already initialized keeps its event.
    if (colors && !colors->IsInitialized()) colors->Initialize(kEventTypeId, _eventId);
}

ui::Element PreparationPopupTemplates::TutorialPage(const BundleTemplate& source) {
    // A template of another builder gives an empty page, which TutorialPages then counts as
    // missing.
    if (source.BuilderName() != kTutorialPageBuilder) return {};
    return TutorialPage(source.GetText("text"), source.GetSprite("picture"), source.GetNumber("size", 150),
                        source.GetColor("halo", palette::kBlue.WithAlpha(0.12f)), source.GetFlag("appIcon"),
                        source.GetFlag("currencyIcon"));
}

std::vector<ui::Element> PreparationPopupTemplates::TutorialPages(
    const Bundle& bundle, const events_ui::CommonTutorialSliderPagesScriptable& pages,
    std::vector<std::string>* missing) {
    // The builders are registered before the bundle's templates are loaded. Calling this for every
    // set of pages costs little, as Register returns early once they are there.
    Register();
    std::vector<ui::Element> elements;
    // Pages keep the order of the list. A name goes to missing both when the bundle has no such
    // template and when the template belongs to another builder; the remaining pages are still
    // made. With a null missing, such names are passed over silently.
    for (const std::string& name : pages.TutorialPages) {
        const auto source = bundle.LoadTemplate(name);
        ui::Element page = source ? TutorialPage(*source) : ui::Element();
        if (page) {
            elements.push_back(std::move(page));
        } else if (missing) {
            missing->push_back(name);
        }
    }
    return elements;
}

// The sizes follow from the disc: at the default 150 the picture gets 126.
ui::Element PreparationPopupTemplates::TutorialPage(std::string text, SpritePtr picture, float size, Color halo,
                                                    bool appIcon, bool currencyIcon) {
    // A picture reads the same in every language, though the popup mirrors for right-to-left ones.
    ui::Element disc = ui::Circle(size, halo)
                           .Name("Disc")
                           .Add(ui::Picture(std::move(picture)).Name("Picture").Size(size - 24).NeverMirrored());
    // The currency icon scales with the disc: at a size of 150 it is 54 large, moved 18 in from
    // the bottom right corner. It stays hidden until its setter is given an event that has an
    // icon.
    if (currencyIcon) {
        disc.Add(ui::Picture()
                     .Name("CurrencyIcon")
                     .Size(size * 0.36f)
                     .At(Align::BottomRight, {-size * 0.12f, size * 0.12f})
                     .NeverMirrored()
                     .Hidden()
                     .With<EventPreparationCurrencyIconSetter>());
    }
    // Either icon has to be looked up from the event on showing, so one flag is enough to choose
    // the page class that does it.
    if (appIcon || currencyIcon) {
        return events_ui::CommonSliderPage::Template<EventPreparationTutorialSliderPageWithAppIcon>(
            std::move(disc), size, std::move(text));
    }
    return events_ui::CommonSliderPage::Template<EventPreparationTutorialSliderPage>(std::move(disc), size,
                                                                                     std::move(text));
}

// With an award the picture is not used, as the awards block fetches its own. Both kinds get the
// same size, 112 inside a halo of 120, so the rim of the halo looks alike.
ui::Element PreparationPopupTemplates::FinishBlock(SpritePtr picture, float height, bool award, Color halo) {
    ui::Element inner = award ? EventPreparationAwardsPopupContent::Template(height - 8)
                              : ui::Picture(std::move(picture)).Size(height - 8).NeverMirrored();
    return ui::Element("EventPreparationFinishPopupContent")
        .With<EventPreparationFinishPopupContent>(height)
        .Height(height)
        .Add(ui::Circle(height, halo), std::move(inner));
}

}  // namespace veltrix::preparation
