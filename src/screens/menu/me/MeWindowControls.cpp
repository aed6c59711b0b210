/*
 * Builds the rows of the Me window, keeps track of the blocks they belong to, and sizes, colours
 * and rounds them to match. A template creates a row's nodes and fills the control's refs;
 * Initialize then binds the model, and the Configure steps carry its settings into those refs.
 * ShowLogic and HideLogic keep a shown flag, which the block queries read to choose corners and
 * separator lines. In a layout pass UpdateLayout settles visibility, lines and text height;
 * PostUpdateLayout belongs after every row has done so, because a default row's corners depend on
 * which neighbours are shown.
 */
#include "screens/menu/me/MeWindowControls.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "engine/text/Icons.h"
#include "localization/components/LocalizedLabel.h"
#include "platform/app/QuilAppController.h"
#include "themes/ThemeManager.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using core::ScreenUtils;
using Key = kit::UiElementsThemeColorKey;

namespace {

constexpr float kRadius = 16;
constexpr float kIconSize = 32;
constexpr float kSideInset = 16;
// 16 + 32 + 14 = 62: titles start here, and so does the separator line between rows.
constexpr float kTitleLeft = kSideInset + kIconSize + 14;
// Room for the chevron, which is 22 wide and sits 12 from the right edge: 34 in use, 6 left as a
// gap.
constexpr float kChevronRoom = 40;
constexpr float kBigIconSize = 56;

// The lookup is optional: a theme without this key leaves the graphic in the colour it already
// has.
void ApplyColor(Graphic* graphic, const themes::ThemeKey& key) {
    if (!graphic) return;
    if (auto color = themes::ThemeManager::GetColorStatic(key, /*isOptional=*/true)) graphic->SetColor(*color);
}

/// The localized text field of a label that a template built.
Ref<localization::LocalizedLabel> TextOf(Label& label) {
    return &localization::LocalizedLabel::Of(label);
}

/// An empty key hides the text.
void ShowKey(localization::LocalizedLabel* text, const std::string& key) {
    if (!text) return;
    // The node is switched in both cases, so a text hidden by an empty key comes back when a later
    // call brings a real one.
    text->GetNode()->SetActive(!key.empty());
    if (!key.empty()) text->SetKey(key);
}

/// An empty name keeps the template's icon.
void ShowIcon(Image* icon, const std::string& sprite) {
    if (icon && !sprite.empty()) icon->SetSprite(IconSprite(sprite));
}

/// Tablets show the rows without a chevron.
void ShowChevron(Node* chevron) {
    if (chevron) chevron->SetActive(!ScreenUtils::IsTablet());
}

// Stretched across the list and pinned to its top. The height is a starting value: ConfigureHeight
// replaces it from the settings, and buttons then replace that from their text.
ui::Element RowBox() {
    return ui::Box().Left(0).Right(0).Top(0).Height(kit::ByDevice(52.f, 56.f));
}

// Fills the row whatever height it gets later, and ignores input so that presses belong to the row
// itself. The ref is kept because selection recolours this panel and blocks change its corners.
ui::Element Background(Ref<RoundedImage>& into) {
    return ui::Panel({.color = ui::Themed(Key::me_window_button_background), .radius = kRadius})
        .Left(0)
        .Right(0)
        .Top(0)
        .Bottom(0)
        .IgnoreInput()
        .Into(into);
}

// The node is kept in a ref so that ConfigureChevron can hide it by device or by row type.
ui::Element Chevron(Ref<Node>& into) {
    return ui::Icon("chevron_right", 22, ui::Themed(Key::me_window_button_chevron))
        .At(Align::Right, {-12, 0})
        .Into(into);
}

// The template parameter is the concrete control, so the view creates that class and the builder
// fills its own refs. The title starts empty and gets its key in ConfigureText. `extra` is
// captured by value because the builder keeps it for later. The icon is round(32 * 0.625) = 20
// wide on a 32 wide plate with a corner radius of 8.
template <class Control>
ui::Element DefaultButtonOf(ui::Element extra = {}) {
    return ui::View<Control>([extra](Control& control) {
        ui::Element row =
            RowBox()
                .Add(Background(control._backgroundImage),
                     ui::Panel({.color = ui::Themed(themes::CommonThemeColor::QuilBlue), .radius = kIconSize / 4},
                               ui::Icon("circle", std::round(kIconSize * 0.625f), palette::kWhite)
                                   .NeverMirrored()
                                   .Into(control._icon))
                         .Size(kIconSize)
                         .At(Align::Left, {kSideInset, 0})
                         .Into(control._iconBack),
                     kit::Body("", {.color = ui::Themed(Key::me_window_title_text),
                                    .align = TextAlignment::Left,
                                    .weight = FontWeight::Medium})
                         .Left(kTitleLeft)
                         .Right(kChevronRoom)
                         .Anchors({0, 0.5f}, {1, 0.5f})
                         .Height(24)
                         .Into(control._titleTextRich),
                     Chevron(control._chevron))
                .Tappable()
                .Background({.color = Color::Clear()})
                .Into(control._button)
                .Into(control._rectTransform);
        // The default element is empty and adds nothing; the badge row passes its badge here.
        if (extra) row.Add(extra);
        return row;
    });
}

// The large counterpart of DefaultButtonOf. Title and subtitle share one container centred in the
// row, so resizing that container to the measured text keeps the pair centred. It starts at 16 +
// 56 + 16 = 88 from the left.
template <class Control>
ui::Element BigButtonOf() {
    return ui::View<Control>([](Control& control) {
        return RowBox()
            .Add(
                Background(control._backgroundImage),
                ui::Panel({.color = ui::Themed(Key::me_window_big_button_icon_background), .radius = kRadius},
                          ui::Icon("circle", 32, palette::kWhite).NeverMirrored().Into(control._icon))
                    .Size(kBigIconSize)
                    .At(Align::Left, {kSideInset, 0}),
                ui::Box(kit::Heading("", {.color = ui::Themed(Key::me_window_title_text), .align = TextAlignment::Left})
                            .Left(0)
                            .Right(0)
                            .Top(0)
                            .Height(24)
                            .Into(control._titleTextRich),
                        kit::Caption(
                            "", {.color = ui::Themed(Key::me_window_button_subtitle), .align = TextAlignment::Left})
                            .Left(0)
                            .Right(0)
                            .Bottom(0)
                            .Height(18)
                            .Into(control._subtitleTextRich))
                    .Left(kSideInset + kBigIconSize + 16)
                    .Right(control._textContainerRightPhone)
                    .Anchors({0, 0.5f}, {1, 0.5f})
                    .Height(50)
                    .Into(control._textContainer),
                Chevron(control._chevron))
            .Tappable()
            .Background({.color = Color::Clear()})
            .Into(control._button)
            .Into(control._rectTransform);
    });
}

}  // namespace

