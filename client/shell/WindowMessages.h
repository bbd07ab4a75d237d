// The numbered window messages of the client, by number, named for what their receiver does. They go to the main
// window unless a line says otherwise; those shared with play windows are in channel/WindowMessages.h.
//
// "owns T" means that the message is sent with base::PostOwned and read with base::TakeOwned<T>(wParam).
#pragma once

#include "channel/WindowMessages.h"

inline constexpr unsigned WM_PC_ACTIVATION_BACK = 2025;   // the activation-code page returns to its start
inline constexpr unsigned WM_PC_DEVICES_CHANGED = 2039;   // wParam: 1 new devices, 2 time changed, 3 grade changed
inline constexpr unsigned WM_PC_ABNORMAL_UNMARK = 3666;   // sent; lParam borrows the pad code
inline constexpr unsigned WM_PC_ABNORMAL_CHANGED = 3669;  // wParam: 1 all marks cleared, 2 one cleared, else added
inline constexpr unsigned WM_PC_ABNORMAL_REMOVED = 3670;  // follows WM_PC_ABNORMAL_CHANGED with 2
inline constexpr unsigned WM_PC_ABNORMAL_CLEARED = 3671;  // follows WM_PC_ABNORMAL_CHANGED with 1
inline constexpr unsigned WM_PC_DEVICE_STATE_TEXT = 3673; // owns std::string: the pad code
inline constexpr unsigned WM_PC_AUTORENEW_CHANGED = 3681;
inline constexpr unsigned WM_PC_SHOW_ERROR_TEXT = 3684;      // owns std::string
inline constexpr unsigned WM_PC_CENTER_SHOW_MAIL_TAB = 3685; // to the personal centre
inline constexpr unsigned WM_PC_USER_CHANGED = 3686;
inline constexpr unsigned WM_PC_SHOW_ACTIVATION = 3687;
inline constexpr unsigned WM_PC_PAD_PAGE = 3688; // owns a page of devices; lParam the number of pages
inline constexpr unsigned WM_PC_CASHIER_TO_PAD_LIST = 3689;
inline constexpr unsigned WM_PC_CASHIER_PAY_SUCCESS = 3698;
inline constexpr unsigned WM_PC_CASHIER_REFRESH = 3699;
inline constexpr unsigned WM_PC_OPEN_CASHIER = 3700; // owns the cashier's parameters and strategy
inline constexpr unsigned WM_PC_GIFT_BOX_DATA = 3702;
inline constexpr unsigned WM_PC_RENEW_ABNORMAL = 9729; // wParam 1: the apps move to the new devices

// What an in-client player is for: a tile's preview, or a device that follows the main window of a group.
enum class UIType { Capture = 2, Follower = 3 };

inline constexpr unsigned WM_PC_PLAYER_STOPPED = 11025;      // wParam the pad id, lParam the player's kind
inline constexpr unsigned WM_PC_PLAYER_DISCONNECTED = 11026; // wParam the player's id, lParam the pad id
inline constexpr unsigned WM_PC_GROUP_REPLAY_RESET = 11030;
inline constexpr unsigned WM_PC_CLIPBOARD_SENT = 11031; // to the clipboard note; wParam the pad id
inline constexpr unsigned WM_PC_COPY_TO_REMOTE = 11032; // to the clipboard note; owns a device's answer to a paste
inline constexpr unsigned WM_PC_CAPTURE_REFRESHED = 11033;
inline constexpr unsigned WM_PC_THUMBNAIL_READY = 11034; // owns a picture with its pad code
inline constexpr unsigned WM_PC_FILL_ACCOUNT = 11037;    // to a login window; owns an account with its password
inline constexpr unsigned WM_PC_SHOW_WAITING = 11042;    // to any window; wParam 1 shows the overlay, else hides it
inline constexpr unsigned WM_PC_POPUP_STATE = 11043;     // wParam 1 dims the window behind a pop-up, 0 ends that
inline constexpr unsigned WM_PC_REFRESH_PADS = 11048;
inline constexpr unsigned WM_PC_CLOSE_MAIN = 11049;
inline constexpr unsigned WM_PC_TRAY_ICON = 12026; // lParam the mouse message

inline constexpr unsigned WM_PC_RELOGIN = 21026;
inline constexpr unsigned WM_PC_PADS_ACTIVATED = 21029;
inline constexpr unsigned WM_PC_PLAY_PAD = 21038; // wParam the pad id
inline constexpr unsigned WM_PC_OPEN_UPLOAD = 21039;
inline constexpr unsigned WM_PC_OPEN_NET_TEST = 21040;
inline constexpr unsigned WM_PC_THIRD_LOGIN = 21044; // these four go to a login window
inline constexpr unsigned WM_PC_THIRD_LOGIN_RESULT = 21045;
inline constexpr unsigned WM_PC_THIRD_LOGIN_FAILED = 21046;
inline constexpr unsigned WM_PC_THIRD_LOGIN_CLOSED = 21047;
inline constexpr unsigned WM_PC_MACRO_LIST = 21053;
inline constexpr unsigned WM_PC_CAPTURE_CONNECTED = 21056; // wParam the pad id
inline constexpr unsigned WM_PC_CAPTURE_STOPPED = 21058;   // wParam the pad id
inline constexpr unsigned WM_PC_NOT_READY = 21059;
inline constexpr unsigned WM_PC_REGISTER_DONE = 21062;   // to a login window; owns the new account with its password
inline constexpr unsigned WM_PC_SWITCH_PLATFORM = 21063; // wParam: 0 or 3 Android, 1 iOS, 2 activation codes
inline constexpr unsigned WM_PC_CONFIRM_LOGOUT = 21065;
inline constexpr unsigned WM_PC_SEARCH_ENABLE = 21068;
inline constexpr unsigned WM_PC_RBC_EXCHANGED = 21070;      // owns std::string: the pad code
inline constexpr unsigned WM_PC_GRANT_LIST_REFRESH = 21073; // to the grant window
inline constexpr unsigned WM_PC_AD_LOADED = 21076;          // wParam the advert's place, lParam the loader's result
inline constexpr unsigned WM_PC_PAD_ROW_CLICKED = 21081;    // wParam 1 selected, 0 deselected
inline constexpr unsigned WM_PC_CLEAR_VISIBLE = 21083;
inline constexpr unsigned WM_PC_BUSY_TIP = 21085;
inline constexpr unsigned WM_PC_GET_SELECTED_PADS =
    21095;                                             // sent; fills the std::vector<int> in wParam, the int in lParam
