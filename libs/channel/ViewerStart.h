// How a viewer gets its play parameters, for the client and for whatever stands in for it. What is secret of them
// waits in the device's mailbox before the process starts; the rest is its one argument. Each call waits for nothing
// but what it says.
#pragma once

#include "base/Process.h"
#include "channel/MsgMgr.h"
#include "channel/PlayParams.h"

#include <chrono>
#include <functional>
#include <optional>

namespace channel {

// Creates the device's mailboxes, puts the secret part into them and starts `program`. On failure it leaves no
// mailbox behind and logs why.
[[nodiscard]] std::optional<base::Process> StartViewer(MsgMgr& channels, const std::string& program,
                                                       const PlayParams& params, const base::ProcessGroup* group);

// The viewer's side, before its window: waits for the secret part and adds its members to `map`. Gives up after
// `limit`, or as soon as `goOn` says no, and then leaves the map as it was. Records that come before it belong to an
// earlier viewer of the device, and are dropped.
[[nodiscard]] bool TakePlaySecrets(const std::string& padCode, PlayParamMap& map, std::chrono::milliseconds limit,
                                   const std::function<bool()>& goOn);

} // namespace channel
