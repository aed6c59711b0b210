#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <unordered_map>

namespace veltrix::engine::gl {

/// The GPU twins of shared resources. It does not keep them alive, so they need not know of the device.
template <class Resource, class Twin>
class ResourceCache {
public:
    /// `leave`, if given, is shown each twin whose resource has gone, just before it goes.
    explicit ResourceCache(std::function<void(Twin&)> leave = {}) : _leave(std::move(leave)) {}

    Twin& operator[](const std::shared_ptr<Resource>& resource) {
        Entry& entry = _entries[resource.get()];
        // A new resource may lie where a dead one did.
        if (entry.resource.expired()) {
            if (_leave) _leave(entry.twin);
            entry = {resource, {}};
        }
        return entry.twin;
    }

    bool Contains(const std::shared_ptr<Resource>& resource) const {
        const auto entry = _entries.find(resource.get());
        return entry != _entries.end() && !entry->second.resource.expired();
    }

    template <class Predicate>
    void EraseDeadOr(Predicate isUseless) {
        for (auto item = _entries.begin(); item != _entries.end();) {
            const bool isDead = item->second.resource.expired();
            if (isDead && _leave) _leave(item->second.twin);
            item = isDead || isUseless(*item->first) ? _entries.erase(item) : std::next(item);
        }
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
    std::function<void(Twin&)> _leave;
};

}  // namespace veltrix::engine::gl
