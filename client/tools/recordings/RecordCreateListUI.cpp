#include "recordings/RecordCreateListUI.h"

#include "base/Files.h"
#include "base/Time.h"
#include "shell/MsgBoxes.h"
#include "telemetry/Report.h"

namespace recordings {
namespace {

using widgets::CSaveMacroMsgBoxUI;

// Unscaled, as the layout's.
constexpr int kRowHeight = 40;

void Report(const char* event) {
    util::Report::instance().ReportStatInfo(event);
}

} // namespace

RecordCreateListUI::RecordCreateListUI(const RecordRowHost& host, Recording recording)
    : UControlBase("Macro/RecordCreateListItem.xml"), m_host(host), m_recording(std::move(recording)) {
    SetFixedHeight(kRowHeight);
    Find("lab_record_name")->SetText(m_recording.name);
    Find("lab_record_time")->SetText(util::time::FormatHMS(m_recording.seconds));
    m_option->OnClick([this] { m_host.acted(m_recording.fileName); });
    Find("btn_rename_record")->OnClick([this] { Rename(); });
    Find("btn_look_record")->OnClick([this] { Look(); });
    Find("btn_del_record")->OnClick([this] { Delete(); });
}

void RecordCreateListUI::SetMarked(bool marked) {
    m_option->SetSelectedQuietly(marked);
}

void RecordCreateListUI::Rename() {
    Report("recordfiledialog_rename_click");
    m_host.acted(m_recording.fileName);
    // The box may outlive the row, as when a recording is saved meanwhile and the list reloads: it keeps what it
    // needs by value.
    const RecordRowHost& host = m_host;
    const Recording recording = m_recording;
    const HWND owner = Owner();

    CSaveMacroMsgBoxUI box(owner, CSaveMacroMsgBoxUI::Page::RecordName);
    box.SetDefaultName(recording.name);
    box.SetNameCheck([&host, recording](const std::string& name) { return host.files.CheckRename(recording, name); });
    RunSaveMacroBox(box);
    const std::string name = box.GetName();
    if (!host.alive.Alive() || name.empty() || name == recording.name)
        return;
    if (const auto renamed = host.files.Rename(recording, name))
        host.changed(renamed->fileName);
    else
        ShowMsgBox(owner, "重命名失败，请稍后重试");
}

void RecordCreateListUI::Look() {
    Report("recordfiledialog_play_click");
    m_host.acted(m_recording.fileName);
    const std::string video = m_host.files.VideoPath(m_recording);
    if (base::FileExists(video))
        m_host.play(video);
    else
        ShowMsgBox(Owner(), MsgBoxParam{.text = "录屏文件不存在", .title = "错误"});
}

void RecordCreateListUI::Delete() {
    Report("recordfiledialog_rm_click");
    m_host.acted(m_recording.fileName);
    // As in a rename, the box may outlive the row.
    const RecordRowHost& host = m_host;
    const Recording recording = m_recording;
    const HWND owner = Owner();
    CSaveMacroMsgBoxUI box(owner, CSaveMacroMsgBoxUI::Page::Prompt);
    box.SetNormalText("提示", "确定删除该录屏宏方案");
    if (RunSaveMacroBox(box) != CSaveMacroMsgBoxUI::Result::Confirmed || !host.alive.Alive())
        return;
    if (!host.files.Delete(recording))
        ShowMsgBox(owner, "删除失败，请稍后重试");
    host.changed({});
}

} // namespace recordings
