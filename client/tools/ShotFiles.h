// Where a saved screenshot goes, and whether a downloaded body is a picture at all. Plain values; any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shots {

struct Day {
    int year = 0;
    int month = 0;
    int day = 0;
};

inline constexpr int kMostShotsPerDay = 9999;

// The file of the day's n-th screenshot, counted from 1; empty beyond the last.
std::string ShotFileName(const Day& day, int number);
// The first file of the day in the folder that does not exist yet; empty when there is none. The prefix is put
// before each name as it stands.
std::string NextShotPath(const std::string& folder, const std::string& prefix, const Day& day,
                         const std::function<bool(const std::string& path)>& exists);

// 0 for a picture. An empty body is -1, and a JSON object (the service's refusal) its "resultCode", or -1 when that
// is missing or 0.
int PictureCode(std::string_view body);

// The picture as the bytes of a PNG file: unchanged when it is one, else decoded and written anew. Nothing when it
// cannot be decoded.
std::optional<std::string> AsPng(std::string picture);

} // namespace shots
