// The /sim/ paths through which tests and people look into the service and change it (docs/simulator.md).
#pragma once

#include "simulator/service/Service.h"

namespace sim {

// `name` is what the pattern's group matched, if it has one. A null result answers 404.
using SteeringHandler = std::function<Json::Value(const std::string& name, const Json::Value& body)>;

// Adds one path with JSON in and out. A body that is no JSON object is refused.
void AddSteeringPath(httplib::Server& server, Route::Method method, const std::string& pattern,
                     SteeringHandler handler);

void AddSteering(httplib::Server& server, Service& service);

} // namespace sim
