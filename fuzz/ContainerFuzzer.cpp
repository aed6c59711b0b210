/*
 * Feeds fuzz input to the container serializer and aborts when a tree it accepted does not come
 * back byte for byte. Each input runs twice: first as a whole container, then as content behind a
 * valid description. The nested records give the reader lists, maps, optional text, a shared
 * pointer and a blob to parse.
 */
#include <cstdlib>
#include <map>

#include "storage/Serializer.h"

namespace veltrix::storage {
namespace {

// clang-format off
struct Leaf {
    bool flag = false;
    int16_t number = 0;
    std::optional<std::string> text;
    std::vector<int32_t> values;

    static constexpr auto Schema = Record<2>("Leaf",
        Field<1>(&Leaf::flag),
        Field<2>(&Leaf::number),
        Field<3>(&Leaf::text),
        ArrayField<4>(&Leaf::values));
};

struct Branch {
    std::vector<Leaf> leaves;
    std::map<std::string, Leaf> leafByName;
    float weight = 0;

    static constexpr auto Schema = Record<3>("Branch",
        ListField<1>(&Branch::leaves),
        Field<2>(&Branch::leafByName),
        Field<3>(&Branch::weight));
};

struct Tree {
    std::vector<Branch> branches;
    std::shared_ptr<Leaf> top = std::make_shared<Leaf>();
    std::map<uint8_t, uint64_t> counts;
    Bytes blob;

    static constexpr auto Schema = Record<1>("Tree",
        ListField<1>(&Tree::branches),
        Field<2>(&Tree::top),
        Field<3>(&Tree::counts),
        Field<4>(&Tree::blob));
};
// clang-format on

/// Whatever is read must survive being written and read again.
void Check(ByteView container) {
    const auto tree = DeserializeContainerSafe<Tree>(container);
    if (!tree) return;
    // Rejected input, or a tree that cannot be written, ends the check without a failure.
    const auto written = SerializeContainerSafe(*tree);
    // Comparing bytes, not trees, keeps a NaN weight from counting as a difference.
    if (written && SerializeContainer(DeserializeContainer<Tree>(*written)) != *written) std::abort();
}

/// The input as content under the true description, which random bytes would take long to find.
Bytes AsContent(ByteView input) {
    Bytes container = SerializeContainer(Tree());
    // Content comes last, so cutting its length leaves the description: of 50 bytes with 10 of
    // content, 40 stay.
    container.resize(container.size() - SerializeValue(Tree()).size());
    container.insert(container.end(), input.begin(), input.end());
    return container;
}

}  // namespace
}  // namespace veltrix::storage

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    veltrix::storage::Check({data, size});
    veltrix::storage::Check(veltrix::storage::AsContent({data, size}));
    return 0;
}
