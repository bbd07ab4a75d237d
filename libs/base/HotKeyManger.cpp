/*
 * Ties each kind of hot key to a stored binding and to its registration with Windows.
 * LoadUserHotKeys clears the old registrations, reads each binding through prefs or falls back to
 * a preset, and hands it to RegisterHotKey, which records id, binding and error in
 * m_registrations. The lookups and conflict texts draw on that table, where an id of -1 means not
 * registered. To change a binding, unregister the kind first, because RegisterHotKey leaves a
 * registered one as it is.
 */
#include "base/HotKeyManger.h"

#include "base/Encoding.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/UserSettings.h"

#include <algorithm>

namespace util {
namespace {

struct KindFacts {
    const char* title;
    // The user no longer wants to hear that another program holds it.
    const prefs::FlagRow& conflictSeen;
    // Used and stored when no complete binding can be read. Kinds without a preset stay
    // unregistered until they have a binding.
    std::optional<HotKeyBinding> preset;
};

// In the order of kHotKeyKinds.
constexpr KindFacts kKindFacts[] = {
    {"老板键", prefs::kBossKeyConflictSeen, std::nullopt},
    {"截图键", prefs::kScreenshotKeyConflictSeen, std::nullopt},
    {"上一台", prefs::kPreviousKeyConflictSeen, HotKeyBinding{MOD_CONTROL, VK_UP}},
    {"下一台", prefs::kNextKeyConflictSeen, HotKeyBinding{MOD_CONTROL, VK_DOWN}},
};

struct Named {
    UINT code;
    const char* name;
};

constexpr Named kModifiers[] = {{MOD_CONTROL, "Ctrl"}, {MOD_ALT, "Alt"}, {MOD_SHIFT, "Shift"}, {MOD_WIN, "Win"}};
// Windows would name most of these after the number pad's keys.
constexpr Named kKeys[] = {{VK_UP, "Up"},        {VK_DOWN, "Down"},    {VK_LEFT, "Left"},     {VK_RIGHT, "Right"},
                           {VK_SPACE, "Space"},  {VK_RETURN, "Enter"}, {VK_TAB, "Tab"},       {VK_HOME, "Home"},
                           {VK_END, "End"},      {VK_PRIOR, "PageUp"}, {VK_NEXT, "PageDown"}, {VK_INSERT, "Insert"},
                           {VK_DELETE, "Delete"}};

std::size_t IndexOf(HotKeyKind kind) {
    // The kinds are odd numbers, so 1, 3, 5 and 7 become 0, 1, 2 and 3. This index serves both
    // kKindFacts and m_registrations; a new kind needs the next odd number and a row in the same
    // place.
    return static_cast<std::size_t>(kind) / 2;
}

// The value of the modifiers; the key's follows it.
int ValueNumber(HotKeyKind kind) {
    return static_cast<int>(kind);
}

std::string KeyName(UINT key) {
    if (const auto* named = std::ranges::find(kKeys, key, &Named::code); named != std::end(kKeys))
        return named->name;
    // The virtual-key codes of digits and letters equal their ASCII characters.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return {static_cast<char>(key)};
    std::array<wchar_t, 64> name{};
    // The function expects the scan code from bit 16 upwards, hence the high word. The buffer
    // starts zeroed, so a key without a name gives an empty text.
    GetKeyNameTextW(MAKELONG(0, MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), name.data(), name.size());
    return W2U(name.data());
}

} // namespace

HotKeyManger::HotKeyManger() : m_atom(GlobalAddAtomW(L"TessaruneProGlobalHotKey")) {}

HotKeyManger::~HotKeyManger() {
    // Balances the constructor's GlobalAddAtomW. Hot keys are released only by the methods that
    // take the window.
    GlobalDeleteAtom(m_atom);
}

void HotKeyManger::LoadUserHotKeys(HWND window) {
    // Without this, kinds still registered would keep their former bindings, as RegisterHotKey
    // would return early for them.
    UnregisterAll(window);
    for (const HotKeyKind kind : kHotKeyKinds) {
        std::optional<HotKeyBinding> binding = ReadUserHotKey(kind);
        // A binding of zeros that was read still counts as present: the preset does not replace
        // it, and RegisterHotKey passes over it.
        if (const auto& preset = kKindFacts[IndexOf(kind)].preset; !binding && preset) {
            binding = preset;
            SaveUserHotKey(kind, *preset);
        }
        if (binding)
            RegisterHotKey(window, kind, *binding);
    }
}

// The id is the atom's distance above MAXINTATOM (0xC000) plus the kind's number: atom 0xC012 and
// Screenshot, which is 3, give 0x15.
bool HotKeyManger::RegisterHotKey(HWND window, HotKeyKind kind, HotKeyBinding binding) {
    Registration& registration = m_registrations[IndexOf(kind)];
    if (binding == HotKeyBinding{} || registration.id != -1)
        return true;

    // A program's ids must lie below the range of atoms.
    const int id = m_atom % MAXINTATOM + static_cast<int>(kind);
    if (::RegisterHotKey(window, id, binding.modifiers, binding.key)) {
        registration = {id, binding, ERROR_SUCCESS};
        return true;
    }
    // The id stays -1, so a later call may try again, while the binding is kept for
    // GetConflictText to name. The error is fetched before logging, which could overwrite it.
    registration = {-1, binding, ::GetLastError()};
    TS_LOG_ERROR("%s RegisterHotKey FAILED:%d", GetHotKeyTitle(kind).c_str(), static_cast<int>(registration.error));
    return false;
}

void HotKeyManger::UnregisterHotKeyOfType(HWND window, HotKeyKind kind) {
    // The whole entry is reset, its error included, so a kind that failed to register also stops
    // counting as a conflict.
    const Registration registration = std::exchange(m_registrations[IndexOf(kind)], {});
    if (registration.id != -1)
        UnregisterHotKey(window, registration.id);
}

void HotKeyManger::UnregisterAll(HWND window) {
    for (const HotKeyKind kind : kHotKeyKinds)
        UnregisterHotKeyOfType(window, kind);
}

std::optional<HotKeyKind> HotKeyManger::FindKind(WPARAM id) const {
    for (const HotKeyKind kind : kHotKeyKinds) {
        // Windows sends WM_HOTKEY with id -1 for its own snapshot key; without the first test that
        // would match an unregistered kind.
        if (const int own = GetHotKeyId(kind); own != -1 && static_cast<WPARAM>(own) == id)
            return kind;
    }
    return std::nullopt;
}

int HotKeyManger::GetHotKeyId(HotKeyKind kind) const {
    return m_registrations[IndexOf(kind)].id;
}

std::string HotKeyManger::GetKeyText(HotKeyKind kind) const {
    const Registration& registration = m_registrations[IndexOf(kind)];
    return registration.id == -1 ? std::string() : GetKeyText(registration.binding);
}

DWORD HotKeyManger::GetLastError(HotKeyKind kind) const {
    return m_registrations[IndexOf(kind)].error;
}

std::string HotKeyManger::GetConflictText() const {
    if (!prefs::Get(prefs::kHotKeyRemind))
        return {};

    std::vector<std::string> lines;
    for (const HotKeyKind kind : kHotKeyKinds) {
        const Registration& registration = m_registrations[IndexOf(kind)];
        // Other registration errors are left out, as they do not mean that the key is taken.
        if (registration.error == ERROR_HOTKEY_ALREADY_REGISTERED &&
            !prefs::Get(kKindFacts[IndexOf(kind)].conflictSeen))
            lines.push_back(GetHotKeyTitle(kind) + "：" + GetKeyText(registration.binding));
    }
    return base::Join(lines, "\n");
}

void HotKeyManger::DismissConflicts() const {
    for (const HotKeyKind kind : kHotKeyKinds) {
        // The missing id decides, not the error, so a kind without a binding is marked too.
        if (GetHotKeyId(kind) == -1)
            prefs::Set(kKindFacts[IndexOf(kind)].conflictSeen, true);
    }
}

std::optional<HotKeyBinding> HotKeyManger::ReadUserHotKey(HotKeyKind kind) {
    const auto modifiers = prefs::ReadHotKeyValue(ValueNumber(kind));
    const auto key = prefs::ReadHotKeyValue(ValueNumber(kind) + 1);
    // Half a binding counts as none. Boss reads values 1 and 2, Screenshot 3 and 4.
    return modifiers && key ? std::optional(HotKeyBinding{*modifiers, *key}) : std::nullopt;
}

bool HotKeyManger::SaveUserHotKey(HotKeyKind kind, HotKeyBinding binding) {
    return prefs::WriteHotKeyValue(ValueNumber(kind), binding.modifiers) &&
           prefs::WriteHotKeyValue(ValueNumber(kind) + 1, binding.key);
}

std::string HotKeyManger::GetKeyText(HotKeyBinding binding) {
    std::string text;
    // The table sets the order, whatever the binding: MOD_SHIFT and MOD_CONTROL with VK_UP give
    // "Ctrl + Shift + Up".
    for (const auto& [flag, name] : kModifiers) {
        if (binding.modifiers & flag)
            text += std::string(name) + " + ";
    }
    return text + KeyName(binding.key);
}

std::string HotKeyManger::GetHotKeyTitle(HotKeyKind kind) {
    return kKindFacts[IndexOf(kind)].title;
}

} // namespace util
