#include "settings/common/HotKeyBindings.h"

#include "base/SysInfo.h"
#include "telemetry/Report.h"

#include <algorithm>
#include <array>
#include <optional>

namespace settings {
namespace {

using enum util::HotKeyKind;

struct ModifierPair {
    UINT field;
    UINT binding;
};

constexpr ModifierPair kModifiers[] = {
    {ui::HotKey::kShift, MOD_SHIFT},
    {ui::HotKey::kCtrl, MOD_CONTROL},
    {ui::HotKey::kAlt, MOD_ALT},
};

UINT MapModifiers(UINT flags, UINT ModifierPair::*from, UINT ModifierPair::*to) {
    UINT mapped = 0;
    for (const ModifierPair& pair : kModifiers) {
        if (flags & pair.*from)
            mapped |= pair.*to;
    }
    return mapped;
}

constexpr char kConflictText[] = "存在热键冲突，无法保存";

bool IsEmpty(util::HotKeyBinding binding) {
    return binding.key == 0 || binding.modifiers == 0;
}

HotKeyRefusal RefusalOf(std::size_t row) {
    const DWORD error = util::HotKeyManger::instance().GetLastError(kHotKeyRows[row].kind);
    if (error == ERROR_HOTKEY_ALREADY_REGISTERED)
        return {row, true, kConflictText};
    return {row, false, util::CSysInfo::GetErrorMessage(error)};
}

} // namespace

const std::array<HotKeyRow, util::kHotKeyKinds.size()> kHotKeyRows{{
    {Boss, "hotkey_boss_key", "lab_key_failed", "bosskey_report"},
    {Screenshot, "hotkey_screenshot_key", "lab_screenshot_key_failed", "screenhotkey_report"},
    {PreviousDevice, "hotkey_switch_front_dev_key", "lab_switch_front_dev_key_failed", nullptr},
    {NextDevice, "hotkey_switch_next_dev_key", "lab_switch_next_dev_key_failed", nullptr},
}};

util::HotKeyBinding ToBinding(ui::HotKey key) {
    return {.modifiers = MapModifiers(key.modifiers, &ModifierPair::field, &ModifierPair::binding), .key = key.key};
}

ui::HotKey ToFieldKey(util::HotKeyBinding binding) {
    return {.key = binding.key,
            .modifiers = MapModifiers(binding.modifiers, &ModifierPair::binding, &ModifierPair::field)};
}

ui::HotKey CompleteHotKey(ui::HotKey typed) {
    if (typed.key != 0 && typed.modifiers == 0)
        typed.modifiers = ui::HotKey::kCtrl;
    return typed;
}

std::array<ui::HotKey, kHotKeyRows.size()> LoadHotKeys() {
    std::array<ui::HotKey, kHotKeyRows.size()> keys{};
    for (std::size_t row = 0; row < kHotKeyRows.size(); ++row) {
        if (const auto stored = util::HotKeyManger::ReadUserHotKey(kHotKeyRows[row].kind); stored && !IsEmpty(*stored))
            keys[row] = ToFieldKey(*stored);
    }
    return keys;
}

void ReportHotKey(const HotKeyRow& row, util::HotKeyBinding binding) {
    if (row.reportEvent)
        util::Report::instance().ReportStatInfo(
            row.reportEvent, util::Report::MakeParam("hotkey", util::HotKeyManger::GetKeyText(binding)));
}

std::optional<HotKeyRefusal> ApplyHotKeys(HWND window, std::span<const ui::HotKey> keys, bool remind,
                                          const HotKeyChosen& chosen) {
    util::HotKeyManger& manager = util::HotKeyManger::instance();
    const std::size_t rows = std::min(kHotKeyRows.size(), keys.size());
    // Every row lets go of its key first, so that a key may move to another row, or two rows swap theirs.
    std::array<std::optional<util::HotKeyBinding>, kHotKeyRows.size()> formers;
    for (std::size_t row = 0; row < rows; ++row) {
        formers[row] = util::HotKeyManger::ReadUserHotKey(kHotKeyRows[row].kind);
        manager.UnregisterHotKeyOfType(window, kHotKeyRows[row].kind);
    }
    // A save that stops leaves every row as before: its former key registered again, and stored again in the first
    // `stored` rows, which were written. All rows let go first, since another row's new key may be a former one.
    const auto restore = [&](std::size_t stored) {
        for (std::size_t row = 0; row < rows; ++row)
            manager.UnregisterHotKeyOfType(window, kHotKeyRows[row].kind);
        for (std::size_t row = 0; row < rows; ++row) {
            const util::HotKeyBinding former = formers[row].value_or(util::HotKeyBinding{});
            if (!IsEmpty(former))
                (void)manager.RegisterHotKey(window, kHotKeyRows[row].kind, former);
            if (row < stored)
                (void)util::HotKeyManger::SaveUserHotKey(kHotKeyRows[row].kind, former);
        }
    };
    std::array<util::HotKeyBinding, kHotKeyRows.size()> bindings{};
    for (std::size_t row = 0; row < rows; ++row) {
        if (IsEmpty(ToBinding(keys[row])))
            continue;
        bindings[row] = ToBinding(keys[row]);
        if (chosen)
            chosen(kHotKeyRows[row], bindings[row]);
        if (!manager.RegisterHotKey(window, kHotKeyRows[row].kind, bindings[row]) && remind) {
            HotKeyRefusal refusal = RefusalOf(row);
            restore(0);
            return refusal;
        }
    }
    for (std::size_t row = 0; row < rows; ++row) {
        if (!util::HotKeyManger::SaveUserHotKey(kHotKeyRows[row].kind, bindings[row])) {
            restore(row + 1);
            return HotKeyRefusal{row, false, "保存热键失败"};
        }
    }
    return std::nullopt;
}

} // namespace settings
