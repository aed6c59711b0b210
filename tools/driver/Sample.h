#pragma once

#include <source_location>
#include <string>

#include "driver/Driver.h"
#include "driver/Registered.h"

namespace veltrix::driver {

/// Something that `open` shows on sample data: `const Sample kAbout("about_screen", OpenAbout);` in a file under
/// samples/. The function may run frames, and throws if it cannot open.
struct Sample : Registered<Sample> {
    static constexpr const char* kKind = "id";
    using Opener = std::function<void(Driver& driver)>;

    /// `close` takes away what `open` left that the game itself would not: `open` runs it before the next sample.
    Sample(const std::string& id, Opener opener, std::function<void()> closer = {},
           std::source_location where = std::source_location::current())
        : Registered(id, this), open(std::move(opener)), close(std::move(closer)), file(where.file_name()) {}

    /// Whether it shows a live-ops module's screen, by the folder under samples/ that defines it.
    bool IsLiveOps() const {
        return file.find("/samples/liveops/") != std::string::npos ||
               file.find("/samples/awards/") != std::string::npos;
    }

    Opener open;
    std::function<void()> close;
    /// The source file that defines it, whose folder under samples/ says what part of the game it shows.
    std::string file;
};

/// Runs one command line and throws its error if the driver refuses it.
void Run(Driver& driver, std::string_view command);

/// Starts level 14, the one the samples of a level under way are shown on.
void OpenLevel(Driver& driver);

}  // namespace veltrix::driver
