/*
 * Runs the current test again in a child process and turns its exit status into an expectation
 * here. An environment variable marks the child, which therefore goes on with the test instead of
 * forking again.
 */
#include "support/engine/FreshProcess.h"

#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veltrix::test {

namespace {

constexpr char kAlone[] = "VELTRIX_TEST_ALONE";

}  // namespace

bool RanAlone() {
    if (getenv(kAlone)) return false;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    // Marked before the fork: the child only execs.
    setenv(kAlone, "1", 1);
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "alone", filter.c_str(), static_cast<char*>(nullptr));
        // Reached only if the exec fails. `_exit` skips the exit handlers inherited from the
        // parent, and 127 makes the parent's check fail.
        _exit(127);
    }
    // Cleared in the parent, or later tests here would take themselves for the copy.
    unsetenv(kAlone);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test->name() << " failed alone in a fresh process";
    return true;
}

bool RanAloneWhereLoaded(const char* library) {
    // `RTLD_NOLOAD` loads nothing, but success adds a reference, which `dlclose` gives back.
    void* loaded = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (!loaded) return false;
    dlclose(loaded);
    // Another copy would find the library loaded as well, so the test fails here.
    if (getenv(kAlone)) {
        ADD_FAILURE() << library << " is loaded before any test runs";
        return true;
    }
    return RanAlone();
}

}  // namespace veltrix::test
