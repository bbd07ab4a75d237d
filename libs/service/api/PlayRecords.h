// The records in which the service tells how to reach a device that is to be played. No Win32, no stores; any
// thread.
#pragma once

#include "base/DeviceEndpoints.h"

#include <string>
#include <vector>

struct P2pInfo {
    int padId = -1;
    std::vector<P2pEndpoint> remoteList;

    void Fields(auto& field) {
        field("padId", padId);
        field("remoteList", remoteList);
    }
};

struct PaasSession {
    int padId = -1;
    std::string sessionId;

    void Fields(auto& field) {
        field("padId", padId);
        field("sessionId", sessionId);
    }
};
