/*
 * Turns a scene into text in two forms. In the readable one, the Summarise of a scene calls the
 * one of a window for its heading line and the one of a control for what stands below it. The JSON
 * one is put together by hand around values that base::WriteJson writes, with FormatTree wrapping
 * what FormatMembers and FormatControls return.
 */
#include "driver/Report.h"

#include "base/Json.h"

namespace driver {
namespace {

constexpr int kMostControlsListed = 80;

Json::Value ToJson(const RECT& rect) {
    Json::Value edges(Json::arrayValue);
    // Taken as int, because a LONG would fit several constructors of Json::Value equally well and
    // so not compile.
    for (const int edge : {rect.left, rect.top, rect.right, rect.bottom})
        edges.append(edge);
    return edges;
}

// The members of an object in the given order, which the JSON library would sort.
std::string FormatMembers(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    std::string text;
    for (const auto& [name, value] : members)
        text += (text.empty() ? "" : ", ") + base::WriteJson(name) + ": " + base::WriteJson(value);
    return text;
}

std::string FormatControls(const Window& window) {
    std::string text;
    for (const Control& control : window.controls) {
        text += text.empty() ? "\n    {" : ",\n    {";
        text += FormatMembers({{"name", control.name},
                               {"kind", control.kind},
                               {"text", control.text},
                               {"rect", ToJson(control.rect)},
                               {"enabled", control.enabled},
                               {"selected", control.selected}});
        text += '}';
    }
    return text;
}

} // namespace

std::string Summarise(const Control& control) {
    std::string text = control.name.empty() ? control.kind : control.name;
    if (!control.text.empty())
        text += " " + base::WriteJson(control.text);
    return text + (control.enabled ? "" : " (disabled)") + (control.selected ? " (selected)" : "");
}

std::string Summarise(const Window& window) {
    return "window " + window.className + " \"" + window.title + "\" of process " + std::to_string(window.pid);
}

std::string Summarise(const Scene& scene) {
    std::string text;
    for (const Window& window : scene) {
        text += "\n  " + Summarise(window) + " at " + base::WriteJson(ToJson(window.rect));
        // Asked of the live window, not of the scene: one that has closed since the look gives 0
        // and is not marked.
        if (GetWindowLongW(window.handle, GWL_EXSTYLE) & WS_EX_TOPMOST)
            text += ", topmost";
        if (!window.answered)
            text += ", not answering";
        int listed = 0;
        for (const Control& control : window.controls) {
            if (control.name.empty() && control.text.empty())
                continue;
            // Checked before the control is written, so the first 80 are listed and an 81st
            // becomes "...". Those with neither name nor text were skipped above and do not count.
            if (listed == kMostControlsListed) {
                text += ", ...";
                break;
            }
            text += (listed++ == 0 ? "\n    " : ", ") + Summarise(control);
        }
    }
    // The space takes the place of the line break that any other result begins with.
    return text.empty() ? " no window" : text;
}

std::string FormatTree(const Scene& scene) {
    std::string text;
    for (const Window& window : scene) {
        if (!window.isKit)
            continue;
        text += text.empty() ? "\n  {" : ",\n  {";
        text += FormatMembers({{"class", window.className},
                               {"title", window.title},
                               {"pid", static_cast<Json::UInt>(window.pid)},
                               {"rect", ToJson(window.rect)}});
        text += ", \"controls\": [" + FormatControls(window) + "]}";
    }
    return "[" + text + "\n]";
}

} // namespace driver
