#include "devices/menu/PopDevMenuUI.h"

#include "devices/commands/PadCommands.h"
#include "devices/menu/ScreenBoxes.h"
#include "service/PadPrepareThread.h"

namespace {

constexpr int kWidth = 216;

constexpr std::pair<std::string_view, PadCommand> kItems[] = {
    {"btn_play", PadCommand::Play},
    {"btn_record_pad", PadCommand::Record},
    {"btn_copy_padcode", PadCommand::CopyPadCode},
    {"btn_copy_userPadId", PadCommand::CopyBindingCode},
    {"btn_rename", PadCommand::Rename},
    {"btn_restart", PadCommand::Restart},
    {"btn_reset", PadCommand::FactoryReset},
    {"btn_upload", PadCommand::Upload},
    {"btn_net_test", PadCommand::NetworkTest},
    {"btn_new_dev", PadCommand::NewDevice},
    {"btn_increate_time", PadCommand::Renew},
    {"btn_dev_update", PadCommand::Upgrade},
    {"btn_rbc_increase_time", PadCommand::RedBeans},
    {"btn_pad_grant", PadCommand::Grant},
    {"btn_exchange_dev", PadCommand::Exchange},
};

} // namespace

PopDevMenuUI::PopDevMenuUI(HWND owner, PadInfo pad, Choices choices)
    : XBaseUI(owner, "MainUI/PopDevMenuUI_Normal.xml", "PopDevMenuUI", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
      m_pad(std::move(pad)),
      m_choices(std::move(choices)) {}

void PopDevMenuUI::InitWnd() {
    const bool gradeKnown = PadPrepareThread::instance().IsGradeKnown(m_pad.padGrade, m_pad.padType);
    for (const auto& [name, command] : kItems) {
        const MenuItemState state = MenuItemStateOf(command, m_pad, gradeKnown);
        ui::CControlUI* item = Find(name);
        item->SetVisible(state != MenuItemState::Hidden);
        item->SetEnabled(state == MenuItemState::Enabled && PadCommands::IsAvailable(command));
        item->OnClick([this, command = command] { Choose(std::bind_front(m_choices.run, command)); });
        item->SetHoverNotify(true);
        item->On(ui::NotifyType::MouseEnter, [this] {
            if (m_groupList)
                m_groupList->ShowWnd(false);
        });
    }
    Find("btn_copy_padcode")->SetText("复制云号[" + m_pad.padCode + "]");
    Find("btn_copy_userPadId")->SetText("复制绑定码[" + m_pad.bindingCode + "]");

    m_moveItem = Find("btn_move_pad");
    m_moveItem->On(ui::NotifyType::MouseEnter, [this] { ShowGroupList(); });
    m_moveItem->OnClick([this] { ShowGroupList(); });
}

void PopDevMenuUI::PlaceWnd() {
    POINT pointer{};
    GetCursorPos(&pointer);
    const int height = Find("vlay_list")->HeightClaim(Scale(kWidth), true).min;
    const RECT workArea = ui::WorkAreaAt(ui::RectAt(pointer.x, pointer.y, 1, 1));
    MoveToBox(GetHWND(), PlaceMenu(pointer.x, pointer.y, Scale(kWidth), height, ToBox(workArea)));
}

void PopDevMenuUI::ShowGroupList() {
    if (!m_groupList) {
        m_groupList.emplace(GetHWND(), m_pad.groupId,
                            [this](int groupId) { Choose(std::bind_front(m_choices.moveToGroup, groupId)); });
    }
    m_groupList->ShowBeside(*m_moveItem);
}

void PopDevMenuUI::Choose(std::function<void()> choice) {
    // The owner gets the keyboard back first, since a rename types into it.
    SetActiveWindow(GetParentWnd());
    Close();
    CMessageWindow::instance().PostTask(m_choices.owner, std::move(choice));
}

LRESULT PopDevMenuUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool deactivated = message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE;
    if (deactivated || (message == WM_KEYDOWN && wParam == VK_ESCAPE))
        Close();
    return XBaseUI::HandleMessage(message, wParam, lParam);
}
