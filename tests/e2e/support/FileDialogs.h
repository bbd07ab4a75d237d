// The system's file and folder dialogs, filled in as a user does it: by typing. Link test_client.
#pragma once

#include "driver/Driver.h"
#include "support/Wait.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

inline bool FileDialogShows() {
    return FindWindowW(L"#32770", nullptr) != nullptr;
}

// Clicks the button of `window` that opens the file dialog and picks the named files of `folder`, which ends in a
// backslash. Throws when the dialog does not come or does not go.
inline void PickFiles(const driver::Driver& window, const driver::Target& button, const std::string& folder,
                      const std::vector<std::string>& names) {
    window.Click(button);
    if (!WaitFor(FileDialogShows))
        throw std::runtime_error("the file dialog does not open");
    std::string typed = folder;
    if (names.size() == 1) {
        typed += names.front();
    } else {
        window.TypeText(folder);
        window.Press("enter");
        typed.clear();
        for (const std::string& name : names)
            typed += "\"" + name + "\" ";
    }
    window.TypeText(typed);
    window.Press("enter");
    if (!WaitFor([] { return !FileDialogShows(); }))
        throw std::runtime_error("the file dialog does not close");
}

// Types `folder` into the folder picker that is open or opening, after `meanwhile` if given. Where the picker goes
// into the folder first, a second Enter takes it.
inline void FillFolderPicker(const driver::Driver& window, const std::string& folder,
                             const std::function<void()>& meanwhile = {}) {
    if (!WaitFor(FileDialogShows))
        throw std::runtime_error("the folder picker does not open");
    if (meanwhile)
        meanwhile();
    window.TypeText(folder);
    window.Press("enter");
    const bool closed = WaitFor([&] {
        if (!FileDialogShows())
            return true;
        window.Press("enter");
        return false;
    });
    if (!closed)
        throw std::runtime_error("the folder picker does not close");
}

// Clicks the button of `window` that opens the folder picker, and fills it in.
inline void PickFolder(const driver::Driver& window, const driver::Target& button, const std::string& folder,
                       const std::function<void()>& meanwhile = {}) {
    window.Click(button);
    FillFolderPicker(window, folder, meanwhile);
}

} // namespace test
