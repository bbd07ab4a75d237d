// Stands in for the Windows header in the few record types that carry a window handle only as an opaque owner.
#pragma once

using HWND = struct HWND__*;
