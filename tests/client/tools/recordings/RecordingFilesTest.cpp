#include "recordings/RecordingFiles.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace recordings;
using testing::ElementsAre;

namespace {

class RecordingFilesTest : public testing::Test {
protected:
    RecordingFilesTest() {
        EXPECT_TRUE(base::EnsureFolder(recordFolder));
        EXPECT_TRUE(base::EnsureFolder(videoFolder));
    }

    // A record file and, unless told otherwise, its video.
    Recording Add(const std::string& fileName, bool withVideo = true) const {
        EXPECT_TRUE(base::WriteFileSafe(recordFolder + fileName, "macro"));
        const Recording recording = Recording::FromFileName(fileName).value_or(Recording{.fileName = fileName});
        if (withVideo) {
            EXPECT_TRUE(base::WriteFileSafe(files.VideoPath(recording), "video"));
        }
        return recording;
    }

    std::vector<std::string> Records() const { return base::ListFiles(recordFolder); }
    std::vector<std::string> Videos() const { return base::ListFiles(videoFolder); }

    test::TempFolder folder;
    const std::string recordFolder = folder.File("record\\");
    const std::string videoFolder = folder.File("video\\");
    const RecordingFiles files{recordFolder, videoFolder};
};

std::vector<std::string> Names(const std::vector<Recording>& recordings) {
    std::vector<std::string> names;
    for (const Recording& recording : recordings)
        names.push_back(recording.name + "|" + std::to_string(recording.seconds) + "|" + recording.Suffix());
    return names;
}

} // namespace

TEST(Recording, TheNameEndsAtTheLastUnderscoreAndTheLengthFollows) {
    const struct {
        const char* fileName;
        const char* name;
        int seconds;
        const char* suffix;
    } cases[] = {
        {"Demo_75", "Demo", 75, "_75"},
        {"my_trip_3", "my_trip", 3, "_3"},
        {"_9", "", 9, "_9"},
        {"旅行_120", "旅行", 120, "_120"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.fileName);
        const auto recording = Recording::FromFileName(item.fileName);
        ASSERT_TRUE(recording);
        EXPECT_EQ(recording->name, item.name);
        EXPECT_EQ(recording->seconds, item.seconds);
        EXPECT_EQ(recording->Suffix(), item.suffix);
    }
    for (const char* other : {"plain", "odd_x", "minus_-4", "Demo_", "fight_125.5678.temp", "fight_125.temp"})
        EXPECT_FALSE(Recording::FromFileName(other)) << other;
}

// What a save that did not end leaves beside its record file is no recording: as one, its deletion would take the
// video of the recording whose name it starts with, and once that recording is deleted it would keep its name taken
// with no row to show for it.
TEST_F(RecordingFilesTest, AStrayTemporaryFileIsNotListedAndTakesNoName) {
    const Recording fight = Add("fight_125");
    const Recording other = Add("Other_3");
    EXPECT_TRUE(base::WriteFileSafe(recordFolder + "fight_125.5678.temp", "half"));
    EXPECT_THAT(Names(files.List()), ElementsAre("Other|3|_3", "fight|125|_125"));
    EXPECT_EQ(files.CheckRename(other, "fight"), "该录屏名称已存在");

    EXPECT_TRUE(files.Delete(fight));
    EXPECT_THAT(Records(), ElementsAre("Other_3", "fight_125.5678.temp"));
    EXPECT_THAT(Videos(), ElementsAre("Other.mp4"));
    EXPECT_THAT(Names(files.List()), ElementsAre("Other|3|_3"));
    EXPECT_EQ(files.CheckRename(other, "fight"), "");
    EXPECT_TRUE(files.Rename(other, "fight"));
    EXPECT_THAT(Videos(), ElementsAre("fight.mp4"));
}

TEST_F(RecordingFilesTest, ListsRecordFilesWithAnUnderscoreNewestFirst) {
    Add("old_5");
    Add("plain", false);
    Add("new_7", false);
    Add("middle_6");
    using Clock = std::filesystem::file_time_type::clock;
    const auto now = Clock::now();
    for (const auto& [file, age] : {std::pair{"old_5", 30}, std::pair{"middle_6", 20}, std::pair{"new_7", 10}})
        std::filesystem::last_write_time(base::FsPath(recordFolder + file), now - std::chrono::minutes(age));

    EXPECT_THAT(Names(files.List()), ElementsAre("new|7|_7", "middle|6|_6", "old|5|_5"));
    EXPECT_TRUE(RecordingFiles(folder.File("none\\"), videoFolder).List().empty());
}

