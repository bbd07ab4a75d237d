// How many unused gift codes are ticked for copying together: at most 50. Plain state, no Win32. UI thread.
#pragma once

class CodeTicks {
public:
    static constexpr int kLimit = 50;

    // A box has just been ticked or unticked, whichever order the kit gives the click and the change. False when a
    // tick goes beyond the limit: the box is to be unticked again, and the count stays.
    bool OnToggled(bool ticked);
    // "全选" over that many cards in list order: how many of the first are to be ticked; the rest are unticked.
    int TickFirst(int cards);
    void UntickAll() { m_count = 0; }

    int Count() const { return m_count; }
    // Whether "全选" over that many cards would untick them instead.
    bool AllTicked(int cards) const { return cards > 0 && m_count >= cards; }

private:
    int m_count = 0;
};
