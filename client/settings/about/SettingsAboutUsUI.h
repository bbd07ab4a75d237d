// The settings window's last page: the product, its version and the service's pages in the user's browser. UI thread.
#pragma once

#include "shell/UControlBase.h"

class CSettingsAboutUsUI final : public UControlBase {
public:
    CSettingsAboutUsUI() : UControlBase("Settings/AboutUsUI.xml") {}

private:
    void InitPage() override;
};
