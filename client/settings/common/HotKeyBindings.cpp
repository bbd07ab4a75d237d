#include "settings/common/HotKeyBindings.h"

#include "base/SysInfo.h"
#include "telemetry/Report.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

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
    std::array<util::HotKeyBinding, kHotKeyRows.size()> applied{};
    // The rows from the one that stopped the save on keep their former keys, but for a key that an earlier row has
    // just taken: the user gave it to that row, and it is then neither registered nor stored twice.
    const auto keepFormer = [&](std::size_t first) {
        for (std::size_t row = first; row < rows; ++row) {
            if (!formers[row] || IsEmpty(*formers[row]))
                continue;
            const util::HotKeyBinding former = *formers[row];
            if (std::ranges::count(std::span(applied).first(first), former) > 0)
                (void)util::HotKeyManger::SaveUserHotKey(kHotKeyRows[row].kind, util::HotKeyBinding{});
            else
                (void)manager.RegisterHotKey(window, kHotKeyRows[row].kind, former);
        }
    };
    for (std::size_t row = 0; row < rows; ++row) {
        const util::HotKeyKind kind = kHotKeyRows[row].kind;
        const util::HotKeyBinding binding =
            IsEmpty(ToBinding(keys[row])) ? util::HotKeyBinding{} : ToBinding(keys[row]);
        if (!IsEmpty(binding)) {
            if (chosen)
                chosen(kHotKeyRows[row], binding);
            if (!manager.RegisterHotKey(window, kind, binding) && remind) {
                HotKeyRefusal refusal = RefusalOf(row);
                keepFormer(row);
                return refusal;
            }
        }
        applied[row] = binding;
        if (!util::HotKeyManger::SaveUserHotKey(kind, binding)) {
            keepFormer(row + 1);
            return HotKeyRefusal{row, false, "保存热键失败"};
        }
    }
    return std::nullopt;
}

} // namespace settings
