#pragma once

#include <memory>
#include <string>

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace veltrix::engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for its properties.
class Material : public PropertyBlock {
public:
    static MaterialPtr Create(ShaderPtr shader = Shader::Default());
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const ShaderPtr& GetShader() const { return _shader; }
    /// Keeps the values that are set and adds the new shader's defaults. Null means the default shader.
    void SetShader(ShaderPtr shader);

    /// The property "_Color"; white until set.
    Color MainColor() const { return GetColor(PropertyId::MainColor()); }
    void SetMainColor(Color color) { SetColor(PropertyId::MainColor(), color); }

    /// Drawn when the geometry brings no texture of its own.
    const TexturePtr& MainTexture() const { return _mainTexture; }
    void SetMainTexture(TexturePtr texture) { _mainTexture = std::move(texture); }

private:
    std::string _name;
    ShaderPtr _shader = Shader::Default();
    TexturePtr _mainTexture;
};

}  // namespace veltrix::engine
