#pragma once

#include <string>
#include <vector>

#include "level_generator/recipe/Figure.h"

namespace veltrix::level_generator {

/// Values of an arrow's `colorIndex`.
using Colors = std::vector<uint8_t>;

/// A shape laid on a field: the part that each cell belongs to, row by row.
struct Stencil {
    static constexpr int8_t kBlank = -1;

    Vec2Int size{};
    std::vector<int8_t> parts;

    int Area() const;
};

/// The picture that a level's arrows fill. No arrow runs from one part into another, so the parts show in ink too.
struct Shape {
    struct Part {
        std::vector<Figure> figures;
        /// None leaves the choice to the level's colour scheme.
        Colors colors;
        /// Cuts a hole in the parts before it.
        bool isHole = false;
    };

    std::string name;
    /// The narrowest field on which it can still be recognised.
    int minWidth = 0;
    /// Drawn a second time, mirrored about x = 50.
    bool isMirrored = false;
    /// A pattern over the square from 0 to 100, stretched to a rectangular field.
    bool isPattern = false;
    /// Later parts lie over earlier ones.
    std::vector<Part> parts;

    Rect Bounds() const;
    /// The shape stretched over a field of that size, which is then trimmed of blank rows and columns.
    Stencil Draw(Vec2Int size) const;
};

}  // namespace veltrix::level_generator
