// The wallet's movements, in the wallet window's second tab: amount, time and kind of each, newest first as the
// service sends them. UI thread.
#pragma once

#include "base/Lifetime.h"
#include "service/api/Wallet.h"
#include "shell/UControlBase.h"

class PayRecordUI final : public UControlBase {
public:
    PayRecordUI();

    // A load replaces any that is under way.
    void LoadRecords();

private:
    enum class Shown { Loading, Rows, Empty, Failed };

    void InitPage() override;
    void OnRecords(const Reply<PayRecordList>& reply);
    void Show(Shown shown);

    ui::CListUI* m_list = nullptr;
    base::Lifetime m_load;
};

// "2024/03/05 09:07:02" in China time, from milliseconds since 1970 in decimal.
std::string PayRecordTime(std::string_view createTime);
