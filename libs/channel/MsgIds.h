// The message ids of the viewer channel. Each direction numbers its own; Messages.h gives the payloads.
#pragma once

#include <cstdint>

namespace channel {

// From a viewer to the client.
enum class WndMsgId : std::int32_t {
    // Zeroed memory would read as an unread record with this id, because 0 is also the unread
    // flag. Mailbox::Clear stores 9999 as the id, a number that no message may use.
    Msg_Report = 0,
    Msg_Toast = 1,
    Msg_Wnd_Create = 2,
    Msg_Wnd_Destory = 3,
    Msg_ShowCamera = 4,
    Msg_MicroPhone = 5,
    Msg_PlayReport = 6,
    Msg_ReqNextPadInfo = 7,
    Msg_RefreshApassSessionId = 8,
    Msg_ScreenShot = 9,
    Msg_ShowGps = 10,
    Msg_SyncWndSize = 11,
    Msg_ReqDeepReboot = 12,
    Msg_Reset = 13,
    Msg_LoadingProgress = 14,
    Msg_ReqListKeyMapping = 15,
    Msg_ReqSaveKeyMapping = 16,
    // 17 is skipped. The number itself travels in the record, so renumbering would break a peer
    // built with other values.
    Msg_ReqPadInfo = 18,
    Msg_ArrangeWnds = 19,
    Msg_RecvNextPadCodeOK = 20,
    Msg_ShowClipboard = 21,
    Msg_PlayError = 22,
    Msg_RightBarState = 23,
    Msg_ScreenDirectState = 24,
    Msg_RemoveMemoryMap = 25,
    Msg_Reboot = 26,
    // 27 to 44 belong to MainMsgId alone; 45 stands in both directions.
    Msg_GroupControl = 45,
};

// From the client to a viewer.
enum class MainMsgId : std::int32_t {
    // 7 is also Msg_ReqNextPadInfo on the way to the client, with a number as payload instead of
    // text, so a record must be decoded for the right side.
    Msg_SendGetNextPadInfo = 7,
    Msg_SendVideo = 27,
    Msg_SendAudio = 28,
    Msg_ClipBoardText = 29,
    Msg_SetWndCnt = 30,
    Msg_SetRecordCnt = 31,
    Msg_ShowShutcutWaiting = 32,
    Msg_ScreenshotClick = 33,
    Msg_UpdateDirImg = 34,
    Msg_SetMacroMode = 35,
    Msg_ReloadToopBar = 36,
    Msg_SendGetIOSADBk = 37,
    Msg_ApassSessionIdInfo = 38,
    Msg_Yun_MacroSendTouchEvent = 39,
    Msg_Yun_MacroSendKeyEvent = 40,
    Msg_Yun_MacroSendAccelerometer = 41,
    Msg_Yun_MacroClipBoardText = 42,
    Msg_SendInputLocation = 43,
    Msg_SwitchDev = 44,
    Msg_GroupControl = 45,
    Msg_ListKeyMapping = 46,
    Msg_SaveKeyMapping = 47,
    Msg_SwitchKeyMapping = 48,
    Msg_HotKeyInfo = 49,
    Msg_PadInfo = 50,
    Msg_DeepReboot = 51,
    Msg_PlaySecrets = 52,
};

} // namespace channel
