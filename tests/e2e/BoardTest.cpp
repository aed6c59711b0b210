#include "GameTest.h"

namespace veltrix::test {
namespace {

class BoardTest : public GameTest {
protected:
    void StartLevel(const std::string& name) { Do("level " + TestData("levels/" + name + ".json").string()); }

    void TapArrow(int index) {
        const Json head = Do("board")["arrows"][index]["head"];
        Do(fmt::format("tap {} {}", head[0].get<float>(), head[1].get<float>()));
    }
};

TEST_F(BoardTest, ThePlaceholderLevelForgivesARepeatedMistakeAndIsWonInOrder) {
    StartLevel("placeholder");
    TapArrow(8);
    TapArrow(8);
    EXPECT_EQ(Do("board")["lives"], 2);
    EXPECT_EQ(Do("board")["arrows"][8]["state"], "Mistake");

    for (const int index : {0, 10, 5, 1, 9, 6, 7, 8, 3, 2, 11, 14, 4, 12, 13}) TapArrow(index);
    EXPECT_EQ(Do("state")["levelsCompleted"], 1);
}

TEST_F(BoardTest, ALevelOfEveryMechanicIsResumedInTheNextRun) {
    Do("progress 13");
    StartLevel("combined");
    Do("solve 6");
    const Json before = Do("board");

    Launch();
    Do("until main_screen");
    Do("start");
    EXPECT_EQ(Do("board"), before);
    Do("solve");
    EXPECT_EQ(Do("state")["levelsCompleted"], 14);
}

}  // namespace
}  // namespace veltrix::test
