/*
 * Lets a test put any drawing on the overlay through a component that passes its DrawList to a
 * stored function, and supplies the plain colours and one-colour textures such drawings use.
 */
#pragma once

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "support/engine/RenderTest.h"

namespace veltrix::test {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kWhite = Color::White();

/// Draws whatever its function adds, on the overlay, as a canvas would.
class Sketch : public Drawable {
public:
    using Function = std::function<void(DrawList&)>;

    static Sketch* Add(Function function) { return Node::Create("Sketch")->AddComponent<Sketch>(std::move(function)); }

    explicit Sketch(Function function) : _function(std::move(function)) {}

    // Only a null camera, the overlay, sees it.
    bool IsSeenBy(const Camera* camera) const override { return !camera; }
    bool HostsRenderers() const override { return true; }
    void Draw(DrawList& list) override { _function(list); }

private:
    // Must not be empty: Draw calls it unchecked. What it captures by reference must outlive the
    // component.
    Function _function;
};

inline TexturePtr SolidTexture(Color color) {
    return Texture::Create(Bitmap(2, 2, color));
}

}  // namespace veltrix::test
