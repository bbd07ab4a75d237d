#include "base/CurrentUser.h"
#include "base/HotKeyManger.h"
#include "base/Registry.h"
#include "base/UserSettings.h"
#include "support/EmptyRegistry.h"

#include <gtest/gtest.h>

using util::HotKeyKind;
using util::HotKeyManger;

namespace {

class HotKeys : public testing::Test {
protected:
    HotKeys() { base::SetCurrentUser({5'000'000'001, "demo"}); }

    static base::UniqueWindow NewWindow() {
        return base::UniqueWindow(CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    }

    const test::EmptyRegistry m_registry;
    const base::UniqueWindow m_window = NewWindow();
    HotKeyManger m_keys;
};

} // namespace

TEST_F(HotKeys, EachUserStartsWithTheDeviceKeysAndKeepsWhatWasSaved) {
    HotKeyManger::SaveUserHotKey(HotKeyKind::Boss, {MOD_CONTROL | MOD_ALT, 'K'});
    HotKeyManger::SaveUserHotKey(HotKeyKind::NextDevice, {});
    m_keys.LoadUserHotKeys(m_window.get());

    EXPECT_EQ(m_keys.GetKeyText(HotKeyKind::Boss), "Ctrl + Alt + K");
    EXPECT_EQ(m_keys.GetKeyText(HotKeyKind::PreviousDevice), "Ctrl + Up");
    EXPECT_EQ(m_keys.GetKeyText(HotKeyKind::NextDevice), "");
    EXPECT_EQ(m_keys.FindKind(m_keys.GetHotKeyId(HotKeyKind::Boss)), HotKeyKind::Boss);
    EXPECT_EQ(m_keys.FindKind(static_cast<WPARAM>(IDHOT_SNAPWINDOW)), std::nullopt);
    const auto stored = base::RegistryKey::Open(HKEY_CURRENT_USER, R"(software\TessarunePro\UserHotKey\5000000001)");
    EXPECT_EQ(stored.ReadDword("GlobalHotKey1"), 3u);
    EXPECT_EQ(stored.ReadDword("GlobalHotKey6"), UINT{VK_UP});

    base::SetCurrentUser({2, "other"});
    m_keys.LoadUserHotKeys(m_window.get());
    EXPECT_EQ(m_keys.GetHotKeyId(HotKeyKind::Boss), -1);
    EXPECT_EQ(m_keys.GetKeyText(HotKeyKind::NextDevice), "Ctrl + Down");
    EXPECT_TRUE(RegisterHotKey(m_window.get(), 0xBFFF, MOD_CONTROL | MOD_ALT, 'K'));
}

TEST_F(HotKeys, KeysHeldElsewhereAreListedUntilTheUserDismissesThem) {
    const base::UniqueWindow rival = NewWindow();
    ASSERT_TRUE(RegisterHotKey(rival.get(), 1, MOD_CONTROL, VK_UP));
    ASSERT_TRUE(RegisterHotKey(rival.get(), 2, MOD_CONTROL, VK_DOWN));
    m_keys.LoadUserHotKeys(m_window.get());

    EXPECT_EQ(m_keys.GetLastError(HotKeyKind::NextDevice), DWORD{ERROR_HOTKEY_ALREADY_REGISTERED});
    EXPECT_EQ(m_keys.GetKeyText(HotKeyKind::NextDevice), "");
    ASSERT_TRUE(prefs::Set(prefs::kHotKeyRemind, false));
    EXPECT_EQ(m_keys.GetConflictText(), "");
    ASSERT_TRUE(prefs::Set(prefs::kHotKeyRemind, true));
    EXPECT_EQ(m_keys.GetConflictText(), "上一台：Ctrl + Up\n下一台：Ctrl + Down");
    m_keys.DismissConflicts();
    EXPECT_EQ(m_keys.GetConflictText(), "");
}