// --- Blocks ---

void MeWindowGroupsController::Add(const MeWindowElementModelPtr& model) {
    // Zero and negative ids mean "no block"; such rows never enter the map, and the queries below
    // treat them as standing alone.
    const int groupId = model->Settings->GroupId;
    if (groupId <= 0) return;
    auto& members = _groups[groupId];
    const int order = model->Settings->GroupOrder;
    // Finds the first member with a strictly greater order, so equal orders keep the sequence in
    // which they were added. With orders 1, 2, 5, a new 2 goes between the old 2 and the 5; a new
    // 7 goes to the end. The first and last checks and the line pass rely on this sorting.
    const auto after = std::ranges::find_if(
        members, [order](const MeWindowElementModelPtr& member) { return member->Settings->GroupOrder > order; });
    members.insert(after, model);
}

// Uses find rather than indexing, so removing an unknown row doesn't create a block. A block that
// loses its last member stays in the map as an empty list. The id is read from the settings again,
// so it must still be the one the row was added with.
void MeWindowGroupsController::Remove(const MeWindowElementModelPtr& model) {
    const auto group = _groups.find(model->Settings->GroupId);
    if (group != _groups.end()) std::erase(group->second, model);
}

// Null for a row without a block or a block nothing was added to. The pointer leads into the map
// itself, so a later Add or Remove on the same block changes the list behind it.
const std::vector<MeWindowElementModelPtr>* MeWindowGroupsController::HasGroup(
    const MeWindowElementModel& model) const {
    if (model.Settings->GroupId <= 0) return nullptr;
    const auto group = _groups.find(model.Settings->GroupId);
    return group == _groups.end() ? nullptr : &group->second;
}

