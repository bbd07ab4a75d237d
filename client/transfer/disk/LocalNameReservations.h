// The local names that the download tasks have claimed, by the md5 of the file they download, so that one file is not
// downloaded twice to one place and two files never share one. A plain value: the download manager keeps it under its
// lock.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// True when `b` is `a`, or `a` with a number of 1 or more in full-width parentheses added, as in "a（2）.txt".
bool IsSamePath(std::string_view a, std::string_view b);

// The next name in the "（N）" series for a partial-download path: "…\a.txt.tessarune" becomes "…\a（1）.txt.tessarune"
// and `name` "a（1）.txt"; "a（1）.txt" becomes "a（2）.txt". False for a path without a folder or the partial
// extension.
bool MakeUniqueName(std::string& localPath, std::string& name);

class LocalNameReservations {
public:
    enum class Outcome {
        Reserved,
        // The same file already goes to this path, or to a numbered form of it.
        Duplicate,
        // An empty path, name or md5, or no free name could be made.
        Invalid,
    };

    // Claims `localPath` for `md5`; when another file holds the path, the next free "（N）" name is taken and written
    // back into `localPath` and `name`.
    Outcome Reserve(std::string& localPath, std::string& name, const std::string& md5);
    // Frees the path, and the md5 with its last path. False when no reservation held it.
    bool Release(const std::string& localPath);

    bool HasMd5(const std::string& md5) const;
    // Some file holds exactly this path.
    bool IsUsed(const std::string& localPath) const;
    // Files (md5s) with at least one reservation.
    size_t FileCount() const { return m_paths.size(); }
    void Clear() { m_paths.clear(); }

private:
    std::map<std::string, std::vector<std::string>> m_paths;
};
