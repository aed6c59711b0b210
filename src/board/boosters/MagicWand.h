#pragma once

#include "board/boosters/MagicSparklesHolder.h"
#include "engine/tween/ClipPlayer.h"

namespace veltrix::board {

/// The magic stick's animation: the wand swings round, and its blast sends a flare to each chosen arrow.
class MagicWand : public Component {
public:
    static constexpr std::string_view kAnimMove = "mw_move";
    static constexpr std::string_view kAnimRotate = "mw_rotate";

    /// Use `Create`.
    explicit MagicWand(const MagicWandSettings& settings) : _settings(settings) {}
    /// The flares are built beside the wand, so that the last one's cloud outlasts it.
    static MagicWand* Create(Node& parent, const MagicWandSettings& settings = {});

    /// False, and nothing happens, while it is in progress. Without targets it calls back at once.
    bool StartMagic(std::vector<MagicTarget> targets, Action onComplete);
    bool IsInProgress() const { return _isInProgress; }

private:
    void ShowAtTip(BoosterBaseVfx& piece, Vec2 offset);
    void OnSwingStarted();
    void StartFlares();
    void Finish();

    MagicWandSettings _settings;
    Node* _tip = nullptr;
    ClipPlayer* _moveAnimation = nullptr;
    ClipPlayer* _rotateAnimation = nullptr;
    BoosterBaseVfx* _startFx = nullptr;
    BoosterBaseVfx* _starFx = nullptr;
    BoosterBaseVfx* _blastFx = nullptr;
    BoosterBaseVfx* _tailFx = nullptr;
    MagicSparklesHolder* _sparklesHolder = nullptr;

    std::vector<MagicTarget> _targets;
    Action _onComplete;
    Sequence _sequence;
    bool _isInProgress = false;
};

}  // namespace veltrix::board
