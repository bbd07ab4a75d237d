// Everything a window needs of the window kit. docs/window-kit.md is the reference.
#pragma once

#include "uikit/builder/ControlFactory.h"
#include "uikit/builder/DialogBuilder.h"
#include "uikit/builder/StyleSheet.h"
#include "uikit/controls/Button.h"
#include "uikit/controls/Combo.h"
#include "uikit/controls/Edit.h"
#include "uikit/controls/HotKey.h"
#include "uikit/controls/List.h"
#include "uikit/controls/Progress.h"
#include "uikit/layouts/Layouts.h"
#include "uikit/render/Canvas.h"
#include "uikit/text/Markup.h"
#include "uikit/window/WindowImplBase.h"
