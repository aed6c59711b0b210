#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/base/Clock.h"

namespace veltrix::test {

/// The zone follows real rules while it lives, over whatever the clock says: a fixed offset, as the tests otherwise
/// use, never changes with the date. The rules are a POSIX TZ text, so no zone database is needed.
class ZoneRules {
public:
    /// Central Europe: +01:00, and +02:00 from the last Sunday of March at 01:00 UTC to the last of October.
    static constexpr char kBerlin[] = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit ZoneRules(const char* rules) {
        if (const char* before = std::getenv("TZ")) _before = before;
        setenv("TZ", rules, 1);
        tzset();
        engine::Clock::SetZone(std::nullopt);
    }
    ~ZoneRules() {
        if (_before) {
            setenv("TZ", _before->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        engine::Clock::SetZone(TimeSpan{});
    }
    ZoneRules(const ZoneRules&) = delete;
    ZoneRules& operator=(const ZoneRules&) = delete;

private:
    std::optional<std::string> _before;
};

}  // namespace veltrix::test
