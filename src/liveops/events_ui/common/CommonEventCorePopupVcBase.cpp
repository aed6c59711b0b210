/*
 * Carries a popup window through its shared life. An opening starts with `BeginOpen`, which clears
 * what an earlier one left, records the settings and sizes the card; the texts and the content
 * block are then measured against that width, and `EndOpen` finishes. A hide counts as a close
 * only when it came through `HideLogic`, whose flag `AfterHide` reads before it notifies the
 * settings and the content block.
 */
#include "liveops/events_ui/common/CommonEventCorePopupVcBase.h"

#include <algorithm>

#include "core/screen/ScreenUtils.h"
#include "liveops/events_ui/common/CommonEventsAnimatedButton.h"
#include "liveops/events_ui/common/CommonEventsButtonStyle.h"
#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "localization/rtl/RichTextExt.h"
#include "themes/Themed.h"
#include "ui/kit/Kit.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::events_ui {

ui::Element SimplePopupContent::Template(ui::Element content, float height) {
    return ui::Element("PopupContent").Add(std::move(content)).With<SimplePopupContent>(height);
}

ui::Element CommonEventCorePopupVcBase::Frame(ui::Element card) {
    // The events' popups come in on the plain out-back ease, gentler than the kit's own popups.
    return kit::AnimatedPopup(std::move(card), {.overshoot = Easing::kDefaultOvershoot});
}

ui::Element CommonEventCorePopupVcBase::Card() {
    return ui::Element("Card")
        .Background({.color = ui::Themed(EventsCoreThemeColorKey::um_ev_core_popup_bg),
                     .radius = kit::kPopupRadius,
                     .shadow = ui::kSoftShadow})
        .Size(kit::kPopupMaxWidth, 400);
}

ui::Element CommonEventCorePopupVcBase::Title(EventsCoreThemeColorKey color) {
    return ui::Text("", {.size = 24, .weight = FontWeight::Heavy, .color = ui::Themed(color)});
}

ui::Element CommonEventCorePopupVcBase::EventButton(Ref<kit::QuilAnimatedButton>& into, CommonEventsButtonKeys keys) {
    // The style is created for this button alone, because `BindEventButton` later ties it to one
    // event; a shared style would carry that event to other buttons.
    return kit::As<CommonEventsAnimatedButton>(kit::Button("", kit::Primary))
        .Set<kit::QuilAnimatedButton>([keys](kit::QuilAnimatedButton& button) {
            button.overrideStyle = true;
            button.styleSettings = std::make_shared<CommonEventsButtonStyle>(keys);
        })
        .Into(into);
}

ui::Element CommonEventCorePopupVcBase::EventIconButton(const ui::Element& button) {
    return kit::As<CommonEventsIconButton>(button);
}

void CommonEventCorePopupVcBase::InitShowHideAnimations() {
    AbstractWindowViewController::InitShowHideAnimations();
    // The check follows the base call, so that clearing the two fields has the last word over
    // whatever the base put there.
    if (SubControllerUi::Instance().IsAnimatedOpen()) return;
    _showAnimation = nullptr;
    _hideAnimation = nullptr;
}

