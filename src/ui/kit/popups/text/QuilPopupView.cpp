/*
 * Composes the message popup's card and refills it for each show. `Fill` writes and measures the
 * content, then leaves the placing to the layout builder, whose parts `Compose` has bound. Clicks
 * are wired separately by `Listen` and dropped by `OnUnsubscribe`.
 */
#include "ui/kit/popups/text/QuilPopupView.h"

#include "ui/kit/builders/Buttons.h"
#include "ui/kit/popups/PopupFrame.h"
#include "ui/kit/popups/PopupWords.h"

namespace veltrix::kit {

ui::Element QuilPopupView::Compose() {
    // The builder's parts are bound to the same elements as the view's labels and buttons: the
    // builder moves nodes, and the view writes texts and takes clicks. Most heights start at 0
    // because `Fill` sets them before the layout matters.
    QuilPopupLayoutBuilder::Parts& parts = _layoutBuilder.parts;
    const auto inset = [](ui::Element element) { return element.Left(kPopupSideInset).Right(kPopupSideInset); };
    const ui::Element card =
        ui::Panel(
            PopupCardLook(), inset(PopupTitle()).Top().Height(0).Into(parts.title).Into(_title),
            inset(ui::Element("CustomContent")).Top().Height(0).Into(parts.customContent),
            inset(PopupText()).Top().Height(0).Into(parts.text).Into(_text),
            inset(Button("")).Name("Button1").Bottom().Into(parts.button1).Into(_button1).Into(_button1Text),
            inset(Button("", Secondary)).Name("Button2").Bottom().Into(parts.button2).Into(_button2).Into(_button2Text))
            .Name("Card")
            .Size(kPopupMaxWidth, 0)
            .Into(parts.self);
    return AnimatedPopup(card).Into(parts.full);
}

void QuilPopupView::Fill(const QuilPopupData& data) {
    SetWindowSorting(*GetNode(), data.overrideSorting, data.sortingOrder);
    // The settings have to be in place before the width is computed, and the width before any text
    // is measured, because the labels stretch with the card.
    _layoutBuilder.settings = data.layoutSettings;
    _layoutBuilder.ConfigureWidth();
    // An earlier filling may have switched the text or the block's slot off, and both are measured
    // below.
    _layoutBuilder.PreActivateContent();

    ShowKeyOrText(_title, data.titleKey, data.keysAsText);
    ShowKeyOrText(_button1Text, data.button1Data.buttonTextKey, data.keysAsText);
    QuilPopupLayoutBuilder::Heights heights{.title = _title->PreferredHeight()};
    // An absent text leaves its height unset, which makes `Build` hide the label. An empty string
    // still counts as a text and keeps its place.
    if (data.textKey) {
        ShowKeyOrText(_text, *data.textKey, data.keysAsText);
        heights.text = _text->PreferredHeight();
    }
    if (data.button2Data) ShowKeyOrText(_button2Text, data.button2Data->buttonTextKey, data.keysAsText);

    Node& slot = *_layoutBuilder.parts.customContent;
    while (slot.ChildCount() > 0) DestroyImmediate(slot.Children().back());
    // Without a block the height stays unset, so the slot is hidden and takes no space.
    if (const PopupBlock* block = PopupBlock::Create(data.customContentTemplate, slot, data.customContentData)) {
        heights.customContent = block->GetHeight();
    }
    // Comes last, as it needs all the heights and switches off the parts that were on only for
    // measuring.
    _layoutBuilder.Build(heights, data.button2Data.has_value());
}

void QuilPopupView::Listen(const QuilPopupData& data) {
    _button1->Clicked.Subscribe(data.button1Data.buttonClick);
    // Button 2 gets a handler only when the data has one, the same condition that shows it.
    if (data.button2Data) _button2->Clicked.Subscribe(data.button2Data->buttonClick);
}

void QuilPopupView::ShowLogic(Action onComplete) {
    AbstractWindowView::ShowLogic(_afterActivateCallback);
    onComplete();
}

void QuilPopupView::OnUnsubscribe() {
    // Both are cleared even if only one was wired, so no action of an earlier opening stays on a
    // button.
    _button1->Clicked.Clear();
    _button2->Clicked.Clear();
}

}  // namespace veltrix::kit
