#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"

namespace veltrix::postcard {

/// One tile as a level preview provider sees it.
struct LevelPreviewData {
    LevelPreviewData(uint32_t stage, std::string levelId, uint32_t difficulty, uint32_t metadata, Node* target,
                     Node* area, Node* additionalTarget, float scale, bool isNewLevel)
        : LevelId(std::move(levelId)),
          Stage(stage),
          Difficulty(difficulty),
          Metadata(metadata),
          Target(target),
          AdditionalTarget(additionalTarget),
          AreaRt(area),
          Scale(scale),
          IsNewLevel(isNewLevel) {}

    std::string LevelId;
    uint32_t Stage = 0;
    uint32_t Difficulty = 0;
    uint32_t Metadata = 0;
    Ref<Node> Target;
    Ref<Node> AdditionalTarget;
    Ref<Node> AreaRt;
    float Scale = 1;
    bool IsNewLevel = false;
    /// The provider's own bookkeeping.
    bool IsSubscribed = false;
};

/// A level preview that the game may offer the screen; this game offers none.
class ILevelPreviewController {
public:
    virtual ~ILevelPreviewController() = default;

    virtual bool IsShown() const = 0;
    virtual uint32_t Stage() const = 0;
    virtual std::string CurrentLevelId() const = 0;
    virtual void Initialize(uint32_t eventTypeId, uint32_t eventId) = 0;
    virtual void OnScreenShow(Node* screen) = 0;
    virtual void OnScreenHide() = 0;
    virtual void ShowAnimation() = 0;
    virtual void HideAnimation() = 0;
    virtual void ChangeView() = 0;
    virtual void SetData(const LevelPreviewData& data) = 0;
    virtual void Subscribe(Action onTap) = 0;
    virtual void Unsubscribe(Action onTap) = 0;
    virtual void DoFinalize() = 0;
};

/// A developer's panel of buttons that move an event's progress.
class PostcardEventScreenDebug final : public Object {
public:
    PostcardEventScreenDebug(Node* root, uint32_t eventId, Action plusOne, Action minusOne, Action completeAllButOne,
                             Action addCurrency);
    ~PostcardEventScreenDebug() override;

    void Subscribe();
    void Unsubscribe();

    const std::vector<Ref<Button>>& Buttons() const { return _buttons; }
    CanvasGroup* Group() const { return _canvasGroup; }

private:
    void AddButton(const std::string& text, Action action);
    void ToggleAlpha();

    Ref<Node> _root;
    uint32_t _eventId;
    std::vector<Action> _actions;
    std::vector<Ref<Button>> _buttons;
    Ref<CanvasGroup> _canvasGroup;
    bool _subscribed = false;
};

}  // namespace veltrix::postcard
