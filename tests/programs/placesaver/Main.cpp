// Stands in for another play window's program, for the tests of the places that programs share:
// PlaceSaver USER DEVICE TIMES saves a tall place and a wide one for the device in turn, each that many times.

#include "base/CurrentUser.h"
#include "base/Process.h"
#include "base/Text.h"
#include "channel/StoredPlaces.h"

int wmain() {
    const std::vector<std::string> arguments = base::CommandLineArguments();
    if (arguments.size() != 3)
        return 2;
    base::SetCurrentUser({1, arguments[0]});
    const int times = base::ParseNumber<int>(arguments[2]).value_or(0);
    for (int i = 0; i < times; ++i) {
        if (!channel::SaveWndPlace(arguments[1], {200, 100, 384, 704, channel::StoredScreen::Portrait}) ||
            !channel::SaveWndPlace(arguments[1], {300, 200, 664, 424, channel::StoredScreen::Landscape}))
            return 1;
    }
    return 0;
}
