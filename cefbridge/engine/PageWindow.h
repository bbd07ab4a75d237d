// The window that shows a page's frames and takes its input. It lives on the thread that created it and keeps this
// object alive until it ends; the public members may be called on any thread.
#pragma once

#include "base/Guarded.h"
#include "cefbridge/engine/PageInput.h"
#include "cefbridge/engine/PageListener.h"
#include "uikit/render/Bitmap.h"

#include <atomic>
#include <cmath>
#include <deque>

namespace engine {

class Engine;

struct Viewport {
    int width = 1;
    int height = 1;
    // Window pixels for each of the page's.
    double scale = 1;

    int ToPage(int pixels) const { return static_cast<int>(std::ceil(pixels / scale)); }
};

class PageWindow : public std::enable_shared_from_this<PageWindow> {
public:
    // Null on failure. The page comes with Engine::Open.
    static std::shared_ptr<PageWindow> CreateChild(std::weak_ptr<Engine> engine, HWND parent, const RECT& rect,
                                                   bool offersDevTools);

    PageWindow(std::weak_ptr<Engine> engine, bool offersDevTools)
        : m_engine(std::move(engine)), m_offersDevTools(offersDevTools) {}

    // Null once the window has ended.
    HWND Handle() const { return m_handle; }
    void Close();
    void WithPage(PageTask task) const;
    void OpenDevTools(const std::string& title);

    // For the page.
    Viewport GetViewport() const { return m_viewport.Snapshot(); }
    void ShowFrame(ui::Bitmap frame);
    void ShowLoading();
    // In the page's place, until the next frame.
    void ShowNotice(const std::string& text);
    void AskDialog(const std::string& text, bool cancellable, const std::string& promptAnswer);
    // False when the message is not for the window.
    bool OnScriptMessage(const ScriptContext& from, const Json::Value& message);

private:
    struct Picture {
        std::shared_ptr<const ui::Bitmap> frame;
        std::string notice;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool Create(HWND parent, DWORD style, POINT place, SIZE size, const std::string& title);
    // Runs the task on the window's thread, unless the window ends first.
    void Post(std::function<void()> task);
    void RunNextTask();
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void SendToPage(InputCommand input) const;
    void TrackPointer(UINT message);
    void OnResized();
    void OnEnded();
    void Paint() const;
    void PlaceInputMethod() const;
    void SetPointerShape(const std::string& shape);
    void ShowSelectList(const ScriptContext& from, const Json::Value& list);
    void ShowContextMenu();

    const std::weak_ptr<Engine> m_engine;
    const bool m_offersDevTools;
    std::atomic<HWND> m_handle = nullptr;
    base::Guarded<Viewport> m_viewport;
    base::Guarded<Picture> m_picture;
    base::Guarded<std::deque<std::function<void()>>> m_tasks;

    // The window's thread.
    std::shared_ptr<PageWindow> m_self;
    PageInput m_input;
    HCURSOR m_cursor = LoadCursorW(nullptr, IDC_ARROW);
};

} // namespace engine
