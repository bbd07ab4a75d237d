// Shows every control of the window kit in every style of the skin, and says what each last reported. UI thread.
#pragma once

#include "uikit/UiKit.h"

namespace gallery {

class GalleryWnd : public ui::WindowImplBase {
public:
    explicit GalleryWnd(int tileCount = 100) : m_tileCount(tileCount) {}

protected:
    std::string GetWindowClassName() const override { return "Gallery"; }
    std::string GetSkinFile() const override { return "Gallery/Gallery.xml"; }
    void InitWindow() override;
    void Notify(const ui::TNotifyUI& notification) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void BindCaption();
    void FillList();
    void FillTiles();
    void BindSlider();
    void StartWaitingFrames();

    int m_tileCount;
};

} // namespace gallery
