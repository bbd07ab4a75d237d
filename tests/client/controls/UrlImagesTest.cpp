#include "base/Crypto.h"
#include "base/Files.h"
#include "controls/DownloadImgManager.h"
#include "controls/UrlExUI.h"
#include "listener/HttpListener.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

// Each picture is its own path as text. Those under /held come only when the test lets them.
class UrlImages : public testing::Test {
protected:
    UrlImages() { downloads.Start(); }
    ~UrlImages() override { released = true; }

    void Serve(const httplib::Request& request, httplib::Response& response) const {
        if (request.path.starts_with("/held"))
            std::ignore = test::WaitFor([this] { return released.load(); }, 3 * test::kPatience);
        if (request.path == "/missing") {
            response.status = 404;
        } else if (request.path == "/moved") {
            response.set_redirect("/a");
        } else if (request.path == "/local") {
            response.set_redirect("file:///C:/windows/win.ini");
        } else if (request.path == "/chunked") {
            response.set_chunked_content_provider("image/png", [](size_t, httplib::DataSink& sink) {
                sink.write("/chunked", 8);
                sink.done();
                return true;
            });
        } else {
            response.set_content(request.path, "image/png");
        }
    }

    static bool Shows(const ui::CControlUI& control, const std::string& picture) {
        return test::WaitFor([&] { return base::ReadFileBytes(std::string(control.GetBkImage())) == picture; });
    }

    DownloadImgManager& downloads = DownloadImgManager::instance();
    std::atomic<bool> released = false;
    test::HttpListener web{[this](const auto& request, auto& response) { Serve(request, response); }};
};

TEST_F(UrlImages, APictureIsFetchedOnceAndThenComesFromTheCache) {
    const std::string url = web.Url() + "/a";
    std::array<CUrlLabelUI, 10> labels;
    for (CUrlLabelUI& label : labels)
        label.SetAttribute("url", url);
    for (const CUrlLabelUI& label : labels)
        EXPECT_TRUE(Shows(label, "/a"));

    CUrlButtonUI later;
    later.SetUrl(url);
    EXPECT_THAT(std::string(later.GetBkImage()), testing::EndsWith("\\Pad\\" + util::algorithm::CalcStringMD5(url)));
    EXPECT_EQ(web.Requests().size(), 1u);
}

TEST_F(UrlImages, ALatePictureMissesControlsThatAreGoneOrWantAnother) {
    const std::string slow = web.Url() + "/held";
    std::make_unique<CUrlLabelUI>()->SetUrl(slow);
    CUrlLabelUI changed;
    CUrlLabelUI patient;
    changed.SetUrl(slow);
    patient.SetUrl(slow);
    changed.SetUrl(web.Url() + "/b");
    ASSERT_TRUE(Shows(changed, "/b"));

    released = true;
    ASSERT_TRUE(Shows(patient, "/held"));
    EXPECT_TRUE(Shows(changed, "/b"));
}

TEST_F(UrlImages, OnlyWholeRepliesFromTheWebCount) {
    std::array<CUrlLabelUI, 3> refused;
    refused[0].SetUrl(web.Url() + "/missing");
    refused[1].SetUrl(web.Url() + "/local");
    refused[2].SetUrl("file:///C:/windows/win.ini");
    ASSERT_TRUE(test::WaitFor([&] { return web.Requests().size() == 2; }));

    for (const auto& [path, picture] : {std::pair{"/chunked", "/chunked"}, std::pair{"/moved", "/a"}}) {
        CUrlLabelUI label;
        label.SetAttribute("path", "heads");
        label.SetUrl(web.Url() + path);
        EXPECT_TRUE(Shows(label, picture));
    }
    downloads.Stop();
    EXPECT_THAT(base::ListFiles(downloads.GetImageDirPath()), testing::IsEmpty());
    EXPECT_EQ(base::ListFiles(downloads.GetImageDirPath() + "heads").size(), 2u);
}

TEST_F(UrlImages, StoppingAbortsWhatIsUnderWay) {
    CUrlLabelUI label;
    label.SetUrl(web.Url() + "/held");
    ASSERT_TRUE(test::WaitFor([&] { return !web.Requests().empty(); }));
    downloads.Stop();
    EXPECT_THAT(base::ListFiles(downloads.GetImageDirPath()), testing::IsEmpty());
}

} // namespace
