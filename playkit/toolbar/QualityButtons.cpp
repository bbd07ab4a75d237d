#include "toolbar/QualityButtons.h"

#include "session/PlaySettings.h"

namespace playkit {

QualityButtons::QualityButtons(PlayWindow& window)
    : m_window(window),
      m_buttons{window.Ui().GetRoot()->Find<ui::CButtonUI>("quality_btn"),
                window.Ui().GetRoot()->Find<ui::CButtonUI>("quality_btn_fullplay")},
      m_chooser(window.Handle()) {
    m_chooser.onChosen = [this](int level) {
        m_window.Host().Report("padxfcdialog_picrelu_click");
        if (level != m_level)
            ApplyQualityLevel(level);
    };
    m_chooser.onHidden = [this] { ShowArrow(false); };
    for (ui::CButtonUI* button : m_buttons)
        button->On(ui::NotifyType::LeftButtonDown, [this] { m_pressClosed = m_chooser.TakeHiddenByPress(); });
    ApplyQualityLevel(Tool::regedit::GetVideoQuality());
}

void QualityButtons::ApplyQualityLevel(int level) {
    m_level = level;
    const std::size_t option = QualityOptionOf(level);
    Tool::regedit::SetVideoQuality(static_cast<int>(option));
    for (ui::CButtonUI* button : m_buttons) {
        button->SetText(kQualityOptions[option].label);
        button->SetTag(level);
    }
    if (const auto player = m_window.Session().Online())
        player->SetQuality(level);
}

void QualityButtons::PrepareChooser() {
    if (!m_chooser.GetHWND())
        m_chooser.CreateWnd();
}

void QualityButtons::ToggleChooser() {
    if (std::exchange(m_pressClosed, false))
        return;
    if (m_chooser.IsVisible())
        return m_chooser.Hide();
    PrepareChooser();
    ShowArrow(true);
    m_chooser.Show(m_buttons[m_window.State().fullScreen]->GetScreenPos(), m_level);
}

void QualityButtons::ShowArrow(bool open) {
    for (ui::CButtonUI* button : m_buttons) {
        button->SetIcon(open ? "PadViewer/img/arr-u.png" : "PadViewer/img/arr-d.png");
        button->SetSelected(open);
    }
}

} // namespace playkit
