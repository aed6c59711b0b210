#pragma once

#include <vector>

#include "board/input/GameTapView.h"
#include "board/input/GestureHandler.h"
#include "board/input/ParticlesTapMarker.h"
#include "core/pools/ComponentPool.h"

namespace veltrix::board {

/// Shows a marker at every click on the board, while it is enabled. The markers are its node's children, so put that
/// on the canvas after the board's picture.
class TapEffectsController : public Component {
public:
    using Template = core::ComponentPool<kit::TapViewBase>::Template;
    /// A finished marker beyond this many waiting is destroyed rather than kept.
    static constexpr size_t kMaxIdleMarkers = 10000;

    /// Every click shows the first template's marker, whatever the gesture mode; without one taps show nothing. An
    /// empty template gets no pool.
    explicit TapEffectsController(GestureHandler* gestureHandler,
                                  std::vector<Template> tapEffectTemplates = {&GameTapView::Create,
                                                                              &CreateParticlesTapView})
        : _gestureHandler(gestureHandler), _tapEffectTemplates(std::move(tapEffectTemplates)) {}

private:
    using Pool = core::ComponentPool<kit::TapViewBase>;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(Vec2 localPosition, GestureMode mode);
    void OnMarkerFinished(kit::TapViewBase* marker);

    Ref<GestureHandler> _gestureHandler;
    std::vector<Template> _tapEffectTemplates;
    /// Same index as the templates.
    std::vector<std::optional<Pool>> _pools;
};

}  // namespace veltrix::board
