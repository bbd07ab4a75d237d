// The requests of the cloud disk and of the transfers to devices. The file servers' own forms are in
// service/HttpUploadRequest.h.
#pragma once

#include "service/Request.h"
#include "service/api/CloudDiskRecords.h"
#include "service/api/Home.h"

namespace api {

// The kinds that the file list filters by.
inline constexpr int kAllFileKinds = 0;

Request<CloudDiskInfo> RequestMyPan();
Request<CloudDiskFileListData> RequestPanFileList(int page, int pageSize, int fileKind = kAllFileKinds);
Request<SuccessFlag> RequestRemovePanFiles(const std::vector<int>& ids, bool syncedToPan);
Request<PanSyncSwitch> RequestPanSyncSwitch();
Request<SuccessFlag> RequestUpdatePanSignTime();
// `padCodes` joined by commas; the cloud disk's own uploads send neither.
Request<PanUploadServer> RequestPanUploadServer(bool syncToPan, const std::string& padCodes);
Request<PanUploadCheck> RequestCheckPanUpload(int64_t fileSize);
Request<CloudDiskFileListData> RequestPanUploadFileList(int page, int pageSize);
Request<InstallationQuery> RequestInstallationQuery(const std::string& batchNos);

} // namespace api
