#include "tools/PasteBoard.h"

#include "base/ClipBoard.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/UserSettings.h"
#include "shell/MsgBoxes.h"
#include "shell/ResetPasswordHelper.h"
#include "shell/SmallBoxes.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"
#include "tools/PastePopups.h"

namespace {

// Unscaled sizes of the board: its width with the editor closed, and its height by screen direction.
constexpr int kNarrowWidth = 400;
constexpr int kLandscapeHeight = 394;
constexpr int kPortraitHeight = 495;
constexpr int kClosedMostWidth = 430;
constexpr int kOpenLeastWidth = 440;
constexpr int kIntroLeft = 492;
constexpr int kIntroTop = 30;
constexpr SIZE kIntroSize{200, 150};
constexpr auto kFocusDelay = std::chrono::milliseconds(500);

void Report(const char* name, const std::string& params = {}) {
    util::Report::instance().ReportStatInfo(name, params);
}

// The board's state is kept only once the user has a settings file.
bool KeepsState() {
    return prefs::HasFile(prefs::Store::UserSystem);
}

} // namespace

PasteBoard::PasteBoard(HWND playWindow, std::string padCode, int padId, bool simple, PlayedDevices& devices)
    : LayoutWindow(playWindow, "Tools/PasteBoard.xml", "clipboard", WS_POPUP, WS_EX_TOOLWINDOW),
      m_parent(playWindow),
      m_devices(devices),
      m_padCode(std::move(padCode)),
      m_padId(padId),
      m_simple(simple) {
    if (CreateWnd())
        ResetPasswordHelper::instance().AddWindow(*this);
}

PasteBoard::~PasteBoard() = default;

void PasteBoard::SetPadInfo(std::string padCode, int padId) {
    m_padCode = std::move(padCode);
    m_padId = padId;
}

void PasteBoard::InitWnd() {
    m_history = Find<ui::CListUI>("clipboardList");
    m_editor = std::make_unique<PasteEditor>(*this);
    m_contract = Find("btn_contract");

    Find("close_btn")->OnClick([this] { Hide(); });
    Find("clean_btn")->OnClick([this] { Clear(); });
    Find("copytomobile_btn")->OnClick([this] { PasteSelected(); });
    Find("btn_direct_copy")->OnClick([this] { PasteDirect(); });
    Find("btn_order_copy")->OnClick([this] { PasteOrdered(); });
    Find("btn_dev_num")->OnClick([this] { ShowDevices(); });
    Find("tip_close_btn")->OnClick([this] {
        Report("pastestepdailog_close_click");
        Find("tip_layout")->SetVisible(false);
        if (KeepsState())
            prefs::MarkSeen(prefs::kPasteStepTipSeen);
    });
    m_contract->OnClick([this] {
        if (!m_tipSeen) {
            m_tipSeen = true;
            if (KeepsState())
                prefs::MarkSeen(prefs::kPasteBoardButtonSeen);
            Find("lab_red_tip_v")->SetVisible(false);
            Find("lab_red_tip_h")->SetVisible(false);
        }
        const bool open = TogglePanel();
        Report(open ? "pasteboarddailog_expand_click" : "pasteboarddialog_hide_click");
    });
    ui::CControlUI* intro = Find("btn_intro");
    intro->SetHoverNotify(true);
    intro->On(ui::NotifyType::MouseEnter, [this] { ShowIntro(true); });
    intro->On(ui::NotifyType::MouseLeave, [this] { ShowIntro(false); });
}

void PasteBoard::ShowPasteBoard(int direction) {
    if (!m_parent || !GetHWND())
        return;
    if (!IsShown()) {
        Report("pasteboarddialog_show");
        m_direction = direction;
        if (!m_simple) {
            m_editor->Open();
            LoadPanelState();
        }
        m_size = {Scale(kNarrowWidth), Scale(direction == 1 ? kLandscapeHeight : kPortraitHeight)};
        RECT parent{};
        ::GetWindowRect(m_parent, &parent);
        m_offset = {(ui::Width(parent) - m_size.cx) / 2, (ui::Height(parent) - m_size.cy) / 2};
        // Laid out while hidden and shown once at its size. Shown narrow and widened at once, it flashed, and now
        // and then under X it stayed narrow, its editor cut off.
        Place(m_size.cx);
        if (m_simple) {
            m_contract->SetVisible(false);
        } else {
            const std::size_t devices = std::max<std::size_t>(1, m_devices.Group().size());
            Find("btn_dev_num")->SetText(base::Format("设备数量：%zu", devices));
            TogglePanel();
        }
        ShowWnd(true);
        // Enter then pastes the selected text, unless the user has begun to type or gone on to another window
        // meanwhile: under Wine the focus would take the activation from that window, and a click under way there.
        CMessageWindow::instance().PostDelayTask(Token(), kFocusDelay, this, [this] {
            if (IsShown() && GetForegroundWindow() == GetHWND() && !GetManager().GetFocus())
                Find("copytomobile_btn")->SetFocus();
        });
    }
    RefreshHistory();
}

