#include "base/SysInfo.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Smbios.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>

#include <windows.h>

using namespace std::string_literals;
using util::CSysInfo;

TEST(SysInfo, TheFactsHaveTheFormsThatTheServiceExpects) {
    CSysInfo::instance().InitUuid("");
    const std::pair<std::string, const char*> kFacts[] = {
        {CSysInfo::GetOSName(), R"(windows\d+-x64)"},
        {GetNtVersion(), R"(\d+\.\d+\.\d+)"},
        {CSysInfo::GetCpuInfo(), R"(\S.* \([1-9]\d* CPUs\))"},
        {CSysInfo::GetMemoryInfo(), R"([1-9]\d*\.\d\d GB \(\d+\.\d\d GB available\))"},
        {CSysInfo::GetMac(), "(([0-9A-F]{2}-){5}[0-9A-F]{2})?"},
        {CSysInfo::instance().GetUuid(), "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"},
        {CSysInfo::GetErrorMessage(ERROR_ACCESS_DENIED), R"([^{].*\S)"},
    };
    for (const auto& [fact, form] : kFacts)
        EXPECT_TRUE(std::regex_match(fact, std::regex(form))) << fact << " is not " << form;
    EXPECT_EQ(CSysInfo::GetErrorMessage(987654), "{未定义错误描述(987654)}");
}

TEST(SysInfo, ADamagedMachineIdFileIsReplaced) {
    const test::TempFolder folder;
    SetEnvironmentVariableW(L"LOCALAPPDATA", U2W(folder.Path()).c_str());
    ASSERT_TRUE(base::EnsureFolder(folder.File("Comms")));
    ASSERT_TRUE(base::WriteFileSafe(folder.File("Comms\\sys1238.sys"), "damaged"));

    EXPECT_EQ(CSysInfo::GetMachineId().size(), 32u);
    EXPECT_EQ(base::ReadFileBytes(folder.File("Comms\\sys1238.sys")), CSysInfo::GetMachineId());
}

TEST(SysInfo, TheBoardIdentityIsReadFromWholeStructuresOnly) {
    const std::string bios = "\0\4\0\0"s + "Vendor\0\0"s;
    const std::string system = "\1\x18\0\0\0\0\0\0"s + std::string(16, '\xAB') + "\0\0"s;
    const std::string board = "\2\x08\0\0\1\0\0\2"s + "Maker\0SN42\0\0"s;
    const std::string table = bios + system + board;

    EXPECT_EQ(base::ReadBoardIdentity(table), "ababababababababababababababababSN42");
    for (size_t size = 0; size < table.size(); ++size)
        EXPECT_FALSE(base::ReadBoardIdentity(table.substr(0, size)).ends_with("SN42"));
}

TEST(SysInfo, TheWalletLevelIsDecidedByTheFirstAmountAfterAReset) {
    CSysInfo info;
    info.SetWalletLevelLimit(100);
    EXPECT_FALSE(info.SetWalletLevel(false, 99));
    EXPECT_FALSE(info.SetWalletLevel(false, 500));
    EXPECT_FALSE(info.IsWalletLevelReached());

    info.SetWalletLevel(true, 0);
    EXPECT_TRUE(info.SetWalletLevel(false, 100));
    EXPECT_TRUE(info.IsWalletLevelReached());
}
