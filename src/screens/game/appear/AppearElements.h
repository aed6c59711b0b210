#pragma once

#include "engine/scene/Component.h"
#include "screens/game/appear/IGameWindowContentShow.h"

namespace veltrix::screens {

/// Its node pops in as the booster controls do.
class GameWindowAppearAnimatedElement final : public Component, public IGameWindowContentShow {
public:
    void Prepare() override;
    Tween AnimateAppear() override;
};

/// Its node fades in.
class GameWindowFadeInAnimatedElement final : public Component, public IGameWindowContentShow {
public:
    void Prepare() override;
    Tween AnimateAppear() override;
};

/// The fade with which the plain parts of the game window enter.
Tween FadeInContent(Node& node);

}  // namespace veltrix::screens
