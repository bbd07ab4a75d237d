#include "account/login/EnvironmentSelector.h"

#include "base/Log.h"
#include "service/Interface.h"
#include "service/PadPrepareThread.h"

namespace {

struct Environment {
    const char* name;
    int index;
    bool inSwitchWindow = false;
    bool logsInfo = false;
};

constexpr Environment kEnvironments[] = {
    {"测试环境", 0, true, true},
    {"生产测试", 2, true, true},
    {"生产环境", 3, true},
    {"标准环境", 5, true},
    {"开发环境", 6},
    {"上云环境1", 7},
    {"上云环境2", 8},
    {"上云生产测试", 9},
    {"测试环境云1", 10},
};

void ResetServiceForEnvironment(ui::CComboUI* combo) {
    // One change at a time.
    combo->SetEnabled(false);
    PadPrepareThread::instance().Stop();
    CThreadPool::instance().add_task([combo, shown = combo->Token()] {
        CServiceDataManage::instance().FetchDomainRule();
        CMessageWindow::instance().PostTask(base::LifetimeToken::Forever(), [combo, shown] {
            PadPrepareThread::instance().Start();
            if (shown.Alive())
                combo->SetEnabled(true);
        });
    });
}

} // namespace

void BindEnvironmentSelector(ui::CComboUI* combo, LoginRole role) {
    for (INT_PTR row = 0; row < std::ssize(kEnvironments); ++row) {
        if (role == LoginRole::Page || kEnvironments[row].inSwitchWindow)
            combo->AddItem(kEnvironments[row].name, row);
    }
    combo->On(ui::NotifyType::ItemSelect, [combo, role] {
        const Environment& chosen = kEnvironments[combo->GetSelectedItem()->GetTag()];
        util::Interface::SetEnvironment(chosen.index);
        if (role != LoginRole::Page)
            return;
        if (chosen.logsInfo)
            TSLog::instance().SetLevel(LogLevel::Info);
        ResetServiceForEnvironment(combo);
    });
}
