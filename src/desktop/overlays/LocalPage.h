#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "desktop/overlays/Overlay.h"

namespace veltrix::desktop {

/// A page that ships with the game, as the system's browser would show it: "# " starts the title and "## " each
/// section, and the rest is plain text. None for a link that is not to a readable local file.
std::optional<Overlay> OpenLocalPage(const std::string& url);

/// The same, from the page's text.
Overlay ReadLocalPage(std::string_view text);

}  // namespace veltrix::desktop
