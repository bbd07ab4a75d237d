// Hears every change of the Windows clipboard on the UI thread and offers its text to the devices through the saved
// clipboard list. UI thread.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

class ClipboardWatch {
public:
    // `changed` runs after text has been added to the list.
    ClipboardWatch(HWND window, std::function<void()> changed) : m_window(window), m_changed(std::move(changed)) {}
    ~ClipboardWatch() { Stop(); }
    ClipboardWatch(const ClipboardWatch&) = delete;
    ClipboardWatch& operator=(const ClipboardWatch&) = delete;

    void Start();
    void Stop();
    // For WM_CLIPBOARDUPDATE.
    void OnClipboardChanged();

private:
    const HWND m_window;
    const std::function<void()> m_changed;
    bool m_listening = false;
};

// The text on the Windows clipboard: Unicode text if there is any, else 8-bit text, which is read as UTF-8. Of a long
// text only its first kMostClipboardCharacters. Nothing when it holds no text, or a text that its program marked as
// not to be kept by others, as a password manager marks a copied password.
std::optional<std::string> ReadClipboardText(HWND owner);
