// The answers to identity changes whose window closed before they came. The service may have given the phones their
// new identities, so the records still reach the user's history: through the window that holds it by then, or else
// its file. One for each user, beside the limiter, for the whole process. UI thread.
#pragma once

#include "base/Lifetime.h"
#include "newdevice/NewDeviceRecord.h"

#include <string>
#include <vector>

class LateChanges {
public:
    // The window that holds the history while it is open.
    class Holder {
    public:
        // A retry's records replace those of their batch; a change's are added.
        virtual void TakeLateRecords(const std::vector<NewDeviceRecord>& records, bool retry) = 0;

    protected:
        ~Holder() = default;
    };

    // Changes are sent under it, so that their answers outlive the window.
    base::LifetimeToken Token() const { return m_lifetime.Token(); }

    void Attach(Holder& holder) { m_holder = &holder; }
    void Detach(const Holder& holder);

    // Into the open window's history, or else into the file at `path`.
    void Keep(const std::string& path, const std::vector<NewDeviceRecord>& records, bool retry);

private:
    Holder* m_holder = nullptr;
    base::Lifetime m_lifetime;
};
