// The camera's units cross a real viewer to a simulated phone, which must be able to decode them.
#include "StandInCamera.h"
#include "camera/CCamera.h"
#include "camera/H264Encoder.h"
#include "decoding/Decoding.h"
#include "play/ViewerTest.h"

using namespace test;

namespace {

class CameraToPhone : public ViewerTest {};

} // namespace

TEST_F(CameraToPhone, APhoneThatAsksForTheCameraGetsH264OfTheSizeItAskedFor) {
    // The viewer has to be playing before the phone asks, because the request reaches the client
    // by way of the viewer.
    Play();
    Steer(phone, R"({"kind":"camera","type":199,"open":1,"width":480,"height":360})");
    // The size given to the capture below comes from the message the client received, so a width
    // or height lost on the way would show in the decoded picture.
    const channel::CameraRequest request = WaitForMessage<to_client::ShowCamera>();
    EXPECT_EQ(request.open, 1);

    StandInCamera driver;
    camera::CCamera capture(
        driver,
        [this](const std::string&, int kind, std::string_view bytes) {
            client.Send(to_viewer::Video{{kind, std::string(bytes)}});
        },
        [](const std::string&, std::uint64_t) { ADD_FAILURE() << "the camera failed"; });
    ASSERT_TRUE(capture.Start(phone.PadCode(), 0, request.type, request.width, request.height));
    // The stream received so far is decoded afresh at each check, until five pictures come out.
    Require([&] { return DecodeH264(phone.Media("video")).pictures >= 5; }, "pictures at the phone");
    capture.Stop();

    const DecodedVideo video = DecodeH264(phone.Media("video"));
    EXPECT_EQ(video.width, 480);
    EXPECT_EQ(video.height, 360);
    EXPECT_EQ(video.errors, 0);
    // A decoder needs the sequence parameters before any picture, so they must be the first video
    // input.
    EXPECT_EQ(WaitForInput(phone, "video")[0]["type"], camera::kSequenceParameters);
}
