/*
 * Reads list parameters and finds the devices that belong to the request's user. The pointers lead
 * into the world's own devices, so they hold only while the world is locked and its devices stay
 * in place.
 */
#include "simulator/service/Call.h"

#include "base/Text.h"

namespace sim {
namespace {

bool Owns(const Account* user, const Device& device) {
    return user && base::JsonField<int64_t>(device, "userId") == user->userId;
}

} // namespace

std::vector<std::string> Call::List(const char* name) const {
    return util::StringU::Split(Param(name), ",");
}

std::vector<Device*> Call::OwnDevices() const {
    std::vector<Device*> own;
    for (Device& device : world.devices) {
        if (Owns(user, device))
            own.push_back(&device);
    }
    return own;
}

Device* Call::OwnDevice(const char* key, const std::string& value) const {
    Device* device = world.FindDevice(key, value);
    return device && Owns(user, *device) ? device : nullptr;
}

std::vector<Device*> Call::OwnDevices(const char* key, const char* listName) const {
    std::vector<Device*> named;
    for (const std::string& value : List(listName)) {
        // Unknown and foreign devices are left out silently, and repeats are kept: "A,B,A" gives A
        // twice if B is someone else's.
        if (Device* device = OwnDevice(key, value))
            named.push_back(device);
    }
    return named;
}

} // namespace sim
