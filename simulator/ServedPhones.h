// Joins the simulated phones to the simulated service and its steering paths. Any thread.
#pragma once

#include "device/PhoneFarm.h"
#include "simulator/service/Service.h"

namespace sim {

class ServedPhones : public IPhones {
public:
    ServedPhones();

    // Before any port is handed out. The service decides who may play; the server gets the phones' paths.
    void Attach(Service& service, httplib::Server& steering);

    StreamPorts Ports(const std::string& padCode) override;
    void Prepare(const std::vector<std::string>& padCodes) override { m_farm.Prepare(padCodes); }
    std::string Screenshot(const std::string& padCode) override { return m_farm.Get(padCode).Screenshot(); }
    void Restart(const std::string& padCode) override { m_farm.Get(padCode).Restart(); }
    void Reset() override { m_farm.Reset(); }

private:
    // {"kind", "count", "padCodes", "waitMs"}: waits until each of those phones has had `count` records of that kind,
    // or the time is up. Then when each had them, in the order asked; null for one that had not.
    Json::Value WaitForArrivals(const Json::Value& wanted);

    Service* m_service = nullptr;
    PhoneFarm m_farm;
};

} // namespace sim
