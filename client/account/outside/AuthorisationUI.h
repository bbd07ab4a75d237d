// The window in which WeChat, QQ or Baidu authorises a user. It shows the provider's page and watches each page that
// loads for the result. UI thread.
#pragma once

#include "account/OutsideLogin.h"

// Any login window can use the one that this returns.
IOutsideLogin& AuthorisationWindows();
