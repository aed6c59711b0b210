#pragma once

#include <unordered_map>

#include "net/kvr/QuickKvrPackageParser.h"
#include "net/kvr/SimpleKvrPackageParser.h"

namespace veltrix::net {

/// Adds the category table, which the plain parsers skip, to one of them.
template <class Parser>
class CategorizedKvrPackageParser : public Parser {
public:
    /// The number of resources in a category, or -1 when no category has that hash.
    int CategoryCount(uint32_t hash) const {
        const auto found = _counts.find(hash);
        return found == _counts.end() ? -1 : found->second;
    }

protected:
    void HandleCategories(const KvrReader& reader) override {
        _counts.clear();
        reader.ForEachCategory([this](const KVRCategoryHeader& record) {
            _counts.try_emplace(uint32_t{record.hashName}, int{record.count});
        });
    }

private:
    std::unordered_map<uint32_t, int> _counts;
};

using CategorizedQuickKvrPackageParser = CategorizedKvrPackageParser<QuickKvrPackageParser>;
using CategorizedSimpleKvrPackageParser = CategorizedKvrPackageParser<SimpleKvrPackageParser>;

/// Reads the categories alone and finds no resource.
class CategoriesOnlyKvrPackageParser final : public CategorizedKvrPackageParser<KvrPackageParserBase> {
protected:
    const KVRResourceHeader* GetResourceHeader(uint32_t) const override { return nullptr; }
};

}  // namespace veltrix::net
