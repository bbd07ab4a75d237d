/*
 * Tests simulated phones from both sides: through the client's own service calls and play library,
 * and through a bare link that speaks the wire protocol. The fixture logs in and keeps the session
 * and the endpoints of PAD0001, which the tests then use to connect. The simulator's HTTP paths
 * turn the phone, change its state and read back the input it recorded, so that what was sent can
 * be compared with what arrived.
 */
#include "base/HttpClient.h"
#include "phone/PhoneHelpers.h"
#include "service/PadDataManager.h"
#include "service/api/Login.h"
#include "service/api/Pads.h"
#include "service/api/Screenshots.h"
#include "session/DataManager.h"
#include "session/PlayControl.h"
#include "support/Simulator.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <future>

using base::JsonObject;
using test::WaitFor;

namespace {

// Logs in as the client does, and knows the endpoints that the service handed out for one phone.
class ServedPhones : public testing::Test {
protected:
    ServedPhones() {
        const auto auth = api::RequestAuthCode("demo").Run();
        // The digest needs the user id and the signature the key, both from the auth code's
        // answer, so that request must come first.
        const auto proof = api::SignPasswordDigest(api::MakePasswordDigest(auth->userId, "demo1234"), auth->signKey);
        const auto login = api::RequestPasswordLogin("demo", proof, {}).Run();
        api::StoreLogin(login.value, "demo");
        EXPECT_TRUE(api::RequestPadListWithPage(1).Run().Ok());

        const PadDataManager& pads = PadDataManager::instance();
        // The lookup relies on the pad list requested above; value() throws if PAD0001 is not in
        // it.
        endpoints = pads.GetEndpoints(pads.FindByPadCode("PAD0001").value());
        session = login->sessionId;
    }

    // The code with which the phone answers a login at its control endpoint; 0 for a welcome.
    int AnswerTo(const std::string& sessionId) {
        const ControlEndpoint& control = endpoints.controlList.at(0);
        net::Link link(net::Connect(control.controlIp, control.controlPort, test::kPatience, {}));
        link.Send(wire::Encode(wire::Hello{.session = sessionId, .padCode = "PAD0001"}));
        wire::Decoder<wire::DeviceMessage> answers;
        answers.Append(link.Receive(net::Clock::now() + test::kPatience));
        const wire::DeviceMessage answer = answers.Next().value();
        // An answer that is neither a welcome nor a goodbye makes std::get throw, so it cannot
        // pass for a code.
        return std::holds_alternative<wire::Welcome>(answer) ? 0 : std::get<wire::Goodbye>(answer).code;
    }

    // As a member, the simulator is built before the constructor's body sends its first request.
    test::Simulator simulator;
    DeviceEndpoints endpoints;
    std::string session;
};

} // namespace

