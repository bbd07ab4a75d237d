/*
 * Hands out local paths to downloads, keyed by the md5 of the file. Reserve tries the wanted path
 * and, while another file holds it, lets MakeUniqueName raise the number and tries again;
 * IsSamePath tells it when the holder is the same file. Release undoes one claim, and callers must
 * hand it the path as Reserve left it, not as they first asked.
 */
#include "transfer/disk/LocalNameReservations.h"

#include "transfer/disk/DownloadTask.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view kOpen = "（";
constexpr std::string_view kClose = "）";
// A name that would need more renames than this is refused rather than searched for ever.
constexpr int kMostRenames = 10000;

// The number between the last "（" and the last "）" of `text`, when both are there in that order; -1 otherwise, and
// 0 for a text between them that is no decimal number.
int BracketNumber(std::string_view text, size_t& open, size_t& close) {
    open = text.rfind(kOpen);
    close = text.rfind(kClose);
    // Refuses a closing bracket that comes before the opening one, which would make the length
    // below wrap around.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open + kOpen.size())
        return -1;
    const std::string_view digits = text.substr(open + kOpen.size(), close - open - kOpen.size());
    int number = 0;
    // Empty text, trailing letters and a number too large for int all end as 0.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

} // namespace

// The order of the arguments matters: only `b` may carry the number. "C:\a.txt" and "C:\a（2）.txt"
// match, but not the other way round.
bool IsSamePath(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty())
        return false;
    if (a == b)
        return true;
    if (b.find('\\') == std::string_view::npos)
        return false;
    size_t open = 0;
    size_t close = 0;
    if (BracketNumber(b, open, close) < 1)
        return false;
    std::string stripped(b.substr(0, open));
    stripped += b.substr(close + kClose.size());
    return a == stripped;
}

bool MakeUniqueName(std::string& localPath, std::string& name) {
    const size_t slash = localPath.rfind('\\');
    if (slash == std::string::npos || !HasPartialExtension(localPath))
        return false;
    const std::string folder = localPath.substr(0, slash);
    const std::string file = localPath.substr(slash + 1, localPath.size() - slash - 1 - kPartialExtension.size());
    if (file.empty())
        return false;
    // Only the last dot counts, so "a.tar.gz" becomes "a.tar（1）.gz".
    const size_t dot = file.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : file.substr(dot);
    std::string base = dot == std::string::npos ? file : file.substr(0, dot);
    int number = 1;
    size_t open = 0;
    size_t close = 0;
    // A number is raised only at the very end of the base name: "a（4）" gives "a（5）", while "a（4）b"
    // gives "a（4）b（1）".
    if (const int found = BracketNumber(base, open, close); found >= 0 && close + kClose.size() == base.size()) {
        base.resize(open);
        number = found + 1;
    }
    name = base + std::string(kOpen) + std::to_string(number) + std::string(kClose) + ext;
    localPath = folder + "\\" + name + std::string(kPartialExtension);
    return true;
}

bool LocalNameReservations::IsUsed(const std::string& localPath) const {
    return std::ranges::any_of(m_paths, [&](const auto& entry) { return std::ranges::count(entry.second, localPath); });
}

// `localPath` and `name` may already be renamed when the outcome is Duplicate or Invalid, so they
// are meaningful only after Reserved.
LocalNameReservations::Outcome LocalNameReservations::Reserve(std::string& localPath, std::string& name,
                                                              const std::string& md5) {
    for (int renames = 0; renames < kMostRenames; ++renames) {
        if (localPath.empty() || name.empty() || md5.empty())
            return Outcome::Invalid;
        const bool used = IsUsed(localPath);
        const auto found = m_paths.find(md5);
        // A free path is granted even if this md5 holds others, so one file may go to two folders.
        if (!used) {
            m_paths[md5].push_back(localPath);
            return Outcome::Reserved;
        }
        // Say X holds "a.txt" and Y was moved to "a（1）.txt". When Y asks for "a.txt" again, its
        // numbered path matches and the answer is Duplicate, not "a（2）.txt".
        if (found != m_paths.end() &&
            std::ranges::any_of(found->second, [&](const std::string& path) { return IsSamePath(localPath, path); }))
            return Outcome::Duplicate;
        if (!MakeUniqueName(localPath, name))
            return Outcome::Invalid;
    }
    return Outcome::Invalid;
}

bool LocalNameReservations::Release(const std::string& localPath) {
    for (auto entry = m_paths.begin(); entry != m_paths.end(); ++entry) {
        auto& paths = entry->second;
        if (const auto found = std::ranges::find(paths, localPath); found != paths.end()) {
            paths.erase(found);
            // HasMd5 and FileCount look at keys alone, so an md5 without paths must not stay. The
            // erase invalidates `entry` and `paths`, hence the immediate return.
            if (paths.empty())
                m_paths.erase(entry);
            return true;
        }
    }
    return false;
}

bool LocalNameReservations::HasMd5(const std::string& md5) const {
    return !md5.empty() && m_paths.contains(md5);
}
