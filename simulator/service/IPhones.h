// What the simulated service needs of the simulated phones. Called on the servers' threads.
#pragma once

#include <string>
#include <vector>

namespace sim {

// All on 127.0.0.1.
struct StreamPorts {
    int control = 0;
    int capture = 0;
    int tcp = 0;
    int udp = 0;
    int ws = 0;
};

class IPhones {
public:
    virtual ~IPhones() = default;

    // Called while the world is locked, so they must not wait for anything that calls the service.
    virtual StreamPorts Ports(const std::string& padCode) = 0;
    // Ahead of their ports: makes those of these phones that are not there yet, side by side.
    virtual void Prepare(const std::vector<std::string>& padCodes) = 0;
    // A JPEG file.
    virtual std::string Screenshot(const std::string& padCode) = 0;
    virtual void Restart(const std::string& padCode) = 0;
    virtual void Reset() = 0;
};

} // namespace sim
