#include "server/Routes.h"

// One line for each file in routes/, which defines `void AddXxxRoutes(Backend&)`.
#define VELTRIX_ROUTES(Name)          \
    void Add##Name##Routes(Backend&); \
    Add##Name##Routes(backend)

namespace veltrix::server {

void AddRoutes(Backend& backend) {
    VELTRIX_ROUTES(AssetService);
    VELTRIX_ROUTES(Awards);
    VELTRIX_ROUTES(Cdn);
    VELTRIX_ROUTES(Checkpoint);
    VELTRIX_ROUTES(DailyChallenge);
    VELTRIX_ROUTES(Events);
    VELTRIX_ROUTES(StoreFront);
    VELTRIX_ROUTES(Tournaments);
}

}  // namespace veltrix::server
