#pragma once

namespace veltrix::engine {

/// For the game's `main`. A reader of its output that has gone (SIGPIPE) or a limit on the size of files (SIGXFSZ)
/// fail the write in question, which the game copes with as it does with a full disk, instead of ending it; a closed
/// terminal (SIGHUP) quits as SIGTERM does, with the saves on the way out.
void KeepSignalsFromEndingTheGame();

/// The fewest files that the game must be able to hold open at once: its window, sound, back end, saves and the
/// packages it reads together. Below it every part fails in its own way at start, some by waiting for ever.
inline constexpr long kLeastOpenFiles = 64;

/// For `main`, before anything opens a file: raises the soft limit on open files as far as the hard one lets it (up to
/// 4096), and throws a HostError that says so where even the hard limit is below `least`.
void MakeRoomForOpenFiles(long least = kLeastOpenFiles);

}  // namespace veltrix::engine
