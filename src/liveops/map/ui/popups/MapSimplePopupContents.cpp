/*
 * Turns a package template into the UI element of a finish block or slider page. Five builder
 * names are registered to one function, which hands the template to OwnElement; that reads the
 * settings, picks a branch by builder name and assembles the element from the shared event
 * widgets. ElementOf reaches the same OwnElement through RootElement, optionally with a count.
 * Drawn SVG pictures are tried before the package's sprites. Themes and the in-process check come
 * from the MapSimpleController instance, and give null or false without one.
 */
#include "liveops/map/ui/popups/MapSimplePopupContents.h"

#include <optional>

#include <fmt/format.h>

#include "engine/assets/BundleTemplate.h"
#include "engine/assets/Sprites.h"
#include "liveops/events_ui/common/CommonRewardSliderPages.h"
#include "liveops/events_ui/common/CommonThemedFinishContent.h"
#include "liveops/events_ui/core/CommonEventUiSubControllerBase.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"

namespace veltrix::map {

namespace {

// The body goes in as an argument, not as part of the format string, so braces in it would not be
// parsed as fields. Size also sets the view box, so at 120 the shapes use coordinates from 0 to
// 120.
SpritePtr Svg(const std::string& name, int size, const std::string& body) {
    return engine::Sprites::FromSvg(
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">{1}</svg>)", size,
            body),
        {.name = "map_popup_" + name});
}

}  // namespace

