// What the main window does with devices on behalf of the device menu and of synchronised play. UI thread.
#pragma once

#include "main/PageNavigator.h"

class PadActions {
public:
    PadActions(MainParts& parts, PageNavigator& navigator) : m_parts(parts), m_navigator(navigator) {}

    // The service is asked first; the two calls below take its replies.
    void UpgradePad(const PadInfo& pad) const;
    void OnSupportMac(const OPERATION_DATA& record) const;
    void OnPreviewUp(const OPERATION_DATA& record) const;

    // Without devices it takes those of the selection that can receive files.
    void OpenUploadWindow(std::vector<PadInfo> pads, const std::string& startTime) const;

    // The group's members, without the device in the second synchronised window.
    void RebootSyncPads() const;
    void ResetSyncPads() const;

private:
    std::vector<PadInfo> SyncPads() const;

    MainParts& m_parts;
    PageNavigator& m_navigator;
};
