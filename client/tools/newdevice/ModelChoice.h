// The brand and model that the one-click window gives the phones: the two buttons that show the choice, the drop-down
// that each opens, and the buttons that pick again at random, over a picker of its own. UI thread.
#pragma once

#include "newdevice/BrandModelPicker.h"
#include "newdevice/NewDeviceRecord.h"
#include "service/api/NewDevices.h"
#include "uikit/controls/Control.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

class NewDeviceCombUI;

class ModelChoice {
public:
    // The buttons lie in `root`; the drop-downs are owned windows of `window`.
    ModelChoice(HWND window, ui::CControlUI& root);
    ~ModelChoice();
    ModelChoice(const ModelChoice&) = delete;
    ModelChoice& operator=(const ModelChoice&) = delete;

    // The phone's own, which the brands choose when they have it.
    void SetOwn(std::string brand, std::string model);
    // The service's brands, and then the choice among them.
    void SetBrands(const std::vector<MobileModeInfo>& brands);
    // The choice as it stands; without brands, that there is none.
    void Show();
    // The brand and model that a restore gave back, on the buttons; an empty one leaves its button as it is.
    void ShowRecord(const NewDeviceRecord& record);
    api::ChosenModel Chosen() const;

private:
    void ShowDropDown(PickList list);

    const HWND m_window;
    ui::CControlUI& m_root;
    std::mt19937 m_random{std::random_device{}()};
    BrandModelPicker m_picker;
    std::string m_ownBrand;
    std::string m_ownModel;
    std::unique_ptr<NewDeviceCombUI> m_brandDrop;
    std::unique_ptr<NewDeviceCombUI> m_modelDrop;
};
