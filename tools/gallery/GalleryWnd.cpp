/*
 * Fills the gallery window from its skin and wires the controls to each other. InitWindow runs the
 * setup steps once, and from then on everything happens in callbacks on the controls. What a
 * control reports also reaches Notify, which writes it to the event line, while the dialog button
 * writes its own result there. Controls are looked up by name and used without a null check, so
 * the names here and in the skin files must change together.
 */
#include "gallery/GalleryWnd.h"

#include "base/Text.h"
#include "gallery/NameBox.h"

namespace gallery {
namespace {

using ui::NotifyType;

constexpr int kRowCount = 40;
// The images are numbered 00 to 11; at 80 ms each, a full turn takes 960 ms.
constexpr int kWaitingFrames = 12;
constexpr UINT kFrameTimer = 1;
constexpr UINT kFrameIntervalMs = 80;

// Types that are missing here leave the event line as it was. Timer is one of them, so the ticks
// of the waiting image do not write there.
const std::map<NotifyType, std::string> kShownNotifications = {
    {NotifyType::Click, "click"},
    {NotifyType::DbClick, "dbclick"},
    {NotifyType::Menu, "menu"},
    {NotifyType::Return, "return"},
    {NotifyType::Link, "link"},
    {NotifyType::TextChanged, "textchanged"},
    {NotifyType::ItemSelect, "itemselect"},
    {NotifyType::HeaderClick, "headerclick"},
    {NotifyType::ValueChanged, "valuechanged"},
};

// Counts from 1 for the reader: index 0 gives 001 and index 39 gives 040.
std::string PhoneName(int index) {
    return base::Format("云手机 %03d", index + 1);
}

// Gives the row's buttons, for good, the colours that they have in that state.
void FreezeLook(const ui::CContainerUI& row, ui::State state) {
    for (ui::CButtonUI* button : row.Items<ui::CButtonUI>()) {
        // Without mouse and tab stop the user cannot move the button into another state, which
        // would hide the frozen colours.
        button->SetMouseEnabled(false);
        button->SetTabStop(false);
        // A state without a colour of its own gives a false value, and the button then keeps its
        // normal one.
        if (const ui::Color color = button->GetBkColor(state))
            button->SetBkColor(color);
        if (const ui::Color color = button->GetBorderColor(state))
            button->SetBorderColor(color);
        if (const ui::Color color = button->GetTextColor(state))
            button->SetTextColor(color);
    }
}

} // namespace

void GalleryWnd::InitWindow() {
    FreezeLook(*Find<ui::CContainerUI>("row_hot"), ui::State::Hot);
    FreezeLook(*Find<ui::CContainerUI>("row_pushed"), ui::State::Pushed);
    for (ui::CButtonUI* button : Find<ui::CContainerUI>("row_disabled")->Items<ui::CButtonUI>())
        button->SetEnabled(false);
    Find("btn_dialog")->OnClick([this] {
        // The window can be destroyed while the modal box is open. The token is taken before the
        // call and asked after it, before `this` is used again.
        const base::LifetimeToken open = Token();
        const std::optional<std::string> name = AskName(GetHWND(), 1);
        if (open.Alive())
            Find("lab_event")->SetText(name ? "新名称：" + *name : "已取消");
    });
    BindCaption();
    FillList();
    FillTiles();
    BindSlider();
    StartWaitingFrames();
}

void GalleryWnd::BindCaption() {
    Find("btn_close")->OnClick([this] { Close(); });
    // Posted rather than sent, so the click handler has returned before the window carries out the
    // command.
    for (const auto& [name, command] :
         {std::pair{"btn_min", SC_MINIMIZE}, {"btn_max", SC_MAXIMIZE}, {"btn_restore", SC_RESTORE}})
        Find(name)->OnClick([this, command = command] { PostMessageW(GetHWND(), WM_SYSCOMMAND, command, 0); });
}

void GalleryWnd::FillList() {
    auto* list = Find<ui::CListUI>("list");
    for (int i = 0; i < kRowCount; ++i) {
        ui::CControlUI* row = list->AddLayout("Gallery/Row.xml");
        row->Find("lab_name")->SetText(PhoneName(i));
        // The row is removed by its pointer, because its index shifts when a row above it goes.
        row->Find("btn_remove")->OnClick([list, row] { list->Remove(row); });
    }
    list->SelectItemQuietly(1);
}

void GalleryWnd::FillTiles() {
    auto* tiles = Find<ui::CContainerUI>("tiles");
    for (int i = 0; i < m_tileCount; ++i) {
        ui::CControlUI* tile = tiles->AddLayout("Gallery/Tile.xml");
        tile->Find("lab_name")->SetText(PhoneName(i));
        tile->OnClick([tile] { tile->SetSelected(!tile->IsSelected()); });
    }
}

void GalleryWnd::BindSlider() {
    auto* slider = Find<ui::CSliderUI>("slider");
    // Progress and label change on the slider's first notification; until then they show what the
    // skin gives them.
    slider->OnNotify([this, slider](const ui::TNotifyUI&) {
        Find<ui::CProgressUI>("progress")->SetValue(slider->GetValue());
        Find("lab_percent")->SetText(std::to_string(slider->GetValue()) + "%");
    });
}

void GalleryWnd::StartWaitingFrames() {
    ui::CControlUI* waiting = Find("waiting");
    waiting->On(NotifyType::Timer, [waiting] {
        // The tag holds the current frame. It is advanced before the image is set, so 0 shows
        // 01.png, and 11 wraps to 00.png.
        waiting->SetTag((waiting->GetTag() + 1) % kWaitingFrames);
        waiting->SetBkImage(base::Format("Waiting/%02d.png", static_cast<int>(waiting->GetTag())));
    });
    waiting->SetTimer(kFrameTimer, kFrameIntervalMs);
}

void GalleryWnd::Notify(const ui::TNotifyUI& notification) {
    const auto shown = kShownNotifications.find(notification.type);
    // The dialog's button has left its own line by now.
    if (shown != kShownNotifications.end() && !notification.IsFrom("btn_dialog"))
        Find("lab_event")->SetText(shown->second + " " + notification.sender->GetName());
}

LRESULT GalleryWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_SIZE can come while the window is still being created, when there is no root to find the
    // buttons in. Afterwards exactly one of the two buttons is visible, and the base class still
    // gets the message.
    if (message == WM_SIZE && GetManager().GetRoot()) {
        Find("btn_max")->SetVisible(wParam != SIZE_MAXIMIZED);
        Find("btn_restore")->SetVisible(wParam == SIZE_MAXIMIZED);
    }
    return WindowImplBase::HandleMessage(message, wParam, lParam);
}

} // namespace gallery
