/*
 * A bare extension with nothing before it does not count.
 */
#include "transfer/disk/DownloadTask.h"

bool HasPartialExtension(std::string_view path) {
    return path.size() > kPartialExtension.size() && path.ends_with(kPartialExtension);
}