void PasteBoard::Hide() {
    CloseBoxes();
    ShowIntro(false);
    if (!m_simple) {
        m_editor->Close();
        SavePanelState();
    }
    ShowWindow(false);
}

LRESULT PasteBoard::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Alt+F4 and Escape only hide the board: it stays for the next click.
    const bool closes = (message == WM_SYSKEYDOWN && wParam == VK_F4) || message == WM_CLOSE ||
                        (message == WM_KEYDOWN && wParam == VK_ESCAPE);
    if (closes && !IsClosing()) {
        Hide();
        return 0;
    }
    return LayoutWindow::HandleMessage(message, wParam, lParam);
}

void PasteBoard::OnFinalMessage(HWND /*window*/) {
    if (!m_simple)
        SavePanelState();
    CloseBoxes();
}

void PasteBoard::CloseBoxes() const {
    if (m_limitBox)
        PostMessageW(m_limitBox, WM_CLOSE, 0, 0);
    if (m_deviceList)
        PostMessageW(m_deviceList, WM_CLOSE, 0, 0);
}

// The saved texts, the newest first.
void PasteBoard::RefreshHistory() {
    m_history->RemoveAll();
    const std::vector<util::ClipBoardEntry> entries = util::ClipBoard::instance().GetEntries();
    for (const util::ClipBoardEntry& entry : entries)
        AddRow(entry.text, entry.locked);
    Find("clipboard_list")->SetVisible(!entries.empty());
    Find("clipboard_empty")->SetVisible(entries.empty());
    // Rows come back unselected, and only a selected one can be pasted.
    Find("clean_btn")->SetEnabled(!entries.empty());
    Find("copytomobile_btn")->SetEnabled(false);
    Find("title_context")->SetText(base::Format("最近复制/剪切过的文字(%d/10)", m_history->GetCount()));
}

void PasteBoard::AddRow(const std::string& text, bool locked) {
    auto* row = m_history->Add(ui::CDialogBuilder::Create<ui::CListContainerElementUI>("Tools/PasteBoardItem.xml"));
    row->SetUserData(text);
    ui::CControlUI* label = row->Find("label_content");
    // One line of it: the rest is cut with an ellipsis.
    label->SetText(util::StringU::ReplaceAll(util::StringU::ReplaceAll(text, "\r", ""), "\n", " "));
    label->SetToolTip(text);
    auto* lock = row->Find<ui::COptionUI>("opt_lock");
    lock->SetSelectedQuietly(locked);
    lock->OnClick([lock, text] { util::ClipBoard::instance().SetLock(text, !lock->IsSelected()); });
    row->On(ui::NotifyType::ItemClick, [this, row] { SelectRow(row); });
    row->Find("checkbox_item")->OnClick([this, row] { SelectRow(row); });
    row->Find("delete_item")->OnClick([this, row] { DeleteRow(row); });
}

void PasteBoard::SelectRow(ui::CControlUI* row) {
    for (int index = 0; index < m_history->GetCount(); ++index) {
        ui::CControlUI* each = m_history->GetItemAt(index);
        each->Find("delete_item")->SetVisible(each == row);
        each->Find<ui::COptionUI>("checkbox_item")->SetSelectedQuietly(each == row);
    }
    m_history->SelectItemQuietly(m_history->GetItemIndex(row));
    Find("copytomobile_btn")->SetEnabled(true);
}

void PasteBoard::DeleteRow(ui::CControlUI* row) {
    if (row->Find("opt_lock")->IsSelected())
        return ShowTip(GetHWND(), "请先解锁被锁定的内容");
    const std::string text = row->GetUserData();
    const base::LifetimeToken alive = Token();
    if (!ShowMsgBox(GetHWND(), {.text = "删除的剪贴板信息将无法恢复",
                                .title = "提示",
                                .type = MsgBoxType::Confirm,
                                .destructive = true}) ||
        !alive.Alive())
        return;
    if (util::ClipBoard::instance().RemoveData(text))
        RefreshHistory();
}

void PasteBoard::Clear() {
    const base::LifetimeToken alive = Token();
    if (!ShowMsgBox(GetHWND(), {.text = "是否确认清空剪贴板？",
                                .title = "清空剪贴板",
                                .type = MsgBoxType::Confirm,
                                .destructive = true}) ||
        !alive.Alive())
        return;
    for (const util::ClipBoardEntry& entry : util::ClipBoard::instance().GetEntries())
        util::ClipBoard::instance().RemoveData(entry.text);
    RefreshHistory();
    if (m_history->GetCount() > 0)
        ShowTip(GetHWND(), "被锁定的内容无法清空");
}

std::string PasteBoard::ReportParams() const {
    const std::size_t devices = std::max<std::size_t>(1, m_devices.Group().size());
    return base::WriteJson(
               base::JsonObject({{"padNum", static_cast<Json::UInt64>(devices)},
                                 {"charNum", static_cast<Json::UInt64>(m_editor->Lines().Lines().size() - 1)}})) +
           "\n";
}

