#pragma once

namespace veltrix::test {

/// For a test that needs this process as it starts, before any other test changed what it sets only once: runs the
/// current test again alone in a fresh copy of this program, reports its result here and gives true: the caller then
/// returns. In that copy it gives false and the test goes on.
bool RanAlone();

/// Some system libraries read their settings or the machine's state only once, when this process first loads them.
/// Where `library` is loaded already (other tests of this program ran first), runs the current test as `RanAlone`
/// does and gives true. Otherwise gives false and the test goes on here.
bool RanAloneWhereLoaded(const char* library);

}  // namespace veltrix::test
