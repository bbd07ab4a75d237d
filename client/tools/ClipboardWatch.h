// Keeps the user's saved clipboard texts up to date: every text that is copied or cut on the PC joins them. It lives
// as long as the main window, which is while a user is logged in. UI thread.
#pragma once

#include "base/Handles.h"

#include <functional>
#include <string>

class ClipboardWatch {
public:
    // `changed` runs after a text has joined.
    explicit ClipboardWatch(std::function<void()> changed);
    ~ClipboardWatch();
    ClipboardWatch(const ClipboardWatch&) = delete;
    ClipboardWatch& operator=(const ClipboardWatch&) = delete;

    // What of a copied text is kept: without blanks or line breaks around it, and at most 4096 bytes.
    static std::string Keepable(std::string_view text);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnChanged();

    const std::function<void()> m_changed;
    base::UniqueWindow m_window;
};
