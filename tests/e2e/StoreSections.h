#pragma once

#include <string>
#include <vector>

#include "screens/store/window/StoreFrontSection.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::test {

/// The store window's sections as they stand, top to bottom.
inline std::vector<std::string> StoreSections() {
    std::vector<std::string> ids;
    for (auto* section :
         ui::WindowsManager::Current()->GetNode()->GetComponentsInChildren<screens::StoreFrontSection>()) {
        ids.push_back(section->Id());
    }
    return ids;
}

}  // namespace veltrix::test
