#include "driver/Input.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "base/Encoding.h"
#include "base/Text.h"
#include "driver/Failure.h"

namespace driver {
namespace {

std::map<std::string, WORD> MakeKeyTable() {
    std::map<std::string, WORD> keys = {
        {"ctrl", VK_CONTROL},  {"shift", VK_SHIFT},   {"alt", VK_MENU},         {"win", VK_LWIN},
        {"menu", VK_APPS},     {"enter", VK_RETURN},  {"return", VK_RETURN},    {"tab", VK_TAB},
        {"space", VK_SPACE},   {"esc", VK_ESCAPE},    {"escape", VK_ESCAPE},    {"backspace", VK_BACK},
        {"delete", VK_DELETE}, {"insert", VK_INSERT}, {"home", VK_HOME},        {"end", VK_END},
        {"pageup", VK_PRIOR},  {"pagedown", VK_NEXT}, {"left", VK_LEFT},        {"right", VK_RIGHT},
        {"up", VK_UP},         {"down", VK_DOWN},     {"capslock", VK_CAPITAL}, {"numlock", VK_NUMLOCK},
        {"plus", VK_OEM_PLUS}, {"=", VK_OEM_PLUS},    {"minus", VK_OEM_MINUS},  {"-", VK_OEM_MINUS},
        {",", VK_OEM_COMMA},   {".", VK_OEM_PERIOD},  {";", VK_OEM_1},          {"/", VK_OEM_2},
        {"`", VK_OEM_3},       {"[", VK_OEM_4},       {"\\", VK_OEM_5},         {"]", VK_OEM_6},
        {"'", VK_OEM_7}};
    for (int i = 0; i < 26; ++i)
        keys[std::string(1, static_cast<char>('a' + i))] = static_cast<WORD>('A' + i);
    for (int i = 0; i < 10; ++i) {
        keys[std::to_string(i)] = static_cast<WORD>('0' + i);
        keys["num" + std::to_string(i)] = static_cast<WORD>(VK_NUMPAD0 + i);
    }
    for (int i = 0; i < 24; ++i)
        keys["f" + std::to_string(i + 1)] = static_cast<WORD>(VK_F1 + i);
    return keys;
}

bool IsExtended(WORD key) {
    const bool isNavigation = key >= VK_PRIOR && key <= VK_DOWN;
    return isNavigation || key == VK_INSERT || key == VK_DELETE || key == VK_LWIN || key == VK_APPS;
}

// Where the last move put the pointer, once there has been one.
std::optional<POINT> g_placed;

// The middle of the pixel, in the 65536ths of the screen that absolute moves are given in.
LONG Normalise(LONG pixel, int originMetric, int extentMetric) {
    return MulDiv(2 * (pixel - GetSystemMetrics(originMetric)) + 1, 0x8000, GetSystemMetrics(extentMetric));
}

INPUT MouseEvent(DWORD flags, int data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = static_cast<DWORD>(data);
    return input;
}

// A program that reads its X events late takes a move of the X pointer made for an earlier step as the user's, and
// puts Wine's pointer back there: each event of a button or the wheel brings it along to where the steps put it.
INPUT PlacedEvent(DWORD flags, int data = 0) {
    if (!g_placed)
        return MouseEvent(flags, data);
    INPUT input = MouseEvent(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK, data);
    input.mi.dx = Normalise(g_placed->x, SM_XVIRTUALSCREEN, SM_CXVIRTUALSCREEN);
    input.mi.dy = Normalise(g_placed->y, SM_YVIRTUALSCREEN, SM_CYVIRTUALSCREEN);
    return input;
}

INPUT ButtonEvent(Button button, Stroke stroke) {
    constexpr DWORD kFlags[][2] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                   {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                   {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};
    return PlacedEvent(kFlags[static_cast<int>(button)][static_cast<int>(stroke)]);
}

INPUT KeyEvent(WORD key, WORD scan, DWORD flags, Stroke stroke) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki = {key, scan, flags | (stroke == Stroke::Up ? KEYEVENTF_KEYUP : 0u), 0, 0};
    return input;
}

INPUT VirtualKeyEvent(WORD key, Stroke stroke) {
    const auto scan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    return KeyEvent(key, scan, IsExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0, stroke);
}

void Send(std::vector<INPUT> events) {
    if (SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT)) != events.size())
        throw Failure("the system refused input, error " + std::to_string(GetLastError()));
}

} // namespace

std::vector<WORD> ParseKeys(std::string_view chord) {
    static const auto table = MakeKeyTable();
    std::vector<WORD> keys;
    for (const std::string& name : base::SplitFields(chord, "+")) {
        const auto key = table.find(base::ToLower(name));
        if (key == table.end())
            throw Failure("there is no key named \"" + name + "\"");
        keys.push_back(key->second);
    }
    return keys;
}

void SendMove(POINT point) {
    g_placed = point;
    Send({PlacedEvent(0)});
    // Wine leaves the X pointer behind, which would then pull the cursor back whenever a window appears under it.
    SetCursorPos(point.x, point.y);
}

POINT PointerPlace() {
    POINT point{};
    if (g_placed)
        return *g_placed;
    GetCursorPos(&point);
    return point;
}

void SendButton(Button button, Stroke stroke) {
    Send({ButtonEvent(button, stroke)});
}

void SendClicks(Button button, int count) {
    std::vector<INPUT> events;
    for (int i = 0; i < count; ++i)
        events.insert(events.end(), {ButtonEvent(button, Stroke::Down), ButtonEvent(button, Stroke::Up)});
    Send(std::move(events));
}

void SendWheel(bool up) {
    Send({PlacedEvent(MOUSEEVENTF_WHEEL, up ? WHEEL_DELTA : -WHEEL_DELTA)});
}

void SendKey(WORD key, Stroke stroke) {
    Send({VirtualKeyEvent(key, stroke)});
}

bool IsModifier(WORD key) {
    return key == VK_CONTROL || key == VK_MENU || key == VK_SHIFT || key == VK_LWIN;
}

ChordFate SendChordDown(const std::vector<WORD>& keys, const std::vector<WORD>& modifiers) {
    if (keys.empty())
        return ChordFate::Whole;
    std::vector<INPUT> events;
    for (const WORD key : keys)
        events.push_back(VirtualKeyEvent(key, Stroke::Down));
    Send(std::move(events));
    const auto held = [](WORD key) { return (GetAsyncKeyState(key) & 0x8000) != 0; };
    // Nothing presses these again, and a letting go reaches every key held: a modifier seen held was held when the
    // key came, and a key seen held after a modifier seen let go has not been let go since it came, so the modifier
    // was let go before it.
    if (IsModifier(keys.back()) || std::ranges::all_of(modifiers, held))
        return ChordFate::Whole;
    return held(keys.back()) ? ChordFate::Split : ChordFate::Unknown;
}

void SendText(std::string_view text) {
    for (const wchar_t unit : U2W(text)) {
        for (const Stroke stroke : {Stroke::Down, Stroke::Up}) {
            if (unit == L'\n')
                SendKey(VK_RETURN, stroke);
            else
                Send({KeyEvent(0, unit, KEYEVENTF_UNICODE, stroke)});
        }
    }
}

} // namespace driver
