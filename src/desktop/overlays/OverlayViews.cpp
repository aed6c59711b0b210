/*
 * Builds the node trees for overlays and for the ad banner from small functions that each return
 * one element. An overlay becomes a backdrop with a card in the middle of its tree, and the card's
 * contents depend on which fields are filled. Taps carry no logic here: they call back into the
 * host, which acts on whatever overlay is on top at that moment. Each finished tree gets its own
 * canvas on a sorting layer above the game, and the host then orders the overlays among
 * themselves.
 */
#include "desktop/overlays/OverlayViews.h"

#include "desktop/overlays/AdWords.h"
#include "desktop/overlays/OverlayHost.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/InputField.h"

namespace veltrix::desktop {
namespace {

// These screens belong to the system, so they follow none of the game's themes.
constexpr Color kInk = Color::Hex(0x051242);
constexpr Color kBlue = Color::Hex(0x2E87ED);
constexpr Color kPale = Color::Hex(0xF1F4FC);
constexpr Color kDivider = Color::Hex(0xC9D1E8);
constexpr Color kSecondary = Color::Hex(0x6B7694);
constexpr Color kGold = Color::Hex(0xFFC02D);
constexpr Color kGreen = Color::Hex(0x169B50);

/// Over every sorting order that the game can choose.
constexpr int kSystemSortingLayer = 100;
// Counted in characters, and applied to the multi-line field of an overlay with an `inputHint`.
constexpr int kMaxInputLength = 2000;

/// Shown as it is: the text may be the player's own, or a link.
ui::Element PlainText(const std::string& text, const ui::TextOptions& options) {
    // An empty element leaves no gap in the column around it. With rich text off, markup in the
    // text is shown literally instead of being applied.
    if (text.empty()) return {};
    return ui::Text(text, options).Set<Label>([](Label& label) { label.SetRichText(false); });
}

ui::Element AdLabel(const std::string& text) {
    return ui::Row({.padding = {10, 4}}, ui::Text(text, {.size = 12, .weight = FontWeight::Bold, .wrap = false}))
        .Background({.color = kGold, .radius = ui::kRound})
        .Name("AdLabel")
        .Hug();
}

// A row without an icon gets no tile, so its texts start at the left edge.
ui::Element RowTile(const OverlayRow& row) {
    if (row.icon.empty()) return {};
    return ui::Panel({.color = row.isDone ? kGold : Color::White(), .radius = 12},
                     ui::Icon(row.icon, 24, row.isDone ? Color::White() : kBlue))
        .Name("Tile")
        .Size(40);
}

// A finished row shows its text on one line after a check mark, and the spacer keeps both to the
// left. An unfinished one wraps in the secondary colour.
ui::Element RowStatus(const OverlayRow& row) {
    if (!row.isDone) return PlainText(row.text, {.size = 15, .color = kSecondary, .align = TextAlignment::Left});
    return ui::Row({.spacing = 4}, ui::Icon("check_circle", 18, kGreen),
                   PlainText(row.text, {.size = 15, .weight = FontWeight::SemiBold, .color = kGreen, .wrap = false}),
                   ui::Spacer());
}

ui::Element ListRow(const OverlayRow& row) {
    // A finished row drops its bar even if it has a progress value, since the check mark already
    // says it.
    const bool hasBar = row.progress && !row.isDone;
    // The arguments of `ui::When` are evaluated even if the condition is false, so the bar is
    // built for every row and needs `value_or(0)` for rows without progress.
    const ui::Element texts = ui::Column(
        {.spacing = 4}, PlainText(row.title, {.size = 16, .weight = FontWeight::Bold, .align = TextAlignment::Left}),
        ui::When(hasBar, ui::ProgressTrack(
                             {.value = row.progress.value_or(0), .color = kBlue, .track = kDivider, .thickness = 6})
                             .Name("Progress")
                             .Height(6)),
        RowStatus(row));
    // `Flex` gives the texts the width that the tile leaves over.
    return ui::Row({.spacing = 12, .padding = {16, 12}}, RowTile(row), ui::Element(texts).Flex())
        .Background({.color = kPale, .radius = 16});
}

ui::Element Input(const std::string& hint) {
    return ui::TextBox({.placeholder = hint, .size = 16, .multiLine = true})
        .Background({.color = kPale, .radius = 16, .border = {1, kDivider}})
        .Name("Input")
        .Height(120)
        .Set<InputField>([](InputField& field) { field.SetCharacterLimit(kMaxInputLength); });
}

ui::Element Stars(OverlayHost& host) {
    return ui::Row(ui::Repeated(5, [&host](int index) {
        // The index runs from 0 to 4 and the rating from 1 to 5, so the third star is named
        // "Star3" and sends 3.
        const int stars = index + 1;
        return ui::Box(ui::Icon("star", 38, kGold))
            .Name("Star" + std::to_string(stars))
            .Size(44)
            .OnTap({&host, [&host, stars] { host.PressStar(stars); }});
    }));
}

ui::Element ActionButton(const OverlayButton& button, OverlayHost& host) {
    const Color labelColor = button.isPrimary ? Color::White() : kBlue;
    // The name is copied into the tap handler, because the button belongs to an overlay in the
    // host's stack, which can move or be gone before the tap. It also names the node, so names
    // within one overlay should differ: `Press` takes the first match.
    return ui::Pill(button.isPrimary ? kBlue : kPale)
        .Name(button.name)
        .Height(52)
        .Add(ui::Text(button.label, {.weight = FontWeight::Bold, .color = labelColor, .wrap = false}))
        .OnTap({&host, [&host, name = button.name] { host.Press(name); }});
}

ui::Element Card(const Overlay& overlay, OverlayHost& host) {
    const bool isAd = !overlay.adLabel.empty();
    // The icon is half the size of its circle: 56 in an ad's circle of 112, and 32 in a card's
    // circle of 64.
    const float emblem = isAd ? 112 : 64;
    const ui::Element content = ui::Column(
        {.spacing = 12}, ui::When(isAd, AdLabel(overlay.adLabel)),
        overlay.icon.empty() ? ui::Element() : ui::Circle(emblem, kPale).Add(ui::Icon(overlay.icon, emblem / 2, kBlue)),
        PlainText(overlay.title, {.size = 24, .weight = FontWeight::Heavy}),
        PlainText(overlay.text, {.size = 16, .color = kSecondary}),
        ui::When(!overlay.rows.empty(), ui::Column({.spacing = 8}, ui::Each(overlay.rows, ListRow))));
    const auto buttons = ui::Each(overlay.buttons, [&](const auto& button) { return ActionButton(button, host); });

    // Only the content scrolls. The text field, the stars and the buttons sit below it, so a long
    // list does not push them out of reach.
    return ui::Column({.spacing = 16, .padding = 24}, ui::Scroll({.elastic = false}, content),
                      ui::When(!overlay.inputHint.empty(), Input(overlay.inputHint)),
                      ui::When(static_cast<bool>(overlay.onStars), Stars(host)), ui::Column({.spacing = 8}, buttons))
        .Background({.radius = 24, .shadow = ui::kSoftShadow})
        .Name("Card")
        .MaxWidth(380);
}

// The layer has no parent and is kept across scenes, so it stays until its owner destroys it.
Node* BuildSystemLayer(const std::string& name, const ui::Element& content) {
    Node* layer = ui::Layer(0, content).Name(name).Build(nullptr);
    layer->GetComponent<Canvas>()->SetSortingLayer(kSystemSortingLayer);
    layer->KeepAcrossScenes();
    return layer;
}

}  // namespace

Node* CreateOverlayView(const Overlay& overlay, OverlayHost& host) {
    // An ad hides the game behind a solid colour; other overlays let it show through at 55 percent
    // dimming.
    const Color backdrop = !overlay.adLabel.empty() ? kInk : kInk.WithAlpha(0.55f);
    return BuildSystemLayer(
        overlay.id,
        ui::Column({.padding = {20, 32}}, Card(overlay, host)).Background({.color = backdrop}).Name("Backdrop"));
}

// The bottom overlay, at depth 0, gets order 1 and the next one 2, so all of them cover the
// banner.
void SetOverlayDepth(Node& view, size_t depth) {
    // The banner has order 0.
    view.GetComponent<Canvas>()->SetSortingOrder(static_cast<int>(depth) + 1);
}

// An overlay without an input hint has no field and reads as empty.
std::string ReadOverlayInput(const Node& view) {
    const InputField* field = view.GetComponentInChildren<InputField>();
    return field ? field->Text() : "";
}

Node* CreateBannerView(bool atTop, int inset, int height, std::string_view language) {
    const AdWords& words = AdWordsIn(language);
    const ui::Element label = AdLabel(InReadingOrder(words.bannerLabel, language));
    const ui::Element text =
        ui::Text(InReadingOrder(words.bannerText, language), {.size = 14, .color = kSecondary, .wrap = false});
    // Arabic reads from the right, so its badge leads there.
    const bool rightToLeft = language == "ar";
    // The words are already in visual order, so only the places of badge and text are swapped
    // here.
    ui::Element strip = ui::Row({.spacing = 10}, rightToLeft ? text : label, rightToLeft ? label : text)
                            .Background({.color = kPale, .radius = 12, .border = {1, kDivider}})
                            .Name("Strip")
                            .Left(8)
                            .Right(8)
                            .MaxWidth(468)
                            .Height(height / Screen::Scale());
    // Height and inset come in pixels and are divided by the screen's scale: at a scale of 2, an
    // inset of 48 becomes a margin of 24.
    const float margin = inset / Screen::Scale();
    return BuildSystemLayer("banner", atTop ? strip.Top(margin) : strip.Bottom(margin));
}

}  // namespace veltrix::desktop
