#pragma once

#include "board_view/RenderViewBase.h"
#include "board_view/arrows/ArrowController.h"
#include "board_view/arrows/ArrowTwoSidedSplit.h"
#include "board_view/arrows/mesh/ModelGeometry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game_data/config/AppearanceConfigGroup.h"

namespace veltrix::board_view {

class ArrowGeometryBuilder;
class IArrowHeadShape;

/// Sizes in points are relative to the field's line thickness and spacing.
struct ArrowRendererSettings {
    float innerRadiusPoints = 0;
    /// Steps of caps and corners.
    int roundSegments = 6;
    /// How far from a portal's centre an arrow disappears.
    float breakGap = 0.24f;
    int gradientWidthPoints = 5;
    int dashLengthPoints = 6;
    int gapLengthPoints = 4;
    float minWinPreviewSize = 5;
    /// Null draws plain vertex colours.
    MaterialPtr material;
};

/// Draws all arrows as one mesh, rebuilding and rewriting only the changed ones once a frame. Its edges need a
/// multisampled target.
/// Add it to an active node of its own beneath the `FieldPointsParameters`.
class ArrowRendererView : public RenderViewBase {
public:
    explicit ArrowRendererView(ArrowRendererSettings settings = {});
    ~ArrowRendererView() override;

    void SetSettings(ArrowRendererSettings settings);

    /// The view keeps the model, the caller the controller. Throws `std::invalid_argument` for null.
    ArrowControllerPtr AddArrow(ArrowModelPtr model);
    void RemoveArrow(ArrowModel& model);
    /// Rebuilds every arrow at once.
    void RebuildAllMesh();
    void ForceRebuildMesh() { RebuildAllMesh(); }
    /// Half of what is drawn of the way, jumps left out: where a two-sided arrow's halves meet.
    static float HalfPathLength(const Polyline& path) { return ArrowTwoSidedSplit::TailHalfLength(path); }

    /// Lays every arrow as at the level's start, ready to appear, and frames them and the extra points.
    /// The camera's node must share this one's space.
    void PrepareWinState(Camera& camera, std::span<const Vec2> extraPoints = {});
    /// The bottom centre of what is drawn, in the world.
    Vec2 GetLowestPartOfMesh() const;
    MeshRenderer* GetRenderer() const { return _renderer; }

    float LineWidth() const;
    float InnerRadius() const;
    float HeadHalfWidth() const;
    float HeadLength() const;
    /// Of the head's base from the head's point, along the way.
    float HeadOffset() const;
    /// How far the tip reaches beyond the head's point.
    float HeadStandOut() const;
    /// Replaces `outline` by that of the model's head; empty while it has none.
    void FillArrowHeadBoundary(const ArrowModel& model, std::vector<Vec2>& outline) const;

    /// Transparent copies of one arrow's triangles and of its outline, as shapes for particles. Null if it is not
    /// drawn.
    MeshRenderer* CreateArrowMeshRenderer(const ArrowModel& model);
    MeshRenderer* CreateArrowEdgeMeshRenderer(const ArrowModel& model);

private:
    struct Entry;

    void Awake() override;
    void LateUpdate() override;
    void ApplySettings();
    game_data::ArrowHeadType ReadHeadType();
    void OnModelChanged(ArrowModel& model);
    void RebuildOnlyDirty();
    void RebuildGeometry(Entry& entry);
    /// Joins every arrow anew, each with room to grow.
    void Relayout();
    /// Overwrites one arrow's share of the mesh.
    void WriteSlot(const Entry& entry);
    /// Of what the arrows' triangles cover now; the mesh's own bounds may still hold where arrows have flown.
    Rect DrawnBounds() const;
    const ModelGeometry* FindGeometry(const ArrowModel& model) const;
    MeshRenderer* CreateCopy(const ModelGeometry& geometry, std::string name, std::span<const int32_t> indices,
                             MeshTopology topology);

    ArrowRendererSettings _settings;
    std::vector<Entry> _entries;
    std::unique_ptr<IArrowHeadShape> _headShape;
    game_data::ArrowHeadType _cachedHeadType{};
    std::unique_ptr<ArrowGeometryBuilder> _builder;
    MeshPtr _mesh;
    Ref<MeshRenderer> _renderer;
    /// Entries whose models reported a change since the last rebuild.
    std::vector<size_t> _changed;
    std::vector<size_t> _written;
    std::vector<int32_t> _slotIndices;
    /// Where an arrow is built before it is copied into its entry.
    ModelGeometry _scratch;
    bool _rebuildRequested = false;
    bool _relayoutRequested = false;
    bool _headReadFailureReported = false;
};

}  // namespace veltrix::board_view
