#include "base/FileFacts.h"
#include "base/ApkInfo.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <windows.h>

TEST(FileFacts, TellAppsByTheirLowerCaseExtension) {
    const std::pair<const char*, int> cases[] = {{"game.apk", CommonUtil::kFileTypeApp},
                                                 {"Game.APK", CommonUtil::kFileTypeOther},
                                                 {"apk", CommonUtil::kFileTypeOther},
                                                 {"", CommonUtil::kFileTypeOther},
                                                 {"a.apk.txt", CommonUtil::kFileTypeOther}};
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(CommonUtil::GetFileTypeByExt(name), kind) << name;
    EXPECT_EQ(CommonUtil::GetFileNameFromPath("C:\\游戏\\我的.apk"), "我的.apk");
    EXPECT_EQ(CommonUtil::GetFileNameFromPath("\\x.txt"), "\\x.txt");
}

TEST(FileFacts, SpeakOfDurationsAndFailures) {
    EXPECT_EQ(CommonUtil::FormatMinSec(0), "");
    EXPECT_EQ(CommonUtil::FormatMinSec(3), "3秒");
    EXPECT_EQ(CommonUtil::FormatMinSec(3725), "1小时2分5秒");
    EXPECT_EQ(CommonUtil::FormatMinSec(26 * 3600 + 60), "1天2小时60秒");
    EXPECT_EQ(CommonUtil::GetUploadErrorText(-4), "文件上传失败");
    EXPECT_EQ(CommonUtil::GetUploadErrorText(-5), "网络异常，上传失败");
    EXPECT_EQ(CommonUtil::GetUploadErrorText(7), "网络异常，上传失败");
}

TEST(ApkInfo, ReadsTheBadgingAndPrefersTheChineseLabel) {
    const auto info = base::ParseBadging("package: name='com.demo.game' versionCode='12' versionName='1.2 beta'\r\n"
                                         "application-label:'My Game'\n"
                                         "application-label-zh-CN:'我的游戏'\n"
                                         "application: label='My Game' icon='res/icon.png'\n");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->packageName, "com.demo.game");
    EXPECT_EQ(info->versionCode, "12");
    EXPECT_EQ(info->versionName, "1.2 beta");
    EXPECT_EQ(info->label, "我的游戏");

    const auto plain = base::ParseBadging("package: name='it's.odd' versionCode='1'\napplication: label='A' icon=''\n");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->packageName, "it's.odd");
    EXPECT_EQ(plain->label, "A");
    EXPECT_FALSE(base::ParseBadging("ERROR: dump failed because no AndroidManifest.xml found"));
}

// The tool runs on after a reading that was stopped, and its output goes when it is done.
TEST(ApkInfo, AStoppedReadingLeavesNoFileInTheTemporaryFolder) {
    const test::TempFolder folder;
    const std::string path = folder.File("x.apk");
    ASSERT_TRUE(base::WriteFileSafe(path, "no app"));
    wchar_t former[MAX_PATH] = {};
    const bool hadTemp = GetEnvironmentVariableW(L"TMP", former, MAX_PATH) > 0;
    SetEnvironmentVariableW(L"TMP", U2W(folder.Path()).c_str());
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(base::ReadApkInfo(path, stop.get_token()));
    // A whole reading after it, by which time the stopped one's tool has ended too.
    EXPECT_FALSE(base::ReadApkInfo(path));
    SetEnvironmentVariableW(L"TMP", hadTemp ? former : nullptr);
    EXPECT_TRUE(test::WaitFor([&] { return base::ListFiles(folder.Path()) == std::vector<std::string>{"x.apk"}; }))
        << testing::PrintToString(base::ListFiles(folder.Path()));
}
