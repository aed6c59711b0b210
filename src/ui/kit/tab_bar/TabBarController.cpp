/*
 * Keeps a row of tab buttons with at most one current tab, makes them from templates, shares the
 * bar's width among them and forwards their taps. `SetButtons` creates and selects, `Show`
 * refreshes the labels and lays the row out, and `OnButtonClick` moves the selection before it
 * tells the listener. Layout runs again after a size change and, while subscribed, after a
 * language change. Phones split the width evenly and share one label size; tablets cap the button
 * width and centre the row.
 */
#include "ui/kit/tab_bar/TabBarController.h"

#include "core/screen/ScreenUtils.h"
#include "engine/base/Problems.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "themes/Themed.h"

namespace veltrix::kit {

const std::vector<TabLook>& TabBarController::DefaultLooks() {
    static const std::vector<TabLook> kLooks = {
        {TabBarButtonType::CustomButton1, "storefront", "kit_tab_store"},
        {TabBarButtonType::Main, "home", "kit_tab_main"},
        {TabBarButtonType::DailyChallenge, "calendar_today", "kit_tab_daily"},
        {TabBarButtonType::Statistic, "bar_chart", "kit_tab_statistics"},
        {TabBarButtonType::Me, "person", "kit_tab_me"},
    };
    return kLooks;
}

std::vector<TabBarButtonTemplate> TabBarController::DefaultTemplates() {
    std::vector<TabBarButtonTemplate> templates;
    for (const TabLook& look : DefaultLooks()) {
        templates.push_back({look.type, [look](bool isTablet) { return TabBarButton::Template(look, isTablet); }});
    }
    return templates;
}

ui::Element TabBarController::Compose() {
    constexpr float kReachBelow = 80;
    const ui::Element separator = ui::Fill(ui::Themed(UiElementsThemeColorKey::tab_bar_separator)).Top().Height(1);
    const ui::Element background = ui::Fill(ui::Themed(UiElementsThemeColorKey::tab_bar_background))
                                       .Name("Background")
                                       .Inset({0, 0, 0, -kReachBelow})
                                       .Add(separator);
    return ui::Element("TabBar").Bottom().Height(GetPreferredHeight()).Add(background);
}

float TabBarController::GetPreferredHeight() const {
    return core::ScreenUtils::IsTablet() ? _heightTablets : _heightPhones;
}

void TabBarController::SetButtons(const std::vector<TabBarButtonType>& types, TabBarButtonType active) {
    if (types.size() != _buttons.size()) CreateButtons(types);
    Select(active);
}

void TabBarController::CreateButtons(const std::vector<TabBarButtonType>& types) {
    // The member list is emptied before any node goes, so a layout pass set off by the destruction
    // finds no buttons rather than dying ones.
    for (const Ref<TabBarButton>& button : std::exchange(_buttons, {})) DestroyImmediate(button->GetNode());
    for (const TabBarButtonType type : types) {
        // The search stops at the first match, so a later template of the same type is never used.
        const auto source = std::ranges::find(_buttonTemplates, type, &TabBarButtonTemplate::type);
        // A type without a template is reported and left out: making it would read past the end of the list.
        if (source == _buttonTemplates.end()) {
            Problems::Report("The tab bar has no template for " + std::string(EnumName(type)));
            continue;
        }
        auto* button = ui::Build<TabBarButton>(GetNode(), source->layout(core::ScreenUtils::IsTablet()));
        _buttons.emplace_back(button);
        // The count already includes the new button, so the first one gets index 1 and stays in
        // front of the background, which is child 0.
        button->GetNode()->SetSiblingIndex(static_cast<int>(_buttons.size()));
        // Subscribing hooks only the buttons that exist: tabs made for a bar that is subscribed already would not
        // answer taps.
        if (_isSubscribed) button->OnSubscribe({this, &TabBarController::OnButtonClick});
    }
    // New buttons of a bar that is shown would stay unplaced until its next size change.
    UpdateLayout();
}

void TabBarController::Select(TabBarButtonType type) {
    // Cleared first, so a type that no button has leaves the bar without a current tab.
    _actualButton = nullptr;
    for (const Ref<TabBarButton>& button : _buttons) {
        button->SetState(button->Type() == type);
        // The state is read back instead of comparing types again, because a derived button may
        // override both `SetState` and `State`.
        if (button->State()) _actualButton = button;
    }
}

void TabBarController::Subscribe(Callback<TabBarButtonType> onClick, Action onPlaySound) {
    // A second call changes nothing, and the first callbacks stay. To replace them, call
    // `Unsubscribe` first.
    if (std::exchange(_isSubscribed, true)) return;
    _onClick = std::move(onClick);
    _onPlaySound = std::move(onPlaySound);
    for (const Ref<TabBarButton>& button : _buttons) button->OnSubscribe({this, &TabBarController::OnButtonClick});
    if (auto* strings = localization::LocalizationControllerBase::Instance()) {
        // Another language changes the width of the labels, and with it the shared font size on
        // phones and the centring on tablets.
        strings->OnLanguageChange.Subscribe(this, &TabBarController::UpdateLayout);
    }
}

void TabBarController::Unsubscribe() {
    if (!std::exchange(_isSubscribed, false)) return;
    _onClick = {};
    _onPlaySound = {};
    for (const Ref<TabBarButton>& button : _buttons) button->OnUnsubscribe();
    if (auto* strings = localization::LocalizationControllerBase::Instance())
        strings->OnLanguageChange.UnsubscribeAll(this);
}

void TabBarController::Show() {
    // The order matters: the bar gets its height and becomes active, then the buttons start their
    // labels, and only then does the layout measure the text.
    GetNode()->SetHeight(GetPreferredHeight());
    GetNode()->SetActive(true);
    for (const Ref<TabBarButton>& button : _buttons) button->Initialize();
    UpdateLayout();
}

void TabBarController::OnButtonClick(TabBarButtonType type) {
    // Compared before `_actualButton` moves below; afterwards every tap would look like one on the
    // current tab, and no sound would play.
    if (!_actualButton || _actualButton->Type() != type) _onPlaySound();
    const auto found =
        std::ranges::find_if(_buttons, [type](const Ref<TabBarButton>& button) { return button->Type() == type; });
    // The old tab is switched off before the new one goes on. In the other order, a tap on the
    // current tab would leave it unselected.
    if (_actualButton) _actualButton->SetState(false);
    _actualButton = found != _buttons.end() ? *found : nullptr;
    if (_actualButton) _actualButton->SetState(true);
    // Runs last, so a listener that looks at the bar or calls `SetButtons` finds the selection
    // already moved.
    _onClick(type);
}

void TabBarController::UpdateLayout() {
    const float width = GetNode()->Width();
    // Without buttons the share of each would be a division by zero, and a bar that has no width
    // yet has nothing to share out. The next size change brings the layout back here.
    if (_buttons.empty() || width < 0.01f) return;
    core::ScreenUtils::IsTablet() ? UpdateLayoutForTablets(width) : UpdateLayoutForPhones(width);
}

void TabBarController::UpdateLayoutForPhones(float width) {
    PlaceButtons(0, width / _buttons.size());
    UnifyLabelSizes();
}

void TabBarController::UpdateLayoutForTablets(float width) {
    // Five tabs on a width of 800 get 160 each and start at 0. On 1200 the share of 240 is capped
    // at 200, and the 200 left over is halved, so the row starts at 100.
    const float buttonWidth = std::min(_tabletMaxButtonWidth, width / _buttons.size());
    PlaceButtons((width - buttonWidth * _buttons.size()) / 2, buttonWidth);
    // Has to follow `PlaceButtons`, since each button centres its content within the width it was
    // just given.
    for (const Ref<TabBarButton>& button : _buttons) button->UpdateLayoutForTablet();
}

void TabBarController::PlaceButtons(float start, float buttonWidth) {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        // The anchors and the pivot come first, because the width and the x that follow are meant
        // relative to them.
        _buttons[i]->SetCommonLayoutParameters();
        _buttons[i]->SetWidth(buttonWidth);
        _buttons[i]->SetXPosition(start + i * buttonWidth);
    }
}

void TabBarController::UnifyLabelSizes() {
    constexpr float kSmallestSize = 8;
    float size = TabBarButton::kLabelSize;
    for (const Ref<TabBarButton>& button : _buttons) {
        // Automatic sizing is switched on again at each pass, with the full 12 as its upper end,
        // so labels can grow back after a longer language or a narrower bar had shrunk them.
        button->Text()->SetAutoSize(kSmallestSize, TabBarButton::kLabelSize);
        size = std::min(size, button->Text()->LaidOut().fontSize);
    }
    // This needs a second loop, as the smallest size is known only after all labels are measured:
    // fits of 12, 10.5 and 12 give 10.5 for all three. Automatic sizing goes off here, or each
    // label would pick its own size again.
    for (const Ref<TabBarButton>& button : _buttons) {
        TextStyle style = button->Text()->Style();
        style.autoSize = false;
        style.size = size;
        button->Text()->SetStyle(style);
    }
}

}  // namespace veltrix::kit
