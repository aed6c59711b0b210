#pragma once

#include "server/Backend.h"

namespace veltrix::server {

/// Adds every endpoint of the back end.
void AddRoutes(Backend& backend);

}  // namespace veltrix::server
