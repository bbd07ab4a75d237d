#include "newdevice/ModelChoice.h"

#include "newdevice/NewDeviceCombUI.h"

namespace {

constexpr int kDropDownGap = 4;

} // namespace

ModelChoice::ModelChoice(HWND window, ui::CControlUI& root)
    : m_window(window),
      m_root(root),
      m_picker([this](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }) {
    m_root.Find("btn_show_brand")->OnClick([this] { ShowDropDown(PickList::Brands); });
    m_root.Find("btn_show_model")->OnClick([this] { ShowDropDown(PickList::Models); });
    m_root.Find("btn_brand_reset")->OnClick([this] {
        if (m_picker.PickRandom(PickList::Brands))
            Show();
    });
    m_root.Find("btn_model_reset")->OnClick([this] {
        if (m_picker.PickRandom(PickList::Models))
            Show();
    });
}

ModelChoice::~ModelChoice() = default;

void ModelChoice::SetOwn(std::string brand, std::string model) {
    m_ownBrand = std::move(brand);
    m_ownModel = std::move(model);
}

void ModelChoice::SetBrands(const std::vector<MobileModeInfo>& brands) {
    m_picker.SetBrands(brands, m_ownBrand, m_ownModel);
    Show();
}

void ModelChoice::Show() {
    const auto show = [this](const char* button, const std::string& name) {
        ui::CControlUI* control = m_root.Find(button);
        control->SetText(name.empty() ? "无可选项" : name);
        control->SetToolTip(name);
    };
    show("btn_show_brand", m_picker.Brand() ? m_picker.Brand()->brandName : "");
    show("btn_show_model", m_picker.Model() ? m_picker.Model()->modelName : "");
    m_root.Find("btn_brand_reset")->SetEnabled(m_picker.RandomLookOf(PickList::Brands).enabled);
    m_root.Find("btn_model_reset")->SetEnabled(m_picker.RandomLookOf(PickList::Models).enabled);
}

void ModelChoice::ShowRecord(const NewDeviceRecord& record) {
    for (const auto& [button, name] :
         {std::pair{"btn_show_brand", &record.phoneBrands}, std::pair{"btn_show_model", &record.phoneType}}) {
        if (!name->empty()) {
            m_root.Find(button)->SetText(*name);
            m_root.Find(button)->SetToolTip(*name);
        }
    }
}

api::ChosenModel ModelChoice::Chosen() const {
    api::ChosenModel model;
    if (const MobileModeInfo* brand = m_picker.Brand()) {
        model.brandName = brand->brandName;
        model.manufacturerName = brand->manufacturerName;
    }
    if (const MobileModelItem* chosen = m_picker.Model())
        model.modelName = chosen->modelName;
    return model;
}

void ModelChoice::ShowDropDown(PickList list) {
    if (!m_picker.HasBrands())
        return;
    std::unique_ptr<NewDeviceCombUI>& drop = list == PickList::Brands ? m_brandDrop : m_modelDrop;
    if (!drop)
        drop = std::make_unique<NewDeviceCombUI>(m_window, m_picker, list, [this] { Show(); });
    drop->Fill();
    const RECT button = m_root.Find(list == PickList::Brands ? "btn_show_brand" : "btn_show_model")->GetScreenPos();
    drop->MoveTo({button.left, button.bottom + m_root.Scale(kDropDownGap)});
    drop->ShowWnd(true, true);
}
