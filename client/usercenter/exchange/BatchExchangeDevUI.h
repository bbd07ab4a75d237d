// The window in which the user exchanges cloud phones for new ones: one from the device menu, or the selected ones
// in a batch. It lists the devices by platform, offers systems, areas, apps to keep and reasons, and sends the
// exchange, or the lossless check that leads to the confirmation. Refused devices stay for another attempt. UI
// thread.
#pragma once

#include "service/PadInfo.h"
#include "service/api/Exchange.h"
#include "shell/WindowBaseUI.h"
#include "usercenter/exchange/ChosenApps.h"
#include "usercenter/exchange/ExchangeOptions.h"
#include "usercenter/exchange/ExchangeReports.h"
#include "usercenter/exchange/ExchangeRows.h"

enum class ExchangeMode { One = 0, Batch = 1 };

struct ExchangeReason {
    std::string text;
    bool chosen = false;
};

class BatchExchangeDevUI final : public XBaseUI {
public:
    BatchExchangeDevUI(HWND owner, ExchangeMode mode, const std::vector<PadInfo>& pads);

private:
    void InitWnd() override;
    std::string GetWindowShowEventName() const override {
        return m_mode == ExchangeMode::Batch ? "btcfunc_exchange_init" : "onefunc_exchange_init";
    }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void FillRows();
    void ShowRowStates();
    void LoadReasons();
    void RequestRuleText();
    void RequestInstalledApps();
    void RequestOptions();
    void OnOptions(const RenewalCdlOptInfo& options);

    void FillOptionRows();
    void ShowOptionStates();
    void AddAppTile(size_t index);
    void ShowAppStates();
    void PickApps();
    void PickReasons();

    ExchangePlatform Platform() const;
    void SwitchPlatform();
    bool IsLossless() const;
    void RefreshModeState();

    void Exchange();
    void SubmitExchange();
    void OnExchanged(ExchangePlatform platform, const Reply<RenewalResults>& reply);
    void OnUnreadableExchange();
    void SubmitLosslessCheck();
    void OnLosslessChecked(ExchangePlatform platform, const Reply<RenewalResults>& reply);
    void OpenLosslessConfirm(ExchangePlatform platform, const std::vector<RenewalInfo>& accepted, bool wait,
                             const std::string& text);
    void ReportConfirm(bool lossless) const;
    // What became of one device, with the reasons that the user gave.
    void ReportExchanged(ExchangePlatform platform, const RenewalInfo& result) const;
    exchange::ReportContext ReportContext(ExchangePlatform platform) const;
    std::string From() const { return m_mode == ExchangeMode::Batch ? "batch" : "one"; }

    const ExchangeMode m_mode;
    ExchangeRows m_rows;
    ExchangeOptions m_options;
    ChosenApps m_apps;
    std::vector<ExchangeReason> m_reasons;
    // The chosen ones, joined with ",".
    std::string m_reasonText;
    // Devices exchanged in this window; the list reloads when it closes.
    int m_exchanged = 0;
    // An exchange has been sent and not yet answered.
    bool m_exchanging = false;
    // An earlier exchange of this window left devices behind, which the button now offers to try again.
    bool m_retrying = false;
    bool m_closedAll = false;
};
