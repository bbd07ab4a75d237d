#include "input/KeyCodeMap.h"

#include <map>

#include <windows.h>

namespace playkit {

int KeyCodeMap::Lookup(int virtualKey) {
    // clang-format off
    static const std::map<int, int> kCodes{
        {'1', 2}, {'2', 3}, {'3', 4}, {'4', 5}, {'5', 6}, {'6', 7}, {'7', 8}, {'8', 9}, {'9', 10}, {'0', 11},
        {'Q', 16}, {'W', 17}, {'E', 18}, {'R', 19}, {'T', 20}, {'Y', 21}, {'U', 22}, {'I', 23}, {'O', 24}, {'P', 25},
        {'A', 30}, {'S', 31}, {'D', 32}, {'F', 33}, {'G', 34}, {'H', 35}, {'J', 36}, {'K', 37}, {'L', 38},
        {'Z', 44}, {'X', 45}, {'C', 46}, {'V', 47}, {'B', 48}, {'N', 49}, {'M', 50},
        {VK_SPACE, 57}, {VK_TAB, 15}, {VK_CAPITAL, 58}, {VK_RETURN, 28}, {VK_BACK, 14},
        {VK_SHIFT, 42}, {VK_LSHIFT, 42}, {VK_RSHIFT, 54},
        {VK_LCONTROL, 29}, {VK_RCONTROL, 97}, {VK_LMENU, 56}, {VK_RMENU, 100},
        {VK_OEM_1, 39}, {VK_OEM_2, 53}, {VK_OEM_3, 41}, {VK_OEM_4, 26}, {VK_OEM_5, 43}, {VK_OEM_6, 27}, {VK_OEM_7, 40},
        {VK_OEM_COMMA, 51}, {VK_OEM_PERIOD, 52}, {VK_OEM_PLUS, 13}, {VK_OEM_MINUS, 12},
        {VK_UP, 103}, {VK_DOWN, 108}, {VK_RIGHT, 106}, {VK_LEFT, 105},
        {VK_ADD, 78}, {VK_MULTIPLY, 55}, {VK_DIVIDE, 98}, {VK_SUBTRACT, 74}, {VK_DECIMAL, 83},
    };
    // clang-format on
    const auto found = kCodes.find(virtualKey);
    return found == kCodes.end() ? kUnknown : found->second;
}

} // namespace playkit
