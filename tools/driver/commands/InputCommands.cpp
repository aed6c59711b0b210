#include "core/screen/ScreenUtils.h"
#include "driver/Command.h"
#include "engine/base/Clock.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"

namespace veltrix::driver {
namespace {

void Wait(Driver& driver, Arguments& arguments, Json&) {
    driver.Wait(arguments.Seconds());
}

void Skip(Driver&, Arguments& arguments, Json&) {
    Clock::Skip(TimeSpan::FromSeconds(arguments.Number("seconds")));
}

void Tap(Driver& driver, Arguments& arguments, Json&) {
    driver.Tap(arguments.Point());
}

void Hold(Driver& driver, Arguments& arguments, Json&) {
    const Vec2 point = arguments.Point();
    driver.Drag(point, point, arguments.Seconds());
}

void Drag(Driver& driver, Arguments& arguments, Json&) {
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    driver.Drag(from, to, arguments.Seconds());
}

void Pinch(Driver& driver, Arguments& arguments, Json&) {
    const Vec2 center = arguments.Point();
    const double factor = arguments.Number("factor");
    if (factor <= 0) throw std::invalid_argument("the factor must be above 0");
    driver.Pinch(center, factor);
}

void Wheel(Driver& driver, Arguments& arguments, Json&) {
    const Vec2 point = arguments.Point();
    Input::FeedWheel(Driver::ToPixels(point), arguments.Number("notches"));
    driver.Step();
}

void Back(Driver& driver, Arguments&, Json&) {
    Input::FeedBack();
    driver.Step();
}

void Type(Driver& driver, Arguments& arguments, Json&) {
    Input::FeedKeyStroke({arguments.Rest("text")});
    driver.Step();
}

// The game fixes a tablet's orientation to the way it is held at launch and keeps a phone upright. A turned tablet
// is looked at as if it had been launched that way: the screen turns, and the new orientation is fixed in its turn.
void Rotate(Driver& driver, Arguments&, Json&) {
    const bool isTablet = core::ScreenUtils::IsTablet();
    const ScreenOrientation fixed = Screen::RequestedOrientation();
    if (isTablet) Screen::RequestOrientation(ScreenOrientation::AutoRotation);
    driver.GetHost().Rotate();
    driver.Step();
    if (isTablet && fixed != ScreenOrientation::AutoRotation) Screen::RequestOrientation(Screen::Orientation());
}

const Command kCommands[] = {{"wait", Wait},   {"skip", Skip},   {"tap", Tap},   {"hold", Hold}, {"drag", Drag},
                             {"pinch", Pinch}, {"wheel", Wheel}, {"back", Back}, {"type", Type}, {"rotate", Rotate}};

}  // namespace
}  // namespace veltrix::driver
