#include "players/ThumbnailDownloads.h"
#include "listener/HttpListener.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <future>

TEST(ThumbnailDownloads, WhileADeviceDownloadsOnlyItsNewestPictureWaits) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future();
    const test::HttpListener server([&](const httplib::Request&, httplib::Response& reply) {
        released.wait();
        reply.status = 404;
    });
    ThumbnailDownloads downloads([](int) {});
    const auto add = [&](int padId, int picture) {
        const std::string path = "/" + std::to_string(padId) + "/" + std::to_string(picture);
        downloads.AddTask({.padId = padId, .padCode = "PAD" + std::to_string(padId), .url = server.Url() + path});
    };
    std::vector<std::string> paths;
    const auto requested = [&](const std::string& path) {
        paths.clear();
        for (const httplib::Request& request : server.Requests())
            paths.push_back(request.path);
        return std::ranges::count(paths, path) > 0;
    };

    add(1, 0);
    ASSERT_TRUE(test::WaitFor([&] { return requested("/1/0"); }));
    for (int picture = 1; picture <= 3; ++picture)
        add(1, picture);
    add(2, 0);
    release.set_value();
    ASSERT_TRUE(test::WaitFor([&] { return requested("/1/3") && requested("/2/0"); }));
    EXPECT_THAT(paths, testing::UnorderedElementsAre("/1/0", "/1/3", "/2/0"));
}