namespace {

// A member that isn't spawned yet counts as hidden, so the queries can run while a block is still
// being filled.
bool IsVisible(const MeWindowElementModelPtr& member) {
    return member->SpawnedControl && member->SpawnedControl->IsShown();
}

// The cast of a null control gives null, so a member without a control isn't a button either.
bool IsButton(const MeWindowElementModel& member) {
    return dynamic_cast<MeWindowControlButton*>(member.SpawnedControl.Get()) != nullptr;
}

}  // namespace

// Counts shown members without checking that `model` is among them, so a fully hidden block gives
// true as well.
bool MeWindowGroupsController::IsOneVisibleElementInGroup(const MeWindowElementModel& model) const {
    const auto* members = HasGroup(model);
    if (!members) return true;
    // Lines and spacers count too: a button with a shown line beside it is not a block of one.
    return std::ranges::count_if(*members, IsVisible) <= 1;
}

// False for a row without a block. Members are compared by address, so `model` must be the very
// object that was added, not a copy.
bool MeWindowGroupsController::IsFirstVisibleElement(const MeWindowElementModel& model) const {
    const auto* members = HasGroup(model);
    if (!members) return false;
    const auto first = std::ranges::find_if(*members, [](const auto& member) { return IsVisible(member); });
    return first != members->end() && first->get() == &model;
}

// Searches from the back. A lone shown row is both first and last, which is why callers ask
// IsOneVisibleElementInGroup before either.
bool MeWindowGroupsController::IsLastVisibleElement(const MeWindowElementModel& model) const {
    const auto* members = HasGroup(model);
    if (!members) return false;
    const auto last = std::find_if(members->rbegin(), members->rend(), IsVisible);
    return last != members->rend() && last->get() == &model;
}

void MeWindowGroupsController::UpdateGroupLineVisibility(const MeWindowElementModel& model) const {
    if (!IsButton(model)) return;
    const auto* members = HasGroup(model);
    if (!members) return;
    bool lastVisibleIsButton = false;
    for (auto member = members->begin(); member != members->end(); ++member) {
        MeWindowControl* control = (*member)->SpawnedControl.Get();
        if (!control) continue;
        if (!IsButton(**member)) {
            // Checked from the next member on, so that a line at the end of the block isn't left
            // hanging under the last row.
            const bool anyVisibleAfter = std::any_of(std::next(member), members->end(), IsVisible);
            if (!lastVisibleIsButton || !anyVisibleAfter) {
                control->Unsubscribe();
                control->HideLogic();
            } else {
                control->ShowLogic();
                control->Subscribe();
            }
        }
        // Read after the switch above, so it sees the line's new state. A shown line clears the
        // flag and blocks a second line right after it; a hidden member leaves the flag as it was.
        if (control->IsShown()) lastVisibleIsButton = IsButton(**member);
    }
}

// --- Base row ---

void MeWindowControl::Initialize(MeWindowElementModel& model) {
    // Set before OnInitialize, whose overrides read Model(). The control keeps a plain pointer and
    // doesn't own the model, so the model must outlive its use here.
    _model = &model;
    OnInitialize();
}

// The flag changes together with the node, and block queries read the flag. Overrides should call
// this first, because their later steps may ask which rows are shown.
void MeWindowControl::ShowLogic() {
    GetNode()->SetActive(true);
    _isShown = true;
}

