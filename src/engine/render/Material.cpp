/*
 * Builds materials and swaps their shaders, where a new shader's defaults fill only properties
 * without a value.
 */
#include "engine/render/Material.h"

namespace veltrix::engine {

MaterialPtr Material::Create(ShaderPtr shader) {
    auto material = std::make_shared<Material>();
    material->SetShader(std::move(shader));
    material->SetName(material->_shader->name);
    // Comes after `SetShader`, so a shader's own default colour wins over white.
    if (!material->HasProperty(PropertyId::MainColor())) material->SetMainColor(Color::White());
    return material;
}

void Material::SetShader(ShaderPtr shader) {
    _shader = shader ? std::move(shader) : Shader::Default();
    for (const Entry& entry : _shader->defaults.Entries()) {
        if (!HasProperty(entry.id)) SetVector(entry.id, entry.value);
    }
}

}  // namespace veltrix::engine
