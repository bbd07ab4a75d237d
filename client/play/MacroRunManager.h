// The macros that run on devices, which the device centre and other windows ask about before they act on devices.
// Any thread.
#pragma once

#include "base/Guarded.h"
#include "base/Singleton.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// One macro running on some devices.
class MacroRunner {
public:
    virtual ~MacroRunner() = default;

    // Returns when the macro has stopped.
    virtual void Stop() = 0;
    // The ids of the devices that it runs on.
    virtual std::vector<int> Items() const = 0;
};

class MacroRunManager : public vokt::singleton<MacroRunManager> {
public:
    ~MacroRunManager();

    // False, with the runner dropped, when a macro of that name runs already.
    bool Register(const std::string& name, std::unique_ptr<MacroRunner> runner);

    bool IsIdle() const;
    bool IsRunning(int padId) const;

    // Stops that macro on a thread of its own, since a runner may take its time. Nothing for an empty name.
    void StopMacro(const std::string& name);
    // Waits for the macros that are being stopped.
    void Stop();

private:
    struct State {
        std::map<std::string, std::unique_ptr<MacroRunner>> runners;
        std::list<int> running;
    };

    static void EndRunner(std::unique_ptr<MacroRunner> runner, base::Guarded<State>& state);

    base::Guarded<State> m_state;
    base::Guarded<std::vector<std::jthread>> m_stopping;
};
