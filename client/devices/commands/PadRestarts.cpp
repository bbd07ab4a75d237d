#include "devices/commands/PadRestarts.h"

#include "base/UserSettings.h"
#include "devices/DeviceFeatures.h"
#include "devices/model/MenuRules.h"
#include "service/DataManager.h"
#include "service/PadDataManager.h"
#include "service/api/PadCommands.h"
#include "shell/Tips.h"
#include "widgets/RebotAlertUI.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPollPeriod = 10s;
// Just after the command the service may not know of the restart yet.
constexpr auto kFirstPollDelay = 15s;
constexpr int kErrorTipSeconds = 3;

std::vector<int> IdsOf(const std::vector<PadInfo>& pads) {
    std::vector<int> ids;
    std::ranges::transform(pads, std::back_inserter(ids), &PadInfo::padId);
    return ids;
}

std::string OptionsText(const DepthRestartInfo& offer) {
    if (!offer.IsOffered())
        return {};
    return base::WriteJson(offer.depthInfoId.empty() ? base::JsonObject({{"migrationReceipt", offer.migrationReceipt}})
                                                     : base::JsonObject({{"depthInfoIds", offer.depthInfoId}}));
}

} // namespace

void PadRestarts::AskAndReboot(const PadInfo& pad) {
    m_owner.SetWaiting(true);
    api::RequestCheckDepthRestart(pad.padId).Send(m_lifetime, [this, pad](const Reply<DepthRestartInfo>& offer) {
        m_owner.SetWaiting(false);
        if (offer.IsForPage())
            return;
        const base::LifetimeToken account = m_lifetime.Token();
        const widgets::RebootOptions options{.speedBound = IsSpeedBound(pad), .deepOffered = offer->IsOffered()};
        const widgets::RebootChoice choice = widgets::RebotAlertUI(m_owner.OwnerWindow(), options).Ask();
        if (account.Alive() && choice == widgets::RebootChoice::DeepReboot) {
            ShowTip(m_owner.OwnerWindow(), "深度重启中");
            DeepReboot(pad, offer.value);
        } else if (account.Alive() && choice == widgets::RebootChoice::Reboot) {
            // The box offers no schedule, so a restart by hand switches off any that is stored.
            prefs::Set(prefs::kRestartCycleTime, 0);
            prefs::Set(prefs::kRestartEnable, false);
            Reboot({pad});
        }
    });
}

void PadRestarts::Reboot(const std::vector<PadInfo>& pads) {
    m_owner.SetWaiting(true);
    api::RequestPadReboot(IdsOf(pads)).Send(m_lifetime, [this, pads](const Reply<>& reply) {
        ShowOutcome(reply);
        if (!reply.Ok())
            return;
        for (const PadInfo& pad : pads) {
            if (RestartsSlowly(pad))
                CDataManager::instance().AddRebootingPad(pad.padCode);
        }
        m_owner.ScheduleDraw();
        PollAfter(kFirstPollDelay);
    });
}

void PadRestarts::FactoryReset(const std::vector<PadInfo>& pads) {
    m_owner.SetWaiting(true);
    api::RequestPadReset(IdsOf(pads)).Send(m_lifetime, [this](const Reply<>& reply) { ShowOutcome(reply); });
}

void PadRestarts::DeepReboot(const PadInfo& pad, const DepthRestartInfo& offer) {
    m_owner.SetWaiting(true);
    api::RequestDepthReboot({pad.padId}, offer).Send(m_lifetime, [this, pad](const Reply<>& reply) {
        if (!reply.Ok())
            return ShowOutcome(reply);
        m_owner.SetWaiting(false);
        // This also puts the device under the refresh thread's watch, which brings it back.
        PadDataManager::instance().ChangeByPadId(pad.padId, [](PadInfo& stored) { stored.depthRestartStatus = 1; });
        m_owner.RefreshTileFromStore(pad.padId);
        DeviceFeatures::instance().closePlayer(pad);
    });
}

void PadRestarts::ShowOutcome(const ServiceResult& result) {
    m_owner.SetWaiting(false);
    if (result.Ok())
        ShowTip(m_owner.OwnerWindow(), result.message);
    else if (!result.IsForPage())
        ShowTip(m_owner.OwnerWindow(), result.message, kErrorTipSeconds);
}

void PadRestarts::RequestRebootOptions(const PadInfo& pad, std::function<void(const std::string&)> answer) {
    api::RequestCheckDepthRestart(pad.padId).Send(
        m_lifetime,
        [answer = std::move(answer)](const Reply<DepthRestartInfo>& offer) { answer(OptionsText(offer.value)); });
}

void PadRestarts::RebootWithOptions(const PadInfo& pad, const std::string& options) {
    const Json::Value json = base::ParseJson(options).value_or(Json::Value());
    const DepthRestartInfo offer{base::JsonField<std::string>(json, "depthInfoIds"),
                                 base::JsonField<std::string>(json, "migrationReceipt")};
    if (offer.IsOffered())
        DeepReboot(pad, offer);
    else
        Reboot({pad});
}

void PadRestarts::RequestRebootStatus(const std::set<std::string>& padCodes, std::function<void(RestartState)> answer) {
    for (const std::string& padCode : padCodes)
        CDataManager::instance().AddRebootingPad(padCode);
    m_owner.SetWaiting(true);
    Poll([this, padCodes, answer = std::move(answer)](const ServiceResult& reply) {
        m_owner.SetWaiting(false);
        if (reply.IsForPage())
            return;
        const bool restarting = std::ranges::any_of(
            padCodes, [](const std::string& padCode) { return CDataManager::instance().IsRebootingPad(padCode); });
        answer(!reply.Ok() ? RestartState::Unknown : restarting ? RestartState::Restarting : RestartState::Running);
    });
}

void PadRestarts::Poll(std::function<void(const ServiceResult&)> done) {
    m_pollTimer.Stop();
    const std::set<std::string> asked = CDataManager::instance().GetRebootingPads();
    api::RequestRebootStatus(asked).Send(
        m_lifetime, [this, asked, done = std::move(done)](const Reply<std::vector<RebootStatusInfo>>& reply) {
            // A device of which the service says nothing would be asked about for ever.
            for (const std::string& padCode : asked) {
                if (reply.Ok() && std::ranges::count(reply.value, padCode, &RebootStatusInfo::padCode) == 0)
                    CDataManager::instance().Data()->rebootingPads.erase(padCode);
            }
            m_owner.ScheduleDraw();
            PollAfter(kPollPeriod);
            done(reply);
        });
}

void PadRestarts::PollAfter(std::chrono::seconds delay) {
    if (!CDataManager::instance().GetRebootingPads().empty())
        m_pollTimer.Start(delay, [this] { Poll([](const ServiceResult&) {}); });
}

void PadRestarts::Reset() {
    m_pollTimer.Stop();
    m_lifetime.Renew();
}
