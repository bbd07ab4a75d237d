#include "newdevice/BrandModelPicker.h"

#include <algorithm>

namespace {

constexpr char kPickNow[] = "立即生成";
constexpr char kPickRandom[] = "随机生成";

std::vector<int> TickedIndices(const std::vector<bool>& ticks) {
    std::vector<int> indices;
    for (size_t i = 0; i < ticks.size(); ++i) {
        if (ticks[i])
            indices.push_back(static_cast<int>(i));
    }
    return indices;
}

} // namespace

BrandModelPicker::BrandModelPicker(Random random) : m_random(std::move(random)) {}

void BrandModelPicker::SetBrands(const std::vector<MobileModeInfo>& brands, const std::string& brandName,
                                 const std::string& modelName) {
    m_brands.clear();
    for (const MobileModeInfo& brand : brands) {
        if (!brand.brandName.empty())
            m_brands.push_back({.info = brand, .modelTicks = std::vector<bool>(brand.models.size(), true)});
    }
    m_brand = m_model = -1;
    if (m_brands.empty())
        return;
    const auto own = std::ranges::find_if(m_brands, [&](const BrandEntry& b) { return b.info.brandName == brandName; });
    m_brand =
        own != m_brands.end() ? static_cast<int>(own - m_brands.begin()) : static_cast<int>(m_random(m_brands.size()));
    const std::vector<MobileModelItem>& models = m_brands[static_cast<size_t>(m_brand)].info.models;
    const auto model = std::find_if(models.rbegin(), models.rend(),
                                    [&](const MobileModelItem& m) { return m.modelName == modelName; });
    m_model = model != models.rend() ? static_cast<int>(models.rend() - model - 1) : RandomModel();
}

std::vector<BrandModelPicker::Row> BrandModelPicker::Rows(PickList list) const {
    std::vector<Row> rows;
    if (list == PickList::Brands) {
        for (const BrandEntry& brand : m_brands)
            rows.push_back({brand.info.brandName, brand.ticked});
    } else if (m_brand >= 0) {
        const BrandEntry& brand = m_brands[static_cast<size_t>(m_brand)];
        for (size_t i = 0; i < brand.info.models.size(); ++i)
            rows.push_back({brand.info.models[i].modelName, brand.modelTicks[i]});
    }
    return rows;
}

int BrandModelPicker::Current(PickList list) const {
    return list == PickList::Brands ? m_brand : m_model;
}

std::vector<bool> BrandModelPicker::Ticks(PickList list) const {
    std::vector<bool> ticks;
    for (const Row& row : Rows(list))
        ticks.push_back(row.ticked);
    return ticks;
}

int BrandModelPicker::TickedCount(PickList list) const {
    return static_cast<int>(std::ranges::count(Ticks(list), true));
}

void BrandModelPicker::Choose(PickList list, int index) {
    if (index < 0 || index >= std::ssize(Rows(list)))
        return;
    if (list == PickList::Models) {
        m_model = index;
    } else if (index != m_brand) {
        m_brand = index;
        m_model = RandomModel();
    }
}

void BrandModelPicker::SetTick(PickList list, int index, bool ticked) {
    if (list == PickList::Brands)
        m_brands[static_cast<size_t>(index)].ticked = ticked;
    else
        m_brands[static_cast<size_t>(m_brand)].modelTicks[static_cast<size_t>(index)] = ticked;
}

void BrandModelPicker::Tick(PickList list, int index, bool ticked) {
    if (index >= 0 && index < std::ssize(Rows(list)))
        SetTick(list, index, ticked);
}

void BrandModelPicker::TickAll(PickList list, bool ticked) {
    for (int i = 0; i < std::ssize(Rows(list)); ++i)
        SetTick(list, i, ticked);
}

bool BrandModelPicker::PickRandom(PickList list) {
    std::vector<int> candidates = TickedIndices(Ticks(list));
    std::erase(candidates, Current(list));
    if (candidates.empty())
        return false;
    Choose(list, candidates[m_random(candidates.size())]);
    return true;
}

BrandModelPicker::RandomLook BrandModelPicker::RandomLookOf(PickList list) const {
    const std::vector<int> ticked = TickedIndices(Ticks(list));
    if (ticked.size() >= 2)
        return {true, kPickRandom};
    return {ticked.size() == 1 && ticked.front() != Current(list), kPickNow};
}

int BrandModelPicker::RandomModel() const {
    const std::vector<int> ticked = TickedIndices(m_brands[static_cast<size_t>(m_brand)].modelTicks);
    if (ticked.empty())
        return m_brands[static_cast<size_t>(m_brand)].info.models.empty() ? -1 : 0;
    return ticked[m_random(ticked.size())];
}

const MobileModeInfo* BrandModelPicker::Brand() const {
    return m_brand >= 0 ? &m_brands[static_cast<size_t>(m_brand)].info : nullptr;
}

const MobileModelItem* BrandModelPicker::Model() const {
    const MobileModeInfo* brand = Brand();
    return brand && m_model >= 0 && m_model < std::ssize(brand->models) ? &brand->models[static_cast<size_t>(m_model)]
                                                                        : nullptr;
}
