// The common page's four global hot keys: what their fields show, a bare key completed with Ctrl, and applying them:
// registered for the main window and stored for the user, or refused when another program holds one. UI thread.
#pragma once

#include "base/HotKeyManger.h"
#include "uikit/UiKit.h"

#include <array>
#include <functional>
#include <span>

namespace settings {

struct HotKeyRow {
    util::HotKeyKind kind;
    const char* field;
    const char* conflictLabel;
    const char* reportEvent; // null for none
};

// In the order in which they are applied.
extern const std::array<HotKeyRow, util::kHotKeyKinds.size()> kHotKeyRows;

// Between the field's modifiers and those of the registration.
util::HotKeyBinding ToBinding(ui::HotKey key);
ui::HotKey ToFieldKey(util::HotKeyBinding binding);
// A key typed without a modifier gets Ctrl; anything else stays.
ui::HotKey CompleteHotKey(ui::HotKey typed);

// What the fields show: the user's stored bindings.
std::array<ui::HotKey, kHotKeyRows.size()> LoadHotKeys();

struct HotKeyRefusal {
    std::size_t row;
    // Another program holds the key.
    bool conflict;
    std::string message;
};

// Told of each key that is about to be registered.
using HotKeyChosen = std::function<void(const HotKeyRow& row, util::HotKeyBinding binding)>;

// Registers and stores the fields' keys in the rows' order, for `window`. With `remind`, a key that cannot be
// registered stops there: it keeps its former binding, registered again, and the later rows are left as they were;
// a former key that an earlier row has just taken is left to that row, and its own row then has none.
// Without, it is stored all the same. An empty field unregisters its kind and stores nothing for it.
std::optional<HotKeyRefusal> ApplyHotKeys(HWND window, std::span<const ui::HotKey> keys, bool remind,
                                          const HotKeyChosen& chosen = {});
// The report of a chosen key, for those rows that have one.
void ReportHotKey(const HotKeyRow& row, util::HotKeyBinding binding);

} // namespace settings
