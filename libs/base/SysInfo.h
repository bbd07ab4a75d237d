// Facts about this computer. Any thread; nothing here waits for the network or for WMI.
#pragma once

#include "base/Guarded.h"
#include "base/Singleton.h"

#include <cstdint>
#include <string>

// Major, minor and build number joined by dots, whatever the program's manifest claims to support.
std::string GetNtVersion();

namespace util {

struct WorkAreaSize {
    int width = 0;
    int height = 0;
};

class CSysInfo : public vokt::singleton<CSysInfo> {
public:
    // Such as "windows10-x64".
    static std::string GetOSName();
    static std::string GetCpuName();
    // The name with the number of logical processors.
    static std::string GetCpuInfo();
    static std::string GetMemoryInfo();
    // -1 when unknown.
    static double GetTotalMemoryGB();
    static std::string GetBiosSystemFamily();
    // Of the adapter that carries outbound traffic, as "00-1A-2B-3C-4D-5E"; empty without one.
    static std::string GetMac();
    // 32 hexadecimal digits that stay the same for this computer.
    static std::string GetMachineId();

    static WorkAreaSize GetWorkAreaSize();

    // The system's text for a Win32 error code.
    static std::string GetErrorMessage(std::uint32_t code);

    // Keeps the install UUID that the service gave, or makes one when it gave none.
    void InitUuid(const std::string& uuid);
    std::string GetUuid() const;

    // The wallet's record tab is offered from this amount on.
    void SetWalletLevelLimit(int minimum);
    // Keeps the first amount since the last reset. True when it was kept and reaches the limit: the caller then
    // reports "mywallet_report".
    bool SetWalletLevel(bool reset, int64_t amount);
    bool IsWalletLevelReached() const;

private:
    struct Wallet {
        int minimum = 0;
        int64_t amount = -1;

        bool Reached() const { return minimum <= 0 || amount >= minimum; }
    };

    base::Guarded<std::string> m_uuid;
    base::Guarded<Wallet> m_wallet;
};

} // namespace util

namespace Tool {
using CSysInfo = util::CSysInfo;
}
