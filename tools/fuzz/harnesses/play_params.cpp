// A play window's parameters, as they arrive on its command line or in a device switch: JSON text into a map, the
// map into parameters. The parameters that were read must be writable and come back the same.
#include "Check.h"
#include "channel/PlayParams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    channel::PlayParamMap map;
    if (!channel::AddPlayParams(json, map))
        return 0;
    const channel::PlayParams params = channel::ReadPlayParams(map);

    channel::PlayParamMap written;
    FUZZ_CHECK(channel::AddPlayParams(channel::WritePlayParams(params), written));
    // A device without a name is written as the placeholder that stands for one.
    channel::PlayParams expected = params;
    if (expected.padName.empty())
        expected.padName = "******";
    FUZZ_CHECK(channel::ReadPlayParams(written) == expected);
    return 0;
}