void MeWindowControl::HideLogic() {
    GetNode()->SetActive(false);
    _isShown = false;
}

// Without a rule the visibility is left as it is. With one, the row is switched only on a change:
// button overrides of ShowLogic paint the deselected colours, so running it on every pass would
// wipe the highlight of a selected row.
void MeWindowControl::UpdateLayout() {
    const auto& available = _model->Settings->GetControlAvailabilityFunc;
    if (!available) return;
    const bool isAvailable = available(*_model);
    if (isAvailable && !_isShown) ShowLogic();
    if (!isAvailable && _isShown) HideLogic();
}

// Takes the fixed height from the settings. For spacers and lines it is final; buttons overwrite
// it once their text is measured.
void MeWindowControl::ConfigureHeight() {
    Layout::SetSize(*_rectTransform, Axis::Vertical, _model->Settings->Height);
}

ui::Element MeWindowControlEmptySpace::Template() {
    return ui::View<MeWindowControlEmptySpace>(
        [](MeWindowControlEmptySpace& control) { return RowBox().IgnoreInput().Into(control._rectTransform); });
}

// The hairline starts at 62, level with the titles, so the strip under the icons shows plain card
// background.
ui::Element MeWindowControlEmptySpace::Line() {
    // White behind the hairline, so that the block stays one card.
    return ui::View<MeWindowControlEmptySpace>([](MeWindowControlEmptySpace& control) {
        return RowBox()
            .Add(ui::Fill(ui::Themed(Key::me_window_button_background)),
                 ui::Fill(ui::Themed(Key::me_window_horizontal_separator)).Left(kTitleLeft).Right(0).Top(0).Bottom(0))
            .IgnoreInput()
            .Into(control._rectTransform);
    });
}

// --- Buttons ---

void MeWindowControlButton::Subscribe() {
    _button->Clicked.Subscribe(this, &MeWindowControlButton::OnButtonClick);
}

// Tolerates a missing button, unlike Subscribe, which needs the template to have filled it.
void MeWindowControlButton::Unsubscribe() {
    if (_button) _button->Clicked.UnsubscribeAll(this);
}

// The action from the settings runs before the inner one, so the inner one sees whatever the first
// changed. Either may be empty.
void MeWindowControlButton::OnButtonClick() {
    MeWindowElementModel& model = *Model();
    if (model.Settings->PressActionDefault) model.Settings->PressActionDefault(model);
    if (model.PressActionInner) model.PressActionInner(model);
}

// The flag is stored besides the colours because OnThemeChanged uses it to decide which set to
// paint again.
void MeWindowControlButton::Select() {
    Selected = true;
    SetSelectedColors();
}

void MeWindowControlButton::Deselect() {
    Selected = false;
    SetDeselectedColors();
}

void MeWindowControlButton::SetSelectedColors() {
    ApplyColor(_backgroundImage.Get(), Key::me_window_tablet_selected_color);
    ApplyColor(_titleTextRich.Get(), Key::me_window_title_text_selected);
}

void MeWindowControlButton::SetDeselectedColors() {
    ApplyColor(_backgroundImage.Get(), Key::me_window_button_background);
    ApplyColor(_titleTextRich.Get(), Key::me_window_title_text);
}

ui::Element MeWindowControlDefaultButton::Template() {
    return DefaultButtonOf<MeWindowControlDefaultButton>();
}

// The text ref must exist before ConfigureText uses it. The three corner sets cover four cases:
// all rounded for a lone row, two rounded for the first, none for the middle, and the first row's
// set mirrored for the last. The Configure calls are virtual, so subclasses put in their own title
// or chevron here.
void MeWindowControlDefaultButton::OnInitialize() {
    _titleText = TextOf(*_titleTextRich);
    _oneElementSprite = Corners(kRadius);
    _firstElementSprite = Corners{kRadius, kRadius, 0, 0};
    _middleElementSprite = Corners{};
    ConfigureHeight();
    ConfigureText();
    ConfigureIcon();
    ConfigureIconBackColor();
    ConfigureChevron();
}

