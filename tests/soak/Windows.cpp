/*
 * Opens the client's windows and pages as a user would, does one thing in them and returns to the
 * device page, giving back a line that says what was done. A table describes how each window is
 * opened and recognised; OpenAndCloseAWindow draws from it, and WindowLeftOpen searches it for one
 * that still shows. Preconditions are checked before a window opens or after it has closed, so
 * that a skipped step leaves none behind. The cashier's page is followed through the events that
 * the simulator records, by comparing counts taken before and after a step.
 */
#include "soak/Windows.h"

#include "base/Json.h"
#include "base/Text.h"
#include "driver/Sighting.h"
#include "e2e/Playing.h"
#include "soak/Looks.h"
#include "soak/Step.h"
#include "support/Wait.h"

#include <functional>
#include <vector>

namespace soak {
namespace {

using namespace std::chrono_literals;
using driver::Target;

// A window or a page of the main window, how its user opens it, and what shows once it is there.
struct Opening {
    // Used in the step's report and in the messages of its skips and failures.
    const char* name;
    std::function<void(const driver::Driver& ui, int pad)> open;
    // The window's class; none for a page of the main window, which is left for the device page.
    const char* window;
    // May be null only for an entry with a window, where the window itself is then proof enough. A
    // page must name a control, because it is waited for without a check.
    const char* ready;
    // Only the demo account has devices and a cloud disk.
    bool needsDemo;
};

// The returned function keeps only the pointer to the row's name, so it must be given a string
// that lasts, such as a literal.
std::function<void(const driver::Driver&, int)> FromHeader(const char* row) {
    return [row](const driver::Driver& ui, int) {
        ui.Click("btn_header");
        ui.InWindow("PersonalDataUI").Click(row);
    };
}
// The tile is found by the name of the pad, so the pad must be one whose tile shows on the device
// page.
std::function<void(const driver::Driver&, int)> FromDeviceMenu(const char* item) {
    return [item](const driver::Driver& ui, int pad) {
        ui.RightClick(Target("tile").Having("text=" + test::PadName(pad)));
        ui.InWindow("PopDevMenuUI").Click(item);
    };
}
std::function<void(const driver::Driver&, int)> ByButton(const char* button) {
    return [button](const driver::Driver& ui, int) { ui.Click(button); };
}
void OpenUploads(const driver::Driver& ui, int) {
    // Clicked only while it is unticked, since another click would clear the selection that the
    // upload is for.
    if (!ui.Wait("opt_sel_all").selected)
        ui.Click("opt_sel_all");
    ui.Click("btn_batch_upload");
}

// Built at the first call and shared from then on. An entry added here joins the random draw and,
// if it has a window, the search for windows left open.
const std::vector<Opening>& Openings() {
    static const std::vector<Opening> openings{
        {"upload", OpenUploads, "CUpLoadUI", "opt_add_file", true},
        {"cloud disk", ByButton("opt_disk"), nullptr, "disk_tab_layout", true},
        {"settings", ByButton("btn_setting"), "SettingsUI", "label_versions", false},
        {"account centre", FromHeader("btn_pensonal_center"), "CPensonalCenter", "name_edit", false},
        {"cashier", ByButton("opt_buy"), nullptr, "webview", false},
        {"wallet", FromHeader("btn_open_wallet"), "WalletMainUI", "pay_type_btn", false},
        {"gifts", FromHeader("btn_gift_pack"), "GitfPackListUI", "text=我的礼包", false},
        {"level", FromHeader("btn_grade"), "GradeUI", "btn_sign", false},
        {"exchange", FromDeviceMenu("btn_exchange_dev"), "BatchExchangeDevUI", nullptr, true},
        {"grants", FromHeader("btn_grant_management"), "GrantManagementWnd", "opt_has_granted", false},
        {"connection test", ByButton("btn_net_check"), "NetworkTestingUI", "btn_network_testing", false},
        {"network diagnosis", FromDeviceMenu("btn_net_test"), "DetectUI", nullptr, true},
        {"recordings", ByButton("btn_record_list"), "RecordListUI", "vlay_record_list", false},
        {"new device", FromDeviceMenu("btn_new_dev"), "NewDevicesUI", "btn_show_brand", true},
    };
    return openings;
}

// The close button of the window, whichever of the names its layout gives it.
void CloseByItsButton(const driver::Driver& window) {
    // Tried in this order, and the first that shows is clicked. A layout with none of these names
    // ends in the failure below, so a new window may need its button's name added.
    for (const char* name : {"btn_close1", "top_close_btn", "close_btn", "btn_close"}) {
        if (Shows(window, name)) {
            window.Click(name);
            window.WaitNoWindow();
            return;
        }
    }
    throw driver::Failure("the window has no close button");
}

// The recordings' list, and the player of one of its recordings.
void PlayARecording(const driver::Driver& ui, std::mt19937_64& random) {
    ui.Click("btn_record_list");
    const driver::Driver list = ui.InWindow("RecordListUI");
    list.Wait("vlay_record_list");
    const std::vector<driver::Control> rows = list.FindAll("btn_look_record");
    // With no rows the range for Pick would be 0 to -1, which the distribution does not allow.
    if (!rows.empty()) {
        list.Click(Target("btn_look_record#" + std::to_string(Pick(random, 0, static_cast<int>(rows.size()) - 1))));
        const driver::Driver player = ui.InWindow("VideoPlayer");
        player.Wait("lab_img");
        player.Click("btn_close");
        player.WaitNoWindow();
    }
    list.Click("btn_close");
    list.WaitNoWindow();
    // Checked only after the list has closed, so that the skip leaves no window open.
    Need(!rows.empty(), "no recording to play");
}

// What a cashier's page did so far, as the simulator saw it.
size_t PageEvents(const test::Simulator& simulator, const std::string& event) {
    // Matches the event and the name joined by a space, as in "made aliPay". The count covers all
    // visits so far, so a caller has to compare it with one taken earlier.
    size_t count = 0;
    for (const Json::Value& entry : simulator.Get("/sim/pages")) {
        if (entry["page"].asString() == "cashier" &&
            entry["event"].asString() + " " + entry["name"].asString() == event)
            ++count;
    }
    return count;
}

// The order that the cashier's last payment handed to the client.
std::string PaidOrder(const test::Simulator& simulator) {
    // Each payment overwrites the one before, so the last entry is the one that remains.
    std::string payInfo;
    for (const Json::Value& entry : simulator.Get("/sim/pages")) {
        if (entry["page"].asString() == "cashier" && entry["name"].asString() == "aliPay")
            payInfo = entry["argument"]["payInfo"].asString();
    }
    // Takes the value between the first '=' and the first '&': in "order=A17&sum=5" the start is 6
    // and the '&' is at 9, which gives the three characters "A17". Without an '=' the start wraps
    // round to 0, and without an '&' the rest of the text is taken.
    const size_t start = payInfo.find('=') + 1;
    return payInfo.substr(start, payInfo.find('&') - start);
}

// Waits for the count to rise above `before`, which must be taken ahead of the step that causes
// the event; otherwise a quick event is already in it and the wait runs out.
void WaitPageEvent(const test::Simulator& simulator, const std::string& event, size_t before) {
    if (!test::WaitFor([&] { return PageEvents(simulator, event) > before; }, 60s))
        throw driver::Failure("the cashier's page never " + event);
}

} // namespace

std::string OpenAndCloseAWindow(const driver::Driver& ui, std::mt19937_64& random, int pad, bool isDemo) {
    const auto& openings = Openings();
    // The video player opens from the recordings' list.
    const int chosen = Pick(random, 0, static_cast<int>(openings.size()));
    // The draw includes the size of the table itself: with 14 entries it runs from 0 to 14, and 14
    // stands for the player.
    if (chosen == static_cast<int>(openings.size())) {
        PlayARecording(ui, random);
        return "video player";
    }
    const Opening& opening = openings[static_cast<size_t>(chosen)];
    // Checked before anything is clicked, so a skip leaves the main window untouched.
    Need(isDemo || !opening.needsDemo, "the account has no " + std::string(opening.name));
    opening.open(ui, pad);
    // A page replaces the device page inside the main window, so there is nothing to close, only
    // the way back to take.
    if (!opening.window) {
        ui.Wait(opening.ready);
        ui.Click("opt_pad");
        return opening.name;
    }
    const driver::Driver window = ui.InWindow(opening.window);
    // A window may be refused with a box, as the exchange is while a device plays; the user reads it.
    const driver::Driver boxes = ui.InWindow("MsgBox");
    // Either outcome ends the wait. Waiting for the window alone would turn a refusal into a
    // failure after a minute.
    if (!test::WaitFor([&] { return !window.Windows().empty() || boxes.Has("yes_button"); }, 60s))
        throw driver::Failure(std::string("the ") + opening.name + " does not open");
    if (window.Windows().empty()) {
        const driver::Control told = boxes.Wait("Msg");
        // Bound to the window that holds the message, so that the wait below is for this very box
        // to go.
        const driver::Driver box = ui.InWindow(told.window);
        box.Click("yes_button");
        box.WaitNoWindow();
        return opening.name + std::string(", refused: ") + told.text;
    }
    // Bound to the handle, so that the clicks and the wait for its end concern the window just
    // opened.
    const driver::Driver shown = ui.InWindow(window.WaitWindow().handle);
    if (opening.ready)
        shown.Wait(opening.ready);
    CloseByItsButton(shown);
    return opening.name;
}

// Gives the class of the first open window in the table's order, or nothing. Pages of the main
// window have no class and are passed over.
std::optional<std::string> WindowLeftOpen(const driver::Driver& ui) {
    for (const Opening& opening : Openings()) {
        if (opening.window && !ui.InWindow(opening.window).Windows().empty())
            return opening.window;
    }
    return std::nullopt;
}

std::string ChangeSettings(const driver::Driver& ui, std::mt19937_64& random, std::set<std::string>& pressed) {
    // Both 0 and 1 change a hot key, so that is half of the draws; the picture quality and the row
    // count get a quarter each.
    const int change = Pick(random, 0, 3);
    // Chosen before the window opens, which a step that is given up would leave open.
    std::string keys, shown;
    if (change <= 1) {
        static constexpr std::string_view kLetters = "BCDEFGHIJKLMNOPRSTUY";
        // Draws again while the letter was given before. The number of tries is limited because
        // the loop would not end once all the letters are used; the step is then skipped.
        for (int tries = 0; tries < 40 && (keys.empty() || pressed.contains(keys)); ++tries) {
            const char letter = kLetters[static_cast<size_t>(Pick(random, 0, static_cast<int>(kLetters.size()) - 1))];
            // A drawn K gives "ctrl+alt+k" for the driver to press and "Ctrl + Alt + K" for the
            // text that the field should show.
            keys = "ctrl+alt+" + std::string(1, static_cast<char>(letter - 'A' + 'a'));
            shown = "Ctrl + Alt + " + std::string(1, letter);
        }
        Need(!pressed.contains(keys), "no hot key left that was never given");
    }
    ui.Click("btn_setting");
    const driver::Driver window = ui.InWindow(ui.InWindow("SettingsUI").Wait("switch").window);
    window.Wait("label_versions");
    std::string what;
    // Each page of the settings has its own save button; the cases that leave the common page
    // replace this one.
    const char* save = "btn_common_save";
    switch (change) {
    case 0:
    case 1: {
        static constexpr const char* kKeys[] = {"hotkey_boss_key", "hotkey_screenshot_key",
                                                "hotkey_switch_front_dev_key", "hotkey_switch_next_dev_key"};
        // Remembered before it is pressed, so that the combination is not given again even if
        // saving is refused or a later step throws.
        pressed.insert(keys);
        const char* key = kKeys[Pick(random, 0, static_cast<int>(std::size(kKeys)) - 1)];
        window.ScrollTo("scroll_common", "check_conflict_reminder");
        window.Click(key);
        window.Press(keys);
        // The field must show the new combination before the save is clicked, or the old one could
        // be saved.
        window.WaitText(key, shown);
        what = std::string(key) + " " + shown;
        break;
    }
    case 2: {
        static constexpr const char* kQualities[] = {"check_hd", "check_normal", "check_fast", "check_ultrafast",
                                                     "check_auto"};
        const char* quality = kQualities[Pick(random, 0, static_cast<int>(std::size(kQualities)) - 1)];
        window.Click("option_interface");
        window.Click(quality);
        window.WaitSelected(quality);
        what = quality;
        save = "btn_save";
        break;
    }
    default: {
        const std::string rows = std::to_string(Pick(random, 2, 5));
        window.Click("option_sync");
        window.Type("edit_rank_row_cnt", rows);
        window.WaitText("edit_rank_row_cnt", rows);
        what = "rows " + rows;
        save = "btn_sync_save";
        break;
    }
    }
    // A hot key that another program holds is refused with a box, which the user reads.
    const driver::Sighting saved(ui.InWindow("MsgTip"), "text=数据已保存");
    // The sighting is set up ahead of this click, because the tip may come and go during the
    // second spent looking for the box.
    window.Click(save);
    const driver::Driver boxes = ui.InWindow("MsgBox");
    const Target refused("text=存在热键冲突，无法保存");
    // No box within a second is taken as acceptance, and the tip then has to confirm it. After a
    // refusal there is no such tip to wait for, so only the box is answered.
    if (test::WaitFor([&] { return boxes.Has(refused); }, 1s)) {
        const driver::Driver box = ui.InWindow(boxes.Wait(refused).window);
        box.Click("yes_button");
        box.WaitNoWindow();
        what += " refused";
    } else {
        saved.Wait();
    }
    window.Click("btn_close");
    window.WaitNoWindow();
    return what;
}

std::string PayInCashier(const driver::Driver& ui, const test::Simulator& simulator, std::mt19937_64& random, int pad) {
    // Counted before the cashier is opened, so that only the page of this visit can end the wait
    // below.
    const size_t mounted = PageEvents(simulator, "made cashierOnMounted");
    // Of the draws 0, 1 and 2 only 0 buys a new device, so two visits in three renew the pad.
    const bool renew = Pick(random, 0, 2) != 0;
    if (renew) {
        ui.Click(test::OnTile(pad, "btn_more"));
        ui.Click("btn_increate_time");
    } else {
        ui.Click("opt_buy");
    }
    WaitPageEvent(simulator, "made cashierOnMounted", mounted);
    // Both counts are taken before the page is told to pay, as its events may follow at once.
    const size_t asked = PageEvents(simulator, "made aliPay");
    const size_t paid = PageEvents(simulator, "made webPaySuccess");
    simulator.Post("/sim/pages/cashier", base::JsonObject({{"click", "pay"}}));
    WaitPageEvent(simulator, "made aliPay", asked);
    // Read only after the payment event has come, since before that the last order would be one of
    // an earlier visit.
    const std::string order = PaidOrder(simulator);
    // Marks the order as paid on the simulator, which is what the page's success event below waits
    // on.
    simulator.Post("/sim/orders/" + order, base::JsonObject({{"orderPayStatus", 1}}));
    WaitPageEvent(simulator, "made webPaySuccess", paid);
    ui.Click("opt_pad");
    return (renew ? "renewed PAD" + base::Format("%04d", pad) : std::string("bought a device")) + ", order " + order;
}

void RecordAPhone(const driver::Driver& ui, int pad) {
    ui.Click(test::OnTile(pad, "btn_more"));
    ui.Click("btn_record_pad");
    const driver::Driver viewer = test::PlayWindowOf(pad);
    viewer.Click("btn_start_record");
    // Lets the recording run until its clock shows three seconds, so that it has some length
    // before it is stopped.
    viewer.WaitText("lab_time", "00:00:03");
    viewer.Click("btn_stop_record");
    const driver::Driver naming = driver::Driver().InWindow("CSaveMacroMsgBoxUI");
    // The tick count is in milliseconds since the system started, which keeps the names of
    // successive recordings apart.
    naming.Type("edit_name_record", base::Format("soak%llu", static_cast<unsigned long long>(GetTickCount64())));
    naming.Click("btn_record_name_ok");
    // No close button is clicked: the play window is expected to go by itself once the recording
    // has its name.
    viewer.WaitNoWindow();
}

} // namespace soak
