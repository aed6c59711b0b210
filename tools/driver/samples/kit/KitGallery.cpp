/*
 * Builds one long scrolling page that shows the kit's controls side by side, for looking them over
 * and trying them by hand. Free functions each describe one card as an Element, and KitGallery
 * stacks those cards in a column. The small helpers above them give the shared line and card
 * layout and derive the pressed and disabled variants of a control. Live behaviour is attached
 * through Set callbacks, which receive the component and subscribe to its events, so the cards
 * keep no state of their own. The first card opens the kit's windows from the table behind
 * KitShowcases.
 */
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/kit/KitShowcases.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"
#include "ui/kit/badges/SmallBadges.h"
#include "ui/kit/progress/ProgressBarAnimation.h"
#include "ui/kit/segmented/SegmentedControls.h"
#include "ui/kit/segmented/SegmentedControlsV2.h"
#include "ui/kit/switches/QuilToggle.h"
#include "ui/kit/text/RichMaterials.h"
#include "ui/kit/text/VeltrixArabicFixer.h"

namespace veltrix::driver {
namespace {

using localization::Localize;
using ui::Element;
using ui::Shaped;

Element Line(const ui::Content auto&... children) {
    return ui::Row({.spacing = 7}, children...);
}

// The name is passed through Shaped because it is finished text, while the kit's buttons here take
// localization keys.
Element Section(const char* name, const ui::Content auto&... children) {
    return kit::Card({.spacing = 12, .shadow = false}, kit::Caption(Shaped(name), {.align = TextAlignment::Left}),
                     children...);
}

// Takes the element by value, so the caller's own description can still be used for the normal
// state.
Element Disabled(Element control) {
    return control.Set<Button>([](Button& button) { button.SetInteractable(false); });
}

/// Holds a control down, as a finger would.
class HeldDown : public Component {
    // The press is sent from Start, on the live node, since a description has no Button to press
    // yet. No release follows, which is what keeps the control in its pressed look. The node must
    // carry a Button.
    void Start() override {
        PointerEvent press;
        GetNode()->GetComponent<Button>()->OnPointerDown(press);
    }
};

/// Makes the ring on its node count the seconds of a minute, from 12.
class CountsUp : public Component {
    // Looks the animation up on its own node, so both components have to be added to the same
    // element, as Segments does.
    void Start() override { GetNode()->GetComponent<kit::ProgressBarAnimation>()->Play(60, 12); }
};

/// Normal, pressed and disabled.
Element States(const Element& control) {
    // The pressed variant starts from a copy, which leaves the control that was passed in as the
    // normal one.
    return Line(control, Element(control).With<HeldDown>(), Disabled(control));
}

Element Pills() {
    const auto states = [](const char* key, const kit::ButtonLook& look) {
        return States(kit::Button(key, look, {.size = kit::Small}).Flex());
    };
    // Plain strings here are localization keys. Text that is not a key, such as the price 300,
    // goes through Shaped instead.
    return Section(
        "Buttons", kit::Button("common_continue", kit::Primary, {.subtitle = ui::Localized("common_level", 14)}),
        kit::Button("common_continue", kit::Primary, {.price = Shaped("300"), .pictureAfter = kit::art::kCoin}),
        Line(kit::Button("common_cancel", kit::Secondary).Flex(),
             kit::Button("common_ok", kit::Green, {.icon = "ondemand_video"})),
        states("common_ok", kit::Primary), states("common_cancel", kit::Secondary),
        states("common_continue", kit::White), states("common_back", kit::Plain),
        Line(kit::BackButton(), kit::CloseButton(), kit::IconButton("settings")),
        States(kit::IconButton("share", kit::Primary)));
}

// Uses Card directly instead of Section, because it needs the purple gradient and has no caption.
// The looks on it are therefore the light ones, made to be read on a dark ground.
Element Offer() {
    const kit::TextLook white{.color = palette::kWhite, .align = TextAlignment::Left};
    // White is the default for the sample letters; OutlineWhite is the one style that replaces it,
    // with ink.
    const auto material = [](const char* text, kit::ProjectMaterialStyle style, Color color = palette::kWhite) {
        return ui::Text(text,
                        {.size = 22, .weight = FontWeight::Heavy, .color = color, .effects = kit::EffectsOf(style)});
    };
    using enum kit::ProjectMaterialStyle;
    return kit::Card({.spacing = 12, .gradient = kit::kPurpleGradient},
                     Line(kit::Heading(ui::Localized("common_level", 14), white).Flex(),
                          kit::Chip(ui::Wording("-60%"), palette::kGold)),
                     Line(material("Aa", Regular), material("Aa", OutlineShadow), material("Aa", OutBlurred),
                          material("Aa", OutlineFullScreenOffer), material("Aa", BlurUnderlayFullScreenOffer),
                          material("Aa", OutlineWhite, palette::kInk)),
                     Line(kit::Button(Shaped("$1.99"), kit::WhiteOn(palette::kPurple)).Height(44).Flex(),
                          kit::Button("common_cancel", kit::PlainWhite)));
}

Element Boosters() {
    using Data = kit::QuilBoosterButtonData;
    const auto booster = [](const kit::art::Booster& art, const Data& data) {
        // The data is copied into the callback, so it does not depend on the temporary built at
        // the call.
        return kit::BoosterButton(art.icon).Set<kit::QuilBoosterButton>([data](kit::QuilBoosterButton& button) {
            button.Initialize(data);
            // The amount is read from the button at the tap instead of being captured, so repeated
            // taps count on: 2 becomes 3, then 4. The captured reference is to the component
            // itself and stays valid for as long as that lives.
            button.Clicked.Subscribe(&button, [&button] { button.UpdateAmount(button.Data()->amount + 1, true); });
        });
    };
    const auto toggle = [](bool isOn) {
        return kit::ToggleButton(kit::art::kGrid.icon, "common_ok").Set<kit::QuilToggleButton>([isOn](auto& button) {
            button.Initialize(isOn);
            // The new state is worked out from the current one at the tap, so a toggle that starts
            // on goes off first and then on again.
            button.OnClickEvent.Subscribe(&button, [&button] { button.UpdateState(!button.State(), false); });
        });
    };
    // States turns one control into three, so the first line holds four boosters: the hint with 2
    // in its three states and the wand with 1999, which shows how a long number fits. The last
    // line likewise holds four toggles.
    return Section(
        "Boosters", Line(States(booster(kit::art::kHint, {.amount = 2})), booster(kit::art::kWand, {.amount = 1999})),
        Line(booster(kit::art::kEraser, {.showAdOnZero = true}),
             booster(kit::art::kGrid, {.buttonLayout = Data::ButtonLayout::AdBackground, .adIncreaseAmount = 3})),
        Line(toggle(true), States(toggle(false))));
}

Element Switches() {
    // Switches are locked through their own base class, not through Button as in Disabled. Both
    // positions are shown, as a locked switch can be on or off.
    const auto locked = [](bool isOn) {
        return kit::Switch(isOn).Set<kit::QuilSwitchBase>([](auto& control) { control.StoreInteractable(false); });
    };
    const auto row = [](const char* icon, Color color, const char* key, const Element& control) {
        return Line(kit::IconTile(icon, color), kit::Body(key, {.align = TextAlignment::Left}).Flex(), control);
    };
    return Section("Switches", row("volume_up", palette::kBlue, "common_ok", kit::Switch(true)), kit::Divider(),
                   row("music_note", palette::kPurple, "common_cancel", kit::Switch(false)),
                   Line(locked(true), locked(false), ui::View<kit::QuilToggleThemed>(&kit::QuilToggleBase::Compose)));
}

Element Badges() {
    using enum kit::QuilBadgeStyle::StyleName;
    // Sets the text before showing the badge. The samples 7, 42 and 100 have one, two and three
    // characters, to show how the badge copes with longer text.
    const auto mark = [](const char* text) {
        return kit::BadgeTinySmall::Template().Set<kit::BadgeTinySmall>([text](auto& badge) {
            badge.SetText(text);
            badge.Show();
        });
    };
    const Element gradient = kit::Badge("x2", Large).Set<kit::QuilBadge>([](auto& badge) {
        badge.ApplyGradientColorScheme(palette::kPurpleBottom, palette::kPink, palette::kWhite);
    });
    return Section("Badges", Line(kit::Badge("1", Tiny), kit::Badge("3", Small), kit::Badge("99+"),
                                  kit::Badge("1.9K", Large), gradient, mark("7"), mark("42"), mark("100")));
}

Element Segments() {
    const Element current = kit::SegmentedControlsV2::Template().Set<kit::SegmentedControlsV2>([](auto& control) {
        // The labels are localized here, before they are handed over. The click handler selects
        // the tapped segment itself, through the reference to the control.
        control.Init({.segments = {{Localize("common_ok")},
                                   {Localize("common_cancel"), "!"},
                                   {Localize("common_continue"), "12"}},
                      .onClick = {&control, [&control](int index) { control.SelectControl(index, true); }},
                      .subscribed = true});
    });
    const Element simple = kit::SegmentedControls::Template().Set<kit::SegmentedControls>([](auto& control) {
        control.Init({.segments = {{"A", 0}, {"B", 0}, {"C", 4}, {"D", 0}},
                      .onClick = {&control, [&control](int index) { control.SelectControl(index, true); }}});
        // Has to follow Init, which supplies the segments to choose from.
        control.SelectControl(1, false);
    });
    // Progress is captured by value, since the callback must not refer to this function's
    // parameter after it returns.
    const auto ring = [](float progress) {
        return kit::RoundedProgressBar::Template(64).Set<kit::RoundedProgressBar>(
            [=](auto& bar) { bar.SetProgress(progress); });
    };
    const Element counter = kit::RoundedProgressBar::Template(64).With<kit::ProgressBarAnimation>().With<CountsUp>();
    return Section("Segments and rings", current, simple, Line(ring(0), ring(0.35f), ring(0.8f), counter));
}

Element Texts() {
    // Both versions carry a colour tag and the {0} placeholder, so the texts below exercise
    // markup, number formatting and text direction together.
    const std::string sample = localization::IsArabic() ? "احصل على <color=#2E87ED>{0} عملة</color> بعد 12 مستوى"
                                                        : "Get <color=#2E87ED>{0} coins</color> in 12 levels";
    const auto& strings = *localization::LocalizationControllerBase::Instance();
    // The fixer works on the template while {0} is still in it, and the number 250 is put in
    // afterwards. The description below goes the other way: it formats first and shapes the
    // finished text.
    const std::string tagged = Format(kit::VeltrixArabicFixer::PassthroughArabic(strings, sample), 250);
    return Section("Texts", kit::Title(ui::Localized("common_level", 14)),
                   kit::Description(Shaped(Format(sample, 250))), ui::Text(tagged, {.size = 16}));
}

Element Pictures() {
    using namespace kit::art;
    // Holds strings, not pointers, because the list mixes constants with names built at run time.
    // Coin piles are numbered from 1 up to and including kCoinPileCount.
    std::vector<std::string> names{kCoin, kHeart, kGift, kChest, kChestOpen, kNoAds, kVideo};
    for (const Booster& booster : {kHint, kEraser, kWand, kGrid}) names.push_back(booster.picture);
    for (int size = 1; size <= kCoinPileCount; ++size) names.push_back(CoinPile(size));
    const auto picture = [](const std::string& name) { return ui::Picture(name).NeverMirrored(); };
    return Section("Pictures", ui::Grid({.cell = {56, 56}, .spacing = {8, 8}}, ui::Each(names, picture)));
}

/// A button for each of the kit's windows, which opens over the gallery; back comes back here.
Element WindowButtons() {
    // Buttons keep references to the showcases instead of copies. That works because the entries
    // sit in a static table that outlives the page. The label doubles as the node's name; the
    // screen id would not tell the buttons apart, since the tab bar and the toast share one.
    const auto open = [](const KitShowcase& showcase) {
        return kit::Button(Shaped(showcase.label), kit::Secondary, {.size = kit::Small})
            .Name(showcase.label)
            .Set<Button>([&showcase](Button& button) {
                // The windows manager is looked up at the tap, not when the page is built.
                button.Clicked.Subscribe(&button, [&showcase] { showcase.open(*Ref(ui::WindowsManager::Current())); });
            });
    };
    return Section("Popups and screens",
                   ui::Grid({.columns = 2, .cell = {0, 36}, .spacing = {8, 8}}, ui::Each(KitShowcases(), open)));
}

/// Every control of the kit in every state.
class KitGallery : public ui::AbstractWindowViewController {
public:
    static Element Template() { return ui::View<KitGallery>(&KitGallery::Compose); }

    std::string ScreenId() const override { return "kit_gallery"; }

private:
    Element Compose() {
        Element page = ui::Column({.spacing = 12, .padding = 12}, WindowButtons(), Pills(), Offer(), Boosters(),
                                  Switches(), Badges(), Segments(), Texts(), Pictures());
        // The background lies outside the safe area and the scrolling content inside it, so the
        // colour reaches the screen's edges while the controls keep clear of them.
        return ui::Box(ui::Fill(palette::kPale), ui::InSafeArea(ui::Scroll(page.MaxWidth(kit::kMaxContentWidth))));
    }

    // Subscribing happens again when the page comes back from under a popup, so the escape action
    // is set anew each time.
    void OnSubscribe() override {
        _manager->SetOnEscape({this, [this] { _manager->Back(); }});
    }
};

const Sample kGallery("kit_gallery", [](Driver& driver) {
    Windows(driver).Open<KitGallery>();
    // Gives the page a fixed half second, where the other kit samples wait for a screen id.
    driver.Wait(0.5);
});

}  // namespace

}  // namespace veltrix::driver
