// Makes this folder's controls known to layouts. UI thread.
#pragma once

void RegisterControls();
