// The process-wide half of CPaintManagerUI.
#include "base/Files.h"
#include "uikit/builder/StyleSheet.h"
#include "uikit/render/ImageCache.h"
#include "uikit/window/PaintManager.h"

namespace ui {
namespace {

HINSTANCE g_instance = nullptr;
IXMLLoadNotify* g_hook = nullptr;

// Built at the first call, so it does not depend on the order in which other files' globals are
// set up.
std::string& SkinFolder() {
    static std::string folder = base::ProgramFolder() + "Skin\\";
    return folder;
}

} // namespace

void CPaintManagerUI::SetInstance(HINSTANCE instance) {
    g_instance = instance;
    CDPI::DeclareAwareness();
}

HINSTANCE CPaintManagerUI::GetInstance() {
    // Without SetInstance this is the module of the program's executable, even when the kit runs
    // from a DLL.
    return g_instance ? g_instance : GetModuleHandleW(nullptr);
}

void CPaintManagerUI::SetResourcePath(std::string_view folder) {
    std::string path = (IsAbsolutePath(folder) ? "" : base::ProgramFolder()) + std::string(folder);
    if (!path.ends_with('\\') && !path.ends_with('/'))
        path += '\\';
    if (PathKey(path) == PathKey(SkinFolder()))
        return;
    SkinFolder() = std::move(path);
    // What these caches hold was read under the former folder. Setting the same folder again has
    // returned above and keeps them.
    StyleSheet::Forget();
    ForgetLayoutFiles();
    ImageCache::Instance().ForgetFiles();
}

const std::string& CPaintManagerUI::GetResourcePath() {
    return SkinFolder();
}

std::string CPaintManagerUI::ResolvePath(std::string_view name) {
    // With the default folder, "img/a.png" gives the program's folder followed by
    // "Skin\img\a.png"; an absolute name only has its slashes turned.
    std::string path = (IsAbsolutePath(name) ? "" : SkinFolder()) + std::string(name);
    std::ranges::replace(path, '/', '\\');
    return path;
}

int CPaintManagerUI::MessageLoop() {
    MSG message{};
    // GetMessageW returns 0 for WM_QUIT and -1 on failure; testing for more than 0 ends the loop
    // on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void CPaintManagerUI::SetResuoreNotify(IXMLLoadNotify* hook) {
    // Kept as a bare pointer and not owned: the hook must outlive its use here, and null ends the
    // reports.
    g_hook = hook;
}

void CPaintManagerUI::ReportLoadXMLResult(bool success, const std::string& text) {
    if (g_hook)
        g_hook->OnXmlLoad(success, text);
}

void CPaintManagerUI::ReportViewShowResult(const std::string& eventName, const std::string& json) {
    if (g_hook && !eventName.empty() && !json.empty())
        g_hook->OnViewShow(eventName, json);
}

void CPaintManagerUI::AddImage(std::string_view name, Bitmap bitmap) {
    ImageCache::Instance().Add(name, std::move(bitmap));
}
void CPaintManagerUI::RemoveImage(std::string_view name) {
    ImageCache::Instance().Remove(name);
}

std::string CPaintManagerUI::RemoveImageNameWithScaleVlaue(std::string_view name) {
    return CRenderEngine::WithoutScaleSuffix(name);
}

} // namespace ui
