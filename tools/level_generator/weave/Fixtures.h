#pragma once

#include "engine/base/Random.h"
#include "level_generator/weave/Draft.h"

namespace veltrix::level_generator {

/// Puts the blueprint's zones, portals and redirects on a fresh draft, as far as there is room for them.
void PlaceFixtures(Draft& draft, const Blueprint& blueprint, Random& random);

/// Gives some arrows of a finished draft a second head, at an end that looks at arrows which leave later.
void AddSecondHeads(Draft& draft, Random& random);

}  // namespace veltrix::level_generator
