// The table of the service's requests, in the order of their ids (docs/service-protocol.md).
#pragma once

#include "service/Endpoint.h"

namespace endpoint {

using enum Verb;

constexpr Endpoint kGetKey{1, Query, "/runelogin/user/getKey.html", Protection::Signed};
constexpr Endpoint kCheckNewVersion{2, Query, "/tsr/market/post/checkNewVersion"};
constexpr Endpoint kCheckLogin{3, Command, "/tsr/oauth/post/checkLogin"};
constexpr Endpoint kAuthCode{4, Get, "/tsr/oauth/get/authCode"};
constexpr Endpoint kThirdLoginUrl{5, Get, "/tsr/oauth/get/pcThirdUrl"};
constexpr Endpoint kThirdLogin{6, Command, "/tsr/oauth/post/checkLogin"};
constexpr Endpoint kFindUser{8, Query, "/tsr/user/post/findUser"};
// Its address comes from the user record.
constexpr Endpoint kUserHeadImage{9, Get, "", Protection::None};
constexpr Endpoint kAllPadList{10, Query, "/tsr/pad/post/allPadList"};
constexpr Endpoint kPadCount{13, Query, "/tsr/pad/post/padCount"};
constexpr Endpoint kRenewPadList{14, Query, "/tsr/pad/post/renewPadList"};
constexpr Endpoint kSignUp{16, Command, "/tsr/oauth/post/signUp"};
constexpr Endpoint kImageCode{17, Get, "/tsr/resource/get/imageCode"};
constexpr Endpoint kSmsSend{18, Command, "/tsr/sms/post/send"};
constexpr Endpoint kKefuAuthCode{19, Query, "/tsr/kefu/post/authCode"};
constexpr Endpoint kScreenshot{20, Query, "/tsr/pad/post/app/screenshot", Protection::Encrypted, ServiceBase::Screen};
constexpr Endpoint kBatchOperation{23, Command, "/tsr/pad/post/batchOperation"};
constexpr Endpoint kDeleteOrders{26, Command, "/tsr/order/post/deleteOrders"};
constexpr Endpoint kCheckSupportMac{27, Query, "/tsr/resource/post/checkSupportMac"};
constexpr Endpoint kHomeAd{28, Query, "/tsr/resource/post/ad"};
// The pictures of those adverts, at the addresses that they name.
constexpr Endpoint kAdPicture{28, Get, "", Protection::None};
constexpr Endpoint kMarkNoticeRead{31, Command, "/tsr/information/post/updateNoticeMsg"};
constexpr Endpoint kNoticeList{32, Query, "/tsr/resource/post/findUserNoticePage"};
constexpr Endpoint kActivityList{33, Query, "/tsr/resource/post/getInformationList"};
constexpr Endpoint kMarkActivityRead{34, Command, "/runeauth/information/setUpInformationPC.html", Protection::None};
constexpr Endpoint kMessageList{35, Query, "/tsr/information/post/messageList"};
constexpr Endpoint kExpirePadList{36, Query, "/tsr/pad/post/expirePadList"};
constexpr Endpoint kMarkMessageRead{37, Command, "/tsr/information/post/updateNoticeMsg"};
constexpr Endpoint kConfigs{39, Get, "/tsr/config/get/selectByConfigCodes"};
constexpr Endpoint kConfigValue{40, Get, "/tsr/config/get/configValue"};
constexpr Endpoint kGoodsList{41, Query, "/tsr/resource/post/goodsList"};
constexpr Endpoint kPadReset{44, Command, "/tsr/pad/post/padReset"};
constexpr Endpoint kPadReboot{45, Command, "/tsr/pad/post/padReboot"};
constexpr Endpoint kRenewPadInfo{48, Command, "/tsr/pad/post/renewPadInfo"};
constexpr Endpoint kMobileModelList{49, Query, "/tsr/pad/post/mobileModelList"};
constexpr Endpoint kLoginImage{51, Get, "/tsr/resource/get/loginImage"};
constexpr Endpoint kLoginAd{58, Get, "/runeauth/ad/getAd.html", Protection::None};
constexpr Endpoint kUpdatePadName{59, Command, "/tsr/pad/post/updatePadName"};
constexpr Endpoint kAddPadToGroup{60, Command, "/tsr/pad/post/addPad2Group"};
constexpr Endpoint kRenewalPad{67, Command, "/runelogin/pad/renewalPad.html", Protection::None};
constexpr Endpoint kKefuNote{68, Query, "/tsr/kefu/post/note"};
constexpr Endpoint kKefuApply{69, Command, "/tsr/kefu/post/apply"};
constexpr Endpoint kKefuCustomerVer{70, Query, "/tsr/kefu/post/customerVer"};
constexpr Endpoint kKefuLimitNow{71, Query, "/tsr/kefu/post/limitNow"};
constexpr Endpoint kPadGradeCount{73, Query, "/tsr/pad/post/padGradeCount"};
constexpr Endpoint kCheckUserProtocol{74, Query, "/tsr/information/post/checkUserProtocol"};
constexpr Endpoint kUpdateMsgStatus{75, Command, "/tsr/information/post/updateMsgStatus"};
constexpr Endpoint kFindPadInfo{77, Query, "/tsr/pad/post/findPadInfo"};
constexpr Endpoint kBatchUpdatePadInfo{85, Command, "/tsr/pad/post/batchUpdatePadInfo"};
constexpr Endpoint kAddFaultTag{86, Command, "/tsr/pad/post/addFaultTag"};
// The user's favourite places. Changing one is an older form.
constexpr Endpoint kSaveLbsCollect{78, Command, "/tsr/resource/post/saveLbsCollect", Protection::None};
constexpr Endpoint kUpdateLbsCollect{79, Command, "/tsr/resource/post/updateLbsCollect", Protection::None};
constexpr Endpoint kDelLbsCollect{80, Command, "/tsr/resource/post/delLbsCollect", Protection::None};
constexpr Endpoint kFindLbsCollect{81, Query, "/tsr/resource/post/findLbsCollect"};
constexpr Endpoint kPadStatistic{89, Query, "/tsr/pad/post/findPadStatisticInfoNew"};
constexpr Endpoint kPreviewUp{90, Query, "/tsr/resource/post/previewUp"};
constexpr Endpoint kBindMobilePhone{100, Command, "/tsr/user/post/bindMobilePhone"};
constexpr Endpoint kResetPassword{101, Command, "/tsr/oauth/post/resetPassword"};
constexpr Endpoint kLoginMachines{103, Query, "/tsr/user/post/loginMachine"};
constexpr Endpoint kRemoveLoginMachine{104, Command, "/tsr/user/post/delLoginMachine"};
constexpr Endpoint kDeviceImageCode{105, Get, "/tsr/resource/get/imageCode"};
constexpr Endpoint kRebootStatus{107, Query, "/tsr/pad/post/rebootStatus"};
constexpr Endpoint kRbcWaitReceiveList{110, Query, "/tsr/information/post/rbcWaitReceiveList"};
constexpr Endpoint kFindUserAssets{117, Query, "/tsr/assets/post/findUserAssets"};
constexpr Endpoint kBindPhoneRemind{125, Query, "/tsr/user/post/checkBindMobilePhoneRemind"};
constexpr Endpoint kChangePersonalInfo{126, Command, "/tsr/user/post/changePersonalInfo"};
constexpr Endpoint kFindSigninTask{129, Query, "/tsr/activity/post/findSigninTask"};
// Following the moves of devices' data.
constexpr Endpoint kLosslessRenewalProgress{145, Query, "/tsr/pad/post/losslessRenewalProgress"};
constexpr Endpoint kLosslessRenewalCancel{146, Command, "/tsr/pad/post/losslessRenewalCancel"};
constexpr Endpoint kLosslessRenewalRetry{147, Command, "/tsr/pad/post/losslessRenewalRetry"};
constexpr Endpoint kPanEntrance{165, Query, "/tsr/resource/post/panEntrance"};
// The cloud disk and the transfers to devices.
constexpr Endpoint kMyPan{166, Query, "/tsr/resource/post/myPan"};
constexpr Endpoint kPanFileList{167, Query, "/tsr/resource/post/panFileList"};
constexpr Endpoint kRemovePanFiles{168, Command, "/tsr/resource/post/removeUserPanFileList"};
constexpr Endpoint kPanSyncSwitch{169, Query, "/tsr/resource/post/getPanSyncSwitch"};
constexpr Endpoint kUpdatePanSignTime{170, Command, "/tsr/resource/post/updatePanSignTime"};
constexpr Endpoint kPanUploadServer{171, Query, "/tsr/resource/post/getPanUploadServer"};
constexpr Endpoint kCheckPanUpload{172, Query, "/tsr/resource/post/checkPanUpload"};
constexpr Endpoint kPanUploadFileList{174, Query, "/tsr/resource/post/panUploadFileList"};
constexpr Endpoint kInstallationQuery{176, Query, "/tsr/resource/post/installationQuery"};
constexpr Endpoint kFindFreeAccelerator{179, Query, "/tsr/resource/post/findFreeAccelerator"};
constexpr Endpoint kSpeedStatus{181, Query, "/tsr/pad/post/findZqvAppSpeedStatus"};
constexpr Endpoint kFindP2pInfo{182, Query, "/tsr/pad/post/findP2pInfo"};
constexpr Endpoint kRefreshPaasSession{183, Command, "/tsr/pad/post/refreshPaasSessionId"};
constexpr Endpoint kPaasScreenshotToken{185, Query, "/tsr/pad/post/paasScreenshotToken"};
constexpr Endpoint kListKeyMapping{186, Query, "/tsr/pad/post/listKeyMapping"};
constexpr Endpoint kSaveKeyMapping{188, Command, "/tsr/pad/post/saveKeyMapping"};
constexpr Endpoint kCustomerServiceAddress{190, Query, "/tsr/resource/post/getCustomerServiceAddress"};
constexpr Endpoint kPadGrades{192, Query, "/tsr/resource/post/listGlobalPadGrades"};
constexpr Endpoint kPadStatusList{194, Query, "/tsr/pad/post/statusList"};
constexpr Endpoint kExpiringSoonPads{207, Query, "/tsr/pad/post/listExpiringSoonPadInfo"};
constexpr Endpoint kDomainRule{209, Get, "/tsr/config/get/domainRule", Protection::Signed};
constexpr Endpoint kPhoneInfo{210, Query, "/tsr/pad/post/phoneInfo"};
constexpr Endpoint kQualityStrategy{212, Query, "/tsr/pad/post/getPictureQualityStrategy"};
constexpr Endpoint kCheckDepthRestart{214, Query, "/tsr/pad/post/checkDepthRestart"};
constexpr Endpoint kDepthReboot{215, Command, "/tsr/pad/post/padReboot"};

// The account centre: profile, password, e-mail and phone number; grants of devices; the log report's credentials.
constexpr Endpoint kUpdateUserData{55, Command, "/runeauth/user/updateUserData.html", Protection::None};
constexpr Endpoint kUpdatePassword{93, Command, "/tsr/user/post/updatePassword"};
constexpr Endpoint kSupplementPassword{94, Command, "/tsr/user/post/supplementPassword"};
constexpr Endpoint kBindEmail{95, Get, "/runeauth/email/checkEmailValidCode.html", Protection::None};
constexpr Endpoint kBindEmailCode{96, Get, "/runeauth/email/checkVaildCodeRs.html", Protection::None};
constexpr Endpoint kUnbindEmail{97, Command, "/runeauth/email/unBundEmail.html", Protection::None};
constexpr Endpoint kUnbindEmailCode{98, Command, "/runeauth/email/sendUnBundEmailVaildCode.html", Protection::None};
constexpr Endpoint kRebindPhone{112, Command, "/tsr/oauth/post/rebindMobilePhone"};
constexpr Endpoint kCheckRebindPhone{113, Get, "/tsr/oauth/get/checkRebindPhone"};
constexpr Endpoint kGrantAuthorization{119, Command, "/tsr/pad/post/grantAuthorization"};
constexpr Endpoint kGenerateAuthCode{120, Command, "/tsr/pad/post/generateAuthCode"};
constexpr Endpoint kFindGrantInfo{121, Query, "/tsr/pad/post/findGrantInfo"};
constexpr Endpoint kCancelPadGrant{122, Command, "/tsr/pad/post/cancelPadGrant"};
constexpr Endpoint kFindGrantList{123, Query, "/tsr/pad/post/findGrantList"};
constexpr Endpoint kStsToken{213, Query, "/tsr/config/post/stsToken"};
// Buying, redeeming codes and reading orders. Codes that add devices and codes that renew them share a path.
constexpr Endpoint kActivatePad{47, Command, "/tsr/assets/post/activatePad"};
constexpr Endpoint kRenewByCode{72, Command, "/tsr/assets/post/activatePad"};
constexpr Endpoint kTreasureActivityInfo{159, Query, "/tsr/activity/post/treasureActivityInfo"};
constexpr Endpoint kTreasureAwardBroadcast{160, Get, "/tsr/activity/get/treasureAwardBroadcast"};
constexpr Endpoint kPopRecord{162, Command, "/tsr/information/post/popRecord"};
constexpr Endpoint kFindOrders{177, Query, "/tsr/order/post/findOrders"};
constexpr Endpoint kReceiveFreeAccelerator{180, Command, "/tsr/resource/post/receiveFreeAcceleratorNotify"};
constexpr Endpoint kFindSimplePadList{208, Query, "/tsr/pad/post/findSimplePadList"};
// The wallet and auto-renewal. The pay requests go to the api host without its prefix.
constexpr Endpoint kPayGateway{42, Command, "/pay/post/gateway"};
constexpr Endpoint kOrderQuery{65, Query, "/pay/post/orderQuery"};
constexpr Endpoint kPayModes{152, Query, "/pay/post/payModes"};
constexpr Endpoint kWalletRecords{154, Query, "/tsr/assets/post/walletRecords"};
constexpr Endpoint kWalletGoods{155, Query, "/tsr/resource/post/walletGoods"};
constexpr Endpoint kContractPads{157, Query, "/tsr/order/post/contractPads"};
constexpr Endpoint kContractPadOperation{158, Command, "/tsr/order/post/contractPadOperation"};

// Gifts, red beans, the member level and the daily sign-in. A device's new expiry after an exchange is kFindPadInfo.
constexpr Endpoint kGifts{108, Query, "/tsr/resource/post/gifts"};
constexpr Endpoint kRbcRecords{109, Query, "/tsr/assets/post/rbcRecords"};
constexpr Endpoint kReceiveRbc{111, Command, "/tsr/assets/post/receiveRbc"};
constexpr Endpoint kExchangePadTimeRate{114, Get, "/tsr/pad/get/exchangePadTimeRate"};
constexpr Endpoint kRbcExchange{115, Command, "/tsr/assets/post/rbcExChange"};
constexpr Endpoint kFindUserRbcInfo{116, Query, "/tsr/assets/post/findUserRbcInfo"};
constexpr Endpoint kUserScoreInfo{127, Query, "/tsr/user/post/userScoreInfo"};
constexpr Endpoint kSystemTime{128, Get, "/tsr/resource/get/systemTime"};
constexpr Endpoint kFinishTaskAward{130, Command, "/tsr/activity/post/finishTaskAward"};
constexpr Endpoint kCheckGradeRemind{131, Query, "/tsr/user/post/checkGradeRemind"};
// Exchanging devices for new ones: the installed apps they keep, the options, the exchange itself, and the app market.
constexpr Endpoint kInstallAppList{22, Query, "/tsr/pad/post/installAppList"};
constexpr Endpoint kRenewal{143, Command, "/tsr/pad/post/renewal"};
constexpr Endpoint kRenewalOptions{144, Query, "/tsr/pad/post/getRenewalConditionalOptions"};
constexpr Endpoint kGameAppList{148, Query, "/tsr/market/post/gameAppList"};
constexpr Endpoint kHotSearchList{149, Query, "/tsr/market/post/hotSearchList"};

} // namespace endpoint
