/*
 * Builds the cloud disk requests: space, file lists, removal, synchronisation and uploads. Each
 * function ties an endpoint to its reply type and parameter names, and the caller runs the result.
 */
#include "service/api/CloudDisk.h"

#include "service/Endpoints.h"

namespace api {

Request<CloudDiskInfo> RequestMyPan() {
    return Request<CloudDiskInfo>(endpoint::kMyPan);
}

// The page goes out as "curPage" here, but as "pageNo" in RequestLoginDeviceList; the names are
// not interchangeable.
Request<CloudDiskFileListData> RequestPanFileList(int page, int pageSize, int fileKind) {
    return Request<CloudDiskFileListData>(endpoint::kPanFileList)
        .Param("curPage", page)
        .Param("pageSize", pageSize)
        .Param("fileType", fileKind);
}

Request<SuccessFlag> RequestRemovePanFiles(const std::vector<int>& ids, bool syncedToPan) {
    return Request<SuccessFlag>(endpoint::kRemovePanFiles).ListParam("ids", ids).Param("isSyncPan", syncedToPan);
}

Request<PanSyncSwitch> RequestPanSyncSwitch() {
    return Request<PanSyncSwitch>(endpoint::kPanSyncSwitch);
}

Request<SuccessFlag> RequestUpdatePanSignTime() {
    return Request<SuccessFlag>(endpoint::kUpdatePanSignTime);
}

Request<PanUploadServer> RequestPanUploadServer(bool syncToPan, const std::string& padCodes) {
    Request<PanUploadServer> request(endpoint::kPanUploadServer);
    // Without pad codes both parameters stay out, so syncToPan then has no effect, even when true.
    if (!padCodes.empty())
        request.Param("isSyncPan", syncToPan).Param("padCodeList", padCodes);
    return request;
}

// The size needs 64 bits: a file of 3 GB has 3221225472 bytes, more than a 32-bit int holds.
Request<PanUploadCheck> RequestCheckPanUpload(int64_t fileSize) {
    return Request<PanUploadCheck>(endpoint::kCheckPanUpload).Param("fileSize", fileSize);
}

Request<CloudDiskFileListData> RequestPanUploadFileList(int page, int pageSize) {
    return Request<CloudDiskFileListData>(endpoint::kPanUploadFileList)
        .Param("curPage", page)
        .Param("pageSize", pageSize);
}

Request<InstallationQuery> RequestInstallationQuery(const std::string& batchNos) {
    // An empty list of batch numbers does not meet this condition.
    return Request<InstallationQuery>(endpoint::kInstallationQuery)
        .Require(!batchNos.empty())
        .Param("batchNoList", batchNos);
}

} // namespace api
