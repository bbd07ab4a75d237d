// The local files of a download: where a cloud file goes in the folder the user chose, and the finished file's move to
// its final name. Any thread; plain file operations, no state.
#pragma once

#include <optional>
#include <string>

// The partial-download path of a cloud file in `folder`: the service's name made one safe name inside the folder, with
// a "（N）" added while the name or its partial download exists there, and a "_" after a name that ends in the partial
// extension. Empty for an empty folder.
std::string DownloadTargetPath(const std::string& folder, const std::string& serviceName);

// Moves a finished partial download to its final name, or, when that is taken or the move fails, to the first free
// "（N）" name; never to a name with the partial extension. The final path, or nothing when no move succeeded: the
// partial file is then left as it is.
std::optional<std::string> RenameFinishedDownload(const std::string& partialPath);

// The address of a cloud-disk file on its upload server, without the session (the transfer adds the current one).
std::string DownloadFileUrl(const std::string& uploadServer, const std::string& md5, const std::string& sha, int idcId);

// The path without the partial extension; the path itself when it has none.
std::string FinalPathOf(const std::string& partialPath);
