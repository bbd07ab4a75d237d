#include "toolbar/ToolTable.h"

#include "base/Text.h"
#include "channel/OrderedTools.h"

#include <algorithm>
#include <array>

namespace playkit {
namespace {

using enum ToolKind;
using Data = ToolEventData;

constexpr int kOneLine = 48;
constexpr int kTwoLines = 63;

// clang-format off
constexpr std::array<ToolInfo, kToolKindCount> kTools{{
    {"音量+",    "音量+",      "btn_volume_add",        "PadViewer/img/volume_add.png",   kOneLine,  "padxfcdialog_volume_click",     Data::VolumeUp,   nullptr},
    {"音量-",    "音量-",      "btn_volume_minus",      "PadViewer/img/volume_minus.png", kOneLine,  "padxfcdialog_volume_click",     Data::VolumeDown, nullptr},
    {"横竖屏",   "横竖屏",     "btn_rotate",            "PadViewer/img/switch.png",       kOneLine,  "padxfcdialog_roscreen_click",   Data::State,      nullptr},
    {"剪贴板",   "剪贴板",     "btn_clipboard",         "PadViewer/img/clipboard.png",    kOneLine,  "padxfcdialog_clipboard_click",  Data::State,      nullptr},
    {"截图",     "截图",       "btn_shutcut",           "PadViewer/img/shutcut.png",      kOneLine,  "padxfcdialog_screenshot_click", Data::State,      nullptr},
    {"截图目录", "截图\n目录", "btn_shutcut_image_dir", "PadViewer/img/image_dir.png",    kTwoLines, "padxfcdialog_scrshotml_click",  Data::State,      nullptr},
    {"重启",     "重启",       "btn_reboot",            "PadViewer/img/restart.png",      kOneLine,  "padxfcdialog_reboot_click",     Data::State,      nullptr},
    {"恢复出厂", "恢复\n出厂", "btn_factory_reset",     "PadViewer/img/reboot.png",       kTwoLines, "padxfcdialog_refactory_click",  Data::State,      nullptr},
    {"摇一摇",   "摇一摇",     "btn_shake",             "PadViewer/img/shake.png",        kOneLine,  "padxfcdialog_shake_click",      Data::State,      nullptr},
    {"GPS",      "GPS",        "btn_gps",               "PadViewer/img/gps.png",          kOneLine,  "padxfcdialog_gps_click",        Data::State,      nullptr},
    {"切换键盘", "键盘",       "btn_keyboard",          "PadViewer/img/key_on.png",       kOneLine,  "padxfcdialog_keyboard_click",   Data::State,      nullptr},
    {"上一台",   "上一台",     "btn_front_dev",         "PadViewer/img/front.png",        kOneLine,  "padxfcdialog_prev_click",       Data::None,       "padxfcdialog_prev_show"},
    {"下一台",   "下一台",     "btn_next_dev",          "PadViewer/img/next.png",         kOneLine,  "padxfcdialog_next_click",       Data::None,       "padxfcdialog_next_show"},
    {"键位设置", "键位",       "btn_key_setting",       "PadViewer/img/key-close.png",    kOneLine,  nullptr,                         Data::None,       nullptr},
    {"窗口排列", "排列",       "btn_rank",              "PadViewer/img/rank.png",         kOneLine,  nullptr,                         Data::None,       "homemiddialog_sort_show"},
    {"辅助输入", "辅助\n输入", "btn_text_input",        "PadViewer/img/input.png",        kTwoLines, nullptr,                         Data::None,       nullptr},
    {"查看更多", "更多",       "btn_more_bar",          "PadViewer/img/more.png",         kOneLine,  nullptr,                         Data::None,       nullptr},
}};
// clang-format on

// The settings' default order, and then the more button.
constexpr std::array<ToolKind, channel::kOrderedToolCount + 1> kDefaultOrder = [] {
    std::array<ToolKind, channel::kOrderedToolCount + 1> order{};
    for (int place = 0; place < channel::kOrderedToolCount; ++place)
        order[place] = ToolKind{channel::kDefaultToolOrder[place]};
    order.back() = More;
    return order;
}();

// The settings show the ordered tools with the names and icons of the toolbar.
constexpr bool AgreesWithSettings() {
    for (const channel::OrderedTool& tool : channel::kOrderedTools) {
        const ToolInfo& info = kTools[tool.id];
        if (std::string_view(info.caption) != tool.name || std::string_view(info.icon) != tool.icon)
            return false;
    }
    return true;
}
static_assert(AgreesWithSettings());

// The user orders the kinds before this one.
constexpr int kOrderedKinds = static_cast<int>(TextInput);
static_assert(kOrderedKinds == channel::kOrderedToolCount);

bool Holds(const ToolList& list, ToolKind kind) {
    return std::ranges::find(list, kind) != list.end();
}

std::array<int, kOrderedKinds> ReadSlots(std::string_view setting) {
    std::array<int, kOrderedKinds> slots;
    slots.fill(-1);
    // A setting that ends before the location's own place still has it there.
    slots[static_cast<int>(Gps)] = static_cast<int>(Gps);

    auto slot = slots.begin();
    for (const std::string& field : base::SplitFields(setting, ",")) {
        const auto number = base::ParseNumber(TrimSpace(field));
        if (!number || slot == slots.end())
            break;
        *slot++ = *number;
    }
    return slots;
}

} // namespace

const ToolInfo& InfoOf(ToolKind kind) {
    return kTools.at(static_cast<std::size_t>(kind));
}

ToolList AndroidToolOrder(std::string_view setting) {
    if (setting.empty())
        return {kDefaultOrder.begin(), kDefaultOrder.end()};

    ToolList order;
    for (const int number : ReadSlots(setting)) {
        if (number < 0 || number >= kOrderedKinds)
            continue;
        if (Holds(order, ToolKind{number}))
            break;
        order.push_back(ToolKind{number});
    }
    for (int number = 0; number < kOrderedKinds; ++number) {
        if (!Holds(order, ToolKind{number}))
            order.push_back(ToolKind{number});
    }
    return order;
}

ToolList IosToolOrder(bool grade5) {
    return grade5 ? ToolList{Rotate, Screenshot, ScreenshotFolder, Reboot, TextInput} : ToolList{Rotate, Reboot};
}

ToolSplit SplitTools(std::span<const ToolKind> order, int room) {
    int total = 0;
    for (const ToolKind kind : order)
        total += InfoOf(kind).height;

    ToolSplit split;
    int used = InfoOf(More).height;
    for (const ToolKind kind : order) {
        used += InfoOf(kind).height;
        if (kind == More)
            continue;
        if (total <= room || used < room)
            split.rightBar.push_back(kind);
        else if (kind != Arrange)
            split.moreBar.push_back(kind);
    }
    if (!split.moreBar.empty())
        split.rightBar.push_back(More);
    return split;
}

} // namespace playkit
