#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "driver/Driver.h"
#include "driver/MainMenu.h"
#include "driver/Sample.h"
#include "driver/Windows.h"

namespace veltrix::driver {

/// The main menu, with the carousel turned to the first banner of that view type and held there a while.
template <class Banner>
void OpenMenuOnBanner(Driver& driver, const std::string& what) {
    OpenMainMenu(driver);
    const auto banner = [&driver]() -> Banner* {
        ui::IWindowController* top = Windows(driver).GetTop();
        Node* view = top ? top->GetView() : nullptr;
        const auto banners = view ? view->GetComponentsInChildren<Banner>() : std::vector<Banner*>{};
        return banners.empty() ? nullptr : banners.front();
    };
    driver.WaitUntil([&] { return banner() != nullptr; }, what);
    driver.Wait(1);
    // The carousel runs the other way in Arabic: swipe towards wherever the banner lies.
    // The carousel also turns by itself, so the banner must stay in view a while.
    const float screen = Windows(driver).GetTop()->GetView()->Width();
    const auto inView = [&] {
        const Rect rect = banner()->GetNode()->WorldRect();
        return rect.x >= 0 && rect.Max().x <= screen;
    };
    for (int swipe = 0; swipe < 6; ++swipe) {
        if (inView()) {
            driver.Wait(1);
            if (inView()) return;
            continue;
        }
        // A swipe across the carousel's row that starts and ends inside the screen, however narrow.
        const Rect rect = banner()->GetNode()->WorldRect();
        const int near = int(screen * 0.25f);
        const int far = int(screen * 0.85f);
        Run(driver, rect.x < 0 ? fmt::format("drag {} 200 {} 200 0.4", near, far)
                               : fmt::format("drag {} 200 {} 200 0.4", far, near));
        driver.Wait(1);
    }
    if (!inView()) throw std::runtime_error(what + " did not come into view");
}

}  // namespace veltrix::driver
