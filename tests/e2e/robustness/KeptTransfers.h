// An unfinished download, an unfinished upload to the cloud disk and a finished transfer, as the client keeps them in
// the user's folder, for tests that nothing on the way may cost them. The transfers are paused, so that none runs.
#pragma once

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace test {

class KeptTransfers {
public:
    explicit KeptTransfers(std::string userFolder) : m_user(std::move(userFolder)) {}
    ~KeptTransfers() {
        // What a test left in the user's folder would meet the next test on this desktop.
        base::RemoveFile(m_user + "disk_list.txt");
        for (const char* records : {"download\\", "upload\\"})
            for (const std::string& name : base::ListFiles(m_user + records))
                base::RemoveFile(m_user + records + name);
    }

    std::string DownloadFolder() const { return m_user + "download\\"; }
    std::string UploadFolder() const { return m_user + "upload\\"; }
    // Path and text of each record written, the download's first.
    const std::vector<std::pair<std::string, std::string>>& Records() const { return m_kept; }

    void Write() {
        const std::string partial = m_files.File("kept.txt.tessarune");
        ASSERT_TRUE(base::WriteFileSafe(partial, "abc"));
        const std::string source = m_files.File("kept.apk");
        ASSERT_TRUE(base::WriteFileSafe(source, "apk bytes"));
        const Json::Value download = base::JsonObject({{"name", "kept.txt"},
                                                       {"md5", "0cc175b9c0f1b6a831c399e269772661"},
                                                       {"url", "https://127.0.0.1:9/none"},
                                                       {"path", partial},
                                                       {"size", 10},
                                                       {"status", 2},
                                                       {"msg", ""}});
        const Json::Value upload = base::JsonObject({{"name", "kept.apk"},
                                                     {"md5", "92eb5ffee6ae2fec3ad71c777531578f"},
                                                     {"url", ""},
                                                     {"path", source},
                                                     {"size", 9},
                                                     {"atime", 1767225600},
                                                     {"itemId", 901},
                                                     {"status", 5}});
        m_kept = {
            {DownloadFolder() + util::algorithm::CalcStringMD5(partial) + ".txt", base::WriteJson(download)},
            {UploadFolder() + util::algorithm::CalcStringMD5("901") + ".txt", base::WriteJson(upload)},
            {m_user + "disk_list.txt",
             R"([{"id":"0cc175b9c0f1b6a831c399e269772661","name":"a.txt","size":1,"time":1767225600000,"type":1}])"},
        };
        for (const auto& [path, text] : m_kept) {
            ASSERT_TRUE(base::EnsureFolder(path.substr(0, path.find_last_of('\\'))));
            ASSERT_TRUE(base::WriteFileSafe(path, text)) << path;
        }
    }

    // Each record still says what it said, or its engine wrote it anew for the same task.
    void ExpectKept(const std::string& when) const {
        for (const auto& [path, text] : m_kept) {
            const auto now = base::ReadFileBytes(path);
            ASSERT_TRUE(now) << when << ": " << path << " was lost";
            const auto before = base::ParseJson(text);
            const auto after = base::ParseJson(*now);
            ASSERT_TRUE(after) << when << ": " << path << " was damaged: " << *now;
            if (before->isObject()) {
                EXPECT_EQ((*after)["name"], (*before)["name"]) << when << ": " << path;
                EXPECT_EQ((*after)["md5"], (*before)["md5"]) << when << ": " << path;
            } else {
                EXPECT_EQ((*after)[0]["id"], (*before)[0]["id"]) << when << ": " << path;
            }
        }
    }

private:
    std::string m_user;
    TempFolder m_files;
    std::vector<std::pair<std::string, std::string>> m_kept;
};

} // namespace test
