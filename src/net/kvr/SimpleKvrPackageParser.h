#pragma once

#include <vector>

#include "net/kvr/KvrPackageParserBase.h"

namespace veltrix::net {

/// Keeps the resource table as a list and searches it front to back.
class SimpleKvrPackageParser : public KvrPackageParserBase {
protected:
    const KVRResourceHeader* GetResourceHeader(uint32_t hash) const override;
    void HandleResources(const KvrReader& reader) override;

    const std::vector<KVRResourceHeader>& Resources() const { return _resources; }

private:
    std::vector<KVRResourceHeader> _resources;
};

}  // namespace veltrix::net
