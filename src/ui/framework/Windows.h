#pragma once

// What a window needs. The guide is docs/windows.md.
#include "engine/ui/Ui.h"
#include "ui/framework/windows/AbstractWindowController.h"
#include "ui/framework/windows/AbstractWindowViewController.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
