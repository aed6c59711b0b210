#pragma once

#include "support/core/TestContext.h"
#include "ui/kit/UiKitServices.h"

namespace veltrix::test {

/// As a member of a fixture, binds the kit's services and the shipped theme in `TestContext`, as the game does.
struct UiKit {
    UiKit() { kit::BindUiKit(TestContext::Get()).Initialize(); }
};

}  // namespace veltrix::test
