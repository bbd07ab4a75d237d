/*
 * Computes columns, boxes and index ranges afresh from the grid's few numbers, with nothing
 * cached.
 */
#include "devices/model/TileGrid.h"

#include <algorithm>

int TileGrid::Columns() const {
    // The last column has no gap after it, hence the added one: width 320, tiles of 100 and gap 10
    // give 330 / 110 = 3.
    return tileWidth > 0 ? std::max(1, (width + gap) / (tileWidth + gap)) : 1;
}

int TileGrid::Height() const {
    return count > 0 ? BoxOf(count - 1).bottom : 0;
}

GridBox TileGrid::BoxOf(int index) const {
    const int columns = Columns();
    const int column = index % columns;
    const int top = index / columns * RowPitch();
    // Both edges use the same division, so the leftover spreads and neighbours stay exactly a gap
    // apart. Width 325 with three columns and gap 10 gives 0 to 101, then 111 to 213.
    return {(width + gap) * column / columns, top, (width + gap) * (column + 1) / columns - gap, top + tileHeight};
}

IndexRange TileGrid::Between(int top, int bottom) const {
    // With tiles of 100 and gap 10, a top of 100 already skips row 0, and a bottom of 110 does not
    // yet include row 1.
    const int firstRow = (std::max(top, 0) + gap) / RowPitch();
    const int endRow = (std::max(bottom, 0) + RowPitch() - 1) / RowPitch();
    const int end = std::min(endRow * Columns(), count);
    return {std::min(firstRow * Columns(), end), end};
}

std::vector<int> TileGrid::Touching(const GridBox& area) const {
    std::vector<int> indexes;
    const IndexRange rows = Between(area.top, area.bottom);
    for (int index = rows.first; index < rows.end; ++index) {
        const GridBox box = BoxOf(index);
        if (box.left < area.right && area.left < box.right)
            indexes.push_back(index);
    }
    return indexes;
}
