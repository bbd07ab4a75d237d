/*
 * Gets the module handle from the linker's __ImageBase, since an HMODULE is the module's load
 * address.
 */
#include "base/Handles.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace base {

HMODULE ThisModule() {
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

} // namespace base
