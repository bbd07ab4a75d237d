/*
 * Lists an account's auto-renewal contracts and lets it cancel or activate one. ContractsOf makes
 * the list at the account's first request and keeps it in the world, so both handlers work on the
 * same records and a changed status shows up in the next listing. By default an activation answers
 * with a code to sign and leaves the status alone; with signing switched off it takes effect at
 * once.
 */
#include "base/Time.h"
#include "simulator/service/areas/Areas.h"

#include <algorithm>

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

// The contracts of every account, by contract id, made from its first two devices unless the knob "contracts"
// gives its own; "contractSigning" false lets an activation pass without a signature.
struct ContractBook {
    // An account that has an entry, even an empty one, is not filled again.
    std::map<int64_t, std::vector<Json::Value>> byUser;
    // Counted across all accounts, so signing answers do not repeat a number.
    int lastSigning = 0;
};

// Number 1 becomes C0001 with status 1 and number 2 becomes C0002 with status 0, so an account
// with two devices shows both states. The times are fixed when the record is made and do not count
// down afterwards.
Json::Value ContractOf(const Device& device, int number) {
    const int64_t now = CommonUtil::GetTimeStampMs();
    return JsonObject({{"id", base::Format("C%04d", number)},
                       {"padId", std::to_string(JsonField<int>(device, "padId"))},
                       {"padCode", device["padCode"]},
                       {"padName", device["padName"]},
                       {"padGrade", device["padGrade"]},
                       {"padType", device["padType"]},
                       {"status", number == 1 ? 1 : 0},
                       {"payType", 0},
                       {"goodsName", "VIP 月卡自动续费"},
                       {"contractNum", base::Format("AR2026%06d", number)},
                       {"discountAmount", 500},
                       {"nextRenewalPrice", 2490},
                       {"nextRenewalPriceString", "¥24.90/月"},
                       {"nextRenewalTime", std::to_string(now + 3 * kDayMs)},
                       {"leftTime", std::to_string(3 * kDayMs + 3'661'000)},
                       {"firstChargeGoodsFlag", 0}});
}

// Returns the kept list itself, so changes through the reference last. It stays valid while other
// accounts are added, as a map does not move its entries.
std::vector<Json::Value>& ContractsOf(Call& call) {
    ContractBook& book = call.world.State<ContractBook>();
    auto found = book.byUser.find(call.user->userId);
    if (found != book.byUser.end())
        return found->second;
    std::vector<Json::Value> made;
    // Read at the account's first request: a knob changed later does not reach an account already
    // in the book.
    if (call.world.knobs.isMember("contracts")) {
        for (const Json::Value& contract : call.world.knobs["contracts"])
            made.push_back(contract);
    } else {
        std::vector<Device*> devices = call.OwnDevices();
        for (size_t i = 0; i < devices.size() && i < 2; ++i)
            made.push_back(ContractOf(*devices[i], static_cast<int>(i) + 1));
    }
    return book.byUser.emplace(call.user->userId, std::move(made)).first->second;
}

Answer ContractPads(Call& call) {
    return Answer::Ok(base::ToJson(ContractsOf(call)));
}

Answer ContractPadOperation(Call& call) {
    std::vector<Json::Value>& contracts = ContractsOf(call);
    // "contractPadId" is matched with the contract's own id, such as C0001, and not with the
    // device's padId.
    const auto contract = std::ranges::find_if(contracts, [&](const Json::Value& row) {
        return JsonField<std::string>(row, "id") == call.Param("contractPadId");
    });
    if (contract == contracts.end())
        return Answer::Error(kBadParameter, "签约记录不存在");
    // Sets the status whatever it was, so cancelling twice succeeds twice.
    if (call.Param("action") == "cancel") {
        (*contract)["status"] = 0;
        return Answer::Ok(JsonObject({{"needSignup", false}, {"message", "已取消"}}));
    }
    if (call.Param("action") != "activate")
        return Answer::Error(kBadParameter, "操作有误");
    // The status stays as it was while a signature is asked for. Two activations in a row get n=1
    // and n=2 in a fresh world.
    if (call.world.Knob("contractSigning", true)) {
        // Each answer is a new code to scan.
        const int signing = ++call.world.State<ContractBook>().lastSigning;
        return Answer::Ok(
            JsonObject({{"needSignup", true},
                        {"signupInfo", base::Format("https://sign.example/contract?id=%s&n=%d",
                                                    JsonField<std::string>(*contract, "id").c_str(), signing)}}));
    }
    (*contract)["status"] = 1;
    return Answer::Ok(JsonObject({{"needSignup", false}, {"message", "签约成功"}}));
}

} // namespace

Routes ContractRoutes() {
    return {
        {Route::Post, "/tsr/order/post/contractPads", Route::SignedSession, ContractPads},
        {Route::Post, "/tsr/order/post/contractPadOperation", Route::SignedSession, ContractPadOperation},
    };
}

} // namespace sim
