// Owning types for Win32 handles and GDI objects. COM pointers are Microsoft::WRL::ComPtr.
#pragma once

#include "base/Owned.h"

#include <windows.h>

namespace base {

template <class Handle, auto Free>
using OwnedHandle = Owned<std::remove_pointer_t<Handle>, Free>;

using UniqueHandle = OwnedHandle<HANDLE, CloseHandle>;
using UniqueView = OwnedHandle<void*, UnmapViewOfFile>;
using UniqueKey = OwnedHandle<HKEY, RegCloseKey>;
using UniqueModule = OwnedHandle<HMODULE, FreeLibrary>;
using UniqueWindow = OwnedHandle<HWND, DestroyWindow>;
using UniqueIcon = OwnedHandle<HICON, DestroyIcon>;
using UniqueMemoryDc = OwnedHandle<HDC, DeleteDC>;
using UniqueBitmap = OwnedHandle<HBITMAP, DeleteObject>;
using UniqueBrush = OwnedHandle<HBRUSH, DeleteObject>;
using UniqueFont = OwnedHandle<HFONT, DeleteObject>;
using UniqueRegion = OwnedHandle<HRGN, DeleteObject>;

template <class T>
using UniqueLocal = Owned<T, LocalFree>;

// For CreateFileW and its kin, which fail with INVALID_HANDLE_VALUE rather than null.
inline UniqueHandle AdoptFile(HANDLE file) {
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// The device context of a window's client area, or of the screen for a null window.
class WindowDc {
public:
    explicit WindowDc(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~WindowDc() { ReleaseDC(m_window, m_dc); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// Keeps a GDI object selected into a device context for one scope.
class [[nodiscard]] ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_former(SelectObject(dc, object)) {}
    ~ScopedSelect() { SelectObject(m_dc, m_former); }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_former;
};

// The program or library that this copy of the code is linked into.
HMODULE ThisModule();

} // namespace base
