#pragma once

#include "engine/base/Namespace.h"
#include "engine/base/Object.h"
#include "engine/render/RenderTexture.h"

namespace veltrix::board {

/// Owns the square texture that the board is drawn into, from level to level.
class RenderTextureCache final : public Object {
public:
    static constexpr int kMinSize = 512;
    static constexpr int kMaxSize = 2048;
    static constexpr int kDesiredMsaa = 2;
    static constexpr float kFallbackScreenHeightFraction = 0.7f;

    /// At the measured size, or one guessed from the screen until the board has measured itself.
    RenderTexturePtr GetGameBoardTexture();
    /// A size below 1 changes nothing, so the result may be null.
    RenderTexturePtr EnsureBoardPixelSize(int pixelSize);
    void Release();

    static RenderTexturePtr Create(int size, int msaa);
    /// A part of the screen's height, for a board that has not measured itself yet.
    static int GetFallbackSize();

private:
    RenderTexturePtr GetOrCreate(int requestedSize);

    RenderTexturePtr _gameBoardRenderTexture;
    int _measuredBoardPixelSize = 0;
};

}  // namespace veltrix::board
