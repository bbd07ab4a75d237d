// The records of installing an uploaded file on devices: one request per upload server, and what the install thread
// reports back. Plain data; whoever holds one owns it.
#pragma once

#include <map>
#include <string>
#include <vector>

// One upload to install on the devices that share an upload server.
struct UploadFileInstallData {
    UploadFileInstallData(int id, bool dupFlag) : id(id), dupFlag(dupFlag) {}

    // An existing device is not replaced; empty codes or names are left out.
    void AddPad(const std::string& padCode, const std::string& padName);
    // Takes the batch number and the file's name from the finished upload's JSON; false for any other text.
    bool SetFileJson(const std::string& text);
    std::string JoinPadCodes() const;
    void MergePads(const UploadFileInstallData& other);

    int id = 0;
    std::string serverUrl;
    // By pad code, with the device's name.
    std::map<std::string, std::string> pads;
    int attempts = 0;
    int polls = 0;
    // Replaces an app that is already installed.
    bool dupFlag = true;
    std::string batchNo;
    std::string fileName;
    std::string fileJson;
    // The devices of the whole upload, on every server: the batch is over once they have all answered.
    int expectedDevices = 0;
};

struct InstallResult {
    int id = 0;
    int padCount = 0;
    bool success = false;
    std::string message;
};

struct InstallPadStatus {
    std::string padCode;
    std::string padName;
    std::string statusName;
};

struct InstallProgress {
    int id = 0;
    // The devices that the batch counts.
    int total = 0;
    std::string message;
    std::string batchNo;
    std::string fileName;
    std::vector<InstallPadStatus> succeeded;
    std::vector<InstallPadStatus> failed;

    bool IsComplete() const { return static_cast<int>(succeeded.size() + failed.size()) >= total; }
};
