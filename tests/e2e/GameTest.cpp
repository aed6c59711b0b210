#include "GameTest.h"

#include "engine/base/Problems.h"

namespace veltrix::test {

GameTest::GameTest() {
    options.host.dataFolder = Folder() / "data";
    options.host.language = "en";
    options.mode = HostMode::NoPixels;
    options.date = DateTime::From(2026, 3, 14, 12);
    options.seed = 1;
}

GameTest::~GameTest() {
    Quit();
}

void GameTest::Launch() {
    Quit();
    _driver = std::make_unique<driver::Driver>(options);
}

void GameTest::Quit() {
    if (!_driver) return;
    options.date = DateTime::UtcNow();
    _driver.reset();
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

Json GameTest::Do(const std::string& line) {
    Json answer = GetDriver().Execute(line);
    if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
    return answer;
}

driver::Driver& GameTest::GetDriver() {
    if (!_driver) Launch();
    return *_driver;
}

}  // namespace veltrix::test
