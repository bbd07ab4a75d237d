#include "channel/StoredPlaces.h"

#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/Process.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace {

using channel::StoredPlace;
using channel::StoredScreen;

// What PlaceSaver saves in turn.
constexpr StoredPlace kTall{200, 100, 384, 704, StoredScreen::Portrait};
constexpr StoredPlace kWide{300, 200, 664, 424, StoredScreen::Landscape};

std::string Text(const StoredPlace& place) {
    return base::Format("%d,%d %dx%d screen %d", place.x, place.y, place.width, place.height,
                        static_cast<int>(place.screen));
}

} // namespace

// Windows in other programs save their places while one opens and another closes: the one that opens finds a place
// that was saved, never the width of one and the height of the other, and no program's save is lost.
TEST(StoredPlaces, ProgramsThatSaveAtOnceReadWholePlacesAndLoseNone) {
    base::SetCurrentUser({1, "places"});
    ASSERT_TRUE(channel::SaveWndPlace("PAD0001", kTall));
    const base::ProcessGroup group;
    const auto saver =
        base::StartProcess(base::ProgramFolder() + "PlaceSaver.exe", {"places", "PAD0001", "150"}, &group);
    ASSERT_TRUE(saver);

    int saves = 0;
    while (saver->IsRunning()) {
        const StoredPlace read = channel::ReadWndPlace("PAD0001");
        ASSERT_TRUE(read == kTall || read == kWide) << Text(read) << " after " << saves << " saves";
        ASSERT_TRUE(channel::SaveWndPlace("PAD0002", {++saves, 10, 400, 700, StoredScreen::Portrait}));
    }
    EXPECT_EQ(saver->Wait({}), 0u);
    EXPECT_EQ(Text(channel::ReadWndPlace("PAD0001")), Text(kWide));
    EXPECT_EQ(Text(channel::ReadWndPlace("PAD0002")), Text({saves, 10, 400, 700, StoredScreen::Portrait}));
}
