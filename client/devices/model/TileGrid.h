// Where equal tiles lie in a scrolling view, by arithmetic alone. Any unit, from the content's top left. No Win32.
#pragma once

#include <vector>

struct GridBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const GridBox&) const = default;
};

struct IndexRange {
    int first = 0;
    int end = 0;

    bool Holds(int index) const { return index >= first && index < end; }
    bool operator==(const IndexRange&) const = default;
};

struct TileGrid {
    int count = 0;
    int width = 0;
    // The least: columns share what is left over. 0 makes a single column.
    int tileWidth = 0;
    int tileHeight = 1;
    int gap = 0;

    int Columns() const;
    int RowPitch() const { return tileHeight + gap; }
    int Height() const;
    GridBox BoxOf(int index) const;
    // The tiles of the rows that reach between the two heights.
    IndexRange Between(int top, int bottom) const;
    std::vector<int> Touching(const GridBox& area) const;
};
