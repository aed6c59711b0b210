#pragma once

namespace veltrix::engine {

/// For the game's `main`. A reader of its output that has gone (SIGPIPE) or a limit on the size of files (SIGXFSZ)
/// fail the write in question, which the game copes with as it does with a full disk, instead of ending it; a closed
/// terminal (SIGHUP) quits as SIGTERM does, with the saves on the way out.
void KeepSignalsFromEndingTheGame();

}  // namespace veltrix::engine
