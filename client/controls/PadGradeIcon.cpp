/*
 * Chooses a local badge from a small table by grade and platform and shows it at once, then hands
 * the control the address of the service's badge through its "url" attribute.
 */
#include "controls/PadGradeIcon.h"

#include "service/PadPrepareThread.h"

namespace {

struct Badge {
    bool ios;
    std::string_view grade;
    std::string_view image;
};

constexpr Badge kBadges[] = {
    {false, "1", "Grant/pad_android_vip.png"},  {false, "5", "Grant/pad_android_gvip.png"},
    {false, "6", "Grant/pad_android_kvip.png"}, {false, "7", "Grant/pad_android_xvip.png"},
    {true, "5", "Grant/pad_ios_vip.png"},
};

// Both fields must match: grade "5" has a different image on each platform, and grade "1" with ios
// set falls through to the general picture.
std::string_view BuiltInBadge(std::string_view grade, bool ios) {
    for (const Badge& badge : kBadges) {
        if (badge.ios == ios && badge.grade == grade)
            return badge.image;
    }
    return "TreeList/pad_type.png";
}

} // namespace

void SetPadGradeIcon(ui::CControlUI* control, const std::string& padGrade, const std::string& padType) {
    if (!control)
        return;
    // A type other than exactly "IOS" is looked up among the entries with ios false.
    control->SetBkImage(BuiltInBadge(padGrade, padType == "IOS"));

    // Also without an address, so that the badge of the grade shown before cannot arrive late.
    const int scale = ui::CControlUI::GetImageScaleValue(control->GetDPI().GetFactor());
    control->SetAttribute("url", PadPrepareThread::instance().GetPadGradeIcon(padGrade, padType, scale));
}
