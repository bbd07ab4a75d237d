#include "window/StatusView.h"

namespace playkit {
namespace {

constexpr std::chrono::seconds kCopiedNoteTime{1};

struct Signal {
    int maxDelay;
    const char* color;
    const char* image;
};

constexpr Signal kSignals[] = {
    {60, "success", "PadViewer/img/net_1.png"},
    {150, "warning", "PadViewer/img/net_2.png"},
    {INT_MAX, "danger", "PadViewer/img/net_3.png"},
};

} // namespace

StatusView::StatusView(ui::CControlUI& root)
    : m_headers{{{root.Find("lab_utype"), root.Find("lab_padName"), root.Find("lab_padCode"), root.Find("control_mode"),
                  root.Find("label_network_state"), root.Find("label_network_delay")},
                 {root.Find("lab_full_utype"), root.Find("lab_full_padName"), root.Find("lab_full_padCode"),
                  root.Find("full_control_mode"), root.Find("label_network_state1"),
                  root.Find("label_network_delay1")}}},
      m_copied(root.Find("copy_success_layout")),
      m_copyFailed(root.Find("copy_failed_layout")),
      m_reconnect(root.Find("reconnect_layout")) {}

void StatusView::ShowPad(const PlayState& state) {
    const bool isSecond = state.uType == 1;
    for (const Header& header : m_headers) {
        header.name->SetText(state.pad.padName);
        header.code->SetText("(" + state.pad.padCode + ")");
        header.role->SetVisible(state.syncMode);
        if (state.syncMode) {
            header.role->SetBkImage(isSecond ? "PadViewer/img/second.png" : "PadViewer/img/main.png");
            header.name->SetTextColor(ui::NamedColor(isSecond ? "info" : "accent"));
        }
    }
    ShowWatchingOnly(false);
    ShowReconnectPanel(false);
    m_copyFailed->SetVisible(false);
}

void StatusView::ShowWatchingOnly(bool watching) {
    for (const Header& header : m_headers)
        header.watching->SetVisible(watching);
}

void StatusView::ShowNetworkDelay(std::optional<int> milliseconds) {
    const Signal& signal = *std::ranges::lower_bound(kSignals, milliseconds.value_or(0), {}, &Signal::maxDelay);
    for (const Header& header : m_headers) {
        header.delay->SetText(milliseconds ? std::to_string(*milliseconds) + "ms" : "");
        header.delay->SetTextColor(ui::NamedColor(signal.color));
        header.signal->SetBkImage(milliseconds ? signal.image : "");
    }
}

void StatusView::ShowCopySuccessToast() {
    m_copyFailed->SetVisible(false);
    m_copied->SetVisible(true);
    m_hideCopied.Start(kCopiedNoteTime, [this] { m_copied->SetVisible(false); });
}

} // namespace playkit
