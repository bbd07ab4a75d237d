#include "commerce/gifts/ActivicationCodeUI.h"

#include "base/ClipBoard.h"
#include "base/Time.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

// By tab index.
constexpr const char* kCardLayouts[] = {"User/CodeUnusedItem.xml", "User/CodeUsedItem.xml", "User/CodeExpiredItem.xml"};

constexpr int kLimitTipSeconds = 2;

struct CopyAllLook {
    const char* image;
    const char* textColour;
    ui::Cursor cursor;
};
constexpr CopyAllLook kNothingTicked{"file='User/ico_sel_all_caner.png' dest='8,6,24,22'", "#FFADAFB5",
                                     ui::Cursor::Arrow};
constexpr CopyAllLook kSomeTicked{"file='User/ico_copy.png' dest='8,6,24,22'", "#FF4A4A4A", ui::Cursor::Hand};

void Report(const char* event) {
    util::Report::instance().ReportStatInfo(event);
}

} // namespace

ActivicationCodeUI::ActivicationCodeUI(HWND mainWindow, std::function<void()> goActivate)
    : GiftListPage({"User/ActivicationCodeUI.xml",
                    "tab_code",
                    {"code_unused_layout", "code_used_layout", "code_expired_layout"},
                    {"opt_code_unused", "opt_code_used", "opt_code_expired"}},
                   GiftKind::Codes),
      m_main(mainWindow),
      m_goActivate(std::move(goActivate)),
      m_copyBar(Find("hlay_copy")),
      m_copyAll(Find("btn_copy_all")),
      m_selectAll(Find("btn_sel_all")) {
    m_copyAll->OnClick([this] {
        const std::string codes = TickedCodes();
        if (codes.empty())
            return;
        Report("btn_click_copy_all");
        Copy(codes);
    });
    m_selectAll->OnClick([this] {
        const bool tick = !m_ticks.AllTicked(static_cast<int>(UnusedBoxes().size()));
        if (tick)
            Report("btn_click_select_all");
        SelectAll(tick);
        UpdateCopyButtons();
    });
    m_copyBar->SetVisible(false);
    UpdateCopyButtons();
}

void ActivicationCodeUI::AddCards(GiftList& list, const GiftPage& page) {
    const bool unused = list.state == GiftState::Unused;
    for (const GiftActivationInfo& code : page.codes) {
        ui::CControlUI* card = list.list->AddLayout(kCardLayouts[static_cast<size_t>(list.tabIndex)]);
        card->Find("lab_code")->SetText(code.activationCode);
        card->Find("lab_code")->SetToolTip(code.activationName);
        if (ui::CControlUI* time = card->TryFind("lab_time"))
            time->SetText(util::time::FormatTime(code.endTime, "%Y-%m-%d %H:%M:%S"));
        if (ui::CControlUI* copy = card->TryFind("btn_copy")) {
            copy->SetUserData(code.activationCode);
            copy->SetVisible(unused);
            copy->OnClick([this, text = code.activationCode] {
                Report("btn_click_cop");
                if (text.empty())
                    return;
                Copy(text);
            });
        }
        if (auto* box = card->TryFind<ui::COptionUI>("opt_sel"); box && unused)
            box->On(ui::NotifyType::SelectChanged, [this, box] { OnTickChanged(*box); });
    }
    if (unused)
        UpdateCopyButtons();
}

void ActivicationCodeUI::OnFailed(const ServiceResult& reply) {
    if (!reply.IsForPage())
        ShowMsgBox(GetPaintWindow(), {.text = reply.message, .width = 300, .height = 180});
}

void ActivicationCodeUI::OnListShown(const GiftList& list) {
    m_copyBar->SetVisible(list.state == GiftState::Unused && list.list->GetCount() > 0);
}

// Taken after the kit's toggle, so that the order of click and toggle does not matter.
void ActivicationCodeUI::OnTickChanged(ui::COptionUI& box) {
    if (!m_ticks.OnToggled(box.IsSelected())) {
        box.SetSelectedQuietly(false);
        ShowTickLimitTip();
    }
    UpdateCopyButtons();
}

void ActivicationCodeUI::SelectAll(bool tick) {
    const std::vector<ui::COptionUI*> boxes = UnusedBoxes();
    const int ticked = tick ? m_ticks.TickFirst(static_cast<int>(boxes.size())) : 0;
    if (!tick)
        m_ticks.UntickAll();
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->SetSelectedQuietly(static_cast<int>(i) < ticked);
    if (tick && static_cast<int>(boxes.size()) > CodeTicks::kLimit)
        ShowTickLimitTip();
}

std::vector<ui::COptionUI*> ActivicationCodeUI::UnusedBoxes() const {
    std::vector<ui::COptionUI*> boxes;
    ui::CContainerUI* list = Unused().list;
    for (int i = 0; i < list->GetCount(); ++i) {
        if (auto* box = list->GetItemAt(i)->TryFind<ui::COptionUI>("opt_sel"))
            boxes.push_back(box);
    }
    return boxes;
}

void ActivicationCodeUI::UpdateCopyButtons() {
    const int cards = static_cast<int>(UnusedBoxes().size());
    m_selectAll->SetText(m_ticks.AllTicked(cards) ? "取消" : "全选");
    const CopyAllLook& look = m_ticks.Count() < 1 ? kNothingTicked : kSomeTicked;
    m_copyAll->SetAttribute("bkimage", look.image);
    m_copyAll->SetAttribute("textcolor", look.textColour);
    m_copyAll->SetCursor(look.cursor);
}

std::string ActivicationCodeUI::TickedCodes() const {
    std::string codes;
    ui::CContainerUI* list = Unused().list;
    for (int i = 0; i < list->GetCount(); ++i) {
        ui::CControlUI* card = list->GetItemAt(i);
        auto* box = card->TryFind<ui::COptionUI>("opt_sel");
        ui::CControlUI* copy = card->TryFind("btn_copy");
        if (box && box->IsSelected() && copy && !copy->GetUserData().empty())
            codes += copy->GetUserData() + "\n";
    }
    if (!codes.empty())
        codes.pop_back();
    return codes;
}

void ActivicationCodeUI::Copy(const std::string& text) {
    if (util::ClipBoard::SetClipBoardText(m_main, text))
        ShowCopySuccessBox();
    else
        ShowTip(GetPaintWindow(), "复制失败");
}

void ActivicationCodeUI::ShowTickLimitTip() {
    ShowTip(GetPaintWindow(), "最多可勾选" + std::to_string(CodeTicks::kLimit) + "个", kLimitTipSeconds);
}

void ActivicationCodeUI::ShowCopySuccessBox() {
    const base::LifetimeToken alive = Token();
    widgets::CSaveMacroMsgBoxUI box(GetPaintWindow(), widgets::CSaveMacroMsgBoxUI::Page::Prompt);
    box.SetNormalText("系统提示", "激活码复制成功！", "去激活");
    const auto result = RunSaveMacroBox(box);
    if (!alive.Alive())
        return;
    if (result != widgets::CSaveMacroMsgBoxUI::Result::Confirmed)
        return Report("btn_click_activication_cancer");
    Report("btn_click_activication_ok");
    if (m_goActivate)
        m_goActivate();
}