inline constexpr unsigned WM_PC_EXCHANGE_DONE = 21098; // wParam 0 also shows the result box
inline constexpr unsigned WM_PC_SHOW_CASHIER = 21100;
inline constexpr unsigned WM_PC_HIDE_SETTING_TIP = 21105;
inline constexpr unsigned WM_PC_GOTO_PAD_PAGE = 21114;
inline constexpr unsigned WM_PC_GOTO_CASHIER = 21115;
inline constexpr unsigned WM_PC_GOTO_SPEED_CASHIER = 21124;
inline constexpr unsigned WM_PC_SHOW_SPEED_PAGE = 21125; // wParam 1 asks the service again, lParam 1 reloads
inline constexpr unsigned WM_PC_FREE_SPEED_RECEIVED = 21126;
inline constexpr unsigned WM_PC_FREE_SPEED_POP_CLOSED = 21128; // wParam the pop-up's result
inline constexpr unsigned WM_PC_FREE_SPEED_CLAIMED = 21130;
inline constexpr unsigned WM_PC_CLOUD_DISK_STATE = 21134; // wParam: whether the cloud disk is offered
inline constexpr unsigned WM_PC_SYNC_REBOOT = 21137;
inline constexpr unsigned WM_PC_SYNC_RESET = 21138;
inline constexpr unsigned WM_PC_CLIP_OTHER_PAD = 21140;     // to the clipboard note
inline constexpr unsigned WM_PC_RENEWAL_PROGRESS = 21142;   // owns the progress rows
inline constexpr unsigned WM_PC_LOSSLESS_STARTED = 21143;   // wParam the user's pad id, lParam the pad id
inline constexpr unsigned WM_PC_PAD_INFO_REFRESHED = 21154; // wParam the user's pad id
inline constexpr unsigned WM_PC_OPEN_ORDERS = 29697;

// The transfers to devices and the cloud disk; these go to the window that shows the transfers.
inline constexpr unsigned WM_UPLOAD_BYTES = 21107;     // wParam the task id, lParam the bytes of the part sent so far
inline constexpr unsigned WM_UPLOAD_STATE = 21108;     // wParam the task id, lParam the failure (UploadStatus)
inline constexpr unsigned WM_UPLOAD_PART_DONE = 21109; // wParam the task id, lParam the bytes the server holds
inline constexpr unsigned WM_CLOUDDISK_FILES_CHANGED = 21110; // to the main window
inline constexpr unsigned WM_CLOUDDISK_EXPIRE_TIMER = 21113;  // the timer of the cloud disk's count-down
inline constexpr unsigned WM_UPLOAD_FINISHED = 21117; // owns std::string: the finished file's JSON; lParam the task id
inline constexpr unsigned WM_UPLOAD_TASK_READY = 21106; // owns UploadTask: a copy of a prepared cloud-disk task
inline constexpr unsigned WM_UPLOAD_DUPLICATE = 21121;  // wParam the task id the cloud-disk engine dropped
// The cloud disk's downloads; these go to the task's owner (the download list's window).
inline constexpr unsigned WM_DOWNLOAD_BYTES = 21111;     // owns std::string: the partial path; lParam the bytes since
                                                         // the last report
inline constexpr unsigned WM_DOWNLOAD_FINISHED = 21112;  // owns std::string: the partial path; lParam the size
inline constexpr unsigned WM_DOWNLOAD_FAILED = 21118;    // owns std::string: the partial path; lParam the state
inline constexpr unsigned WM_DOWNLOAD_RESTARTED = 21119; // owns std::string: the partial path, which starts again from
                                                         // byte 0
inline constexpr unsigned WM_DOWNLOAD_ADDED = 21120;     // owns DownloadTaskInfo: a copy of a task the manager took on
inline constexpr unsigned WM_INSTALL_RESULT = 21131;     // owns InstallResult
inline constexpr unsigned WM_INSTALL_PROGRESS = 21132;   // owns InstallProgress
inline constexpr unsigned WM_PC_DISK_FILE_DELETED = 21133; // wParam the task id, lParam 1 when the disk's copy went
inline constexpr unsigned WM_PC_UPLOAD_LOCAL_TAB = 21160;  // the upload window goes back to its local files
// Ends the session for the login page, as WM_PC_EXIT_PROGRAM does, and then runs the task that it owns
// (std::function<void()>), once the session has let go of the account's files.
inline constexpr unsigned WM_PC_END_SESSION_THEN = 21161;