TEST_F(RecordingFilesTest, ARenameTakesBothFilesAndKeepsTheLength) {
    const Recording demo = Add("Demo_75");
    Add("Other_3");
    const auto trip = files.Rename(demo, "Trip");
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->fileName, "Trip_75");
    EXPECT_EQ(trip->name, "Trip");
    EXPECT_EQ(trip->seconds, 75);
    EXPECT_THAT(Records(), ElementsAre("Other_3", "Trip_75"));
    EXPECT_THAT(Videos(), ElementsAre("Other.mp4", "Trip.mp4"));
    EXPECT_EQ(base::ReadFileBytes(files.VideoPath(*trip)), "video");
}

TEST_F(RecordingFilesTest, ARecordingWithoutItsVideoIsStillRenamed) {
    const auto renamed = files.Rename(Add("Demo_75", false), "Trip");
    ASSERT_TRUE(renamed);
    EXPECT_THAT(Records(), ElementsAre("Trip_75"));
    EXPECT_TRUE(Videos().empty());
}

TEST_F(RecordingFilesTest, ANameThatIsNoFileNameOrIsAnotherRecordingsIsRefused) {
    const Recording demo = Add("Demo_75");
    Add("Other_3");
    Add("Lone_4", false);
    EXPECT_TRUE(base::WriteFileSafe(videoFolder + "Stray.mp4", "video"));
    const struct {
        const char* name;
        const char* complaint;
    } cases[] = {
        {"a/b", R"(录屏名称不能含有 \ / : * ? " < > | 等字符)"},
        {"a\\b", R"(录屏名称不能含有 \ / : * ? " < > | 等字符)"},
        {"..", R"(录屏名称不能含有 \ / : * ? " < > | 等字符)"},
        {"Other", "该录屏名称已存在"},
        {"other", "该录屏名称已存在"},
        {"Lone", "该录屏名称已存在"},
        {"Stray", "该录屏名称已存在"},
        {"", "请输入录屏名称"},
        {"Demo", ""},
        {"demo", ""},
        {"Trip", ""},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(files.CheckRename(demo, item.name), item.complaint);
        if (*item.complaint) {
            EXPECT_FALSE(files.Rename(demo, item.name));
        }
    }
    EXPECT_THAT(Records(), ElementsAre("Demo_75", "Lone_4", "Other_3"));
    EXPECT_THAT(Videos(), ElementsAre("Demo.mp4", "Other.mp4", "Stray.mp4"));
}

TEST_F(RecordingFilesTest, WhenEitherFileCannotBeRenamedBothKeepTheirNames) {
    const Recording demo = Add("Demo_75");
    for (const std::string& held : {files.VideoPath(demo), files.RecordPath(demo)}) {
        SCOPED_TRACE(held);
        // Open as another program holds it: without leave to delete or rename it.
        const base::UniqueHandle handle = base::AdoptFile(
            CreateFileW(base::FsPath(held).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(handle);
        EXPECT_FALSE(files.Rename(demo, "Trip"));
        EXPECT_THAT(Records(), ElementsAre("Demo_75"));
        EXPECT_THAT(Videos(), ElementsAre("Demo.mp4"));
    }
}

TEST_F(RecordingFilesTest, DeleteTakesBothFiles) {
    const Recording demo = Add("Demo_75");
    const Recording lone = Add("Lone_4", false);
    Add("Other_3");
    EXPECT_TRUE(files.Delete(demo));
    EXPECT_TRUE(files.Delete(lone));
    EXPECT_THAT(Records(), ElementsAre("Other_3"));
    EXPECT_THAT(Videos(), ElementsAre("Other.mp4"));

    const Recording other = Add("Other_3");
    const base::UniqueHandle held =
        base::AdoptFile(CreateFileW(base::FsPath(files.VideoPath(other)).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    EXPECT_FALSE(files.Delete(other));
    EXPECT_THAT(Records(), ElementsAre("Other_3"));
    EXPECT_THAT(Videos(), ElementsAre("Other.mp4"));
}
