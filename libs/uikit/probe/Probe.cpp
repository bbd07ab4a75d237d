#include "uikit/probe/Probe.h"

#include "base/Handles.h"
#include "base/Json.h"
#include "base/Process.h"
#include "uikit/probe/Protocol.h"
#include "uikit/window/PaintManager.h"

#include <cstring>

namespace ui::probe {
namespace {

// Static names spare the members an allocation each, which counts when heap checking makes every one slow.
const Json::StaticString kName("name"), kKind("kind"), kText("text"), kTooltip("tooltip"), kRect("rect"),
    kEnabled("enabled"), kSelected("selected"), kFocused("focused"), kDepth("depth");

void Describe(const CControlUI& control, POINT origin, int depth, Json::Value& controls) {
    const RECT visible = control.GetVisibleRect();
    if (IsEmpty(visible))
        return;
    Json::Value& entry = controls.append(Json::objectValue);
    entry[kName] = control.GetName();
    entry[kKind] = std::string(control.GetKind());
    entry[kText] = control.GetShownText();
    entry[kTooltip] = control.GetToolTip();
    const RECT rect = Offset(visible, origin.x, origin.y);
    Json::Value& edges = entry[kRect];
    for (const int edge : {rect.left, rect.top, rect.right, rect.bottom})
        edges.append(edge);
    entry[kEnabled] = control.IsEnabled();
    entry[kSelected] = control.IsSelected();
    entry[kFocused] = control.IsFocused();
    entry[kDepth] = depth;
    control.ForEachChild([&](const CControlUI& child) { Describe(child, origin, depth + 1, controls); });
}

std::string DescribeWindow(CPaintManagerUI& manager) {
    manager.UpdateLayout();
    POINT origin{};
    ClientToScreen(manager.GetPaintWindow(), &origin);
    Json::Value answer;
    // Posted messages overtake input, so the driver has to be told when its last click is still to come.
    answer["inputPending"] = GetInputState() != FALSE;
    if (manager.GetRoot())
        Describe(*manager.GetRoot(), origin, 0, answer["controls"]);
    return base::WriteJson(answer);
}

void Answer(CPaintManagerUI& manager, uint32_t asker, uint32_t serial) {
    const base::UniqueHandle taken(OpenEventW(EVENT_MODIFY_STATE, FALSE, TakenEventName(asker, serial).c_str()));
    const base::UniqueHandle done(OpenEventW(EVENT_MODIFY_STATE, FALSE, DoneEventName(asker, serial).c_str()));
    const base::UniqueHandle mapping(OpenFileMappingW(FILE_MAP_WRITE, FALSE, MappingName(asker, serial).c_str()));
    const base::UniqueView view(MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, kAnswerCapacity));
    if (!taken || !done || !view)
        return;
    // Describing a big window on a loaded machine may take seconds, for which the asker then keeps waiting.
    SetEvent(taken.get());
    const std::string answer = DescribeWindow(manager);
    if (answer.size() < kAnswerCapacity)
        std::memcpy(view.get(), answer.c_str(), answer.size() + 1);
    SetEvent(done.get());
}

} // namespace

bool HandleMessage(CPaintManagerUI& manager, UINT message, WPARAM wParam, LPARAM lParam) {
    static const bool isOn = base::EnvironmentVariable("TESSARUNE_UI_PROBE") == "1";
    const HWND window = manager.GetPaintWindow();
    if (!isOn || !window)
        return false;
    static const UINT askMessage = RegisterWindowMessageW(kAskMessage);
    if (message == askMessage)
        Answer(manager, static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam));
    else if (message == WM_WINDOWPOSCHANGING) // no window shows before this has come
        SetPropW(window, kWindowProperty, window);
    else if (message == WM_NCDESTROY)
        RemovePropW(window, kWindowProperty);
    return message == askMessage;
}

} // namespace ui::probe
