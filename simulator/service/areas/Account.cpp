#include "base/SysInfo.h"
#include "base/TextRules.h"
#include "base/Time.h"
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

constexpr int kUnknownPhone = 1102001;
constexpr int kPhoneTaken = 1102010;
constexpr int kWeakPassword = 1102011;
constexpr int kWrongSmsCode = 1102026;
constexpr int kUnknownMachine = 1102080;

struct Machine {
    std::string machineName;
    std::string machineUnique;
    int64_t modifyTime = 0;
    int lastLoginType = 0;

    void Fields(auto& field) {
        field("machineName", machineName);
        field("machineUnique", machineUnique);
        field("modifyTime", modifyTime);
        field("lastLoginType", lastLoginType);
    }
};

// By user id.
struct Machines : std::map<int64_t, std::vector<Machine>> {};

// Every account begins with two other computers, so that there is something to remove.
std::vector<Machine>& MachinesOf(World& world, const Account& account) {
    const int64_t now = CommonUtil::GetTimeStampMs();
    const std::vector<Machine> atFirst{{"办公室电脑", "office", now - 3 * kDayMs, 1},
                                       {"Family Notebook 14 Pro", "notebook", now - 20 * kDayMs, 0}};
    return world.State<Machines>().try_emplace(account.userId, atFirst).first->second;
}

std::optional<Answer> RefuseCode(const std::string& phone, const std::string& smsCode) {
    if (!IsPhoneNumber(phone))
        return Answer::Error(kBadParameter, "手机号格式不正确");
    if (smsCode != kSmsCode)
        return Answer::Error(kWrongSmsCode, "短信验证码不正确");
    return std::nullopt;
}

Answer WeakPassword() {
    return Answer::Error(kWeakPassword, "密码须为8-20位字母和数字");
}

Answer SignUp(Call& call) {
    const std::string phone = call.Param("mobile");
    if (const auto refusal = RefuseCode(phone, call.Param("mobileCode")))
        return *refusal;
    if (call.world.FindAccount(phone))
        return Answer::Error(kPhoneTaken, "该手机号已注册");
    if (!IsValidPassword(call.Param("pwd")))
        return WeakPassword();
    call.world.AddAccount(phone, call.Param("pwd"), phone);
    return Answer::Ok();
}

Answer ResetPassword(Call& call) {
    if (const auto refusal = RefuseCode(call.Param("mobile"), call.Param("mobileCode")))
        return *refusal;
    Account* account = call.world.FindAccount(call.Param("mobile"));
    if (!account)
        return Answer::Error(kUnknownPhone, "该手机号未注册");
    if (!IsValidPassword(call.Param("pwd")) || call.Param("pwd") != call.Param("pwdRepeat"))
        return WeakPassword();
    account->password = call.Param("pwd");
    return Answer::Ok(Json::objectValue, "密码重置成功");
}

Answer Bind(Call& call, const std::string& phone, const std::string& smsCode) {
    if (const auto refusal = RefuseCode(phone, smsCode))
        return *refusal;
    if (const Account* holder = call.world.FindAccount(phone); holder && holder != call.user)
        return Answer::Error(kPhoneTaken, "该手机号已绑定其他账号");
    call.user->mobilePhone = phone;
    call.user->remindFlag = call.user->doneFlag = call.user->isNewUser = false;
    return Answer::Ok(Json::objectValue, "绑定成功");
}

Answer BindMobilePhone(Call& call) {
    if (!IsValidPassword(call.Param("password")))
        return WeakPassword();
    Answer answer = Bind(call, call.Param("mobile"), call.Param("smsCode"));
    if (answer.code == 0)
        call.user->password = call.Param("password");
    return answer;
}

Answer ChangePersonalInfo(Call& call) {
    return Bind(call, call.Param("realNameMobilePhone"), call.Param("realNameMobileCode"));
}

Answer ListMachines(Call& call) {
    return Answer::Ok(base::ToJson(MachinesOf(call.world, *call.user)));
}

Answer RemoveMachine(Call& call) {
    const size_t removed = std::erase_if(MachinesOf(call.world, *call.user), [&](const Machine& machine) {
        return machine.machineUnique == call.Param("machineUnique");
    });
    return removed > 0 ? Answer::Ok() : Answer::Error(kUnknownMachine, "该设备不存在");
}

} // namespace

void NoteLoginMachine(Call& call, const Account& account) {
    // The service listens on the loopback address only, so every client runs on this computer.
    const std::string unique = util::CSysInfo::GetMachineId();
    const std::string name = call.Param("machineName");
    std::vector<Machine>& machines = MachinesOf(call.world, account);
    std::erase_if(machines, [&](const Machine& machine) { return machine.machineUnique == unique; });
    machines.insert(machines.begin(), {name.empty() ? "Windows PC" : name, unique, CommonUtil::GetTimeStampMs(),
                                       call.Number("thirdType")});
}

Routes AccountRoutes() {
    return {
        {Route::Post, "/tsr/oauth/post/signUp", Route::Signature, SignUp},
        {Route::Post, "/tsr/oauth/post/resetPassword", Route::Signature, ResetPassword},
        {Route::Post, "/tsr/user/post/bindMobilePhone", Route::SignedSession, BindMobilePhone},
        {Route::Post, "/tsr/user/post/changePersonalInfo", Route::SignedSession, ChangePersonalInfo},
        {Route::Post, "/tsr/user/post/loginMachine", Route::SignedSession, ListMachines},
        {Route::Post, "/tsr/user/post/delLoginMachine", Route::SignedSession, RemoveMachine},
    };
}

} // namespace sim
