// What a tile and a row have in common: the tick, the name with its editor, the badges and the status. An item shows
// whichever device it was given last, and tells its listener of clicks by that device's id. UI thread.
#pragma once

#include "devices/commands/PadCommands.h"
#include "devices/views/RenameEditor.h"

// What an item shows besides the record.
struct PadItemState {
    std::string name;
    std::string groupName;
    // The name of the thumbnail among the kit's images; empty without one.
    std::string picture;
    std::string maintenanceNotice;
    LosslessProgressInfo lossless;
    PadLink link = PadLink::None;
    bool selected = false;
    bool playing = false;
    bool rebooting = false;
    bool expiring = false;
    bool abnormal = false;
    // Group control is on: the selection and the names must stay as they are.
    bool locked = false;
};

class PadItemListener {
public:
    virtual void OnCommand(PadCommand command, int padId) = 0;
    virtual void OnMenu(int padId) = 0;
    virtual void OnTick(int padId, bool ticked) = 0;
    virtual void OnRename(int padId, const std::string& name, RenameOrigin origin) = 0;

protected:
    ~PadItemListener() = default;
};

class PadItem : public ui::CContainerUI {
public:
    // Another record than before ends a rename without sending it.
    void UpdatePadInfo(const PadInfo& pad, int index, const PadItemState& state);
    // Before the item is put aside.
    void Clear();
    void BeginRename(const std::string& text);

    const PadInfo& Pad() const { return m_pad; }

protected:
    // The controls that a tile's layout and a row's name differently.
    struct Parts {
        std::string_view layout;
        std::string_view name;
        std::string_view grade;
        std::string_view grant;
        bool isTile;
    };

    PadItem(const Parts& parts, PadItemListener& listener);

    virtual void ShowDetails(int index, const PadItemState& state) = 0;
    void DoEvent(const ui::TEventUI& event) override;
    // Unless `whileLocked`, a click does nothing during group control.
    void BindCommand(std::string_view button, PadCommand command, bool whileLocked = true);

private:
    void ShowStatus(const PadItemState& state);
    void ShowGrantMark();
    void ShowLink(PadLink link);

    PadItemListener& m_listener;
    ui::CControlUI* const m_root;
    ui::CControlUI* const m_name;
    ui::CControlUI* const m_grade;
    ui::CControlUI* const m_grant;
    ui::COptionUI* const m_tick = Find<ui::COptionUI>("opt_sel");
    ui::CControlUI* const m_more = Find("btn_more");
    ui::CControlUI* const m_code = Find("lab_code");
    ui::CControlUI* const m_system = Find("lab_system");
    ui::CControlUI* const m_stateFlag = Find("lab_state_flag");
    ui::CControlUI* const m_stateText = Find("lab_state");
    ui::CControlUI* const m_speed = Find("speed_label");
    ui::CControlUI* const m_playing = Find("lab_play_ico");
    ui::CControlUI* const m_link = Find("lab_list_connect");
    // As the layout has it.
    const ui::Color m_linkColor = m_link->GetBkColor();
    RenameEditor m_editor;
    PadInfo m_pad;
    bool m_locked = false;
    bool m_renamable = false;
};
