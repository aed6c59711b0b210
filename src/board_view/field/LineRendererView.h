#pragma once

#include "board_view/field/LineModel.h"
#include "board_view/field/LineParamsProvider.h"
#include "board_view/field/QuadBatchView.h"

namespace veltrix::board_view {

/// Draws the grid, hint and preview lines in one call, later ones on top. Add it to a node of its own.
class LineRendererView : public QuadBatchView {
public:
    explicit LineRendererView(float defaultWidth = 0.06f);

    /// Throws `std::invalid_argument` for null.
    LineController AddLine(LineModelPtr model);
    /// Ignores a line that is not here.
    void RemoveLine(const LineModelPtr& model);
    void Clear();
    int Count() const { return static_cast<int>(_models.size()); }
    /// In the order they are drawn.
    const std::vector<LineModelPtr>& Lines() const { return _models; }

    void SetGlobalParameters(float defaultWidth);
    void SetFieldDimensions(int width, int height);
    Vec2Int FieldDimensions() const { return _fieldSize; }

private:
    /// One line's quad, kept until the line changes. Every quad's indices are the batch's own.
    struct ModelGeometry {
        std::vector<Vec2> verts;
        std::vector<Color> colors;
    };

    void Awake() override;
    /// A model raises this after marking itself dirty.
    void OnModelChanged(LineModel&) { RequestRebuild(); }
    void BuildQuads() override;
    ModelGeometry BuildGeometry(const LineModel& line) const;
    /// Marks every line dirty first, so that each is built anew.
    void RebuildAll();

    float _lineWidth;
    Vec2Int _fieldSize{10, 13};
    std::vector<LineModelPtr> _models;
    std::vector<ModelGeometry> _modelGeometries;
    Ref<LineParamsProvider> _lineParamsProvider;
};

}  // namespace veltrix::board_view