// The base call comes first: the corner choice counts shown rows, and this row must already be
// among them. Neighbours aren't redrawn here; they pick up the change in their own
// PostUpdateLayout.
void MeWindowControlDefaultButton::ShowLogic() {
    MeWindowControlButton::ShowLogic();
    SetDeselectedColors();
    ConfigureGroupBackground();
    ConfigureButtonHeightFromTextSize();
}

// The base call may show or hide this row, so the block's lines are worked out after it. Corners
// wait for PostUpdateLayout, since rows handled later in the pass can still change who is first or
// last.
void MeWindowControlDefaultButton::UpdateLayout() {
    MeWindowControlButton::UpdateLayout();
    Model()->GroupsController->UpdateGroupLineVisibility(*Model());
    ConfigureButtonHeightFromTextSize();
}

void MeWindowControlDefaultButton::ConfigureText() {
    ShowKey(_titleText.Get(), Model()->Settings->LocalizationKeyTitle);
}

void MeWindowControlDefaultButton::ConfigureIcon() {
    ShowIcon(_icon, Model()->Settings->Sprite);
}

void MeWindowControlDefaultButton::ConfigureIconBackColor() {
    if (_iconBack) Model()->Settings->SpriteBackColor.ApplyTo(*_iconBack);
}

// In a block with three shown buttons, the top one gets rounded upper corners, the bottom one the
// same shape flipped, and the ones between, lines included in the count, square corners. The lone
// case is tested first because such a row would also pass as first.
void MeWindowControlDefaultButton::ConfigureGroupBackground() {
    if (!_backgroundImage) return;
    Node& background = *_backgroundImage->GetNode();
    const MeWindowGroupsController& groups = *Model()->GroupsController;
    // Only the vertical sign is ever changed; the horizontal scale is written back as found. The
    // lone and middle cases don't reset the flip, as their corners look the same upside down.
    const Vec2 scale = background.LocalScale();
    if (groups.IsOneVisibleElementInGroup(*Model())) {
        _backgroundImage->SetRadius(_oneElementSprite);
    } else if (groups.IsFirstVisibleElement(*Model())) {
        _backgroundImage->SetRadius(_firstElementSprite);
        background.SetLocalScale({scale.x, 1});
    } else if (groups.IsLastVisibleElement(*Model())) {
        _backgroundImage->SetRadius(_firstElementSprite);
        background.SetLocalScale({scale.x, -1});
    } else {
        _backgroundImage->SetRadius(_middleElementSprite);
    }
}

void MeWindowControlDefaultButton::ConfigureChevron() {
    ShowChevron(_chevron);
}

// The label's Start runs before measuring, so the height belongs to the text it leaves in place.
// The title node gets the bare text height, the row adds 22 of padding but never drops below 44: a
// 20 high title gives max(42, 44) = 44, a 48 high one gives 70.
void MeWindowControlDefaultButton::ConfigureButtonHeightFromTextSize() {
    if (_titleText) _titleText->Start();
    Label& title = *_titleTextRich;
    const float height = title.PreferredHeight();
    Layout::SetSize(*title.GetNode(), Axis::Vertical, height);
    Layout::SetSize(*Rect(), Axis::Vertical, std::max(height + _paddingVertical, _minButtonHeight));
}

ui::Element MeWindowControlBigButton::Template() {
    return BigButtonOf<MeWindowControlBigButton>();
}

void MeWindowControlBigButton::OnInitialize() {
    _titleText = TextOf(*_titleTextRich);
    _subtitleText = TextOf(*_subtitleTextRich);
    ConfigureHeight();
    ConfigureTitleText();
    ConfigureIcon();
    ConfigureChevron();
    ConfigureSubtitleText();
    // Tablets hide the chevron, so the text may run to 16 from the edge; phones keep 52 free for
    // it. The offset is negative because it is measured inward from the right anchor.
    const float right = ScreenUtils::IsTablet() ? _textContainerRightTablet : _textContainerRightPhone;
    _textContainer->SetOffsetMax({-right, _textContainer->OffsetMax().y});
}