TEST_F(ServedPhones, EveryEndpointPlaysAndIsSteeredOverHttp) {
    playkit::DataManager::instance().SetUserInfo({.strUserAccount = "demo", .strSessionId = session});
    playkit::PlayControl control;
    control.InitControlList("PAD0001", base::WriteJson(base::ToJson(endpoints)));
    const playkit::PlayPadInfo pad{.padCode = "PAD0001", .padGrade = "1", .isSupportP2p = true};
    const std::string events = "/sim/devices/PAD0001/events";
    const auto input = [&] { return simulator.Get("/sim/devices/PAD0001/input"); };

    simulator.Post(events, JsonObject({{"kind", "rotate"}, {"rotation", 1}}));
    // Each pass plays over one transport and then posts an event that names it, so the order 2, 3,
    // 1 matters: after the third pass all have been named, and the plan below yields no player.
    for (const int transport : {2, 3, 1}) {
        test::PhoneDisplay display;
        auto player = control.PlanConnect(pad, 0, &display).Run({});
        ASSERT_TRUE(player && display.WaitForFrames()) << transport;
        EXPECT_EQ(display.Read().value().quarterTurns, 1);

        player->SendKeyEvent(3, transport);
        // The key's code is the transport's number, so each pass looks for a record of its own,
        // such as code 2 in the first, and cannot match one left by an earlier pass. The members
        // stand in alphabetical order, as the written JSON has them.
        const std::string key = base::Format(R"({"action":3,"code":%d,"kind":"key"})", transport);
        EXPECT_TRUE(WaitFor([&] { return base::WriteJson(input()).find(key) != std::string::npos; }));
        player.reset();
        simulator.Post(events, JsonObject({{"kind", "transport"}, {"transport", transport}}));
    }
    EXPECT_EQ(control.PlanConnect(pad, 0, nullptr).Run({}), nullptr);
    EXPECT_ANY_THROW(simulator.Post(events, JsonObject({{"kind", "rotate"}, {"rotation", 4}})));
    EXPECT_ANY_THROW(simulator.Get("/sim/devices/PAD9999/input"));

    simulator.Post("/sim/reset");
    EXPECT_EQ(input().size(), 0U);
    // The same code as for a session that never existed, which shows that the reset dropped the
    // login too.
    EXPECT_EQ(AnswerTo(session), 196621) << "it listens again, and the session is gone";
}

TEST_F(ServedPhones, TheServiceDecidesWhoMayPlay) {
    EXPECT_EQ(AnswerTo(session), 0);
    EXPECT_EQ(AnswerTo("wrong"), 196621);
    simulator.ChangeDevice("PAD0001", R"({"maintStatus": 1})");
    // The session that was welcomed above is now refused, with another code than a wrong session
    // gets.
    EXPECT_EQ(AnswerTo(session), 196622);
}

TEST_F(ServedPhones, AScreenshotIsAJpegThatFollowsTheScreen) {
    const auto download = [] {
        const auto shots = api::RequestScreenshots({"PAD0001"}).Run();
        return base::HttpClient().Send({.url = shots->at(0).screenshotImgUrl}).body;
    };
    const std::string upright = download();
    // These three bytes begin a JPEG file.
    EXPECT_THAT(upright, testing::StartsWith("\xFF\xD8\xFF"));
    simulator.Post("/sim/devices/PAD0001/events", JsonObject({{"kind", "rotate"}, {"rotation", 1}}));
    EXPECT_NE(download(), upright);
}

TEST_F(ServedPhones, ArrivalsAreWaitedForWithinTheSimulatorAndAnsweredOnce) {
    const auto arrivals = [&](const std::string& padCode, int waitMs) {
        const Json::Value padCodes = base::ToJson(std::vector{padCode});
        return simulator.Post("/sim/arrivals",
                              JsonObject({{"kind", "key"}, {"count", 2}, {"padCodes", padCodes}, {"waitMs", waitMs}}));
    };
    EXPECT_TRUE(arrivals("PAD0001", 0)[0].isNull());
    EXPECT_ANY_THROW(arrivals("PAD9999", 0));

    // The request blocks until the keys come, so it needs a thread of its own; without the async
    // policy it might start only at get(), after the keys were sent.
    auto waiting = std::async(std::launch::async, [&] { return arrivals("PAD0001", 30'000); });
    const ControlEndpoint& control = endpoints.controlList.at(0);
    net::Link link(net::Connect(control.controlIp, control.controlPort, test::kPatience, {}));
    link.Send(wire::Encode(wire::Hello{.session = session, .padCode = "PAD0001"}));
    // Two keys meet the count of 2 asked for, which ends the wait before its 30 seconds are over.
    for (const int code : {1, 2})
        link.Send(wire::Encode(wire::Key{0, code}));
    const Json::Value answer = waiting.get();
    const Json::Value times = simulator.Get("/sim/devices/PAD0001/input/times");
    // One pad code was asked about, so there is one entry.
    ASSERT_EQ(answer.size(), 1U);
    EXPECT_EQ(answer[0], times[times.size() - 1]) << "the second key is the last record";
}
