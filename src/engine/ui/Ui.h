#pragma once

// The builder and the components that most screens hold on to. The guide is docs/ui.md.
#include "engine/text/Icons.h"
#include "engine/ui/builder/Containers.h"
#include "engine/ui/builder/Copy.h"
#include "engine/ui/builder/Leaves.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RoundedImage.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
