#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"

namespace veltrix::engine {

/// Text in the world, sorted with sprites and meshes. Sizes are in the node's units, and the node's rectangle is the
/// box; while that is empty, the text is aligned around the node's position and neither wraps nor shrinks.
class TextRenderer : public Renderer {
public:
    explicit TextRenderer(std::string text = {}, TextStyle style = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style);
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    const TextEffects& Effects() const { return _effects; }
    void SetEffects(const TextEffects& effects);

    /// In the node's space.
    const TextLayout& Layout() const;

    Rect LocalBounds() const override { return Layout().bounds; }
    void Draw(DrawList& list) override;

protected:
    void OnDisable() override;

private:
    std::string _text;
    TextStyle _style;
    Color _color;
    TextEffects _effects;

    mutable std::optional<TextLayout> _layout;
    mutable Rect _box;
    std::vector<TextQuad> _quads;
    /// While hidden, the quads' textures, held weakly: an atlas page given up meanwhile goes.
    std::vector<std::weak_ptr<Texture>> _hiddenTextures;
    /// What the quads were built for; 0 when they are stale.
    mutable float _quadScale = 0;
    uint32_t _atlasGeneration = 0;
    uint32_t _givenUp = 0;
};

}  // namespace veltrix::engine
