#pragma once

#include <memory>
#include <string_view>

namespace veltrix::engine {

class FontFace;

/// The family's face nearest in style; null when it is not installed. Each file is opened once, when first drawn
/// or measured.
std::shared_ptr<FontFace> FindInstalledFace(std::string_view family, int weight, bool italic);

/// The installed face nearest in style among those that have the character, or null.
std::shared_ptr<FontFace> FindFaceWith(char32_t character, int weight, bool italic);

}  // namespace veltrix::engine