// Unlike a default row, there is no block background step, so the card keeps the corners from its
// template.
void MeWindowControlBigButton::ShowLogic() {
    MeWindowControlButton::ShowLogic();
    SetDeselectedColors();
    ConfigureButtonHeightFromTextSize();
}

// PostUpdateLayout calls this again, so it runs twice in a full pass and must stay repeatable.
void MeWindowControlBigButton::UpdateLayout() {
    MeWindowControlButton::UpdateLayout();
    ConfigureButtonHeightFromTextSize();
}

void MeWindowControlBigButton::ConfigureTitleText() {
    ShowKey(_titleText.Get(), Model()->Settings->LocalizationKeyTitle);
}

void MeWindowControlBigButton::ConfigureSubtitleText() {
    ShowKey(_subtitleText.Get(), Model()->Settings->LocalizationKeySubtitile);
}

void MeWindowControlBigButton::ConfigureIcon() {
    ShowIcon(_icon, Model()->Settings->Sprite);
}

void MeWindowControlBigButton::ConfigureChevron() {
    ShowChevron(_chevron);
}

// Depends on ShowKey having switched the subtitle node, as the active flag decides whether
// subtitle and gap count. With a title of 48 and a subtitle of 18 the text is 48 + 18 + 8 = 74 and
// the row 74 + 32 = 106. With 24 and 18 it is 50, and the row lands exactly on its minimum of 82.
void MeWindowControlBigButton::ConfigureButtonHeightFromTextSize() {
    if (_titleText) _titleText->Start();
    if (_subtitleText) _subtitleText->Start();
    const bool hasSubtitle = _subtitleTextRich->GetNode()->IsActiveSelf();
    const float title = _titleTextRich->PreferredHeight();
    const float subtitle = hasSubtitle ? _subtitleTextRich->PreferredHeight() : 0;
    const float text = hasSubtitle ? title + subtitle + _spaceBetweenTexts : title;
    Layout::SetSize(*_textContainer, Axis::Vertical, text);
    Layout::SetSize(*_titleTextRich->GetNode(), Axis::Vertical, title);
    Layout::SetSize(*_subtitleTextRich->GetNode(), Axis::Vertical, subtitle);
    Layout::SetSize(*Rect(), Axis::Vertical, std::max(text + _paddingVertical, _minButtonHeight));
}

// --- The game's rows ---

ui::Element MeWindowControlBadgeButton::Template(ui::Element badge) {
    // The badge takes the chevron's place on tablets, and the title makes room for it.
    const kit::RectTransformSettings right{.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f}};
    auto phoneBadge = right;
    phoneBadge.anchoredPosition = {-40, 0};
    auto tabletBadge = right;
    tabletBadge.anchoredPosition = {-16, 0};
    // Turns insets into a size and a centre for a rectangle stretched between both edges. For an
    // inset of 72 the width is the row's minus 134 and the centre moves by -5, which leaves 67 - 5
    // = 62 on the left and 67 + 5 = 72 on the right. For 56 the values are -118 and 3, giving 62
    // and 56.
    const auto title = [](float rightInset) {
        return kit::RectTransformSettings{.anchorMin = {0, 0.5f},
                                          .anchorMax = {1, 0.5f},
                                          .pivot = {0.5f, 0.5f},
                                          .sizeDelta = {-(kTitleLeft + rightInset), 24},
                                          .anchoredPosition = {(kTitleLeft - rightInset) / 2, 0}};
    };
    // The name is what OnInitialize searches for, so both must change together. The offset given
    // here holds until ApplyLayouts sets the one for the device.
    return DefaultButtonOf<MeWindowControlBadgeButton>(badge.At(Align::Right, {-40, 0}).Name("Badge"))
        .Set<MeWindowControlBadgeButton>([=](MeWindowControlBadgeButton& control) {
            control._badgeLayoutSettings = {phoneBadge, tabletBadge};
            control._textLayoutSettings = {title(72), title(56)};
        });
}

