// What the two network windows test and write, as plain functions; and the worker that they run a test on. The
// lines a worker writes reach its window as tasks under the window's lifetime.
#pragma once

#include "base/BaseThread.h"
#include "base/MessageWindow.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

struct TestHost {
    std::string host;
    uint16_t port = 0;
};

// A host from "http://host[:port]" or "https://host[:port]", or what is wrong with the address.
std::variant<TestHost, std::string> ParseTestUrl(const std::string& url);

// The diagnosis's hosts: the settings' own, else the test base.
std::vector<std::string> DiagnosisUrls();

// "Tcping" statistics of `sent` connects of which `received` succeeded.
std::string PingSummary(int sent, int received);

// Runs `body` on its own thread; the end of the object stops and joins it. Start and the destructor belong to the UI
// thread.
class CheckWorker final : public BaseThread {
public:
    using Body = std::function<void(const std::stop_token& stop)>;

    CheckWorker(std::string name, Body body) : BaseThread(std::move(name)), m_body(std::move(body)) {}
    ~CheckWorker() override { Join(); }

private:
    void DoRun(std::stop_token stop) override { m_body(stop); }

    const Body m_body;
};
