// Builds every layout of the skin, with the controls of the program that shows it.
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Text.h"
#include "keymap/PlayControls.h"
#include "uikit/UiKit.h"
#include "wiring/Feature.h"

#include <gmock/gmock.h>

namespace {

struct Owner {
    std::string name;
    // How its layouts' paths begin, in lower case. A layout belongs to the first owner that claims it.
    std::vector<std::string> prefixes;
    void (*registerControls)();
};

// Each case has a process of its own, so two owners may register different controls under one name.
const Owner kOwners[] = {
    {"Shared", {"common/", "gallery/"}, [] {}},

    {"PlayLibrary", {"padviewer/", "loading/"}, playkit::RegisterPlayControls},

    {"Client", {""}, app::Feature::WireAll},
};

const Owner& OwnerOf(const std::string& path) {
    return *std::ranges::find_if(kOwners, [lower = base::ToLower(path)](const Owner& owner) {
        return std::ranges::any_of(owner.prefixes,
                                   [&](const std::string& prefix) { return lower.starts_with(prefix); });
    });
}

std::vector<std::string> AllLayouts() {
    const std::filesystem::path skin = base::FsPath(ui::CPaintManagerUI::GetResourcePath());
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(skin)) {
        const std::string path = W2U(entry.path().lexically_relative(skin).generic_wstring());
        if (path.ends_with(".xml") && !path.starts_with("Style/"))
            paths.push_back(path);
    }
    return paths;
}

void ExpectNone(const std::vector<ui::LayoutProblem>& problems) {
    for (const ui::LayoutProblem& problem : problems)
        ADD_FAILURE() << problem.Text();
}

TEST(Skin, StyleSheetIsSound) {
    ExpectNone(ui::CDialogBuilder::CheckStyles());
}

class SkinLayouts : public testing::TestWithParam<size_t> {};

TEST_P(SkinLayouts, NameNothingUnknown) {
    const Owner& owner = kOwners[GetParam()];
    owner.registerControls();
    const std::vector<std::string> layouts = AllLayouts();
    ASSERT_THAT(layouts, testing::Contains("Common/TitleBar.xml"));
    for (const std::string& path : layouts) {
        if (&OwnerOf(path) == &owner)
            ExpectNone(ui::CDialogBuilder::Check(path));
    }
}

INSTANTIATE_TEST_SUITE_P(, SkinLayouts, testing::Range<size_t>(0, std::size(kOwners)),
                         [](const auto& info) { return kOwners[info.param].name; });

} // namespace
