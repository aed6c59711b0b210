#pragma once

#include "game_data/store/StoreItemContent.h"
#include "storage/Schema.h"

namespace veltrix::game_services {

/// What the player is to have once a purchase is granted. Totals, unlike amounts, can safely be applied twice.
struct PendingGrant {
    std::string transactionId;
    std::vector<game_data::StoreItemContent> totals;
    /// In ticks; 0 when the purchase holds no ad-free time.
    int64_t adFreeUntil = 0;

    // clang-format off
    static constexpr auto Schema = storage::Record<61>("PendingGrant",
        storage::Field<0>(&PendingGrant::transactionId),
        storage::ArrayField<1>(&PendingGrant::totals),
        storage::Field<2>(&PendingGrant::adFreeUntil));
    // clang-format on
};

/// The grants that have begun and whose transactions are not finished.
struct PurchasesData {
    std::vector<PendingGrant> grants;

    static constexpr auto Schema = storage::Record<60>("PurchasesData", storage::ListField<0>(&PurchasesData::grants));
};

}  // namespace veltrix::game_services
