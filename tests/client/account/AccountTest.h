// The fixture of the tests that log in within the test's own process.
#pragma once

#include "account/login/LoginFlow.h"
#include "service/ConfigThread.h"
#include "service/DataManager.h"
#include "support/Simulator.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

class AccountTest : public testing::Test {
protected:
    ~AccountTest() override {
        ConfigThread::instance().Join();
        CServiceDataManage::instance().StopAll();
    }

    static LoginOutcome LogIn(LoginParams params) {
        LoginFlow flow;
        std::optional<LoginOutcome> outcome;
        flow.Start(std::move(params), [&](const LoginResult& result) { outcome = result.outcome; });
        EXPECT_TRUE(test::WaitFor([&] { return outcome.has_value(); }));
        return outcome.value();
    }

    static LoginOutcome LogIn(const std::string& account, const std::string& password) {
        return LogIn({account, PasswordProof{password}, SaveChoices{.savePassword = true}});
    }

    static UserInfo User() { return CDataManager::instance().GetUserInfo(); }
    static SavedAccounts& Accounts() { return CDataManager::instance().Accounts(); }

    test::Simulator m_sim{0};
};
