// What the sub-pages of the cloud-disk page ask of it. UI thread.
#pragma once

// The tabs whose counts the page shows.
enum class DiskTab : int { Uploads = 100, Downloads = 101, Finished = 102 };

class ICloudDiskListUI {
public:
    virtual ~ICloudDiskListUI() = default;

    // A list's row count changed.
    virtual void SetTabCount(DiskTab tab, int count) = 0;
    // A file of the disk was added or removed: the space and the file lists are asked for again.
    virtual void OnFilesChanged() = 0;
};
