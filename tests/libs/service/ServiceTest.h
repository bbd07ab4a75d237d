// The fixture of the tests that send real requests: a simulator, and the service layer stopped in order afterwards.
#pragma once

#include "base/AppSettings.h"
#include "base/Files.h"
#include "service/ConfigThread.h"
#include "service/Endpoints.h"
#include "service/PadPrepareThread.h"
#include "service/api/Login.h"
#include "support/Simulator.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

// Rewrites the current environment in the settings file.
inline void ChangeServer(const std::function<void(base::ServerEnvironment&)>& change) {
    base::Settings settings = base::AppSettings::instance().Get();
    change(settings.environments[std::to_string(settings.environment)]);
    ASSERT_TRUE(base::WriteFileSafe(base::ProgramFolder() + base::kSettingsFileName, base::FormatSettings(settings)));
    base::AppSettings::instance().Reload();
}

class ServiceTest : public testing::Test {
protected:
    explicit ServiceTest(int devices = 12) : m_sim(devices) {}

    ~ServiceTest() override {
        ConfigThread::instance().Join();
        PadPrepareThread::instance().Join();
        CServiceDataManage::instance().StopAll();
    }

    static Reply<CheckLoginInfo> TryPassword(const std::string& name, const std::string& password,
                                             const LoginCodes& codes = {}) {
        const Reply<AutoCodeInfo> auth = api::RequestAuthCode(name).Run();
        const std::string digest = api::MakePasswordDigest(auth->userId, password);
        return api::RequestPasswordLogin(name, api::SignPasswordDigest(digest, auth->signKey), codes).Run();
    }

    static void LogIn(const std::string& name = "demo") {
        const Reply<CheckLoginInfo> login = TryPassword(name, name + "1234");
        ASSERT_TRUE(login.Ok()) << login.message;
        api::StoreLogin(login.value, name);
    }

    size_t Count(const Endpoint& endpoint) const { return m_sim.Requests(endpoint.path).size(); }

    // Returns when everything queued on the general pool before it has been delivered.
    static void Drain() {
        bool done = false;
        api::RequestAuthCode("demo")
            .OnPool(ServicePool::General)
            .Send(base::LifetimeToken::Forever(), [&](const auto&) { done = true; });
        ASSERT_TRUE(test::WaitFor([&] { return done; }));
        test::PumpMessages();
    }

    test::Simulator m_sim;
};
