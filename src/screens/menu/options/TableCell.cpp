/*
 * Builds button and switch rows, dresses them from a shared settings library and keeps each one's
 * height fitted to its text. The templates bind the parts of a row to its refs and hand it the
 * library; on waking, the row applies its default settings, fits itself if active and then hooks
 * its control. From then on a tap on the control calls InvokeOnClick, which raises OnClick with
 * the row's type. Region settings are applied over the defaults later, on request.
 */
#include "screens/menu/options/TableCell.h"

#include <algorithm>

#include "engine/text/Icons.h"
#include "localization/components/LocalizedLabel.h"
#include "ui/kit/Kit.h"
#include "ui/kit/text/TextFitter.h"

namespace veltrix::screens {

using themes::CommonThemeColor;

namespace {

// The icon tile with the row's vertical padding: 10 + 32 + 10 = 52. FitHeight never goes below it.
constexpr float kMinRowHeight = 52;
constexpr float kIconSize = 32;
constexpr float kRowPadding = 16;
constexpr float kRowSpacing = 14;

/// Icon tile, label and accessory, with a hairline under the label that the table turns off under the last row.
template <class Cell>
ui::Element RowOf(TableItem type, TableCellsSettingsLibraryPtr library, ui::Element (*accessory)(Cell&)) {
    const auto compose = [accessory](Cell& cell) {
        // The text is empty here and comes from the settings' text key when the row is
        // initialised.
        ui::Element label =
            FittedLabel(kit::Body("", {.align = TextAlignment::Left, .weight = FontWeight::Medium}).Flex())
                .Into(cell._textFitter);
        // The separator starts under the label, at 16 + 32 + 14 = 62, and the icon is 32 * 0.625 =
        // 20 inside its tile. The row is pinned to the top at its minimum height; FitHeight later
        // sets the real height and the table the real offset.
        ui::Element row = ui::Row({.spacing = kRowSpacing, .padding = {kRowPadding, 10}},
                                  ui::Panel({.color = ui::Themed(CommonThemeColor::QuilBlue), .radius = kIconSize / 4},
                                            ui::Icon("circle", std::round(kIconSize * 0.625f), palette::kWhite)
                                                .NeverMirrored()
                                                .Into(cell._iconSprite))
                                      .Size(kIconSize)
                                      .Into(cell._iconBackground),
                                  label, accessory(cell),
                                  ui::Fill(ui::Themed(CommonThemeColor::Separator))
                                      .Left(kRowPadding + kIconSize + kRowSpacing)
                                      .Right(0)
                                      .Bottom(0)
                                      .Height(1)
                                      .Into(cell._separator))
                              .MinHeight(kMinRowHeight)
                              .Left(0)
                              .Right(0)
                              .Top(0)
                              .Height(kMinRowHeight)
                              .Background({.color = Color::Clear()})
                              .Into(cell._selfRt);
        // Decided at compile time because only button rows have a _button to bind. In a switch row
        // the switch alone takes the tap.
        if constexpr (std::is_same_v<Cell, TableCellButtonBase>) row.Tappable().Into(cell._button);
        return row;
    };
    // Each row shares ownership of the library, so it lives as long as any row needs it.
    // SafeInitialize reads it just once, so it has to be in place before the row wakes.
    return ui::View<Cell>(compose, type).template Set<Cell>([library](Cell& cell) {
        cell._cellSettingsLibrary = library;
    });
}

/// The whole row is the button; the chevron only marks it.
ui::Element Chevron(TableCellButtonBase&) {
    return ui::Icon("chevron_right", 22, ui::Themed(CommonThemeColor::Separator));
}

ui::Element SwitchOf(TableCellToggleBase& cell) {
    // Off is only a starting value; the window sets the real one through SetValue or Animate.
    return kit::Switch(false, /*flipsItself=*/false).Name("Switch").Into(cell._switch);
}

}  // namespace

const TableCellSettings& TableCellSettingsSet::GetSettings(platform::QuilRegion region) const {
    // Returns a reference into this set, so it is good only while the set lives.
    const auto found =
        std::ranges::find_if(_regionSpecificSettings, [region](const auto& entry) { return entry.region == region; });
    return found == _regionSpecificSettings.end() ? _defaultSettings : found->value;
}

const TableCellSettingsSet* TableCellsSettingsLibrary::TryGetSet(TableItem type) const {
    const auto found = std::ranges::find(settingsSets, type, &TableCellSettingsSet::CellType);
    // The pointer leads into settingsSets and is valid while the library exists and that vector is
    // unchanged. The overloads of TryGetSettings return copies instead.
    return found == settingsSets.end() ? nullptr : &*found;
}

std::optional<TableCellSettings> TableCellsSettingsLibrary::TryGetSettings(TableItem type) const {
    const TableCellSettingsSet* set = TryGetSet(type);
    if (!set) return std::nullopt;
    return set->DefaultSettings();
}

std::optional<TableCellSettings> TableCellsSettingsLibrary::TryGetSettings(TableItem type,
                                                                           platform::QuilRegion region) const {
    const TableCellSettingsSet* set = TryGetSet(type);
    // Empty only when the type has no set at all. A region without its own entry still yields the
    // default look.
    if (!set) return std::nullopt;
    return set->GetSettings(region);
}

ui::Element FittedLabel(ui::Element label, bool verticalOnly) {
    return label.With<kit::TextFitter>().Set<kit::TextFitter>([verticalOnly](kit::TextFitter& fitter) {
        // The fitter, its label and its target all sit on one node. The element passed in must
        // carry a Label, as it is dereferenced two lines below.
        fitter.text = fitter.GetNode()->GetComponent<Label>();
        fitter.targetTransform = fitter.GetNode();
        fitter.localizedComponent = &localization::LocalizedLabel::Of(*fitter.text);
        fitter.fitMode = verticalOnly ? kit::TextFitter::FitMode::Vertical : kit::TextFitter::FitMode::Horizontal;
    });
}

TableCellsSettingsLibraryPtr MakeCellLibrary(std::vector<TableCellSettingsSet> sets) {
    // The library is const from here on, since many rows read the same one.
    return std::make_shared<const TableCellsSettingsLibrary>(TableCellsSettingsLibrary{std::move(sets)});
}

void TableCellBase::Awake() {
    SafeInitialize();
    Subscribe();
}

void TableCellBase::SafeInitialize() {
    if (_isInitialized) return;
    if (!_selfRt) _selfRt = GetNode();
    // The node's own active flag decides, so a row built inactive starts as hidden, and a hidden
    // parent makes no difference.
    _isShown = GetNode()->IsActiveSelf();
    // Set before the layout, so that an UpdateLayout which calls back into SafeInitialize returns
    // at once instead of looping.
    _isInitialized = true;
    if (_isShown) UpdateLayout();
}

void TableCellBase::Show() {
    SafeInitialize();
    if (_isShown) return;
    // The row is made active before it is measured. Only the row is refitted here; the table must
    // still restack its rows.
    ApplyState(true);
    UpdateLayout();
}

void TableCellBase::Hide() {
    SafeInitialize();
    if (_isShown) ApplyState(false);
}

void TableCellBase::ApplyState(bool isShown) {
    SafeInitialize();
    // Switches the row without refitting it, which is why Show calls UpdateLayout afterwards and
    // Hide does not.
    _selfRt->SetActive(isShown);
    _isShown = isShown;
}

void TableCellBase::SetSeparatorActive(bool isActive) {
    SafeInitialize();
    // The separator is optional, so a row built without one ignores the call.
    if (_separator) _separator->SetActive(isActive);
}

void TableCellBase::SetInteractable(bool isInteractable) {
    SafeInitialize();
    if (_isInteractable == isInteractable) return;
    OnSetInteractable(isInteractable);
    _isInteractable = isInteractable;
}

void TableCellBase::Subscribe() {
    // Guards against hooking the control twice, which would raise OnClick twice for one tap.
    if (_isSubscribed) return;
    OnSubscribe();
    _isSubscribed = true;
}

void TableCellBase::Unsubscribe() {
    if (!_isSubscribed) return;
    OnUnsubscribe();
    _isSubscribed = false;
}

void TableCellBase::FitHeight() {
    Node& row = *_selfRt;
    // Takes the larger of the two: a preferred height of 40 gives 52, one of 70 stays 70. The
    // rebuild is immediate because the table reads the row's height right after UpdateLayout.
    Layout::SetSize(row, Axis::Vertical, std::max(kMinRowHeight, Layout::PreferredHeight(row)));
    Layout::RebuildNow(&row);
}

void TableCellWithSettings::SafeInitialize() {
    // Without this check, each later call would put the default settings back over those of a
    // region.
    if (IsInitialized()) return;
    if (_cellSettingsLibrary) {
        // Applied before the base initialises, because that may lay the row out and must measure
        // the final text. A type the library lacks keeps the template's look.
        if (auto settings = _cellSettingsLibrary->TryGetSettings(Type())) ApplySettings(*settings);
    }
    TableCellBase::SafeInitialize();
}

void TableCellWithSettings::ApplyRegionCustomizedView(platform::QuilRegion region) {
    if (!_cellSettingsLibrary) return;
    // Call it once the row is initialised, since initialising applies the default look. A region
    // without an entry brings the defaults back.
    if (auto settings = _cellSettingsLibrary->TryGetSettings(Type(), region)) ApplySettings(*settings);
}

void TableCellWithSettings::UpdateLayout() {
    if (!_textFitter) return;
    // The label is fitted first, as the row's preferred height depends on it. A row without a
    // fitter keeps the height it has.
    _textFitter->UpdateLayout();
    FitHeight();
}

void TableCellWithSettings::ApplySettings(const TableCellSettings& settings) {
    // Settings may be partial: with no text key or an empty icon name, the row keeps the text or
    // sprite it already shows. The tile's colour is set each time, as it has no empty value.
    if (_textFitter && _textFitter->localizedComponent && settings.textKey)
        _textFitter->localizedComponent->SetKey(*settings.textKey);
    if (_iconBackground) ui::Themed(settings.iconBackgroundColor).ApplyTo(*_iconBackground);
    if (_iconSprite && !settings.icon.empty()) _iconSprite->SetSprite(IconSprite(settings.icon));
}

ui::Element TableCellButtonBase::Template(TableItem type, TableCellsSettingsLibraryPtr library) {
    return RowOf<TableCellButtonBase>(type, std::move(library), &Chevron);
}

void TableCellButtonBase::OnSubscribe() {
    // The template must have bound the button before the row wakes; there is no check here.
    _button->Clicked.Subscribe(this, &TableCellButtonBase::InvokeOnClick);
}

void TableCellButtonBase::OnUnsubscribe() {
    // Also reached from OnDestroy, when the button may already be gone.
    if (_button) _button->Clicked.UnsubscribeAll(this);
}

void TableCellButtonBase::OnSetInteractable(bool isInteractable) {
    _button->SetInteractable(isInteractable);
}

ui::Element TableCellToggleBase::Template(TableItem type, TableCellsSettingsLibraryPtr library) {
    return RowOf<TableCellToggleBase>(type, std::move(library), &SwitchOf);
}

void TableCellToggleBase::OnSubscribe() {
    // Listens to the tap and not to a change of value, since the switch does not flip itself.
    _switch->Click.Subscribe(this, &TableCellToggleBase::InvokeOnClick);
}

void TableCellToggleBase::OnUnsubscribe() {
    if (_switch) _switch->Click.UnsubscribeAll(this);
}

void TableCellToggleBase::OnSetInteractable(bool isInteractable) {
    _switch->SetInteractable(isInteractable, /*animated=*/true);
}

bool TableCellToggleBase::Value() const {
    // What the switch shows now, which a tap alone does not change.
    return _switch->Value();
}

void TableCellToggleBase::SetValue(bool value) {
    // Jumps straight to the value. TableBase::SetItemValue comes here for a hidden row or when no
    // animation is asked for, and uses Animate otherwise.
    _switch->SetValue(value, /*animated=*/false);
}

void TableCellToggleBase::Animate(bool value) {
    _switch->SetValue(value, /*animated=*/true);
}

}  // namespace veltrix::screens
