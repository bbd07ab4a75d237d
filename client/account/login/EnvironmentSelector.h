// The developers' drop list that points the client at another deployment of the service. The layout hides it.
// UI thread.
#pragma once

#include "account/login/LoginTabs.h"

// On the login page it offers every environment and also fetches the new one's rule and key.
void BindEnvironmentSelector(ui::CComboUI* combo, LoginRole role);
