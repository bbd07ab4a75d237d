// The brand and model that a change gives the phones: the user ticks the candidates in two lists and picks one, or
// lets chance pick among the ticked ones. A model's tick stays with its brand. No Win32; UI thread.
#pragma once

#include "service/api/NewDeviceRecords.h"

#include <functional>
#include <string>
#include <vector>

enum class PickList { Brands, Models };

class BrandModelPicker {
public:
    // A uniform pick below the count, which is never 0.
    using Random = std::function<size_t(size_t count)>;

    explicit BrandModelPicker(Random random);

    // Brands without a name are left out, so that an index means the same brand to every caller. The phone's own
    // brand and model are chosen when the list has them, else chance chooses.
    void SetBrands(const std::vector<MobileModeInfo>& brands, const std::string& brandName,
                   const std::string& modelName);
    bool HasBrands() const { return !m_brands.empty(); }

    struct Row {
        std::string name;
        bool ticked = false;
    };
    std::vector<Row> Rows(PickList list) const;
    // -1 when the list is empty.
    int Current(PickList list) const;
    int TickedCount(PickList list) const;
    bool AllTicked(PickList list) const { return TickedCount(list) == std::ssize(Rows(list)); }

    // Choosing another brand chooses one of its ticked models.
    void Choose(PickList list, int index);
    void Tick(PickList list, int index, bool ticked);
    void TickAll(PickList list, bool ticked);
    // Chooses another of the ticked rows. False when there is none to change to.
    bool PickRandom(PickList list);

    // How the button that picks at random reads, and whether a pick would change anything.
    struct RandomLook {
        bool enabled = false;
        const char* text = "";
    };
    RandomLook RandomLookOf(PickList list) const;

    const MobileModeInfo* Brand() const;
    const MobileModelItem* Model() const;

private:
    struct BrandEntry {
        MobileModeInfo info;
        bool ticked = true;
        std::vector<bool> modelTicks;
    };

    std::vector<bool> Ticks(PickList list) const;
    void SetTick(PickList list, int index, bool ticked);
    // A ticked model of the brand at random, or the first.
    int RandomModel() const;

    Random m_random;
    std::vector<BrandEntry> m_brands;
    int m_brand = -1;
    int m_model = -1;
};
