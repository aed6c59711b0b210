#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/layout/LayoutComponent.h"

namespace veltrix::engine {

class Canvas;
class DrawList;
class Material;
class Texture;
struct Paint;
struct UiMesh;

/// Something that a canvas draws in its node's rectangle, and that pointers can hit. A node has at most one.
class Graphic : public LayoutComponent {
public:
    Graphic();
    ~Graphic() override;

    Color GetColor() const { return _color; }
    virtual void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// A second colour that multiplies the first; controls show their state with it.
    Color Tint() const { return _tint; }
    /// Takes the tint to the target. Without `useAlpha` the tint keeps its alpha.
    virtual void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);

    /// Null draws with the default shader.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// Whether it catches pointers, whatever its alpha.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// Negative insets enlarge the area that catches pointers.
    void SetRaycastPadding(const Insets& padding) { _raycastPadding = padding; }
    /// The area grows around its centre to at least this much each way.
    void SetMinHitSize(float size) { _minHitSize = size; }
    virtual bool IsHit(Vec2 localPoint) const;

    /// On, it is drawn the right way round under a negative x scale. Labels start with it on.
    bool IsNeverMirrored() const { return _neverMirrored; }
    void SetNeverMirrored(bool never);
    /// It is drawn flipped about its centre now, to undo a mirroring parent.
    bool IsUnmirrored() const;

    /// The nearest canvas at or above its node, or null.
    Canvas* GetCanvas() const;

    void SetVerticesDirty() { _verticesDirty = true; }
    /// The triangles with all effects applied, one mesh for each texture.
    const std::vector<UiMesh>& Meshes();

    /// For canvases. As a mask it adds its bare shape.
    void Draw(DrawList& list, bool asMask = false);

protected:
    /// Fills the empty mesh; by default with the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(UiMesh& mesh);
    /// For graphics with several textures: adds any number of meshes to the empty list.
    virtual void OnPopulateMeshes(std::vector<UiMesh>& meshes);
    /// Adds the meshes; the transform is set, and `paint` has the tint and the material.
    virtual void DrawMeshes(DrawList& list, Paint paint, bool asMask);
    /// The local area outside which nothing is drawn.
    virtual Rect DrawnBounds() const;
    /// Whether the rectangle may be stretched a little to put all its edges on the pixel grid, rather than only moved.
    virtual bool SnapsEdges() const { return true; }

    /// The screen pixels per local unit that the mesh is being built for.
    float MeshScale() const;

    void OnDisable() override;

    /// For setters.
    template <class T>
    void SetAndRebuild(T& field, const T& value) {
        if (std::exchange(field, value) != value) SetVerticesDirty();
    }

private:
    Routine FadeTint(float duration, bool ignoreTimeScale);
    bool FollowScale(float pixelsPerUnit);
    Affine PixelSnap(const DrawList& list, const Rect& rect) const;
    /// Gives the meshes back the textures they had when hidden, or lays them again where one has gone.
    void TakeBackTextures();

    Color _color;
    Color _tint;
    Color _tintTarget;
    RoutineHandle _tintFade;
    std::shared_ptr<Material> _material;
    Insets _raycastPadding;
    float _minHitSize = 0;
    bool _raycastTarget = true;
    bool _neverMirrored = false;

    std::vector<UiMesh> _meshes;
    /// While hidden, the meshes' textures by mesh, held weakly: an atlas page given up meanwhile goes.
    std::vector<std::pair<size_t, std::weak_ptr<Texture>>> _hiddenTextures;
    bool _verticesDirty = true;
    bool _meshUnmirrored = false;
    Rect _meshRect;
    float _meshScale = 0;
    uint32_t _atlasGeneration = 0;
    uint32_t _atlasGivenUp = 0;
    float _drawnScale = 0;
    int64_t _drawnFrame = -2;
    /// The last frame in which it was seen to grow or shrink.
    int64_t _scaledFrame = -2;
};

/// Draws nothing, but catches pointers and takes colours like any graphic.
class EmptyGraphic : public Graphic {
protected:
    void OnPopulateMesh(UiMesh&) override {}
};

}  // namespace veltrix::engine
