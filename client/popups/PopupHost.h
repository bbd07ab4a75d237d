// What the pop-ups after a login ask of the main window that they stand over. UI thread.
#pragma once

#include <string>

class PopupHost {
public:
    virtual ~PopupHost() = default;

    // Whether there is a purchase page to go to.
    virtual bool CanBuy() const = 0;
    // `query` is appended to the cashier's address.
    virtual void JumpToBuyCenter(const std::string& query) = 0;
    // Whether there is a settings window, in which the hot keys are changed.
    virtual bool CanOpenSettings() const = 0;
    virtual void OpenSettings() = 0;
};
