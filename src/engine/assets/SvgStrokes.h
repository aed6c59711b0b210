#pragma once

#include <string>
#include <string_view>

namespace veltrix::engine {

/// The document with its strokes written so that the rasteriser draws them as a browser does:
/// - it strokes the last dash of a dashed line with directions left over in its buffers, a stray straight line that
///   changes from run to run, so each dashed shape becomes a path of its dashes, each a subpath of its own;
/// - it draws nothing for a subpath of no length (a zero dash, a move and a close), where round and square caps make
///   a dot, so such a subpath gets a segment too short to see along its direction.
/// Only shapes whose stroke is stated on the element itself are rewritten; all others are left as they stand.
std::string WriteSvgStrokesForRasteriser(std::string_view svg);

}  // namespace veltrix::engine
