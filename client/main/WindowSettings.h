// The user's settings for the main window, and its place on the screen. UI thread.
#pragma once

#include "main/MainParts.h"

class WindowSettings {
public:
    explicit WindowSettings(MainParts& parts) : m_parts(parts) {}

    // For a user who has just logged in.
    void Load();
    // After the user may have changed them.
    void Reload();

    bool ClosesToTray() const { return m_closesToTray; }

    // The rectangle of the window while it is neither minimised nor maximised.
    void SaveWindowPos() const;
    void RestoreWindowPos() const;

private:
    MainParts& m_parts;
    bool m_topMost = false;
    bool m_closesToTray = false;
};
