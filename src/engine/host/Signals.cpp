#include "engine/host/Signals.h"

#include <csignal>

#include <unistd.h>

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
    hangUp.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &hangUp, nullptr);
}

}  // namespace veltrix::engine
