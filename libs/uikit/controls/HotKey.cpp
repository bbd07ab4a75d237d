#include "uikit/controls/HotKey.h"

#include "base/Encoding.h"

namespace ui {
namespace {

struct Modifier {
    UINT flag;
    int key;
    std::string_view name;
};
constexpr Modifier kModifiers[] = {
    {HotKey::kCtrl, VK_CONTROL, "Ctrl"}, {HotKey::kShift, VK_SHIFT, "Shift"}, {HotKey::kAlt, VK_MENU, "Alt"}};

// The system names these in the keyboard's language, or after the number pad.
constexpr Keyword<UINT> kKeyNames[] = {
    {"Up", VK_UP},         {"Down", VK_DOWN},     {"Left", VK_LEFT},     {"Right", VK_RIGHT},
    {"Home", VK_HOME},     {"End", VK_END},       {"Page Up", VK_PRIOR}, {"Page Down", VK_NEXT},
    {"Insert", VK_INSERT}, {"Delete", VK_DELETE}, {"Space", VK_SPACE},   {"Num /", VK_DIVIDE},
};

constexpr UINT kIgnoredKeys[] = {VK_CONTROL, VK_SHIFT,  VK_MENU,   VK_LWIN,       VK_RWIN,
                                 VK_CAPITAL, VK_RETURN, VK_ESCAPE, VK_PROCESSKEY, VK_PACKET};

std::string KeyName(UINT key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return {static_cast<char>(key)};
    if (const auto* named = std::ranges::find(kKeyNames, key, &Keyword<UINT>::value); named != std::end(kKeyNames))
        return std::string(named->name);
    wchar_t name[32] = {};
    GetKeyNameTextW(static_cast<LONG>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16, name, std::size(name));
    return W2U(name);
}

} // namespace

CHotKeyUI::CHotKeyUI() {
    SetTabStop(true);
    SetCursor(Cursor::IBeam);
    SetHotKey({});
}

void CHotKeyUI::SetHotKey(HotKey hotKey) {
    m_hotKey = hotKey;
    CLabelUI::SetText(NameOf(hotKey));
}

std::string CHotKeyUI::NameOf(HotKey hotKey) {
    if (hotKey.key == 0)
        return "无";
    std::string name;
    for (const Modifier& modifier : kModifiers) {
        if (hotKey.modifiers & modifier.flag)
            name.append(modifier.name).append(" + ");
    }
    return name + KeyName(hotKey.key);
}

void CHotKeyUI::DoEvent(const TEventUI& event) {
    if (event.type != EventType::KeyDown || std::ranges::count(kIgnoredKeys, event.key) > 0)
        return CLabelUI::DoEvent(event);
    HotKey pressed{event.key};
    for (const Modifier& modifier : kModifiers)
        pressed.modifiers |= GetKeyState(modifier.key) < 0 ? modifier.flag : 0;
    const bool clears = pressed.modifiers == 0 && (event.key == VK_BACK || event.key == VK_DELETE);
    SetHotKey(clears ? HotKey{} : pressed);
    SendNotify(NotifyType::TextChanged);
}

StateFlags CHotKeyUI::GetStateFlags() const {
    StateFlags flags = CLabelUI::GetStateFlags();
    flags.focused = IsFocused();
    return flags;
}

} // namespace ui
