// Web pages in child windows, and calls between their scripts and the host (docs/web-pages.md).
//
// No export but UnInitialize waits for the browser. A page's window belongs to the thread that called LoadCef; the
// other exports may be called on any thread. Every callback runs on the library's own thread, and may call the exports.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#ifdef cefbridge_EXPORTS
#define CEFBRIDGE_API __declspec(dllexport)
#else
#define CEFBRIDGE_API __declspec(dllimport)
#endif

namespace cefBridge {

enum class ENCEFErrorType { Success = 0, JsFunctionNotRegistered = 1, CppFunctionNotRegistered = 2 };

// 0 or -1. The browser's profile goes into the data folder. The browser itself starts with the first page.
CEFBRIDGE_API int Initialize(const wchar_t* dataFolder, bool unused);
// Ends the browser. No callback runs afterwards.
CEFBRIDGE_API void UnInitialize();
CEFBRIDGE_API const char* GetCefVersion();
CEFBRIDGE_API const char* GetCefBridgeVersion();

// The new id comes through RegCallBkFunForBrowserId. False without a parent or without an installed browser. The first
// call decides for all pages whether their context menu offers the developer tools.
CEFBRIDGE_API bool LoadCef(HWND parent, const std::wstring& url, RECT rect, bool devTools);
CEFBRIDGE_API bool ReloadCef(int browserId, const std::wstring& url);
// These two wait their turn while the page has no document.
CEFBRIDGE_API bool RunJs(int browserId, const std::wstring& script);
CEFBRIDGE_API void GetText(int browserId, std::function<void(const wchar_t* url, const wchar_t* text, int id)> done);
CEFBRIDGE_API void MoveBrowserWindow(int browserId, RECT rect);
CEFBRIDGE_API bool ShowBrowserWindow(int browserId, bool show);
// A page is never asked whether it may be closed, whatever `force` says.
CEFBRIDGE_API void CloseBrowserByID(int browserId, bool force);
CEFBRIDGE_API void CloseAllBrowsers(bool force);
CEFBRIDGE_API bool OpenDevTools(int browserId, const std::wstring& title);

// One of each for all pages; a call before the first LoadCef is lost.
CEFBRIDGE_API void SetOnLoadStartCallBK(std::function<void(std::string url)> callback);
// The code is the HTTP status, or negative for a load that failed. The URL is empty when an inner frame failed.
CEFBRIDGE_API void SetOnLoadEndCallBK(std::function<void(int code, std::string url, std::string text)> callback);
// A page asked for a new window, which it does not get.
CEFBRIDGE_API void SetOnBeforeBrowserCallBK(std::function<void(const wchar_t* url)> callback);
CEFBRIDGE_API void SetOnGetFocusCallBK(std::function<void()> callback);
// Inside a callback: the browser that it is about.
CEFBRIDGE_API int GetNotifyingBrowserId();

// Lets that browser's pages call the name. False when they may already.
CEFBRIDGE_API bool RegisterCppFunc(int browserId, const std::wstring& functionName);
CEFBRIDGE_API bool CallJSFunction(int browserId, const std::wstring& functionName, const std::wstring& jsonArgument);

// One of each for the process, at any time. The window is the parent that LoadCef was given.
CEFBRIDGE_API void RegCallBkFunForBrowserId(std::function<void(HWND const&, const int& id)> callback);
CEFBRIDGE_API void RegCallBkFunForJsCallCppBk(
    const std::function<void(HWND const&, const wchar_t* name, const wchar_t* json, const wchar_t* reply)>& callback);
CEFBRIDGE_API void RegCallBkFunForCppCallJsBk(
    const std::function<void(HWND const&, const wchar_t* name, const wchar_t* json)>& callback);
CEFBRIDGE_API void RegCallBkFunForErrorInfo(
    const std::function<void(HWND const&, const ENCEFErrorType&, const std::wstring& message)>& callback);

} // namespace cefBridge
