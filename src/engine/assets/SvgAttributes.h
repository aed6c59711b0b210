#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrix::engine {

/// Where an attribute lies in the text of a tag: its name's start and its quoted value.
struct SvgAttributeSpan {
    size_t start;
    size_t valueStart;
    size_t valueEnd;
};

std::optional<SvgAttributeSpan> FindSvgAttribute(std::string_view attributes, std::string_view name);
/// Takes the attribute out of the text of a tag, if it is there.
void EraseSvgAttribute(std::string& attributes, std::string_view name);
/// The numbers in an attribute; none for a percentage.
std::vector<float> SvgNumbers(std::string_view attributes, std::string_view name);

/// The document with every gradient that lies in its shape's box (SVG's default units) giving its coordinates as
/// percentages, as the rasteriser needs them: plain numbers it reads as user space, so a fraction of the box would
/// span under a pixel and the shape would show the last stop's colour alone.
std::string WriteSvgGradientsInPercent(std::string_view svg);

}  // namespace veltrix::engine
