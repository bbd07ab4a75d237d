#include "tray/ClipboardText.h"
#include "base/ClipBoard.h"
#include "base/Encoding.h"
#include "base/Handles.h"
#include "tray/ClipboardWatch.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

base::UniqueWindow NewOwner() {
    return base::UniqueWindow(
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
}

HGLOBAL Copy(const void* data, size_t size) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    return memory;
}

// As a password manager copies a secret: the text and, beside it, a format of the given name.
bool CopyMarked(HWND owner, const std::wstring& text, const wchar_t* format, DWORD value) {
    if (!OpenClipboard(owner))
        return false;
    const bool copied = EmptyClipboard() &&
                        SetClipboardData(CF_UNICODETEXT, Copy(text.c_str(), (text.size() + 1) * sizeof(wchar_t))) &&
                        SetClipboardData(RegisterClipboardFormatW(format), Copy(&value, sizeof(value)));
    CloseClipboard();
    return copied;
}

TEST(ClipboardText, KeepsACopiedTextWithoutTheBlanksAroundItAndAtMost4096Bytes) {
    std::string chinese;
    for (int i = 0; i < 2000; ++i)
        chinese += "云";
    const struct {
        std::string copied;
        std::string kept;
    } cases[] = {
        {"  abc  ", "abc"},
        {"\r\n\tline one\r\nline two\r\n", "line one\r\nline two"},
        {"  \r\n\t第一行\n第二行  ", "第一行\n第二行"},
        {" \r\n ", ""},
        {std::string(4095, 'a') + "汉", std::string(4095, 'a')},
        {"  " + std::string(5000, 'b') + "  ", std::string(4096, 'b')},
        // 4096 is not a multiple of three, the length of each of these characters.
        {chinese, chinese.substr(0, kMostClipboardBytes / 3 * 3)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PrepareClipboardText(each.copied), each.kept) << each.copied.substr(0, 20);
}

TEST(ClipboardText, OfAHugeCopyOnlyTheStartIsRead) {
    const base::UniqueWindow owner = NewOwner();
    // As a log of some hundred megabytes would be, copied in an editor.
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(owner.get(), "  " + std::string(4000000, 'x')));
    const std::optional<std::string> read = ReadClipboardText(owner.get());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), kMostClipboardCharacters);
    EXPECT_EQ(PrepareClipboardText(*read), std::string(kMostClipboardBytes, 'x'));
}

TEST(ClipboardText, ACopyThatItsProgramKeepsFromWatchersIsNotSaved) {
    const base::UniqueWindow owner = NewOwner();
    int changes = 0;
    ClipboardWatch watch(owner.get(), [&changes] { ++changes; });
    const struct {
        const wchar_t* format;
        DWORD value;
        bool saved;
    } cases[] = {
        {L"ExcludeClipboardContentFromMonitorProcessing", 0, false},
        {L"Clipboard Viewer Ignore", 0, false},
        {L"CanIncludeInClipboardHistory", 0, false},
        {L"CanIncludeInClipboardHistory", 1, true},
    };
    for (const auto& [format, value, saved] : cases) {
        const std::wstring secret = L"密码-" + std::wstring(format) + std::to_wstring(value);
        ASSERT_TRUE(CopyMarked(owner.get(), secret, format, value));
        const int before = changes;
        watch.OnClipboardChanged();
        const bool kept = util::ClipBoard::instance().RemoveData(W2U(secret));
        EXPECT_EQ(kept, saved) << W2U(format);
        EXPECT_EQ(changes - before, saved ? 1 : 0) << W2U(format);
    }
}

} // namespace
