#pragma once

namespace veltrix::test {

/// Some system libraries read their settings or the machine's state only once, when this process first loads them.
/// Where `library` is loaded already (other tests of this program ran first), runs the current test again alone in a
/// fresh copy of this program, reports its result here and gives true: the caller then returns. Otherwise gives
/// false and the test goes on here.
bool RanAloneWhereLoaded(const char* library);

}  // namespace veltrix::test
