#include "keymap/KeyCoverWnd.h"

#include "base/MessageWindow.h"
#include "keymap/KeyGeometry.h"
#include "uikit/Dpi.h"

namespace playkit {

KeyCoverWnd::KeyCoverWnd(HWND playWindow, Listener& listener) : m_playWindow(playWindow), m_listener(listener) {}

KeyCoverWnd::~KeyCoverWnd() = default;

player::Point KeyCoverWnd::ToPermille(POINT screen) const {
    return PictureToPermille({screen.x - m_area.left, screen.y - m_area.top}, {ui::Width(m_area), ui::Height(m_area)},
                             m_landscape);
}

POINT KeyCoverWnd::ToScreen(player::Point permille) const {
    const auto [x, y] = PermilleToPicture(permille, {ui::Width(m_area), ui::Height(m_area)}, m_landscape);
    return {m_area.left + x, m_area.top + y};
}

void KeyCoverWnd::SetCoverArea(const RECT& picture, bool landscape) {
    m_area = picture;
    m_landscape = landscape;
    PlaceAll();
}

void KeyCoverWnd::PlaceAll() {
    for (const SingleMarker& marker : m_layout.Singles()) {
        if (const auto window = m_singles.find(marker.id); window != m_singles.end())
            window->second->PlaceAt(ToScreen(marker.permille));
    }
    if (const PadMarker* pad = m_layout.Pad(); pad && m_pad) {
        m_pad->PlaceAt(ToScreen(pad->permille), pad->width);
        m_pad->Show(*pad, m_landscape, m_layout.Conflicts());
    }
}

void KeyCoverWnd::Show(bool show) {
    m_shown = show;
    for (auto& [id, window] : m_singles)
        window->ShowWnd(show, false);
    if (m_pad)
        m_pad->ShowWnd(show, false);
}

void KeyCoverWnd::InitCloudKeys(const std::vector<MappedKey>& keys) {
    const bool hadPad = m_layout.Pad() != nullptr;
    const std::size_t before = m_layout.Singles().size();
    m_layout.Load(keys);
    for (std::size_t i = before; i < m_layout.Singles().size(); ++i)
        MakeSingle(m_layout.Singles()[i]).ShowWnd(m_shown, false);
    if (!hadPad && m_layout.Pad())
        MakePad();
    PlaceAll();
    CheckConflicts();
}

void KeyCoverWnd::CloseMarkers() {
    m_layout.Clear();
    m_singles.clear();
    m_pad.reset();
    m_ending.clear();
    CheckConflicts();
}

SingleKeyWnd& KeyCoverWnd::MakeSingle(const SingleMarker& marker) {
    auto& window = m_singles[marker.id];
    window = std::make_unique<SingleKeyWnd>(m_playWindow, static_cast<MarkerOwner&>(*this), marker.id, marker.name);
    window->CreateWnd();
    window->PlaceAt(ToScreen(marker.permille));
    return *window;
}

void KeyCoverWnd::MakePad() {
    m_pad = std::make_unique<CrossKeyWnd>(m_playWindow, static_cast<MarkerOwner&>(*this));
    m_pad->CreateWnd();
    m_pad->ShowWnd(m_shown, false);
}

void KeyCoverWnd::AddSingleKeyAt(std::optional<POINT> centre) {
    // Keys added from the bar fan out from the middle, so that they do not hide each other.
    const int added = static_cast<int>(m_layout.Singles().size() % 5);
    const player::Point permille = centre ? ToPermille(*centre) : player::Point{400 + 50 * added, 400 + 50 * added};
    const SingleMarker* marker = m_layout.AddSingle(permille);
    if (!marker)
        return;
    MakeSingle(*marker).BeginEdit();
    CheckConflicts();
}

void KeyCoverWnd::AddCrossKeyAt() {
    const int size = ui::CDPI::OfWindow(m_playWindow).Scale(CrossKeyWnd::kNewSize);
    const int width = std::min<int>({size, ui::Width(m_area), ui::Height(m_area)});
    if (!m_layout.AddPad({kPermille / 2, kPermille / 2}, width, m_landscape))
        return;
    MakePad();
    PlaceAll();
    CheckConflicts();
}

void KeyCoverWnd::OnSingleNamed(int id, const std::string& name) {
    if (SingleMarker* marker = m_layout.Single(id))
        marker->name = name;
    if (CheckConflicts())
        m_listener.OnConflict();
}

void KeyCoverWnd::OnSingleMoved(int id, const RECT& window) {
    if (SingleMarker* marker = m_layout.Single(id))
        marker->permille = ToPermille({(window.left + window.right) / 2, (window.top + window.bottom) / 2});
}

void KeyCoverWnd::OnSingleRemoved(int id) {
    m_layout.RemoveSingle(id);
    if (auto window = m_singles.extract(id)) {
        window.mapped()->ShowWnd(false, false);
        m_ending.push_back(std::move(window.mapped()));
        CMessageWindow::instance().PostTask(m_lifetime, [this] { m_ending.clear(); });
    }
    CheckConflicts();
}

void KeyCoverWnd::OnPadNamed(int letter, const std::string& name) {
    if (PadMarker* pad = m_layout.Pad()) {
        if (PadButton* button = pad->Button(letter))
            button->name = name;
    }
    const bool conflict = CheckConflicts();
    PlaceAll();
    if (conflict)
        m_listener.OnConflict();
}

void KeyCoverWnd::OnPadMoved(const RECT& window) {
    if (PadMarker* pad = m_layout.Pad()) {
        pad->permille = ToPermille({(window.left + window.right) / 2, (window.top + window.bottom) / 2});
        pad->width = ui::Width(window);
    }
}

void KeyCoverWnd::OnPadRemoved() {
    m_layout.RemovePad();
    if (m_pad) {
        m_pad->ShowWnd(false, false);
        m_ending.push_back(std::move(m_pad));
        CMessageWindow::instance().PostTask(m_lifetime, [this] { m_ending.clear(); });
    }
    CheckConflicts();
}

bool KeyCoverWnd::CheckConflicts() {
    const std::set<std::string> conflicts = m_layout.Conflicts();
    for (auto& [id, window] : m_singles)
        window->SetConflict(conflicts.contains(window->Name()));
    if (const PadMarker* pad = m_layout.Pad(); pad && m_pad)
        m_pad->Show(*pad, m_landscape, conflicts);
    m_listener.OnMarkersChanged(m_layout.CanAddSingle(), m_layout.Pad() == nullptr, !conflicts.empty());
    return !conflicts.empty();
}

} // namespace playkit
