// The fixture of the tests that work the login page's forms.
#pragma once

#include "e2e/ClientTest.h"

class LoginPageTest : public test::ClientTest {
protected:
    static constexpr char kCheckLogin[] = "/tsr/oauth/post/checkLogin";

    void WaitTip(const std::string& text) const { ui.InWindow("MsgTip").Wait("text=" + text); }

    void ExpectTip(const driver::Target& button, const std::string& text) const {
        ui.Click(button);
        WaitTip(text);
    }

    // Once the button shows its picture.
    void CopyPictureCode(const driver::Target& button, const driver::Target& edit) const {
        ui.WaitEnabled(button);
        ui.Type(edit, simulator.PictureCode());
    }
};
