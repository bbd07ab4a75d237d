#include "transfer/engine/PrepareFile.h"

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Process.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>

namespace {

constexpr char kFrameworkRes[] = "/usr/share/android-framework-res/framework-res.apk";

std::string UnixPath(const std::string& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* unix = toUnix ? toUnix(U2W(path).c_str()) : nullptr;
    if (!unix)
        return {};
    std::string result = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(base::FsPath(path), std::ios::binary) << text;
}

// An app package made by the host's APK tool, with a Chinese label from its string resources.
std::string MakeApk(const std::string& folder, const std::string& label) {
    base::EnsureFolder(folder + "res\\values-zh-rCN");
    base::EnsureFolder(folder + "res\\values");
    Write(folder + "AndroidManifest.xml",
          R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="com.demo.game" )"
          R"(android:versionCode="12" android:versionName="1.2"><application android:label="@string/app_name"/>)"
          R"(</manifest>)");
    Write(folder + "res\\values\\strings.xml", R"(<resources><string name="app_name">Game</string></resources>)");
    Write(folder + "res\\values-zh-rCN\\strings.xml",
          "<resources><string name=\"app_name\">" + label + "</string></resources>");
    const std::string apk = folder + "game.apk";
    const std::string script = "cd \"$1\" && aapt package -M AndroidManifest.xml -S res -I " +
                               std::string(kFrameworkRes) +
                               " -F made.part >/dev/null 2>&1; mv made.part game.apk 2>/dev/null || : > game.apk";
    if (!base::StartProcess("/bin/sh", {"-c", script, "sh", UnixPath(folder)}))
        return {};
    return test::WaitFor([&] { return base::FileExists(apk); }) ? apk : std::string();
}

} // namespace

TEST(PrepareFile, AnAppGoesUpUnderItsLabelWithItsPackageAndVersions) {
    const test::TempFolder folder;
    const std::string apk = MakeApk(folder.Path(), "我的游戏");
    ASSERT_FALSE(apk.empty());
    ASSERT_GT(base::ReadFileBytes(apk).value_or("").size(), 0u) << "the host's APK tool made nothing";

    UploadTask task{.fileSize = 1, .fileName = "game.apk", .localPath = apk, .taskId = 1};
    ASSERT_TRUE(PrepareFile(task));
    EXPECT_EQ(task.fileName, "我的游戏.apk");
    EXPECT_EQ(task.fileType, 1);
    EXPECT_EQ(task.packageName, "com.demo.game");
    EXPECT_EQ(task.versionCode, "12");
    EXPECT_EQ(task.version, "1.2");
    EXPECT_EQ(task.md5, util::algorithm::CalcFileMD5(apk));
    EXPECT_EQ(task.sha.size(), 40u);
}

TEST(PrepareFile, ATextNamedLikeAnAppGoesUpAsAPlainFile) {
    const test::TempFolder folder;
    const std::string path = folder.Path() + "x.apk";
    Write(path, "no app");
    UploadTask task{.fileSize = 6, .localPath = path, .taskId = 2};
    ASSERT_TRUE(PrepareFile(task));
    EXPECT_EQ(task.fileName, "x.apk");
    EXPECT_EQ(task.fileType, 2);
    EXPECT_TRUE(task.packageName.empty());

    UploadTask missing{.fileSize = 6, .localPath = folder.Path() + "gone.txt", .taskId = 3};
    EXPECT_FALSE(PrepareFile(missing));
    EXPECT_EQ(missing.fileStatus, TaskState::FileMissing);
}

TEST(PrepareFile, AStopEndsTheCheckWithoutDigestsAndALaterCheckTakesThem) {
    const test::TempFolder folder;
    const std::string path = folder.Path() + "big.bin";
    Write(path, std::string(600'000, 'b'));
    std::stop_source stop;
    stop.request_stop();
    UploadTask task{.fileSize = 600'000, .localPath = path, .taskId = 4};
    EXPECT_FALSE(PrepareFile(task, stop.get_token()));
    EXPECT_TRUE(task.md5.empty());
    EXPECT_TRUE(task.sha.empty());
    EXPECT_EQ(task.fileStatus, TaskState::Waiting);

    ASSERT_TRUE(PrepareFile(task));
    EXPECT_EQ(task.md5, util::algorithm::CalcFileMD5(path));
    EXPECT_EQ(task.sha.size(), 40u);
}
