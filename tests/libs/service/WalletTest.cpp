#include "service/api/Wallet.h"
#include "base/SysInfo.h"
#include "service/MemberData.h"

#include <gmock/gmock.h>

TEST(OrderReplies, AStatusIsReadOnlyAsAnIntAndAnythingElseIsNoAnswer) {
    const struct {
        const char* response;
        std::optional<int> status;
    } replies[] = {{R"({"orderId": "P1", "orderPayStatus": 1})", 1},
                   {R"({"orderPayStatus": 2.0})", 2},
                   {R"({"orderPayStatus": -3})", -3},
                   {R"({"orderPayStatus": 4294967296})", std::nullopt},
                   {R"({"orderPayStatus": 18446744073709551615})", std::nullopt},
                   {R"({"orderPayStatus": 1e10})", std::nullopt},
                   {R"({"orderPayStatus": 1.5})", std::nullopt},
                   {R"({"orderPayStatus": "1"})", std::nullopt},
                   {R"({})", std::nullopt}};
    for (const auto& reply : replies) {
        const std::optional<OrderPayStatus> parsed = OrderPayStatus::Parse(*base::ParseJson(reply.response));
        EXPECT_EQ(parsed ? std::optional(parsed->orderPayStatus) : std::nullopt, reply.status) << reply.response;
    }
}

// A balance beyond 32 bits of fen, 30 million yuan, is kept, and reaches the wallet's level.
TEST(AssetReplies, TheWalletBalanceIsReadInSixtyFourBits) {
    UserAssets assets;
    ASSERT_TRUE(base::ReadJson(*base::ParseJson(R"({"walletAmount": 3000000000})"), assets));
    EXPECT_EQ(assets.walletAmount, 3'000'000'000);
    util::CSysInfo info;
    info.SetWalletLevelLimit(100);
    EXPECT_TRUE(info.SetWalletLevel(false, assets.walletAmount));
}
