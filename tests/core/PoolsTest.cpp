/*
 * Checks how two component pools take over the rows already under a list, hand them out, make new
 * ones from a template and take them back. The fixture's A and B are the cached rows, and A comes
 * out first.
 */
#include "core/extensions/ComponentExt.h"
#include "core/pools/ComponentPool.h"
#include "core/pools/ComponentPoolExtended.h"
#include "support/engine/EngineTest.h"

namespace veltrix::core {
namespace {

struct Row final : Component {};

Row* MakeRow(Node* parent, const char* name, bool active) {
    return Node::Create(name, parent, active)->AddComponent<Row>();
}

Row* RowTemplate(Node* parent) {
    return MakeRow(parent, "New", false);
}

class PoolsTest : public test::EngineTest {
protected:
    // The list node carries a Row itself, so a pool that searched it as well as its children would
    // switch the list off. It is declared first because the rows need it as parent.
    Node* list = MakeRow(nullptr, "List", true)->GetNode();
    Row* a = MakeRow(list, "A", true);
    Row* b = MakeRow(list, "B", false);
};

TEST_F(PoolsTest, ThePlainPoolHandsOutCachedChildrenThenNewOnesAndReusesTheLastReturned) {
    ComponentPool<Row> pool(RowTemplate, list, true);
    EXPECT_TRUE(list->IsActiveSelf());
    EXPECT_FALSE(a->GetNode()->IsActiveSelf());
    EXPECT_EQ(pool.GetObject(true), a);
    EXPECT_EQ(pool.GetObject(), b);
    EXPECT_FALSE(pool.GetObject("Third")->GetNode()->IsActiveSelf());
    EXPECT_NE(list->Find("Third"), nullptr);

    // Returning the row must cancel this callback, or it would fire in RunFrames below.
    DelayFrames(a, [] { ADD_FAILURE(); }, 1);
    // The null is skipped and the repeated row is kept once.
    pool.ReturnToPool(std::vector<Row*>{b, a, a, nullptr});
    Node* other = Node::Create("Other");
    EXPECT_EQ(pool.GetObject(other, "Renamed", true), a);
    EXPECT_EQ(a->GetNode()->Path(), "Other/Renamed");

    // A destroyed row still in the pool is passed over, so the next request builds a "New" one.
    DestroyWithObject(b);
    RunFrames();
    EXPECT_EQ(pool.GetObject()->GetNode()->Name(), "New");
}

TEST_F(PoolsTest, TheExtendedPoolTracksWhatIsOut) {
    ComponentPoolExtended<Row> pool(RowTemplate, list, true, true);
    EXPECT_EQ(pool.GetObject(true, 0), a);
    EXPECT_EQ(pool.GetObject("Ignored", true)->GetNode()->Name(), "B");
    Row* third = pool.GetObject(true, 2);
    EXPECT_EQ(pool.Active().size(), 3u);

    // One row stays out: A is kept, while B and the third go back.
    pool.ReturnToPool(1);
    EXPECT_TRUE(a->GetNode()->IsActiveSelf());
    EXPECT_FALSE(third->GetNode()->IsActiveSelf());
    EXPECT_EQ(pool.GetObject(), b);

    pool.ReturnToPool(pool.Active());
    EXPECT_TRUE(pool.Active().empty());
    EXPECT_EQ(GetInstanceSameParent(*a, RowTemplate, true)->GetNode()->Parent(), list);
}

}  // namespace
}  // namespace veltrix::core
