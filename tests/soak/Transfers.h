// The soak's uploads and downloads: it starts them through the client's windows, kills the upload servers in the
// middle of a part, and keeps a ledger of every transfer that it started, which the end judges: each one is either
// finished once or still listed once. The soak's thread alone uses it.
#pragma once

#include "driver/Driver.h"
#include "support/Simulator.h"

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace soak {

class Transfers {
public:
    explicit Transfers(const test::Simulator& simulator);

    // The account's cloud disk, its files and the upload speed, again after each restart of the simulator.
    void PrepareService() const;
    // Where the soak keeps the files that it uploads and the downloads that it starts; their bytes are its own.
    static std::string Folder();

    // Each from the main window of the demo account, on its device page, to which it comes back.
    void UploadToPhones(const driver::Driver& ui, std::mt19937_64& random);
    void UploadToDisk(const driver::Driver& ui, std::mt19937_64& random);
    void Download(const driver::Driver& ui, std::mt19937_64& random);
    // While a part is on its way, or with `startUpload` starting one once they are gone: the upload servers break off
    // every part in the middle of its bytes for a while, then come back. Returns what it did.
    std::string KillUploadServers(std::mt19937_64& random, const std::function<void()>& startUpload);
    bool UploadsUnderWay() const;

    // Each request that the simulator saw, once.
    void Observe(const Json::Value& request);
    // The account's phone uploads end with its login, as the user was told; its disk transfers stay listed.
    void AccountLeft();
    // Before the client is closed: waits for the phone uploads under way to finish, and starts those that failed
    // again. `takeRequests` hands the simulator's newest requests to Observe.
    void Settle(const driver::Driver& ui, const std::function<void()>& takeRequests);

    // Once the client has ended: prints each transfer that was lost or duplicated, and the counts.
    bool NoneLostOrDuplicated() const;

private:
    struct Upload {
        std::string name;
        std::string md5;
        // Empty for the cloud disk.
        std::set<std::string> devices;
        // Ended by a logout or an outage before it finished.
        bool ended = false;
    };

    std::string MakeFile(const std::string& name, std::mt19937_64& random) const;
    void OpenDisk(const driver::Driver& ui) const;
    bool Finished(const Upload& upload) const;
    bool JudgeDiskUpload(const Upload& upload, const std::vector<Json::Value>& records,
                         const std::vector<Json::Value>& finished, const Json::Value& disk) const;
    bool JudgePhoneUpload(const Upload& upload) const;
    bool JudgeDownload(const std::string& folder, const std::vector<Json::Value>& records) const;

    const test::Simulator& m_simulator;
    // The demo account's user folders, one for each way of logging in.
    mutable std::vector<std::string> m_userFolders;
    std::vector<Upload> m_uploads;
    // The folder of each download, which holds nothing else.
    std::vector<std::string> m_downloads;
    // How often each device was asked to install each file, by MD5.
    std::map<std::string, std::map<std::string, int>> m_installs;
    int m_made = 0;
    int m_kills = 0;
    // Those of the kills' parts that had come part of the way when their connection broke.
    int m_partsCut = 0;
};

} // namespace soak
