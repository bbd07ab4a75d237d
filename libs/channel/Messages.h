// Every message of the viewer channel as a type of its own, and the codec between these and records.
// Free of Win32 and of state.
#pragma once

#include "channel/MsgIds.h"
#include "channel/MsgPackage.h"

#include <optional>
#include <string>
#include <variant>

namespace channel {

// Payloads. Besides these, an integer travels as decimal text and a string as its bytes.
struct Nothing {};
struct EventReport {
    std::string name; // cut to 99 bytes
    std::string data; // cut to 1023 bytes
};
struct PlayResult {
    std::string stage;   // cut to 3 bytes
    std::string padType; // cut to 19 bytes
};
struct CameraRequest {
    std::int32_t type, open, width, height;
};
struct MicrophoneRequest {
    std::int32_t type, open;
};
struct MediaFrame {
    std::int32_t kind = 0;
    std::string data;
};
struct Touch {
    std::int32_t action, count, x, y;
    float pressure;
};
struct Key {
    std::int32_t action, code;
};
struct Acceleration {
    float x, y, z;
};
// In degrees. The channel carries the latitude first; a device takes the longitude first.
struct Location {
    float latitude, longitude;
};

template <auto Id, class Body = Nothing>
struct Message {
    static constexpr auto kId = Id;
    Body body{};
};

namespace to_client {
using enum WndMsgId;
using Report = Message<Msg_Report, EventReport>;
using Toast = Message<Msg_Toast, std::string>;
using WndCreate = Message<Msg_Wnd_Create, std::int64_t>; // the window's handle
using WndDestroy = Message<Msg_Wnd_Destory, int>;        // 0, or the pad id whose viewer waits to take this pad
using ShowCamera = Message<Msg_ShowCamera, CameraRequest>;
using Microphone = Message<Msg_MicroPhone, MicrophoneRequest>;
using PlayReport = Message<Msg_PlayReport, PlayResult>;
using ReqNextPadInfo = Message<Msg_ReqNextPadInfo, int>; // 1 the previous device, 0 the next
using RefreshApassSessionId = Message<Msg_RefreshApassSessionId>;
using ScreenShot = Message<Msg_ScreenShot, int>; // rotation in degrees
using ShowGps = Message<Msg_ShowGps>;
using SyncWndSize = Message<Msg_SyncWndSize, int>;
using ReqDeepReboot = Message<Msg_ReqDeepReboot, std::string>;
using Reset = Message<Msg_Reset>;
using LoadingProgress = Message<Msg_LoadingProgress, int>;     // screen direction
using ReqListKeyMapping = Message<Msg_ReqListKeyMapping, int>; // user pad id
using ReqSaveKeyMapping = Message<Msg_ReqSaveKeyMapping, std::string>;
using ReqPadInfo = Message<Msg_ReqPadInfo, int>; // 1 when the control list was in use
using ArrangeWnds = Message<Msg_ArrangeWnds>;
using NextPadCodeOK = Message<Msg_RecvNextPadCodeOK>;
using ShowClipboard = Message<Msg_ShowClipboard, int>; // screen direction
using PlayError = Message<Msg_PlayError, int>;
using RightBarState = Message<Msg_RightBarState, int>;
using ScreenDirectState = Message<Msg_ScreenDirectState, int>;
using RemoveMemoryMap = Message<Msg_RemoveMemoryMap>;
using Reboot = Message<Msg_Reboot, int>; // pad id
using GroupControl = Message<Msg_GroupControl>;

using Any = std::variant<Report, Toast, WndCreate, WndDestroy, ShowCamera, Microphone, PlayReport, ReqNextPadInfo,
                         RefreshApassSessionId, ScreenShot, ShowGps, SyncWndSize, ReqDeepReboot, Reset, LoadingProgress,
                         ReqListKeyMapping, ReqSaveKeyMapping, ReqPadInfo, ArrangeWnds, NextPadCodeOK, ShowClipboard,
                         PlayError, RightBarState, ScreenDirectState, RemoveMemoryMap, Reboot, GroupControl>;
} // namespace to_client

namespace to_viewer {
using enum MainMsgId;
using NextPadInfo = Message<Msg_SendGetNextPadInfo, std::string>; // a pad code, or "-1" when there is none
using Video = Message<Msg_SendVideo, MediaFrame>;
using Audio = Message<Msg_SendAudio, MediaFrame>;
using ClipboardText = Message<Msg_ClipBoardText, std::string>;
using SetWndCnt = Message<Msg_SetWndCnt, int>;
using SetRecordCnt = Message<Msg_SetRecordCnt, int>;
using ShowShutcutWaiting = Message<Msg_ShowShutcutWaiting>;
using ScreenshotClick = Message<Msg_ScreenshotClick>;
using UpdateDirImg = Message<Msg_UpdateDirImg, int>;
using SetMacroMode = Message<Msg_SetMacroMode, int>;
using ReloadToolbar = Message<Msg_ReloadToopBar>;
using LoadingImage = Message<Msg_SendGetIOSADBk, std::string>; // a file's path
using ApassSessionIdInfo = Message<Msg_ApassSessionIdInfo, std::string>;
using MacroTouch = Message<Msg_Yun_MacroSendTouchEvent, Touch>;
using MacroKey = Message<Msg_Yun_MacroSendKeyEvent, Key>;
using MacroAccelerometer = Message<Msg_Yun_MacroSendAccelerometer, Acceleration>;
using MacroClipboardText = Message<Msg_Yun_MacroClipBoardText, std::string>;
using InputLocation = Message<Msg_SendInputLocation, Location>;
using SwitchDev = Message<Msg_SwitchDev, std::string>; // the next device's play parameters
using GroupControl = Message<Msg_GroupControl>;
using ListKeyMapping = Message<Msg_ListKeyMapping, std::string>;
using SaveKeyMapping = Message<Msg_SaveKeyMapping, int>; // the service's result
using SwitchKeyMapping = Message<Msg_SwitchKeyMapping>;
using HotKeyInfo = Message<Msg_HotKeyInfo, std::string>;
using PadInfo = Message<Msg_PadInfo, std::string>;
using DeepReboot = Message<Msg_DeepReboot, std::string>;
// The secret members of the play parameters (PlayParams.h), waiting in the mailbox before the viewer starts.
using PlaySecrets = Message<Msg_PlaySecrets, std::string>;

using Any =
    std::variant<NextPadInfo, Video, Audio, ClipboardText, SetWndCnt, SetRecordCnt, ShowShutcutWaiting, ScreenshotClick,
                 UpdateDirImg, SetMacroMode, ReloadToolbar, LoadingImage, ApassSessionIdInfo, MacroTouch, MacroKey,
                 MacroAccelerometer, MacroClipboardText, InputLocation, SwitchDev, GroupControl, ListKeyMapping,
                 SaveKeyMapping, SwitchKeyMapping, HotKeyInfo, PadInfo, DeepReboot, PlaySecrets>;
} // namespace to_viewer

// The sender is left for the channel to fill in.
[[nodiscard]] MsgPackage Encode(const to_client::Any& message);
[[nodiscard]] MsgPackage Encode(const to_viewer::Any& message);

// Nothing for an unknown id, and for a payload that is not what the id promises.
[[nodiscard]] std::optional<to_client::Any> DecodeForClient(const MsgPackage& record);
[[nodiscard]] std::optional<to_viewer::Any> DecodeForViewer(const MsgPackage& record);

} // namespace channel
