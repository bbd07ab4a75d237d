// The records of the cloud disk's requests and of the installs on devices. No Win32, no stores; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One file on the user's cloud disk, as a list names it.
struct CloudDiskFileInfo {
    int id = 0;
    int idcId = 0;
    int fileType = 0;
    int fileStatus = 0;
    int64_t fileSize = 0;
    // Milliseconds since 1970.
    int64_t finishTime = 0;
    std::string fileName;
    std::string packageName;
    std::string version;
    std::string uploadId;
    std::string md5;
    std::string sha;
    std::string panServer;

    void Fields(auto& field) {
        field("id", id);
        field("idcId", idcId);
        field("fileType", fileType);
        field("fileStatus", fileStatus);
        field("fileSize", fileSize);
        field("finishTime", finishTime);
        field("fileName", fileName);
        field("packageName", packageName);
        field("version", version);
        field("uploadId", uploadId);
        field("md5", md5);
        field("sha", sha);
        field("panServer", panServer);
    }
};

// One page of a file list.
struct CloudDiskFileListData {
    int pageSize = 100;
    int totalCount = 1;
    int totalPage = 1;
    std::vector<CloudDiskFileInfo> fileList;
    bool listed = false;

    bool IsValid() const { return listed; }
    void Fields(auto& field) {
        field("pageSize", pageSize);
        field("totalCount", totalCount);
        field("totalPage", totalPage);
        field("fileList", fileList);
        listed = true;
    }
};

struct CloudDiskInfo {
    int64_t cloudSpace = 0;
    int64_t signTime = 0;
    int64_t usedSpace = 0;

    void Fields(auto& field) {
        field("cloudSpace", cloudSpace);
        field("signTime", signTime);
        field("usedSpace", usedSpace);
    }
};

struct SuccessFlag {
    bool successFlag = false;

    void Fields(auto& field) { field("successFlag", successFlag); }
};

// The service's sync switch: "1" on; the free space in bytes.
struct PanSyncSwitch {
    std::string panSyncSwitch;
    int64_t unusedSize = -1;

    void Fields(auto& field) {
        field("panSyncSwitch", panSyncSwitch);
        field("unusedSize", unusedSize);
    }
};

struct PanUploadServer {
    int idcId = 0;
    std::string uploadServer;

    void Fields(auto& field) {
        field("idcId", idcId);
        field("uploadServer", uploadServer);
    }
};

struct PanUploadCheck {
    bool uploadAllowedFlag = false;

    void Fields(auto& field) { field("uploadAllowedFlag", uploadAllowedFlag); }
};

// One device in the progress of an install batch.
struct InstallStatusEntry {
    std::string batchNo;
    std::string padCode;
    std::string uploadStatusName;
    // Negative when the service left it out.
    int total = -1;

    void Fields(auto& field) {
        field("batchNo", batchNo);
        field("padCode", padCode);
        field("uploadStatusName", uploadStatusName);
        field("total", total);
    }
};

struct InstallationQuery {
    std::vector<InstallStatusEntry> successUploadStatusList;
    std::vector<InstallStatusEntry> failedUploadStatusList;

    void Fields(auto& field) {
        field("successUploadStatusList", successUploadStatusList);
        field("failedUploadStatusList", failedUploadStatusList);
    }
};