void PasteBoard::PasteSelected() {
    Report("pasteboarddailog_paste_click", ReportParams());
    const ui::CControlUI* row = m_history->GetSelectedItem();
    if (!row)
        return;
    if (!m_padCode.empty())
        m_devices.SendClipboardText(m_padId, m_padCode, row->GetUserData());
    Hide();
}

void PasteBoard::LoadPanelState() {
    const bool open = prefs::Get(prefs::kPasteBoardOpen);
    Find("btn_intro")->SetVisible(open);
    // The toggle that follows the opening inverts this.
    m_contract->SetTag(open ? 0 : 1);
    m_tipSeen = !prefs::IsDue(prefs::kPasteBoardButtonSeen);
    Find("lab_red_tip_v")->SetVisible(!m_tipSeen && m_direction != 1);
    Find("lab_red_tip_h")->SetVisible(!m_tipSeen && m_direction == 1);
}

void PasteBoard::SavePanelState() const {
    if (KeepsState() && m_contract)
        prefs::Set(prefs::kPasteBoardOpen, IsPanelOpen());
}

bool PasteBoard::TogglePanel() {
    const int width = ui::Width(GetWindowRect());
    const bool open = !IsPanelOpen();
    m_contract->SetTag(open ? 1 : 0);
    m_contract->SetAttribute("icon", open ? "Tools/collapse.png" : "Tools/expand.png");
    m_contract->SetToolTip(open ? "收起" : "展开");
    Find("hlay_right")->SetVisible(open);
    Find("btn_intro")->SetVisible(open);
    if (open) {
        Report("pasteextendboard_show");
        if (prefs::IsDue(prefs::kPasteStepTipSeen)) {
            Find("tip_layout")->SetVisible(true);
            Report("pastestepdailog_show");
        }
    }
    Place(open ? std::max(Scale(kOpenLeastWidth), 2 * width) : std::min(Scale(kClosedMostWidth), width));
    return open;
}

void PasteBoard::Place(int width) {
    RECT parent{};
    ::GetWindowRect(m_parent, &parent);
    m_offset.x = (ui::Width(parent) - width) / 2;
    SetWindowPos(GetHWND(), nullptr, parent.left + m_offset.x, parent.top + m_offset.y, width, m_size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void PasteBoard::ShowIntro(bool show) {
    if (!show) {
        if (m_intro && m_intro->GetHWND())
            m_intro->ShowWnd(false);
        return;
    }
    if (!m_intro)
        m_intro = std::make_unique<PasteIntro>(GetHWND());
    if (!m_intro->CreateWnd())
        return;
    const RECT board = GetWindowRect();
    const int left = IsPanelOpen() ? kIntroLeft : kNarrowWidth;
    SetWindowPos(m_intro->GetHWND(), HWND_TOP, board.left + Scale(left), board.top + Scale(kIntroTop),
                 Scale(kIntroSize.cx), Scale(kIntroSize.cy), SWP_NOACTIVATE);
    m_intro->ShowWnd(true, false);
    Report("pasteboarddialog_tips_show");
}

void PasteBoard::ShowDevices() {
    Report("pasteboarddialog_padnumbtn_click");
    if (m_deviceList) {
        SetForegroundWindow(m_deviceList);
        return;
    }
    PasteDevices list(GetHWND(), m_padId, m_devices);
    if (!list.CreateWnd())
        return;
    m_deviceList = list.GetHWND();
    const base::LifetimeToken alive = Token();
    list.DoModal();
    if (alive.Alive())
        m_deviceList = nullptr;
}

void PasteBoard::PasteDirect() {
    Report("pasteboarddailog_pastepad_click", ReportParams());
    const paste::JoinedText joined = paste::JoinLines(m_editor->Lines().Lines());
    if (joined.cut) {
        Report("pastelimittoast_show");
        // A second try while the box still shows only brings it up again.
        if (m_limitBox) {
            SetForegroundWindow(m_limitBox);
            return;
        }
        CJustShowMsgBox box(GetHWND(), "超出最大字符限制，已为您粘贴前6000字符");
        if (box.CreateWnd()) {
            m_limitBox = box.GetHWND();
            const base::LifetimeToken alive = Token();
            box.DoModal();
            if (!alive.Alive())
                return;
            m_limitBox = nullptr;
        }
    }
    if (joined.text.empty())
        return;
    m_devices.SendClipboardText(m_padId, m_padCode, joined.text);
    Hide();
}

void PasteBoard::PasteOrdered() {
    Report("pasteboarddailog_pastebatch_click", ReportParams());
    const std::vector<std::string> contents = m_editor->Lines().Contents();
    std::vector<int> targets;
    if (m_padId != m_devices.SecondWindowPadId()) {
        for (const PadInfo& pad : m_devices.Group()) {
            if (pad.padId != m_devices.SecondWindowPadId())
                targets.push_back(pad.padId);
        }
    }
    // Outside group control, and from the second window, the first line goes to the board's own device.
    if (targets.empty())
        targets.push_back(m_padId);
    const std::map<int, std::string> texts = paste::OrderLines(contents, targets);
    if (texts.empty())
        return;
    m_devices.SendClipboardTexts(m_padId, m_padCode, texts);
    Hide();
}
