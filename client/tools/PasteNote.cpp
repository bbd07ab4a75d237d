#include "tools/PasteNote.h"

#include "base/Text.h"
#include "shell/ClipboardNoteWindow.h"
#include "telemetry/Report.h"

namespace {

constexpr UINT_PTR kResultTimer = 21139;
constexpr UINT kResultWait = 15000;
constexpr ui::Color kFailedText = 0xFFF96D6F;

std::string Devices(int count) {
    return base::Format("%d台", count);
}

} // namespace

PasteNote::PasteNote(HWND playWindow, const PlayedDevices& devices)
    : XBaseUI(playWindow, "Tools/PasteNote.xml", "ClipboardNoteUI", WS_POPUP, WS_EX_TOOLWINDOW),
      m_parent(playWindow),
      m_devices(devices) {
    if (CreateWnd())
        clipboard_note::g_window = GetHWND();
}

PasteNote::~PasteNote() {
    if (clipboard_note::Window() == GetHWND())
        clipboard_note::g_window = nullptr;
}

void PasteNote::InitWnd() {
    Find("btn_close1")->OnClick([this] { HideNote(); });
    Find("btn_ok")->OnClick([this] { HideNote(); });
    Reset();
}

void PasteNote::Reset() {
    m_results.Reset();
    Find<ui::CContainerUI>("list_result")->RemoveAll();
    Find("label_success_count")->SetText(Devices(0));
    Find("label_failed_count")->SetText(Devices(0));
    Find("label_content_count")->SetText(Devices(0));
    KillTimer(GetHWND(), kResultTimer);
}

void PasteNote::Sent(paste::PasteClock::time_point from, paste::PasteClock::time_point to) {
    m_results.SentBetween(from, to);
    if (m_devices.IsGroup())
        SetTimer(GetHWND(), kResultTimer, kResultWait, nullptr);
}

void PasteNote::HideNote() {
    Reset();
    ShowWindow(false);
}

std::vector<paste::PasteDevice> PasteNote::GroupDevices() const {
    std::vector<paste::PasteDevice> devices;
    for (const PadInfo& pad : m_devices.Group())
        devices.push_back({pad.padId, pad.padName});
    return devices;
}

LRESULT PasteNote::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PC_CLIPBOARD_SENT:
        m_results.Sent(GroupDevices(), static_cast<int>(wParam), lParam == 1);
        return 0;
    case WM_PC_COPY_TO_REMOTE:
        if (const auto answer = base::TakeOwned<clipboard_note::Answer>(wParam);
            answer && m_results.Answered(answer->padId, answer->result == 0, answer->sent))
            ShowList();
        return 0;
    case WM_PC_CLIP_OTHER_PAD:
        Reset();
        return 0;
    case WM_TIMER:
        if (wParam != kResultTimer)
            break;
        KillTimer(GetHWND(), kResultTimer);
        m_results.TimeOut();
        ShowList();
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam != VK_F4)
            break;
        HideNote();
        return 0;
    default:
        break;
    }
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void PasteNote::OnFinalMessage(HWND window) {
    if (clipboard_note::Window() == window)
        clipboard_note::g_window = nullptr;
    XBaseUI::OnFinalMessage(window);
}

// The rows are made anew each time, so a second showing does not repeat them.
void PasteNote::ShowList() {
    if (m_results.IsEmpty())
        return;
    util::Report::instance().ReportStatInfo("pastetoast_show", util::Report::MakeParam("type", "batch"));
    const paste::PasteSummary summary = m_results.Summarise(GroupDevices(), m_devices.SecondWindowPadId());
    auto* list = Find<ui::CContainerUI>("list_result");
    list->RemoveAll();
    for (const paste::PasteRow& row : summary.rows) {
        auto* item = list->Emplace<ui::CListContainerElementUI>();
        item->SetTag(row.padId);
        item->SetFixedHeight(32);
        item->SetAttribute("inset", "12,0,12,0");
        auto* name = item->Emplace<ui::CLabelUI>();
        name->SetText(row.padName);
        name->SetAttribute("endellipsis", "true");
        auto* status = item->Emplace<ui::CLabelUI>();
        status->SetName("lab_result");
        status->SetFixedWidth(72);
        status->SetText(row.Text());
        if (row.IsAlarming())
            status->SetTextColor(kFailedText);
    }
    Find("label_success_count")->SetText(Devices(summary.succeeded));
    Find("label_failed_count")->SetText(Devices(summary.failed));
    Find("label_content_name")->SetVisible(!summary.singleText);
    Find("label_content_count")->SetVisible(!summary.singleText);
    Find("label_content_count")->SetText(Devices(summary.withoutContent));
    ShowWnd(true, false);
    MoveBesideParent();
    KillTimer(GetHWND(), kResultTimer);
}

void PasteNote::MoveBesideParent() {
    RECT parent{};
    if (!GetHWND() || !::GetWindowRect(m_parent, &parent))
        return;
    const RECT note = GetWindowRect();
    const int width = ui::Width(note);
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    int x = parent.right;
    if (x + width >= screen) {
        x = parent.left - width;
        if (x < 0)
            x = screen - width;
    }
    const int y = parent.top + (ui::Height(parent) - ui::Height(note)) / 2;
    SetWindowPos(GetHWND(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
