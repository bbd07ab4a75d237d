// The system's dialogs for picking local files and a folder, behind a seam that tests replace. UI thread; the
// dialogs are modal to the window that asks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct LocalFileChoice {
    std::string fullPath;
    std::string fileName;
    int64_t size = 0;
};

// Files of the caller's choice, sorted by name; empty files are left out.
using FilePicker = std::function<std::vector<LocalFileChoice>(HWND owner, const std::string& initialFolder)>;

// The open-file dialog of the system, for several files at once.
std::vector<LocalFileChoice> ChooseLocalFiles(HWND owner, const std::string& initialFolder);
// The folder, without a trailing backslash; empty when the user cancelled. The dialog opens at `initialFolder` when
// that exists.
std::string ChooseFolder(HWND owner, const std::string& initialFolder = {});

// What the dialog's buffer holds: the folder, then each name, each ended by a NUL, the list by two.
std::vector<std::string> PathsFromDialog(std::wstring_view buffer, size_t fileOffset);

// The choice that a page takes: at most `most` files, none above `largest` bytes.
struct ChoiceVerdict {
    bool tooMany = false;
    // Some files were left out for their size.
    bool filtered = false;
    std::vector<LocalFileChoice> taken;
};
ChoiceVerdict JudgeChoice(std::vector<LocalFileChoice> chosen, size_t most, int64_t largest);