void MeWindowControlBadgeButton::OnInitialize() {
    MeWindowControlDefaultButton::OnInitialize();
    // A badge ref that is already set is kept; otherwise the child is looked up by name. If none
    // is found, only the title is placed.
    if (!_badgeTransform) _badgeTransform = Rect()->Find("Badge");
    ApplyLayouts();
}

// The base call measures the title first; ApplyLayouts then moves it and carries that fresh height
// over.
void MeWindowControlBadgeButton::UpdateLayout() {
    MeWindowControlDefaultButton::UpdateLayout();
    ApplyLayouts();
}

void MeWindowControlBadgeButton::ApplyLayouts() {
    if (_badgeTransform) _badgeLayoutSettings.Apply(*_badgeTransform);
    // The settings place the title; its height stays the one its text was just measured at, else a title of two
    // lines would be cut to the settings' one.
    Node& title = *_titleTextRich->GetNode();
    const float height = title.Height();
    _textLayoutSettings.Apply(title);
    Layout::SetSize(title, Axis::Vertical, height);
}

ui::Element MeWindowControlRegionSpecificTextButton::Template(
    std::vector<game_services::RegionSpecificValue<std::string>> textKeyOverrides) {
    return DefaultButtonOf<MeWindowControlRegionSpecificTextButton>().Set<MeWindowControlRegionSpecificTextButton>(
        [textKeyOverrides](MeWindowControlRegionSpecificTextButton& control) {
            control._textKeyOverrides = textKeyOverrides;
        });
}

// The first override for the current region wins, so the order of the list matters if a region
// appears twice. Without a match, or without an app controller, the key from the settings is used.
std::string MeWindowControlRegionSpecificTextButton::TitleKey() const {
    if (_appController) {
        const platform::QuilRegion region = _appController->GetRegion();
        for (const auto& entry : _textKeyOverrides) {
            if (entry.region == region) return entry.value;
        }
    }
    return Model()->Settings->LocalizationKeyTitle;
}

void MeWindowControlRegionSpecificTextButton::OnInitialize() {
    // Must come before the base call, which already runs ConfigureText and through it TitleKey;
    // otherwise the first title would ignore the region.
    _appController = platform::QuilAppController::GetInstance();
    MeWindowControlDefaultButton::OnInitialize();
}

void MeWindowControlRegionSpecificTextButton::ConfigureText() {
    ShowKey(_titleText.Get(), TitleKey());
}

// The region is asked again each time the row is shown, and before the base call, so that the
// height is measured from the new title.
void MeWindowControlRegionSpecificTextButton::ShowLogic() {
    ConfigureText();
    MeWindowControlDefaultButton::ShowLogic();
}

// Same order as in ShowLogic: title first, then the measuring in the base call.
void MeWindowControlRegionSpecificTextButton::UpdateLayout() {
    ConfigureText();
    MeWindowControlDefaultButton::UpdateLayout();
}

ui::Element MeWindowControlBigButtonWithoutChevron::Template() {
    return BigButtonOf<MeWindowControlBigButtonWithoutChevron>();
}

// Hides the chevron on phones too. The base class still insets the text by device, so on phones
// the 52 on the right stays free.
void MeWindowControlBigButtonWithoutChevron::ConfigureChevron() {
    if (_chevron) _chevron->SetActive(false);
}

ui::Element MeWindowControlDefaultButtonWithoutChevron::Template() {
    return DefaultButtonOf<MeWindowControlDefaultButtonWithoutChevron>();
}

// Only the chevron node goes; the title keeps the 40 of room that the template reserves on the
// right.
void MeWindowControlDefaultButtonWithoutChevron::ConfigureChevron() {
    if (_chevron) _chevron->SetActive(false);
}

}  // namespace veltrix::screens
