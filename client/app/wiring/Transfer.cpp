// The transfers to cloud phones and the cloud disk: the main window's upload window, its cloud-disk page, the cloud
// disk's closing notice after a login, and the stop of the upload, download and install threads.

#include "main/MainFeatures.h"
#include "popups/PopupFeatures.h"
#include "transfer/disk/DownloadManager.h"
#include "transfer/disk/UploadFileManager.h"
#include "transfer/disk/page/CloudDiskManagerUI.h"
#include "transfer/engine/UploadCacheFileManager.h"
#include "transfer/engine/UploadEngine.h"
#include "transfer/install/FileInstallThreadManager.h"
#include "transfer/window/CloudDiskDialogs.h"
#include "transfer/window/UpLoadUI.h"
#include "wiring/Feature.h"

namespace {

class MainWindowUploads final : public UploadCompanion {
public:
    explicit MainWindowUploads(HWND mainWindow) : m_main(mainWindow) {}

    void ShowUploads(const std::vector<UploadTarget>& targets, const std::string& startTime) override {
        UploadDevices devices;
        for (const UploadTarget& target : targets)
            devices.push_back(
                {.padName = target.padName, .padCode = target.padCode, .uploadServer = target.uploadServer});
        if (devices.empty())
            return;
        if (!m_window)
            m_window = std::make_unique<CUpLoadUI>(m_main, UploadManager::instance());
        m_window->InitUploadDevData(devices, startTime);
    }
    bool IsTaskOver() override { return !m_window || m_window->IsTaskOver(); }
    void ResetUploadTasks() override {
        if (m_window)
            m_window->ResetUploadTasks();
    }
    void StartAccount() override { UploadCacheFileManager::instance().DropStoredIds(); }
    void SetRunning(bool running) override { CUpLoadUI::RunAllUploads(UploadManager::instance(), running); }
    void LeaveAccount() override {
        if (m_window)
            m_window->ClearAllTasks();
    }

private:
    const HWND m_main;
    std::unique_ptr<CUpLoadUI> m_window;
};

class MainCloudDisk final : public CloudDiskPage {
public:
    MainCloudDisk() : m_page(*Add(ui::Make<CloudDiskManagerUI>())) {}

    void SetCloudDiskEntrance(const CloudDiskEntrance& entrance) override { m_page.SetCloudDiskEntrance(entrance); }
    void LoadTransferTasks() override { m_page.LoadTransferTasks(); }
    void RefreshCloudDisk() override {
        m_page.RefreshCloudDisk();
        const base::LifetimeToken alive = m_page.Token();
        m_page.ShowProtocolIfNeeded();
        if (alive.Alive())
            m_page.RefreshFilesPage();
    }
    void ResetCloudDisk() override { m_page.ResetCloudDisk(); }
    bool CheckTransferIsRunning() override { return m_page.CheckTransferIsRunning(); }
    void RunAllTransfers(bool run) override { CloudDiskManagerUI::RunAllTransfers(run); }
    void ClearTransferTasks() override { m_page.ClearTransferTasks(); }
    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override {
        m_page.MesssageHandle(message, wParam, lParam);
    }

private:
    CloudDiskManagerUI& m_page;
};

const app::Feature kTransfer({.wire =
                                  [] {
                                      MainFeatures::instance().uploads = [](HWND mainWindow) {
                                          return std::make_unique<MainWindowUploads>(mainWindow);
                                      };
                                      MainFeatures::instance().cloudDisk = [] {
                                          return std::make_unique<MainCloudDisk>();
                                      };
                                      PopupFeatures::instance().showCloudDiskNotice = [](HWND owner, int padCount,
                                                                                         const std::string& text) {
                                          if (padCount <= 0 || text.empty() || !CloudDiskExpireUI::IsNeedShow())
                                              return false;
                                          CloudDiskExpireUI notice(owner, padCount, text);
                                          notice.DoModal();
                                          return notice.IsConfirmed();
                                      };
                                  },
                              .stop = app::Stopper{app::StopStep::Transfers,
                                                   [] {
                                                       UploadManager::instance().ClearAll();
                                                       UploadFileManager::instance().ClearAll();
                                                       DownloadManager::instance().ClearAll();
                                                       FileInstallThreadManager::instance().ClearAll();
                                                   },
                                                   [] {
                                                       UploadManager::instance().JoinAll();
                                                       UploadFileManager::instance().JoinAll();
                                                       DownloadManager::instance().JoinAll();
                                                       FileInstallThreadManager::instance().Join();
                                                   }}});

} // namespace
