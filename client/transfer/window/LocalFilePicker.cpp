/*
 * Runs the system's file and folder dialogs and turns their answers into UTF-8 paths.
 * ChooseLocalFiles retries with a larger buffer when needed, and has PathsFromDialog split the
 * buffer before it reads sizes and sorts. ChooseFolder tries the newer picker first and an older
 * one only if that cannot be created. JudgeChoice then applies a page's limits without touching
 * the disk.
 */
#include "transfer/window/LocalFilePicker.h"

#include "base/Encoding.h"
#include "base/FileFacts.h"
#include "base/Handles.h"

#include <cderr.h>
#include <commdlg.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <wrl/client.h>

#include <algorithm>
#include <optional>

namespace {

// The dialog's answer grows with the number of files: start large, and grow when the dialog says it was too small.
constexpr size_t kFirstBuffer = 64 * 1024;
constexpr size_t kLargestBuffer = 4 * 1024 * 1024;
constexpr wchar_t kFilter[] = L"请选择上传文件(*.*)\0*.*\0";
constexpr wchar_t kTitle[] = L"选择文件";

} // namespace

// The character before the offset tells the two layouts apart. For several files, "C:\dir", NUL,
// "a.txt" has offset 7 and a NUL at 6; for one file, "C:\dir\a.txt" has offset 7 and a backslash
// at 6.
std::vector<std::string> PathsFromDialog(std::wstring_view buffer, size_t fileOffset) {
    if (fileOffset == 0 || fileOffset > buffer.size())
        return {};
    std::wstring folder(buffer.substr(0, fileOffset - 1));
    const size_t end = folder.find(L'\0');
    if (end != std::wstring::npos)
        folder.resize(end);
    // A single file: the dialog gives its whole path, with the name at the offset.
    if (fileOffset >= 1 && buffer[fileOffset - 1] != L'\0')
        folder = std::wstring(buffer.substr(0, fileOffset));
    // A drive's root such as "C:\" already ends in a backslash and gets no second one.
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    std::vector<std::string> paths;
    // An empty name, which is the second of two NULs, ends the list.
    for (size_t at = fileOffset; at < buffer.size() && buffer[at] != L'\0';) {
        const size_t stop = buffer.find(L'\0', at);
        // Without a closing NUL, stop is npos and substr cuts the length to what is left.
        const std::wstring_view name = buffer.substr(at, stop - at);
        paths.push_back(W2U(folder + std::wstring(name)));
        if (stop == std::wstring_view::npos)
            break;
        at = stop + 1;
    }
    return paths;
}

std::vector<LocalFileChoice> ChooseLocalFiles(HWND owner, const std::string& initialFolder) {
    const std::wstring folder = U2W(initialFolder);
    // Four tries at most: 64 Ki, 256 Ki, 1 Mi and 4 Mi characters. Each opens the dialog anew with
    // an empty buffer.
    for (size_t size = kFirstBuffer; size <= kLargestBuffer; size *= 4) {
        std::wstring buffer(size, L'\0');
        OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                             .hwndOwner = owner,
                             .lpstrFilter = kFilter,
                             .lpstrFile = buffer.data(),
                             .nMaxFile = static_cast<DWORD>(buffer.size()),
                             .lpstrInitialDir = folder.empty() ? nullptr : folder.c_str(),
                             .lpstrTitle = kTitle,
                             .Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_NOCHANGEDIR};
        if (!GetOpenFileNameW(&dialog)) {
            // Other errors and a cancel, for which the extended error is 0, both end with no
            // files.
            if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL)
                continue;
            return {};
        }
        std::vector<LocalFileChoice> chosen;
        // A size of 0 or less drops the file here, so what is returned has at least one byte.
        for (const std::string& path : PathsFromDialog(buffer, dialog.nFileOffset))
            if (const int64_t bytes = CommonUtil::GetFileSize(path); bytes > 0)
                chosen.push_back({path, CommonUtil::GetFileNameFromPath(path), bytes});
        std::ranges::sort(chosen, [](const LocalFileChoice& a, const LocalFileChoice& b) {
            // Compared as UTF-16, so the order goes by code unit and upper case comes before lower
            // case in ASCII.
            return U2W(a.fileName) < U2W(b.fileName);
        });
        return chosen;
    }
    return {};
}

namespace {

// The system's folder picker; nothing when it cannot be had, an empty text when the user cancelled.
std::optional<std::string> PickFolder(HWND owner, const std::string& initialFolder) {
    Microsoft::WRL::ComPtr<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // The dialog's present options are kept and these added; FOS_FORCEFILESYSTEM makes sure that
    // the chosen item has a path for SIGDN_FILESYSPATH.
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    Microsoft::WRL::ComPtr<IShellItem> start;
    if (!initialFolder.empty() &&
        SUCCEEDED(SHCreateItemFromParsingName(U2W(initialFolder).c_str(), nullptr, IID_PPV_ARGS(&start))))
        dialog->SetFolder(start.Get());
    // A failure from here on gives an empty text and not nullopt, so ChooseFolder does not open a
    // second dialog after a cancel.
    if (FAILED(dialog->Show(owner)))
        return std::string();
    Microsoft::WRL::ComPtr<IShellItem> chosen;
    PWSTR path = nullptr;
    if (FAILED(dialog->GetResult(&chosen)) || FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return std::string();
    std::wstring folder(path);
    // The shell allocated the text, so it is copied first and then released by the COM allocator.
    CoTaskMemFree(path);
    while (!folder.empty() && folder.back() == L'\\')
        folder.pop_back();
    return W2U(folder);
}

} // namespace

std::string ChooseFolder(HWND owner, const std::string& initialFolder) {
    // An empty folder is an answer as well; only nullopt leads on to the older dialog.
    if (std::optional<std::string> folder = PickFolder(owner, initialFolder))
        return *folder;
    BROWSEINFOW browse{.hwndOwner = owner,
                       .ulFlags = BIF_NEWDIALOGSTYLE | BIF_DONTGOBELOWDOMAIN | BIF_RETURNONLYFSDIRS};
    PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&browse);
    if (!list)
        return {};
    std::wstring path(MAX_PATH * 4, L'\0');
    const bool named = SHGetPathFromIDListEx(list, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT);
    // Released before the result is looked at, so that both ways out have freed it.
    CoTaskMemFree(list);
    if (!named)
        return {};
    // The buffer is 1040 characters long; the text is cut at its first NUL, or the loop below
    // would see NULs at the end.
    path.resize(wcslen(path.c_str()));
    while (!path.empty() && path.back() == L'\\')
        path.pop_back();
    return W2U(path);
}

ChoiceVerdict JudgeChoice(std::vector<LocalFileChoice> chosen, size_t most, int64_t largest) {
    // Counted before the sizes are looked at: with at most 10, a choice of 11 is turned down
    // whole, even if some were too large anyway.
    if (chosen.size() > most)
        return {.tooMany = true};
    ChoiceVerdict verdict;
    for (LocalFileChoice& file : chosen) {
        // A file of exactly `largest` bytes is still taken. One without a name is left out without
        // setting the flag.
        if (file.size > largest)
            verdict.filtered = true;
        else if (!file.fileName.empty())
            verdict.taken.push_back(std::move(file));
    }
    return verdict;
}
