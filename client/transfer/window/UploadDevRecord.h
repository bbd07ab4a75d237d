// One target device of the upload window. Plain data, copied between the window and its pages.
#pragma once

#include <string>
#include <vector>

struct UploadDevRecord {
    // An app that is already installed is replaced.
    bool coverInstall = true;
    std::string padName;
    std::string padCode;
    std::string uploadServer;
};

using UploadDevices = std::vector<UploadDevRecord>;
