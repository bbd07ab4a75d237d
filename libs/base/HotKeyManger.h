// The user's global hot keys: their bindings in the registry and their registration with Windows. UI thread.
#pragma once

#include "base/Singleton.h"

#include <windows.h>

#include <array>
#include <optional>
#include <string>

namespace util {

// The numbers name the registry values: n holds the modifiers and n + 1 the key.
enum class HotKeyKind { Boss = 1, Screenshot = 3, PreviousDevice = 5, NextDevice = 7 };

inline constexpr std::array kHotKeyKinds{HotKeyKind::Boss, HotKeyKind::Screenshot, HotKeyKind::PreviousDevice,
                                         HotKeyKind::NextDevice};

struct HotKeyBinding {
    UINT modifiers = 0; // MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN
    UINT key = 0;       // virtual-key code

    bool operator==(const HotKeyBinding&) const = default;
};

class HotKeyManger : public vokt::singleton<HotKeyManger> {
public:
    HotKeyManger();
    ~HotKeyManger();

    // Registers the current user's bindings for the window, which then receives WM_HOTKEY.
    void LoadUserHotKeys(HWND window);
    // True also for an empty binding and for a kind that is registered already; neither changes anything.
    bool RegisterHotKey(HWND window, HotKeyKind kind, HotKeyBinding binding);
    void UnregisterHotKeyOfType(HWND window, HotKeyKind kind);
    void UnregisterAll(HWND window);

    // The kind behind the id of a WM_HOTKEY.
    std::optional<HotKeyKind> FindKind(WPARAM id) const;
    // -1 unless registered.
    int GetHotKeyId(HotKeyKind kind) const;
    // Empty unless registered.
    std::string GetKeyText(HotKeyKind kind) const;
    // The system error of the kind's last registration; 0 when that succeeded.
    DWORD GetLastError(HotKeyKind kind) const;

    // One line per hot key that another program holds, unless the user does not want to be told.
    std::string GetConflictText() const;
    // Stops telling about the kinds that hold no registration now.
    void DismissConflicts() const;

    static std::optional<HotKeyBinding> ReadUserHotKey(HotKeyKind kind);
    static bool SaveUserHotKey(HotKeyKind kind, HotKeyBinding binding);

    // Such as "Ctrl + Alt + K".
    static std::string GetKeyText(HotKeyBinding binding);
    static std::string GetHotKeyTitle(HotKeyKind kind);

private:
    struct Registration {
        int id = -1;
        HotKeyBinding binding{};
        DWORD error = ERROR_SUCCESS;
    };

    ATOM m_atom;
    std::array<Registration, kHotKeyKinds.size()> m_registrations;
};

} // namespace util
