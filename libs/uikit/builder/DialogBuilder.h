// Builds controls from a layout file. Needs no window. UI thread.
#pragma once

#include "uikit/builder/LayoutFile.h"
#include "uikit/controls/Control.h"
#include "uikit/window/WindowAttributes.h"

namespace ui {

struct WindowLayout {
    std::unique_ptr<CControlUI> root;
    WindowAttributes attributes;
};

class UIKIT_API CDialogBuilder {
public:
    // The layout's root control. A broken layout goes to the hook, and LayoutError is thrown.
    static std::unique_ptr<CControlUI> Create(std::string_view path);
    static WindowLayout CreateWindowLayout(std::string_view path);

    // The same for a layout whose root must be a T, such as a list row.
    template <class T>
    static std::unique_ptr<T> Create(std::string_view path) {
        std::unique_ptr<CControlUI> root = Create(path);
        if (!dynamic_cast<T*>(root.get()))
            FailRootKind(path);
        return std::unique_ptr<T>(static_cast<T*>(root.release()));
    }

    // Everything wrong with a layout, missing images included. Reports and throws nothing.
    static std::vector<LayoutProblem> Check(std::string_view path);
    static std::vector<LayoutProblem> CheckStyles();

private:
    [[noreturn]] static void FailRootKind(std::string_view path);
};

// Tells the hook and throws LayoutError.
[[noreturn]] UIKIT_API void FailLayout(const LayoutProblem& problem);

} // namespace ui
