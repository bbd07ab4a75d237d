// Restarts and factory resets, and the watch over devices that are still restarting. UI thread.
//
// Each call tells the user how it went. Callbacks are dropped when the account is left.
#pragma once

#include "base/UiTimer.h"
#include "devices/commands/PadListOwner.h"
#include "service/PadInfo.h"

#include <set>
#include <vector>

struct DepthRestartInfo;
struct ServiceResult;

enum class RestartState { Running, Restarting, Unknown };

class PadRestarts {
public:
    explicit PadRestarts(PadListOwner& owner) : m_owner(owner) {}

    // Lets the user choose between the restarts that the service offers.
    void AskAndReboot(const PadInfo& pad);
    void Reboot(const std::vector<PadInfo>& pads);
    void DeepReboot(const PadInfo& pad, const DepthRestartInfo& offer);
    void FactoryReset(const std::vector<PadInfo>& pads);

    // For a play window, which asks its user itself. Always answers: with the JSON text of a deep restart, or with an
    // empty text when there is none on offer.
    void RequestRebootOptions(const PadInfo& pad, std::function<void(const std::string& options)> answer);
    // With that text a deep restart, with an empty one an ordinary restart.
    void RebootWithOptions(const PadInfo& pad, const std::string& options);

    // Asks whether any of these devices is restarting; Unknown when the service does not say, and no answer when the
    // reply is the page's to handle, such as an expired login. Until the service has said that they are up, they are
    // marked and asked about again.
    void RequestRebootStatus(const std::set<std::string>& padCodes, std::function<void(RestartState)> answer);

    void Reset();

private:
    void ShowOutcome(const ServiceResult& result);
    void Poll(std::function<void(const ServiceResult& reply)> done);
    void PollAfter(std::chrono::seconds delay);

    PadListOwner& m_owner;
    base::UiTimer m_pollTimer;
    base::Lifetime m_lifetime;
};
