/*
 * Runs the gallery as a program: it hands the kit the module instance before creating the window,
 * then stays in the modal loop until that ends.
 */
#include "gallery/GalleryWnd.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    constexpr UINT kProgramIcon = 102;
    ui::CPaintManagerUI::SetInstance(instance);
    gallery::GalleryWnd window;
    if (!window.Create(nullptr, "Tessarune 控件一览", WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX))
        return EXIT_FAILURE;
    window.SetIcon(kProgramIcon);
    window.CenterWindow();
    window.ShowModal();
    return EXIT_SUCCESS;
}
