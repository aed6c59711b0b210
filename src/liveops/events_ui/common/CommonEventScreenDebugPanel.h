#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"

namespace veltrix::events_ui {

/// A developer's column over an event screen: the event's id, then small buttons that move its progress, and "X",
/// which dims the column so that the screen under it shows. No event flow builds it; tests and samples do.
class CommonEventScreenDebugPanel : public Object {
public:
    using Entry = std::pair<std::string, Action>;

    /// `logName` prefixes the failure logs ("MapSimple.ScreenDebug"); `buttons` stand in their order above "X".
    CommonEventScreenDebugPanel(Node* root, std::string_view logName, uint32_t eventId, std::vector<Entry> buttons);
    ~CommonEventScreenDebugPanel() override;

    void Subscribe();
    void Unsubscribe();

    const std::vector<Ref<Button>>& Buttons() const { return _buttons; }
    CanvasGroup* Group() const { return _canvasGroup; }

private:
    void AddButton(const std::string& text, Action action);
    void ToggleAlpha();

    Ref<Node> _root;
    std::vector<Action> _actions;
    std::vector<Ref<Button>> _buttons;
    Ref<CanvasGroup> _canvasGroup;
    bool _subscribed = false;
};

}  // namespace veltrix::events_ui
