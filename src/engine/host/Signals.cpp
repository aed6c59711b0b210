/*
 * Prepares the process's signals and its limit on open files, so that a broken pipe or an
 * oversized file shows up as a failed write instead of ending the game.
 */
#include "engine/host/Signals.h"

#include <algorithm>
#include <csignal>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/host/HostError.h"

namespace veltrix::engine {
namespace {

/// Whoever handles SIGTERM at the time, the window's event loop or the default, handles the hang-up too.
void QuitAsOnTerminate(int) {
    kill(getpid(), SIGTERM);
}

}  // namespace

void KeepSignalsFromEndingTheGame() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction hangUp{};
    hangUp.sa_handler = QuitAsOnTerminate;
    sigemptyset(&hangUp.sa_mask);
    // System calls that the hang-up interrupts are resumed where the system can, instead of
    // failing with `EINTR`.
    hangUp.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &hangUp, nullptr);
}

void MakeRoomForOpenFiles(long least) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    constexpr rlim_t kEnough = 4096;
    // An unprivileged process may raise its soft limit only up to the hard one: 1024 with a hard
    // limit of 2048 becomes 2048.
    const rlim_t wanted = limit.rlim_max == RLIM_INFINITY ? kEnough : std::min(limit.rlim_max, kEnough);
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        limit.rlim_cur = wanted;
        setrlimit(RLIMIT_NOFILE, &limit);
        // Read again because raising may have failed; the check below needs the limit in force.
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < static_cast<rlim_t>(least)) {
        throw HostError(fmt::format("only {} files may be open at once here (ulimit -n), and the game needs {}",
                                    limit.rlim_cur, least));
    }
}

}  // namespace veltrix::engine
