// What the service must know of a local file before it is sent: its kind, an app's label, package and versions, and
// its MD5 and SHA-1. Runs on an engine's thread: it reads the whole file and may run the APK tool.
#pragma once

#include "transfer/engine/UploadTask.h"

#include <stop_token>

// False when the task names no readable file, or when the stop came before the digests were taken; a missing file also
// marks the task FileMissing. What the task already holds is not worked out again, so a stopped check goes on from
// there.
bool PrepareFile(UploadTask& task, const std::stop_token& stop = {});
