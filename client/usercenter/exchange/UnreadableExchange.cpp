/*
 * Tells the main window first, then shows the box and closes only a window that outlived it.
 */
#include "usercenter/exchange/UnreadableExchange.h"

#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"

void EndUnreadableExchange(WindowBaseUI& window, const char* text) {
    PostToMain(WM_PC_EXCHANGE_DONE, 1);
    const base::LifetimeToken open = window.Token();
    ShowMsgBox(window.GetHWND(), text);
    if (open.Alive())
        window.Close(IDOK);
}
