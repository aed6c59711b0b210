/*
 * Defines what a level preview provider and the postcard screen exchange, plus a debug panel
 * class. LevelPreviewData carries one tile's identity, numbers and nodes to SetData, and the
 * abstract controller covers setup, show and hide, tap subscription and final cleanup. The panel
 * is independent of both and only shares the header.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"
#include "liveops/events_ui/common/CommonEventScreenDebugPanel.h"

namespace veltrix::postcard {

/// One tile as a level preview provider sees it.
struct LevelPreviewData {
    // The three nodes arrive as target, area, additionalTarget, while the fields are declared
    // Target, AdditionalTarget, AreaRt. They share one type, so a swapped pair compiles unnoticed.
    // IsSubscribed has no parameter and starts false.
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
    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~ILevelPreviewController() = default;

    virtual bool IsShown() const = 0;
    virtual uint32_t Stage() const = 0;
    virtual std::string CurrentLevelId() const = 0;
    // Both ids are uint32_t, so the compiler cannot catch them being swapped: the type id comes
    // first.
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

/// The developer's panel over the postcard screen: "+1", "-1", "+all-1" and, when given, "+10$".
class PostcardEventScreenDebug final : public events_ui::CommonEventScreenDebugPanel {
public:
    PostcardEventScreenDebug(Node* root, uint32_t eventId, Action plusOne, Action minusOne, Action completeAllButOne,
                             Action addCurrency);
};

}  // namespace veltrix::postcard
