// The controls that all features share.

#include "controls/RegisterControls.h"
#include "wiring/Feature.h"

const app::Feature kControls({.wire = RegisterControls});
