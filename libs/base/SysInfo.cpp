#include "base/SysInfo.h"

#include "base/BinaryText.h"
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/Process.h"
#include "base/Registry.h"
#include "base/Smbios.h"
#include "base/Text.h"

#include <ws2tcpip.h>

#include <iphlpapi.h>

#include <span>

namespace {

constexpr char kProcessorKey[] = R"(HARDWARE\DESCRIPTION\System\CentralProcessor\0)";
constexpr double kGigabyte = 1 << 30;

std::string MachineValue(const char* key, const char* name) {
    return TrimSpace(base::RegistryKey::Open(HKEY_LOCAL_MACHINE, key).ReadString(name).value_or(""));
}

// GetVersionExW would give the newest version that the manifest names.
OSVERSIONINFOW WindowsVersion() {
    using Function = LONG(WINAPI*)(OSVERSIONINFOW*);
    const auto getVersion = reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof(version)};
    getVersion(&version);
    return version;
}

const char* WindowsName(const OSVERSIONINFOW& version) {
    constexpr DWORD kFirstWindows11Build = 22000;
    if (version.dwMajorVersion >= 10)
        return version.dwBuildNumber >= kFirstWindows11Build ? "windows11" : "windows10";
    return version.dwMinorVersion >= 2 ? "windows8" : "windows7";
}

std::optional<MEMORYSTATUSEX> MemoryStatus() {
    MEMORYSTATUSEX status{.dwLength = sizeof(status)};
    return GlobalMemoryStatusEx(&status) ? std::optional(status) : std::nullopt;
}

