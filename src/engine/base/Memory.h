#pragma once

namespace veltrix::engine {

/// Hands the pages that the heap holds free back to the system, on a worker. Blocks freed between others stay with the
/// process until then, and long play frees many: after a level, their pages are 1 to 4 MB of what it holds.
void GiveBackFreeMemory();

}  // namespace veltrix::engine
