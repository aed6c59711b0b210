#pragma once

#include "engine/ui/builder/Element.h"
#include "ui/kit/emoji/QuilEmojiAnimation.h"

namespace veltrix::kit {

inline constexpr float kFaceSize = 64;

/// The face with that number, from 1 to `kFaceCount`, which is also its emoji id.
ui::Element FaceTemplate(int number);

}  // namespace veltrix::kit
