/*
 * Runs driver commands for samples, turning the failure answers of `Execute` back into exceptions
 * so that a sample stops there.
 */
#include "driver/Sample.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace veltrix::driver {

void Run(Driver& driver, std::string_view command) {
    const Json answer = driver.Execute(command);
    if (answer["ok"] != true) throw std::runtime_error(answer["error"].get<std::string>());
}

void OpenLevel(Driver& driver) {
    Run(driver, "progress 13");
    Run(driver, "start");
}

}  // namespace veltrix::driver
