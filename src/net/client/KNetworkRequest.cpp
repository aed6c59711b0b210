/*
 * Finds requests by id with a linear scan.
 */
#include "net/client/KNetworkRequest.h"

#include <algorithm>

namespace veltrix::net {

KNetworkRequestPtr KNetworkRequestList::Find(uint64_t id) const {
    // The projection dereferences each entry, so the list must hold no null pointers.
    const auto found = std::ranges::find(*this, id, &KNetworkRequest::id);
    return found == end() ? nullptr : *found;
}

KNetworkRequestPtr KNetworkRequestList::Take(uint64_t id) {
    const KNetworkRequestPtr request = Find(id);
    std::erase(*this, request);
    return request;
}

}  // namespace veltrix::net
