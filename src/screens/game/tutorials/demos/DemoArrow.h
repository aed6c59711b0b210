#pragma once

#include <vector>

#include "engine/ui/graphics/Graphic.h"

namespace veltrix::screens {

/// An arrow of a demonstration board: a body that slides along a track and ends in a head. The track is made of
/// pieces, so that an arrow can leave through one portal and come out of another.
class DemoArrow final : public Graphic {
public:
    /// Each piece is a polyline in the node's space, tail first. The body starts on the first `length` of the track.
    /// A two-sided arrow has a second head on its tail.
    DemoArrow(std::vector<std::vector<Vec2>> track, float length, float width, bool isTwoSided = false);

    /// How far the body has moved along the track.
    float Travel() const { return _travel; }
    void SetTravel(float travel);
    float TrackLength() const { return _trackLength; }

private:
    struct Point {
        Vec2 position;
        /// The piece it lies on.
        size_t piece = 0;
    };

    void OnPopulateMesh(UiMesh& mesh) override;
    bool SnapsEdges() const override { return false; }
    Rect DrawnBounds() const override;

    /// The stretch of the track between the two distances, piece by piece.
    std::vector<std::vector<Vec2>> Stretch(float from, float to) const;
    Point At(float distance) const;
    /// The way the track runs at that distance, or against it.
    Vec2 DirectionAt(float distance) const;

    std::vector<std::vector<Vec2>> _track;
    float _length;
    float _width;
    bool _isTwoSided;
    float _trackLength = 0;
    float _travel = 0;
};

}  // namespace veltrix::screens
