// Where a device's stream can be opened, as the service hands it out and the players take it.
#pragma once

#include <string>
#include <vector>

struct ControlEndpoint {
    std::string controlIp;
    int controlPort = 0;

    void Fields(auto& field) {
        field("controlIp", controlIp);
        field("controlPort", controlPort);
    }
};

struct P2pEndpoint {
    std::string remoteTcpIp;
    int remoteTcpPort = 0;
    std::string remoteWsIp;
    int remoteWsPort = 0;
    std::string remoteUdpIp;
    int remoteUdpPort = 0;

    void Fields(auto& field) {
        field("remoteTcpIp", remoteTcpIp);
        field("remoteTcpPort", remoteTcpPort);
        field("remoteWsIp", remoteWsIp);
        field("remoteWsPort", remoteWsPort);
        field("remoteUdpIp", remoteUdpIp);
        field("remoteUdpPort", remoteUdpPort);
    }
};

struct DeviceEndpoints {
    std::vector<ControlEndpoint> controlList;
    std::vector<P2pEndpoint> p2pControlList;

    void Fields(auto& field) {
        field("controlList", controlList);
        field("p2pControlList", p2pControlList);
    }
};
