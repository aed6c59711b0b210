/*
 * Builds a column of small buttons under a given root node and runs one action for each button's
 * click. The constructor does all the building: it clears what an earlier panel left, sets up the
 * vertical layout, then adds the id label, the caller's buttons and "X". Clicks do nothing until
 * `Subscribe` connects them, and `Unsubscribe`, which the destructor also calls, disconnects them.
 * A button and its action are tied only by having the same index in `_buttons` and `_actions`.
 */
#include "liveops/events_ui/common/CommonEventScreenDebugPanel.h"

#include <algorithm>

#include "core/diagnostics/KLog.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "localization/components/LocalizedRichFont.h"
#include "localization/rtl/TransformArabicFixer.h"

namespace veltrix::events_ui {

namespace {

constexpr Color kButton = Color::Hex(0x5856D6);

/// The language's headline face; the label keeps its own sizes, which auto-size it.
void HeadlineFace(Label* label) {
    auto* font =
        label->GetNode()->AddComponent<localization::LocalizedRichFont>(localization::ProjectFontStyle::HeadlineBold);
    font->needUpdateFontStyleSettings = false;
}

}  // namespace

CommonEventScreenDebugPanel::CommonEventScreenDebugPanel(Node* root, std::string_view logName, uint32_t eventId,
                                                         std::vector<Entry> buttons)
    : _root(root) {
    // A node is its own object here, so the root can be missing but never a root without its object.
    if (!root) {
        core::KDebug::LogError(std::string(logName) + ". root rt is null.");
        // The panel is then empty: no buttons and no canvas group, so `Subscribe` finds nothing to
        // connect and `ToggleAlpha` does nothing.
        return;
    }
    // A panel made before is replaced whole.
    if (root->ChildCount() > 0) {
        // Walks a copy of the child list, because destroying a child changes the root's own list
        // during the loop.
        for (Node* child : std::vector<Node*>(root->Children())) DestroyImmediate(child);
        if (auto* fixer = root->GetComponent<localization::TransformArabicFixer>()) DestroyImmediate(fixer);
    }
    root->AddComponent<localization::TransformArabicFixer>();
    auto* layout = root->GetOrAddComponent<VerticalLayoutGroup>();
    if (!layout) {
        core::KDebug::LogError(std::string(logName) + ". layout is null.");
        return;
    }
    // Off while the children are added and on again at the end, so that the column is arranged
    // once everything is in it.
    layout->SetEnabled(false);
    layout->SetSpacing(8);
    layout->SetChildAlignment(Align::Top);
    // The layout neither sizes nor stretches its children, so the 60 by 25 label and the 36 by 36
    // buttons keep the sizes set on them.
    layout->SetControlChildSize(Axis::Horizontal, false);
    layout->SetControlChildSize(Axis::Vertical, false);
    layout->SetForceExpand(Axis::Horizontal, false);
    layout->SetForceExpand(Axis::Vertical, false);
    _canvasGroup = root->GetOrAddComponent<CanvasGroup>();
    Node* label = Node::Create("eventID", root);
    label->SetSize({60, 25});
    auto* text = label->AddComponent<Label>(std::to_string(eventId));
    text->SetColor(Color::Black());
    text->SetAutoSize(10, 20);
    text->SetAlignment(TextAlignment::Right);
    text->SetRaycastTarget(false);
    HeadlineFace(text);
    for (Entry& entry : buttons) AddButton(entry.first, std::move(entry.second));
    AddButton("X", {this, &CommonEventScreenDebugPanel::ToggleAlpha});
    layout->SetEnabled(true);
}

CommonEventScreenDebugPanel::~CommonEventScreenDebugPanel() {
    Unsubscribe();
}

void CommonEventScreenDebugPanel::AddButton(const std::string& text, Action action) {
    std::string name = text;
    // A caption may break its line, but the node's name should not: "+1\nstep" gives a node called
    // "+1_step".
    std::ranges::replace(name, '\n', '_');
    Node* node = Node::Create(name, _root);
    node->SetSize({36, 36});
    auto* image = node->AddComponent<Image>();
    image->SetColor(kButton);
    auto* button = node->AddComponent<Button>();
    button->SetColors({.normal = Color::White(),
                       .highlighted = Color::White(),
                       .pressed = Color::White().WithAlpha(0.8f),
                       .selected = Color::White(),
                       .disabled = Color::Hex(0x828282, 230.0f / 255),
                       .colorMultiplier = 1,
                       .fadeDuration = 0.1f});
    Node* labelNode = Node::Create("Label", node);
    labelNode->SetAnchors({0, 0}, {1, 1});
    labelNode->SetOffsets({3, 3}, {-3, -3});
    auto* label = labelNode->AddComponent<Label>(text);
    label->SetColor(Color::White());
    label->SetWrap(false);
    label->SetAutoSize(9, 20);
    label->SetRaycastTarget(false);
    HeadlineFace(label);
    // Both lists grow together here and nowhere else, which keeps index i meaning the same button
    // in each.
    _buttons.emplace_back(button);
    _actions.push_back(std::move(action));
}

void CommonEventScreenDebugPanel::ToggleAlpha() {
    // Anything below full alpha goes back to 1, so presses alternate between 0.3 and 1.
    if (_canvasGroup) _canvasGroup->SetAlpha(_canvasGroup->Alpha() < 1 ? 1.0f : 0.3f);
}

void CommonEventScreenDebugPanel::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    for (size_t i = 0; i < _buttons.size(); ++i) {
        // The handler keeps the index and looks the action up at the click, so `_actions` must not
        // be reordered or shortened while subscribed.
        if (_buttons[i]) _buttons[i]->Clicked.Subscribe({this, [this, i] { _actions[i](); }});
    }
}

void CommonEventScreenDebugPanel::Unsubscribe() {
    if (!_subscribed) return;
    // Cleared so that a later `Subscribe` connects the buttons again.
    _subscribed = false;
    for (const Ref<Button>& button : _buttons) {
        if (button) button->Clicked.UnsubscribeAll(this);
    }
}

}  // namespace veltrix::events_ui