std::string MacOf(const MIB_IF_ROW2& adapter) {
    constexpr ULONG kMacSize = 6;
    const auto& mac = adapter.PhysicalAddress;
    if (adapter.PhysicalAddressLength != kMacSize || adapter.Type == IF_TYPE_SOFTWARE_LOOPBACK)
        return {};
    return base::Format("%02X-%02X-%02X-%02X-%02X-%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

// Asks the routing table only; the address, 192.0.2.1, is reserved and so follows the default route.
std::string OutboundMac() {
    constexpr u_long kAnyFarAddress = 0xC0000201;
    DWORD index = 0;
    if (GetBestInterface(htonl(kAnyFarAddress), &index) != NO_ERROR)
        return {};
    MIB_IF_ROW2 adapter{};
    adapter.InterfaceIndex = index;
    return GetIfEntry2(&adapter) == NO_ERROR ? MacOf(adapter) : std::string();
}

// For a computer that is offline or routes through a tunnel.
std::string FirstHardwareMac() {
    MIB_IF_TABLE2* rows = nullptr;
    if (GetIfTable2(&rows) != NO_ERROR)
        return {};
    const base::Owned<MIB_IF_TABLE2, FreeMibTable> table(rows);
    for (const MIB_IF_ROW2& adapter : std::span(table->Table, table->NumEntries)) {
        if (std::string mac = MacOf(adapter); !mac.empty() && adapter.InterfaceAndOperStatusFlags.HardwareInterface)
            return mac;
    }
    return {};
}

// The firmware table answers at once, where WMI may take seconds.
std::string BoardIdentity() {
    constexpr DWORD kSmbiosProvider = 0x52534D42; // "RSMB"
    constexpr std::size_t kPreambleSize = 8;
    std::string data(GetSystemFirmwareTable(kSmbiosProvider, 0, nullptr, 0), '\0');
    if (data.size() < kPreambleSize ||
        GetSystemFirmwareTable(kSmbiosProvider, 0, data.data(), static_cast<DWORD>(data.size())) != data.size())
        return {};
    return base::ReadBoardIdentity(std::string_view(data).substr(kPreambleSize));
}

std::string ComputeMachineId() {
    // Many boards carry their maker's placeholder for a serial number; Windows' own GUID tells those apart.
    return util::algorithm::CalcStringMD5(MachineValue(kProcessorKey, "Identifier") + '|' + BoardIdentity() + '|' +
                                          MachineValue(R"(SOFTWARE\Microsoft\Cryptography)", "MachineGuid"));
}

// Stored, so that a firmware update does not make this a new computer in the service's eyes.
std::string LoadMachineId() {
    constexpr std::size_t kDigits = 32;
    const std::string localData = base::EnvironmentVariable("LOCALAPPDATA");
    if (localData.empty())
        return ComputeMachineId();

    const std::string file = localData + R"(\Comms\sys1238.sys)";
    std::string id = base::ReadFileBytes(file).value_or("");
    if (id.size() != kDigits || !base::FromHex(id)) {
        id = ComputeMachineId();
        if (base::EnsureFolder(localData + R"(\Comms)"))
            std::ignore = base::WriteFileSafe(file, id);
    }
    return id;
}

} // namespace

std::string GetNtVersion() {
    const OSVERSIONINFOW version = WindowsVersion();
    return base::Format("%lu.%lu.%lu", version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber);
}

namespace util {

std::string CSysInfo::GetOSName() {
    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    const bool x86 = system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_INTEL;
    return std::string(WindowsName(WindowsVersion())) + (x86 ? "-x86" : "-x64");
}

std::string CSysInfo::GetCpuName() {
    return MachineValue(kProcessorKey, "ProcessorNameString");
}

std::string CSysInfo::GetCpuInfo() {
    return base::Format("%s (%lu CPUs)", GetCpuName().c_str(), GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
}

std::string CSysInfo::GetMemoryInfo() {
    const MEMORYSTATUSEX memory = MemoryStatus().value_or(MEMORYSTATUSEX{});
    return base::Format("%.2f GB (%.2f GB available)", static_cast<double>(memory.ullTotalPhys) / kGigabyte,
                        static_cast<double>(memory.ullAvailPhys) / kGigabyte);
}

double CSysInfo::GetTotalMemoryGB() {
    const auto memory = MemoryStatus();
    return memory ? static_cast<double>(memory->ullTotalPhys) / kGigabyte : -1;
}

std::string CSysInfo::GetBiosSystemFamily() {
    const std::string family = MachineValue(R"(HARDWARE\DESCRIPTION\System\BIOS)", "SystemFamily");
    return family.empty() ? "未知设备" : family;
}

std::string CSysInfo::GetMac() {
    static const std::string mac = [] {
        const std::string outbound = OutboundMac();
        return outbound.empty() ? FirstHardwareMac() : outbound;
    }();
    return mac;
}

std::string CSysInfo::GetMachineId() {
    static const std::string id = LoadMachineId();
    return id;
}

WorkAreaSize CSysInfo::GetWorkAreaSize() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {area.right - area.left, area.bottom - area.top};
}

std::string CSysInfo::GetErrorMessage(std::uint32_t code) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const base::UniqueLocal<wchar_t> owner(buffer);
    if (length == 0)
        return base::Format("{未定义错误描述(%d)}", static_cast<int>(code));
    const std::string message = W2U({buffer, length});
    return message.substr(0, message.find_last_not_of("\r\n ") + 1);
}

void CSysInfo::InitUuid(const std::string& uuid) {
    m_uuid.Exchange(uuid.empty() ? base::NewUuid() : uuid);
}

std::string CSysInfo::GetUuid() const {
    return m_uuid.Snapshot();
}

void CSysInfo::SetWalletLevelLimit(int minimum) {
    m_wallet.Lock()->minimum = minimum;
}

bool CSysInfo::SetWalletLevel(bool reset, int64_t amount) {
    const auto wallet = m_wallet.Lock();
    if (reset)
        wallet->amount = -1;
    if (reset || amount < 0 || wallet->amount >= 0)
        return false;
    wallet->amount = amount;
    return wallet->Reached();
}

bool CSysInfo::IsWalletLevelReached() const {
    return m_wallet.Lock()->Reached();
}

} // namespace util
