// The play toolbar's tools that the user orders: their ids, as the "ToolBar" setting keeps them, their names and
// icons, and the order they have until the user changes it. The settings and the play window read the same table.
// Pure; any thread.
#pragma once

#include <array>
#include <string_view>

namespace channel {

struct OrderedTool {
    int id;
    const char* name;
    const char* icon;
};

inline constexpr int kOrderedToolCount = 15;

// By id.
inline constexpr std::array<OrderedTool, kOrderedToolCount> kOrderedTools{{
    {0, "音量+", "PadViewer/img/volume_add.png"},
    {1, "音量-", "PadViewer/img/volume_minus.png"},
    {2, "横竖屏", "PadViewer/img/switch.png"},
    {3, "剪贴板", "PadViewer/img/clipboard.png"},
    {4, "截图", "PadViewer/img/shutcut.png"},
    {5, "截图目录", "PadViewer/img/image_dir.png"},
    {6, "重启", "PadViewer/img/restart.png"},
    {7, "恢复出厂", "PadViewer/img/reboot.png"},
    {8, "摇一摇", "PadViewer/img/shake.png"},
    {9, "GPS", "PadViewer/img/gps.png"},
    {10, "切换键盘", "PadViewer/img/key_on.png"},
    {11, "上一台", "PadViewer/img/front.png"},
    {12, "下一台", "PadViewer/img/next.png"},
    {13, "键位设置", "PadViewer/img/key-close.png"},
    {14, "窗口排列", "PadViewer/img/rank.png"},
}};

// Ids, in the order of an empty "ToolBar".
inline constexpr std::array<int, kOrderedToolCount> kDefaultToolOrder{0, 1, 2, 6, 3, 12, 11, 13, 4, 5, 14, 7, 10, 9, 8};

} // namespace channel
