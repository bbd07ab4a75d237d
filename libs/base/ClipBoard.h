// The user's saved clipboard texts, and the way to Windows' own clipboard. Any thread.
#pragma once

#include "base/ClipBoardEntries.h"
#include "base/Guarded.h"
#include "base/Singleton.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace util {

class ClipBoard : public vokt::singleton<ClipBoard> {
public:
    static constexpr std::size_t kCapacity = kClipBoardCapacity;

    // Replaces the list with the current user's.
    void ReadClipBoardData();
    // Saves to the file that was read: at an account switch the next user is already logged in.
    bool WriteClipBoardData() const;

    // Newest first.
    std::vector<ClipBoardEntry> GetEntries() const;
    // Makes room by dropping the oldest unlocked text. False for an empty or known text, or when all are locked.
    bool AddData(const std::string& text);
    bool RemoveData(const std::string& text);
    void SetLock(const std::string& text, bool locked);

    static bool SetClipBoardText(HWND owner, const std::string& text);
    // Nothing when the clipboard is busy or holds no text.
    static std::optional<std::string> GetClipBoardText(HWND owner);

private:
    struct List {
        std::string path;
        std::vector<ClipBoardEntry> entries;
    };

    base::Guarded<List> m_list;
};

} // namespace util
