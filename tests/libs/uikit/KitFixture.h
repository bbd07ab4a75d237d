// A skin folder of the test's own, a window built from a layout text, and input sent to it as messages.
#pragma once

#include <gmock/gmock.h>

#include "base/Files.h"
#include "support/TempFolder.h"
#include "support/Wait.h"
#include "uikit/UiKit.h"

namespace ui {

inline std::array<LONG, 4> Edges(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

class TestWindow : public WindowImplBase {
public:
    std::function<void()> onInit = [] {};
    std::function<void(const TNotifyUI&)> onNotify = [](const TNotifyUI&) {};
    std::function<void(UINT)> onMessage = [](UINT) {};
    std::string showEvent;

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(GetHWND(), message, wParam, lParam);
    }

    POINT CenterOf(std::string_view name) {
        GetManager().UpdateLayout();
        const RECT centre = CenteredIn(Find(name)->GetPos(), {});
        return {centre.left, centre.top};
    }

    void Mouse(UINT message, POINT point) const { Send(message, 0, MAKELPARAM(point.x, point.y)); }

    void Click(POINT point) const {
        Mouse(WM_LBUTTONDOWN, point);
        Mouse(WM_LBUTTONUP, point);
    }
    void Click(std::string_view name) { Click(CenterOf(name)); }

    POINT OnScreen(POINT point) const {
        ClientToScreen(GetHWND(), &point);
        return point;
    }

private:
    std::string GetWindowClassName() const override { return "TestWindow"; }
    std::string GetSkinFile() const override { return "Test.xml"; }
    std::string GetWindowShowEventName() const override { return showEvent; }
    void InitWindow() override { onInit(); }
    void Notify(const TNotifyUI& notification) override { onNotify(notification); }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        onMessage(message);
        return WindowImplBase::HandleMessage(message, wParam, lParam);
    }
};

class KitTest : public testing::Test, public IXMLLoadNotify {
protected:
    KitTest() {
        CPaintManagerUI::SetResourcePath(m_skin.Path());
        CPaintManagerUI::SetResuoreNotify(this);
    }
    ~KitTest() override { CPaintManagerUI::SetResuoreNotify(nullptr); }

    void OnXmlLoad(bool /*success*/, const std::string& text) override { m_reports.push_back(text); }
    void OnViewShow(const std::string& eventName, const std::string& json) override {
        m_reports.push_back(eventName);
        m_reports.push_back(json);
    }

    void Write(const std::string& name, std::string_view content) const {
        base::EnsureFolder(m_skin.File("Style"));
        ASSERT_TRUE(base::WriteFileSafe(m_skin.File(name), content));
    }

    void WriteWindow(const std::string& root, const std::string& attributes = "") const {
        Write("Test.xml", "<Window size='300,200' " + attributes + ">" + root + "</Window>");
    }

    // Shows a window of 300 by 200 with that root.
    void Open(const std::string& root, const std::string& attributes = "") {
        WriteWindow(root, attributes);
        // The real pointer must not add its own moves.
        SetCursorPos(900, 700);
        ASSERT_TRUE(m_window.Create(nullptr, "test", 0x81, 0x100)) << testing::PrintToString(m_reports);
        m_window.ShowWindow();
        test::PumpMessages();
    }

    std::array<LONG, 4> PosOf(std::string_view name) {
        m_window.GetManager().UpdateLayout();
        return Edges(m_window.Find(name)->GetPos());
    }

    test::TempFolder m_skin;
    std::vector<std::string> m_reports;
    TestWindow m_window;
};

} // namespace ui
