/*
 * Turns a local text file into an overlay by walking its lines once, adding each plain line to the
 * section opened last, or to the page's own text before any section.
 */
#include "desktop/overlays/LocalPage.h"

#include <fstream>
#include <sstream>

#include "engine/base/Strings.h"

namespace veltrix::desktop {

std::optional<Overlay> OpenLocalPage(const std::string& url) {
    constexpr std::string_view kScheme = "file://";
    if (!url.starts_with(kScheme)) return std::nullopt;
    std::ifstream file(url.substr(kScheme.size()), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return ReadLocalPage(text.str());
}

Overlay ReadLocalPage(std::string_view text) {
    Overlay page{.id = "page", .icon = "description"};
    // Points into `page.rows` once a section opens. A `push_back` may move the rows, so it is set
    // anew after each one.
    std::string* body = &page.text;
    for (const std::string& line : Split(text, '\n')) {
        if (line.starts_with("## ")) {
            page.rows.push_back({.title = line.substr(3)});
            body = &page.rows.back().text;
        } else if (line.starts_with("# ") && page.title.empty()) {
            // Only the first "# " line lands here; later ones stay in the text, marker included.
            page.title = line.substr(2);
        } else {
            body->append(line).append("\n");
        }
    }
    page.text = std::string(Trim(page.text));
    for (OverlayRow& row : page.rows) row.text = std::string(Trim(row.text));
    page.buttons = {{.name = "Close", .label = "Done", .isPrimary = true}};
    return page;
}

}  // namespace veltrix::desktop