void CommonEventCorePopupVcBase::HideLogic(Action onComplete) {
    // Raised before the base runs, so that an `AfterHide` reached from inside that call already
    // sees a real close.
    _isRealHide = true;
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void CommonEventCorePopupVcBase::AfterHide() {
    // Without the flag the popup was only covered, and neither the settings nor the content hear
    // of it. The flag stays up until the next `BeginOpen`.
    if (_isRealHide && _base) {
        if (_base->onClosed) _base->onClosed();
        if (_content) _content->AfterHide();
    }
    AbstractWindowViewController::AfterHide();
}

void CommonEventCorePopupVcBase::BeginOpen(const CommonPopupSettingsBase& settings, const std::string& analyticsScreen,
                                           std::string_view defaultPlacement) {
    // Windows are cached, so this view may have been shown and closed before: it starts afresh, or it would report
    // `OnClosed` when merely covered and show a second content block.
    _isRealHide = false;
    if (_content) Destroy(_content->GetNode());
    _content = nullptr;

    // Only the address is kept, and `Press`, `ShowContent` and `AfterHide` read through it later,
    // so the settings must outlive the opening.
    _base = &settings;
    _analyticsScreen = analyticsScreen;
    kit::SetWindowSorting(*GetNode(), settings.isOverrideSorting, settings.sortingIndex);
    const std::string_view placement = settings.openPlacement.empty() ? defaultPlacement : settings.openPlacement;
    EventsUiAnalytics::Screen(settings.analyticsEventMeta, analyticsScreen, placement, settings.segment,
                              settings.additions);
    // Must come before any text or content is laid out, since `InnerWidth` is derived from the
    // width set here.
    ApplyWidthRule();
}

void CommonEventCorePopupVcBase::ApplyWidthRule() {
    const Node* parent = GetNode()->Parent();
    // A parent 320 wide gives min(327, 320 - 32) = 288, and so 240 inside the side insets; one 400
    // wide gives the full 327.
    _width = PopupWidthRule{}.Width(parent ? std::optional(parent->Width()) : std::nullopt);
    if (_card) _card->SetWidth(_width);
}

void CommonEventCorePopupVcBase::EndOpen() const {
    if (_base && _base->onOpen) _base->onOpen();
}

float CommonEventCorePopupVcBase::ShowContent(const ui::Element& contentTemplate, Node& holder, float innerWidth) {
    if (_content) Destroy(_content->GetNode());
    _content = nullptr;
    // An empty template is a popup without a block: the old one is already gone, and the slot
    // takes no height.
    if (!contentTemplate) return 0;
    _content = contentTemplate.Build(&holder)->GetComponent<CommonPopupContentBase>();
    if (!_content) return 0;
    // The event id goes in before the layout, so that the block can use it while it measures
    // itself.
    _content->SetEventId(_base ? _base->EventId() : 0);
    return _content->ShowAndGetHeight(innerWidth);
}

CommonEventCorePopupVcBase::BodyHeights CommonEventCorePopupVcBase::ShowBody(Label* title, const std::string& titleText,
                                                                             Label* text, const std::string& bodyText,
                                                                             const ui::Element& contentTemplate,
                                                                             Node& holder) {
    const float inner = InnerWidth();
    // Braced initialisers run in the order written, so the title is set first, then the text, then
    // the content block.
    return {.title = SetText(title, titleText, inner),
            .text = SetText(text, bodyText, inner),
            .content = ShowContent(contentTemplate, holder, inner)};
}

void CommonEventCorePopupVcBase::BindEventButton(kit::QuilAnimatedButton* button,
                                                 const CommonPopupSettingsBase& settings) {
    if (!button) return;
    // A button that knows about events takes the event itself. Otherwise its style takes it, and
    // the button must then be told to redraw with `UpdateStyle`. A button with neither is left
    // alone.
    if (auto* bound = dynamic_cast<CommonEventsAnimatedButton*>(button)) {
        bound->EventInitialize(settings.eventType, settings.EventId());
        return;
    }
    if (auto* style = dynamic_cast<CommonEventsButtonStyle*>(button->styleSettings.get())) {
        style->Initialize(settings.eventType, settings.EventId());
        button->UpdateStyle();
    }
}

void CommonEventCorePopupVcBase::Press(std::string_view action, const Action& callback) {
    // Without recorded settings the analytics and the sound are skipped, but the callback and the
    // step back still happen.
    if (_base) {
        EventsUiAnalytics::ScreenAction(_base->analyticsEventMeta, _analyticsScreen, action, _base->segment,
                                        _base->additions);
        if (_base->soundClick) _base->soundClick();
    }
    if (callback) callback();
    // The callback may have opened a window over this one (Play opens the event's screen): the close is this one's.
    _manager->BackFrom(*this);
}

void CommonEventCorePopupVcBase::SetBackKey(Action action) {
    _manager->SetOnEscape(std::move(action));
}

float CommonEventCorePopupVcBase::SetText(Label* label, const std::string& text, float width) {
    if (!label) return 0;
    label->SetWrap(true);
    // Resets the ellipsis that `FitTexts` may have left on a reused label. Both modes are set
    // before the text is measured below.
    label->SetOverflow(TextOverflow::Overflow);
    localization::ShowText(label, text);
    return label->PreferredSize(width).y;
}

void CommonEventCorePopupVcBase::FitTexts(float others, Label* title, float& titleHeight, Label* text,
                                          float& textHeight) const {
    // A card made for a small phone may reach past its safe area by a little, and keeps its look.
    const Node* parent = GetNode()->Parent();
    if (!parent || others + titleHeight + textHeight <= parent->Height()) return;
    // Clamped at zero for when the other parts alone fill the safe area; both texts then get no
    // height.
    const float room =
        std::max(0.0f, core::ScreenUtils::ScaledSafeArea(parent).height - 2 * kit::kPopupScreenMargin - others);
    // The title gets what the text leaves, but at least a third of the room and never more than it
    // asked for. With a room of 300, a title of 150 and a text of 400 become 100 and 200; with a
    // text of 180, the title gets 120 and the text stays whole.
    const float fittedTitle = std::min(titleHeight, std::max(room - textHeight, room / 3));
    const float fittedText = std::min(textHeight, room - fittedTitle);
    // Writes the smaller height back to the caller even when there is no label. A height that
    // already fits keeps its label's overflow mode, so no ellipsis appears without a cut.
    const auto cut = [](Label* label, float& height, float fitted) {
        if (fitted >= height) return;
        height = fitted;
        if (label) label->SetOverflow(TextOverflow::Ellipsis);
    };
    cut(title, titleHeight, fittedTitle);
    cut(text, textHeight, fittedText);
}

void CommonEventCorePopupVcBase::FixArabicLines(std::initializer_list<Label*> labels) {
    // Other languages return here, so callers need not check the language themselves.
    if (!localization::IsArabic()) return;
    for (Label* label : labels) localization::RichTextExt::FixArabicLines(label);
}

}  // namespace veltrix::events_ui
