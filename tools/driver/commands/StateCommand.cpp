/*
 * Answers `state` by letting each registered reporter write its members into the same JSON object.
 */
#include "driver/Command.h"
#include "driver/StateReporter.h"

namespace veltrix::driver {
namespace {

void State(Driver& driver, Arguments&, Json& answer) {
    for (const auto& [name, reporter] : StateReporter::All()) reporter->report(driver, answer);
}

const Command kState("state", State);

}  // namespace
}  // namespace veltrix::driver
