// What opening and closing each window of the client, as its user does, leaves behind in the client.

#include "Repeated.h"
#include "bench/Bench.h"
#include "e2e/Client.h"
#include "e2e/Playing.h"
#include "support/Simulator.h"
#include "support/Wait.h"

#include <functional>
#include <memory>

namespace {

using driver::Target;

// Growth is taken from the end of the first batch to the end of the last, so at least two are
// needed; three of ten give 20 repetitions to average over.
constexpr int kBatches = 3;
constexpr int kPerBatch = 10;

// A window or a page of the main window, how its user opens it, and what shows once it is there.
struct Opening {
    // Becomes part of the names of the measurement's rows, so it must be unique among the
    // openings.
    const char* name;
    std::function<void(const driver::Driver& ui)> open;
    // The window's class; none for a page of the main window, which is left for the device page.
    const char* window;
    // May be null for a window, whose mere appearance is then enough, but not for a page, since
    // `OpenAndClose` waits for it there without a check.
    const char* ready;
};

// The returned function keeps the pointer and not a copy of the text, so the argument has to live
// as long as the function does; the string literals in `Openings` do. The same holds for the two
// helpers below.
std::function<void(const driver::Driver&)> FromHeader(const char* row) {
    return [row](const driver::Driver& ui) {
        ui.Click("btn_header");
        ui.InWindow("PersonalDataUI").Click(row);
    };
}
std::function<void(const driver::Driver&)> FromDeviceMenu(const char* item) {
    return [item](const driver::Driver& ui) {
        // The menu is opened on the second device, found by its name in the tile.
        ui.RightClick(Target("tile").Having("text=" + test::PadName(2)));
        ui.InWindow("PopDevMenuUI").Click(item);
    };
}
std::function<void(const driver::Driver&)> ByButton(const char* button) {
    return [button](const driver::Driver& ui) { ui.Click(button); };
}
// The box for all devices toggles, and may still be ticked from the repetition before. Clicking it
// regardless would then clear the selection that the batch upload works on.
void OpenUploads(const driver::Driver& ui) {
    if (!ui.Wait("opt_sel_all").selected)
        ui.Click("opt_sel_all");
    ui.Click("btn_batch_upload");
}

// Built at the first call and kept until the program ends. The measurements hold references to the
// elements, so the list must neither change nor be returned by value.
const std::vector<Opening>& Openings() {
    static const std::vector<Opening> openings{
        {"upload", OpenUploads, "CUpLoadUI", "opt_add_file"},
        {"cloud_disk", ByButton("opt_disk"), nullptr, "disk_tab_layout"},
        {"settings", ByButton("btn_setting"), "SettingsUI", "label_versions"},
        {"account_centre", FromHeader("btn_pensonal_center"), "CPensonalCenter", "name_edit"},
        {"cashier", ByButton("opt_buy"), nullptr, "webview"},
        {"wallet", FromHeader("btn_open_wallet"), "WalletMainUI", "pay_type_btn"},
        {"gifts", FromHeader("btn_gift_pack"), "GitfPackListUI", "text=我的礼包"},
        {"level", FromHeader("btn_grade"), "GradeUI", "btn_sign"},
        {"exchange", FromDeviceMenu("btn_exchange_dev"), "BatchExchangeDevUI", nullptr},
        {"grants", FromHeader("btn_grant_management"), "GrantManagementWnd", "opt_has_granted"},
        {"connection_test", ByButton("btn_net_check"), "NetworkTestingUI", "btn_network_testing"},
        {"network_diagnosis", FromDeviceMenu("btn_net_test"), "DetectUI", nullptr},
        {"recordings", ByButton("btn_record_list"), "RecordListUI", "vlay_record_list"},
        {"new_device", FromDeviceMenu("btn_new_dev"), "NewDevicesUI", "btn_show_brand"},
    };
    return openings;
}

// The windows name their close buttons differently. The names are tried in this order and the
// first one present is clicked; the function returns only when the window is gone, so that the
// next repetition starts without it.
void CloseByItsButton(const driver::Driver& window) {
    for (const char* name : {"btn_close1", "top_close_btn", "close_btn", "btn_close"}) {
        if (window.Has(name)) {
            window.Click(name);
            window.WaitNoWindow();
            return;
        }
    }
    throw std::runtime_error("the window has no close button");
}

void OpenAndClose(const driver::Driver& ui, const Opening& opening) {
    opening.open(ui);
    // A page has no window to close: going back to the devices and seeing the first tile ends the
    // repetition.
    if (!opening.window) {
        ui.Wait(opening.ready);
        ui.Click("opt_pad");
        ui.Wait(test::OnTile(1));
        return;
    }
    // The class name only serves to find the window. From then on its handle is used, so that the
    // wait for its end concerns this very window and no other of the same class.
    const driver::Driver shown = ui.InWindow(ui.InWindow(opening.window).WaitWindow().handle);
    if (opening.ready)
        shown.Wait(opening.ready);
    CloseByItsButton(shown);
}

// The client is declared after the simulator and so ends before it. Logging in and loading the
// devices come before `Repeat`, and are not counted.
std::vector<double> Measure(const Opening& opening) {
    const test::Simulator simulator;
    simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true}})");
    const test::Client client;
    client.SubmitLogin("demo", "demo1234");
    client.WaitLoggedIn();
    const driver::Driver ui = client.Ui();
    ui.Wait(test::OnTile(2));
    const std::vector<bench::Watched> watched{
        {client.Process().Handle(), base::ProgramFolder() + "TessarunePlayer.exe"}};
    const bench::Growth growth =
        bench::Repeat(opening.name, watched, kBatches, kPerBatch, [&](int) { OpenAndClose(ui, opening); });
    return {growth.kernelHandles, growth.gdiObjects, growth.kilobytes};
}

// One measurement for each window, each with a client of its own.
const auto kWindows = [] {
    // Each measurement is allocated on its own, so that its address stays the same while the
    // vector grows.
    std::vector<std::unique_ptr<bench::Measurement>> measurements;
    for (const Opening& opening : Openings()) {
        // For "wallet" the rows are leak_wallet_handles, leak_wallet_gdi and leak_wallet_kb, in
        // the order of the values from `Measure`.
        const std::string name = std::string("leak_") + opening.name;
        measurements.push_back(std::make_unique<bench::Measurement>(
            std::vector<bench::Row>{{name + "_handles", "each", bench::AtMost(0.5)},
                                    {name + "_gdi", "each", bench::AtMost(0.5)},
                                    {name + "_kb", "kB", bench::AtMost(256)}},
            [&opening] { return Measure(opening); }));
    }
    return measurements;
}();

} // namespace
