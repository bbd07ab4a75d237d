#include "devices/views/PadViews.h"

#include "devices/DeviceFeatures.h"
#include "devices/views/ListContainerElementExUI.h"
#include "devices/views/PadTitletemView.h"

namespace {

// The pages of "tab_dev".
enum class Page { Tiles, Rows, Empty, Failed };

Page PageFor(const PadList& list, bool tiles) {
    if (list.Count() == 0 && list.HasFailed())
        return Page::Failed;
    // The tiles of an account without devices invite to buy one.
    if (list.Count() == 0 && !list.HasMore() && (list.Query().Narrows() || !tiles))
        return Page::Empty;
    return tiles ? Page::Tiles : Page::Rows;
}

} // namespace

PadViews::PadViews(ui::CControlUI& page, PadList& list, Host host)
    : m_list(list),
      m_host(std::move(host)),
      m_tabs(*page.Find<ui::CTabLayoutUI>("tab_dev")),
      m_tiles(*page.Find<PadGridUI>("tlay_dev_view")),
      m_rows(*page.Find<PadGridUI>("vlay_dev_list")),
      m_empty(*page.Find("layout_empty")->Find("message")),
      m_drag(m_tiles,
             {[this] { return BeginDrag(); }, [this](const std::vector<int>& indexes) { SelectTouched(indexes); }}) {
    page.Find("btn_retry")->OnClick(m_host.onRetry);
}

void PadViews::SetLook(PadViewLook look) {
    Grid().SetSource({});
    m_look = look;
    const auto make = [this]() -> std::unique_ptr<PadItem> {
        if (m_look.tiles)
            return std::make_unique<PadTitletemView>(m_look.portrait, m_host.items);
        return std::make_unique<CListContainerElementExUI>(m_host.items);
    };
    Grid().SetSource({
        .itemSize = look.tiles ? PadTitletemView::TileSize(look.portrait) : SIZE{0, CListContainerElementExUI::kHeight},
        .make = make,
        .fill = [this](PadItem& item, int index) { Fill(item, index); },
        .onMoved = m_host.onScrolled,
    });
}

void PadViews::Draw() {
    const Page page = PageFor(m_list, m_look.tiles);
    Grid().Show(page == Page::Tiles ? std::max(m_list.Count(), 1) : m_list.Count());
    m_empty.SetText(m_list.Query().Narrows() ? "没有符合条件的云手机" : "还没有云手机");
    m_tabs.SelectItem(static_cast<int>(page));
}

void PadViews::Fill(PadItem& item, int index) const {
    if (index < m_list.Count())
        item.UpdatePadInfo(m_list.At(index), index, m_host.stateOf(m_list.At(index)));
    else if (m_look.tiles)
        static_cast<PadTitletemView&>(item).ShowPlaceholder(m_list.HasMore() ? TileState::Loading : TileState::Add);
}

void PadViews::DrawPicture(const std::string& padCode) {
    const IndexRange range = m_tiles.InView();
    for (int index = range.first; index < std::min(range.end, m_list.Count()); ++index) {
        if (m_list.At(index).padCode != padCode)
            continue;
        auto& tile = static_cast<PadTitletemView&>(*m_tiles.ItemOf(index));
        Fill(tile, index);
        tile.InvalidatePicture();
    }
}

void PadViews::BeginRename(int padId, const std::string& text) {
    const std::optional<int> index = m_list.IndexOf(padId);
    if (!index || !Grid().IsShown())
        return;
    Grid().ScrollTo(*index);
    if (PadItem* item = Grid().ItemOf(*index))
        item->BeginRename(text);
}

std::vector<PadInfo> PadViews::TilesInView() const {
    std::vector<PadInfo> pads;
    const IndexRange range = m_tiles.IsShown() ? m_tiles.InView() : IndexRange();
    for (int index = range.first; index < std::min(range.end, m_list.Count()); ++index)
        pads.push_back(m_list.At(index));
    return pads;
}

bool PadViews::BeginDrag() {
    m_selectionBeforeDrag = GetKeyState(VK_CONTROL) < 0 ? m_list.Selection() : std::set<int>();
    return m_list.Count() > 0 && !DeviceFeatures::instance().isGroupMode();
}

void PadViews::SelectTouched(const std::vector<int>& indexes) {
    std::set<int> selection = m_selectionBeforeDrag;
    for (const int index : indexes) {
        if (index < m_list.Count())
            selection.insert(m_list.At(index).padId);
    }
    if (selection == m_list.Selection())
        return;
    m_list.SetSelection(std::move(selection));
    m_host.onSelectionChanged();
}
