#pragma once

#include <memory>
#include <unordered_map>

namespace veltrix::engine::gl {

/// The GPU twins of shared resources. It does not keep them alive, so they need not know of the device.
template <class Resource, class Twin>
class ResourceCache {
public:
    Twin& operator[](const std::shared_ptr<Resource>& resource) {
        Entry& entry = _entries[resource.get()];
        // A new resource may lie where a dead one did.
        if (entry.resource.expired()) entry = {resource, {}};
        return entry.twin;
    }

    template <class Predicate>
    void EraseDeadOr(Predicate isUseless) {
        std::erase_if(_entries,
                      [&](const auto& item) { return item.second.resource.expired() || isUseless(*item.first); });
    }

    void EraseDead() {
        EraseDeadOr([](const Resource&) { return false; });
    }

private:
    struct Entry {
        std::weak_ptr<Resource> resource;
        Twin twin;
    };

    std::unordered_map<const Resource*, Entry> _entries;
};

}  // namespace veltrix::engine::gl