/// The map's own pictures for the pages and blocks whose package names no sprite of its own.
SpritePtr MapSimplePopupContents::DrawnPicture(std::string_view name) {
    // An empty name is drawn as the road, so a caller for whom empty means something else must
    // test for it first, as OwnElement does for the finish block.
    if (name == "road" || name.empty()) {
        return Svg(
            "road", 120,
            R"(<circle cx="60" cy="60" r="56" fill="#DDF3FF"/>)"
            R"(<path d="M30 112 C30 84 90 84 90 62 C90 42 40 46 40 26" stroke="#F3D9A4" stroke-width="14" fill="none" stroke-linecap="round"/>)"
            R"(<circle cx="30" cy="100" r="10" fill="#5CC45A"/><circle cx="88" cy="64" r="10" fill="#FFB938"/>)"
            R"(<circle cx="40" cy="28" r="10" fill="#B9C2CC"/>)"
            R"(<rect x="60" y="8" width="4" height="28" fill="#6B4A2B"/><path d="M64 9 L84 16 L64 24 Z" fill="#F05A4F"/>)");
    }
    if (name == "medal") {
        return Svg(
            "medal", 120,
            R"(<path d="M36 6 L56 50 L42 56 Z M84 6 L64 50 L78 56 Z" fill="#3D7BE0"/>)"
            R"(<circle cx="60" cy="76" r="38" fill="#000000" fill-opacity="0.13"/><circle cx="60" cy="72" r="38" fill="#F5C542"/>)"
            R"(<circle cx="60" cy="72" r="28" fill="#FFD95E"/>)"
            R"(<path d="M60 50 L66 64 L81 65 L70 75 L73 90 L60 82 L47 90 L50 75 L39 65 L54 64 Z" fill="#FFFFFF" fill-opacity="0.80"/>)");
    }
    if (name == "hint") {
        return Svg(
            "hint", 120,
            R"(<circle cx="60" cy="60" r="56" fill="#FFF4D6"/>)"
            R"(<path d="M60 22 A26 26 0 0 1 76 68 L76 80 L44 80 L44 68 A26 26 0 0 1 60 22 Z" fill="#FFC02D"/>)"
            R"(<rect x="46" y="84" width="28" height="8" rx="4" fill="#6B7694"/><rect x="50" y="95" width="20" height="7" rx="3.5" fill="#6B7694"/>)"
            R"(<path d="M54 40 A12 12 0 0 1 66 36" stroke="#FFFFFF" stroke-width="5" fill="none" stroke-linecap="round"/>)");
    }
    if (name == "coins") {
        return Svg(
            "coins", 120,
            R"(<circle cx="46" cy="70" r="30" fill="#E0A21E"/><circle cx="46" cy="66" r="30" fill="#FFC02D"/>)"
            R"(<circle cx="76" cy="56" r="30" fill="#E0A21E"/><circle cx="76" cy="52" r="30" fill="#FFC02D"/>)"
            R"(<path d="M76 36 L76 66 M66 46 L76 36 L86 46" stroke="#E0A21E" stroke-width="6" fill="none" stroke-linecap="round"/>)");
    }
    if (name == "hourglass") {
        return Svg(
            "hourglass", 120,
            R"(<rect x="30" y="14" width="60" height="10" rx="5" fill="#6B4A2B"/><rect x="30" y="96" width="60" height="10" rx="5" fill="#6B4A2B"/>)"
            R"(<path d="M38 24 L82 24 L82 34 C82 50 66 56 66 60 C66 64 82 70 82 86 L82 96 L38 96 L38 86 C38 70 54 64 54 60 C54 56 38 50 38 34 Z" fill="#DDF3FF"/>)"
            R"(<path d="M46 92 L74 92 C74 82 62 76 60 72 C58 76 46 82 46 92 Z" fill="#FFC02D"/>)");
    }
    return nullptr;
}

namespace {

using Contents = MapSimplePopupContents;

// Drawn names win: the map's own "coins" is tried before a package sprite of that name.
ui::Element PictureOf(const engine::BundleTemplate& source, const std::string& name, float size) {
    SpritePtr sprite = Contents::DrawnPicture(name);
    if (!sprite && !name.empty()) sprite = source.Assets().LoadSprite(name);
    // Last resort for a name that neither source knows, so a mistyped Picture shows the road
    // instead of leaving the page with a null sprite.
    if (!sprite) sprite = Contents::DrawnPicture("road");
    return ui::Picture(ui::Art(std::move(sprite))).Size(size).IgnoreInput();
}

// T is built with its own initialisers before the codec runs, so a field that the codec leaves
// untouched keeps its default, such as a page's PictureHeight of 120.
template <class T>
T Read(const engine::BundleTemplate& source) {
    T value;
    engine::SettingsCodec<T>::Read(engine::SettingsReader(source.Parameters(), source.Name()), value);
    return value;
}

/// The element of one of the map's builders, or none for another's; `amount` is what a counted page counts.
ui::Element OwnElement(const engine::BundleTemplate& source, std::optional<uint32_t> amount = std::nullopt) {
    const std::string& builder = source.BuilderName();
    if (builder == "MapSimpleFinishContent") {
        const auto settings = Read<MapSimpleFinishContentSettings>(source);
        // An empty name must stay null here: DrawnPicture would answer it with the road, and
        // FinishContent could no longer choose the medal or hourglass by Kind. A package sprite
        // that comes back null ends in that same choice.
        SpritePtr picture = settings.Picture.empty() ? nullptr : Contents::DrawnPicture(settings.Picture);
        if (!picture && !settings.Picture.empty()) picture = source.Assets().LoadSprite(settings.Picture);
        return Contents::FinishContent(settings, std::move(picture));
    }
    auto settings = Read<MapSimpleSliderPageSettings>(source);
    // Runs before the branches, so the pages built below see the chosen text. Amount 1 takes the
    // text for one if it is set; amount 3, or no amount at all, compares unequal to 1 and keeps
    // the usual key. The in-process key is not swapped.
    if (amount == 1u && !settings.LocalizationKeyOne.empty()) settings.LocalizationKey = settings.LocalizationKeyOne;
    const events_ui::CommonInProcessKey inProcess{settings.LocalizationKeyInProcess,
                                                  &MapSimplePopupContents::CheckIsInProcess};
    if (builder == "MapSimpleTutorialPage") {
        return events_ui::CommonSliderPage::Template(settings.LocalizationKey,
                                                     PictureOf(source, settings.Picture, settings.PictureHeight),
                                                     settings.PictureHeight);
    }
    if (builder == "MapSimpleEventRewardSliderPage") {
        return events_ui::CommonSliderPage::Template<events_ui::CommonInProcessSliderPage>(
            PictureOf(source, settings.Picture, settings.PictureHeight), settings.PictureHeight,
            settings.LocalizationKey, settings.LocalizationKeyInProcess, &MapSimplePopupContents::CheckIsInProcess);
    }
    if (builder == "MapSimpleEventRewardSliderPageAward") {
        return events_ui::CommonRewardSliderPageAward::Template(
            settings.LocalizationKey, events_ui::CommonRewardSliderPageAward::kDefaultLook, inProcess);
    }
    if (builder == "MapSimpleEventRewardSliderPageCounted") {
        return events_ui::CommonRewardSliderPageCounted::Template(
            settings.LocalizationKey, PictureOf(source, settings.Picture, settings.PictureHeight),
            settings.PictureHeight, events_ui::CommonRewardSliderPageCounted::kDefaultLook, inProcess);
    }
    return {};
}

// Passes no amount, so a counted page built by this route keeps LocalizationKey even when it names
// a text for one; the singular needs ElementOf with an amount.
Node* Build(const engine::BundleTemplate& source, Node* parent) {
    return OwnElement(source).Build(parent);
}

}  // namespace

ui::Element MapSimplePopupContents::FinishContent(const MapSimpleFinishContentSettings& settings, SpritePtr picture) {
    // Only the exact text "lose" gives the hourglass; "win" or any other Kind, an empty one
    // included, gives the medal.
    if (!picture) picture = DrawnPicture(settings.Kind == "lose" ? "hourglass" : "medal");
    events_ui::CommonThemedFinishContent::Look look{
        .height = settings.Height, .colorKeyTop = settings.ColorKeyTop, .colorKeyBottom = settings.ColorKeyBottom};
    // The picture is 24 smaller than the block but at most 132: a height of 156 gives exactly 132,
    // 140 gives 116 and 200 still gives 132. Height has to exceed 24 for the size to be positive.
    return events_ui::CommonThemedFinishContent::Template(
        std::move(look),
        [] {
            // Looked up when the lambda is called, not captured beforehand, so the lambda holds no
            // controller pointer; without a controller the themes pointer is null.
            MapSimpleController* controller = MapSimpleController::Instance();
            return std::pair<const events_ui::CommonEventThemesController*, std::optional<uint32_t>>(
                controller ? &controller->Themes() : nullptr, 0u);
        },
        ui::Picture(ui::Art(std::move(picture))).Size(std::min(settings.Height - 24, 132.0f)).IgnoreInput());
}

ui::Element MapSimplePopupContents::ElementOf(std::shared_ptr<const engine::BundleTemplate> source) {
    return events_ui::CommonEventUiSubControllerBase::RootElement(
        std::move(source), [](const engine::BundleTemplate& each) { return OwnElement(each); });
}

ui::Element MapSimplePopupContents::ElementOf(std::shared_ptr<const engine::BundleTemplate> source, uint32_t amount) {
    return events_ui::CommonEventUiSubControllerBase::RootElement(
        std::move(source), [amount](const engine::BundleTemplate& each) { return OwnElement(each, amount); });
}

// False without a controller, when the lookup of the id gives null, and for a completed event, so
// true needs an event that is both found and unfinished.
bool MapSimplePopupContents::CheckIsInProcess(uint32_t eventId) {
    MapSimpleController* controller = MapSimpleController::Instance();
    const MapSimpleEvent* event = controller ? controller->GetEvent(eventId) : nullptr;
    return event && !event->Progress().IsComplete();
}

// A new builder needs its name both in this list and in an OwnElement branch, since Build itself
// does not tell the names apart. A name that already has a builder is skipped, so a second call
// changes nothing.
void MapSimplePopupContents::RegisterBuilders() {
    for (const char* name : {"MapSimpleFinishContent", "MapSimpleTutorialPage", "MapSimpleEventRewardSliderPage",
                             "MapSimpleEventRewardSliderPageAward", "MapSimpleEventRewardSliderPageCounted"}) {
        if (!engine::BundleTemplate::HasBuilder(name)) engine::BundleTemplate::RegisterBuilder(name, &Build);
    }
}

}  // namespace veltrix::map
