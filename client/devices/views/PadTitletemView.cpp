#include "devices/views/PadTitletemView.h"

#include "base/Text.h"
#include "base/TextFormat.h"
#include "base/Time.h"
#include "devices/DeviceFeatures.h"

namespace {

constexpr SIZE kCaptionSize{128, 40};
constexpr int kWallpapers = 4;
constexpr ui::Color kLosslessTitle = 0xFF1E222B;
constexpr ui::Color kLosslessFailedTitle = 0xFFF93959;

constexpr std::pair<TileState, std::string_view> kOverlays[] = {
    {TileState::Loading, "layout_loading"},      {TileState::Add, "layout_add"},
    {TileState::Fault, "layout_fault"},          {TileState::Disabled, "layout_disabled"},
    {TileState::Maintenance, "layout_maintain"}, {TileState::Lossless, "layout_lossless"},
    {TileState::BuyOver, "layout_buyover"},      {TileState::DeepRestart, "layout_depth"},
    {TileState::Expired, "layout_expired"},      {TileState::Normal, "layout_normal"},
};

// Neighbours differ, and a device keeps its own.
std::string WallpaperOf(const PadInfo& pad, bool portrait) {
    return base::Format("Devices/wallpaper_%s%d.png", portrait ? "v" : "h", std::abs(pad.padId % kWallpapers));
}

} // namespace

void CButtonPadExUI::PaintContent(ui::Canvas& canvas) {
    if (!IsHot() && !(IsFocused() && GetManager()->IsFocusVisible()))
        return;
    const RECT pill = ui::CenteredIn(GetPos(), Scale(kCaptionSize));
    canvas.Fill(pill, ui::NamedColor(IsPushed() ? "accentPushed" : "accent"),
                ui::CornerRadii::All(ui::Height(pill) / 2));
    CButtonUI::PaintContent(canvas);
}

PadTitletemView::PadTitletemView(bool portrait, PadItemListener& listener)
    : PadItem({.layout = portrait ? "MainUI/pad_portrait_normal_item.xml" : "MainUI/pad_land_normal_item.xml",
               .name = "padName",
               .grade = "lab_ico",
               .grant = "style_label",
               .isTile = true},
              listener),
      m_portrait(portrait) {
    BindCommand("pad_Btn", PadCommand::Play);
    BindCommand("padName", PadCommand::MarkAbnormal);
    BindCommand("renewal_Btn", PadCommand::Replace);
    BindCommand("lossless_cancel_btn", PadCommand::CancelLossless);
    BindCommand("lossless_retry_btn", PadCommand::RetryLossless);
    Find("lossless_cancel_btn")->SetEnabled(PadCommands::IsAvailable(PadCommand::CancelLossless));

    ui::CControlUI* buy = Find("btn_skip_buy");
    buy->SetEnabled(DeviceFeatures::instance().host->CanBuy());
    buy->OnClick([] { DeviceFeatures::instance().host->JumpToBuyPage(); });
}

void PadTitletemView::ShowPlaceholder(TileState state) {
    Clear();
    m_screen->SetBkImage({});
    m_rebooting->SetVisible(false);
    Find("lab_play_ico")->SetVisible(false);
    Find("lab_list_connect")->SetVisible(false);
    Find("tile")->SetSelected(false);
    SetState(state);
}

void PadTitletemView::ShowDetails(int /*index*/, const PadItemState& state) {
    const PadInfo& pad = Pad();
    SetState(TileStateOf(pad));
    m_timeLeft->SetText("剩余：" + TimeLeftText(pad, CommonUtil::GetTimeStampMs()));
    m_group->SetText(state.groupName);
    m_rebooting->SetVisible(state.rebooting);
    m_screen->SetBkImage(state.picture.empty() ? WallpaperOf(pad, m_portrait) : state.picture);

    if (m_state == TileState::Lossless) {
        UpdateLosslessProgress(state.lossless);
    } else if (m_state == TileState::Maintenance) {
        const bool hasNotice = pad.remindSwitch == 1 && !state.maintenanceNotice.empty();
        Find("maintain_end_time_label")->SetText(hasNotice ? state.maintenanceNotice : pad.padCode);
    }
}

void PadTitletemView::SetState(TileState state) {
    if (std::exchange(m_state, state) == state)
        return;
    for (const auto& [shownIn, overlay] : kOverlays)
        Find(overlay)->SetVisible(shownIn == state);
    const bool isDevice = state != TileState::Add && state != TileState::Loading;
    Find("tile_head")->SetVisible(isDevice);
    Find("tile_foot")->SetVisible(isDevice);
    Find("tile")->SetContextMenuUsed(isDevice);
}

void PadTitletemView::UpdateLosslessProgress(const LosslessProgressInfo& progress) {
    const LosslessLook& look = LosslessLookOf(progress.state);
    const bool showsProgress = !look.Failed() && progress.totalFilesByte > 0;
    const auto show = [this](std::string_view name, bool visible, std::string_view text, ui::Color color) {
        ui::CControlUI* label = Find(name);
        label->SetVisible(visible);
        label->SetText(text);
        label->SetTextColor(color);
    };

    Find("status_ctrl")->SetBkImage(look.Failed() ? "MainUI/pad_fault_icon.png" : "MainUI/exchange_pad_icon.png");
    show("lossless_label", true, look.title, look.Failed() ? kLosslessFailedTitle : kLosslessTitle);
    show("lossless_state_label", showsProgress, look.detail, look.detailColor);
    show("lossless_detail_label", !showsProgress, look.detail, look.detailColor);

    auto* bar = Find<ui::CProgressUI>("lossless_progress");
    bar->SetVisible(showsProgress);
    Find("lossless_size_layout")->SetVisible(showsProgress);
    if (showsProgress) {
        bar->SetForeColor(look.detailColor);
        bar->SetValue(static_cast<int>(progress.transferredFilesByte * 100 / progress.totalFilesByte));
        Find("lossless_size_label")
            ->SetText(CommonUtil::FormatFileSize(progress.transferredFilesByte) + "/" +
                      CommonUtil::FormatFileSize(progress.totalFilesByte));
    }

    Find("lossless_cancel_btn")->SetVisible(progress.cancellable);
    ui::CControlUI* retry = Find("lossless_retry_btn");
    retry->SetVisible(look.Failed());
    retry->SetText(look.retry);
}
