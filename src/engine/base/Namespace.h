#pragma once

// The engine's names are the vocabulary of the whole game, so they need no qualifier anywhere in it.
namespace veltrix {
namespace engine {}
using namespace engine;
}  // namespace veltrix
