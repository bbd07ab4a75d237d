// What the main window asks of the pages behind its side bar. Each fills a container of "tab_main", follows its own
// layout and, like every content page, hears the window's messages and replies. UI thread.
#pragma once

#include "shell/UControlBase.h"

struct CloudDiskEntrance;

// The numbers are the indices in "tab_main".
enum class MainPage { Pads, Speed, Buy, Activation, CloudDisk, GameCenter };

// What WM_PC_OPEN_CASHIER owns.
struct CashierOffer {
    // Encoded, and starting with "&".
    std::string parameters;
    std::string strategyJson;
};

class BuyPage : public UControlBase {
public:
    using UControlBase::UControlBase;

    virtual void ShowCefWebView(bool show, const std::string& url) = 0;
    virtual bool NeedRefresh() const = 0;
    virtual void CallJsFunction(const std::string& name, const std::string& argument) = 0;
    // Runs once the web page is ready for it.
    virtual void AddPendingJsCall(const std::string& name, const std::string& argument) = 0;
    // After a switch of accounts: the cashier of the account that left is unloaded, and its waiting calls dropped.
    virtual void LeaveAccount() = 0;
};

struct SpeedPageOptions {
    bool askService = false;
    bool reload = false;
};

class SpeedPage : public UControlBase {
public:
    using UControlBase::UControlBase;

    virtual void ShowCefWebView(bool show, SpeedPageOptions options, const std::string& url) = 0;
    virtual void ResetState() = 0;
};

// Holds the option "ac_systemtype_android".
class ActivationPage : public UControlBase {
public:
    using UControlBase::UControlBase;

    // After a switch of accounts: the codes, devices and requests of the account that left are dropped.
    virtual void LeaveAccount() = 0;
};

class CloudDiskPage : public UControlBase {
public:
    using UControlBase::UControlBase;

    virtual void SetCloudDiskEntrance(const CloudDiskEntrance& entrance) = 0;
    virtual void LoadTransferTasks() = 0;
    // The user has opened the page.
    virtual void RefreshCloudDisk() = 0;
    virtual void ResetCloudDisk() = 0;

    // Asks when a transfer runs; true when the user keeps it.
    virtual bool CheckTransferIsRunning() = 0;
    virtual void RunAllTransfers(bool run) = 0;
    virtual void ClearTransferTasks() = 0;
};
