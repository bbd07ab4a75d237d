#include "shell/Updater.h"

#include "base/Handles.h"
#include "base/ProgramMutex.h"
#include "support/Updater.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

bool ClientMutexExists() {
    return base::UniqueHandle(OpenMutexW(SYNCHRONIZE, FALSE, L"TessarunePlayer-Client")) != nullptr;
}

TEST(Updater, ComparesVersionsByNumber) {
    for (const char* newer : {"4.12.028", "4.13", "5", "4.100.0", "4.12.28-beta"})
        EXPECT_TRUE(IsNewerVersion(newer, "4.12.027")) << newer;
    for (const char* other : {"4.12.27", "4.12.27.9", "4.11.99", "4.9.0", "4..99", "v5.0.0", "", "99999999999.0.0"})
        EXPECT_FALSE(IsNewerVersion(other, "4.12.027")) << other;
}

TEST(Updater, GetsAnHttpsAddressAsOneArgumentAndNoOther) {
    test::InstallUpdater();
    CreateClientMutex();
    const std::string pid = std::to_string(GetCurrentProcessId());
    const std::string url = "https://example.test/a\"--evil\"b.exe";
    ASSERT_TRUE(StartUpdater(url));
    EXPECT_THAT(test::WaitForUpdaterArguments(), ElementsAre("Client", pid, url, "TessarunePro"));
    EXPECT_FALSE(ClientMutexExists());

    base::RemoveFile(base::ProgramFolder() + "updater.txt");
    ASSERT_TRUE(StartUpdater("http://example.test/setup.exe"));
    EXPECT_THAT(test::WaitForUpdaterArguments(), ElementsAre("Client", pid));
}

TEST(Updater, TheClientKeepsItsMutexWhenNoneStarts) {
    CreateClientMutex();
    EXPECT_FALSE(StartUpdater());
    EXPECT_TRUE(ClientMutexExists());

    // A library is no program.
    std::filesystem::copy_file(base::FsPath(base::ProgramFolder() + "libwinpthread-1.dll"),
                               base::FsPath(base::ProgramFolder() + "Update.exe"));
    EXPECT_FALSE(StartUpdater());
    EXPECT_TRUE(ClientMutexExists());
}

} // namespace
