#pragma once

// What most screens need of the kit. The guide is docs/kit.md.
#include "engine/ui/Ui.h"
#include "localization/Localized.h"
#include "themes/Palette.h"
#include "themes/Themed.h"
#include "ui/kit/builders/Art.h"
#include "ui/kit/builders/Buttons.h"
#include "ui/kit/builders/Controls.h"
#include "ui/kit/builders/Surfaces.h"
#include "ui/kit/builders/Texts.h"
#include "ui/kit/device/DeviceSpecificValue.h"
#include "ui/kit/input/Click.h"
#include "ui/kit/input/InputLocker.h"
