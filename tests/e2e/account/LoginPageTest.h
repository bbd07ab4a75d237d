// The fixture of the tests that work the login page's forms.
#pragma once

#include "driver/Sighting.h"
#include "e2e/ClientTest.h"

#include <functional>

class LoginPageTest : public test::ClientTest {
protected:
    static constexpr char kCheckLogin[] = "/tsr/oauth/post/checkLogin";

    // A tip stands for two seconds, which the click's own wait on a loaded machine can outlast.
    void ExpectTip(const std::function<void()>& act, const std::string& text) const {
        const driver::Sighting tip(ui.InWindow("MsgTip"), "text=" + text);
        act();
        tip.Wait();
    }
    void ExpectTip(const driver::Target& button, const std::string& text) const {
        ExpectTip([&] { ui.Click(button); }, text);
    }

    // Once the button shows its picture.
    void CopyPictureCode(const driver::Target& button, const driver::Target& edit) const {
        ui.WaitEnabled(button);
        ui.Type(edit, simulator.PictureCode());
    }
};
