// Turns the browser's network and frame events of one page into load starts, ends and errors. The blank first document
// and the browser's own error page are kept from the listener. No Win32; the engine's thread.
#pragma once

#include "cefbridge/engine/LoadErrors.h"
#include "cefbridge/engine/PageListener.h"

namespace engine {

class LoadWatcher {
public:
    using Navigate = std::function<void(const std::string& frame, const std::string& url)>;

    LoadWatcher(PageListener& listener, std::string mainFrame, Navigate navigate)
        : m_listener(listener), m_mainFrame(std::move(mainFrame)), m_navigate(std::move(navigate)) {}

    void OnEvent(const std::string& method, const Json::Value& params, bool fromMainSession);

    // The main frame shows something that the user is meant to see; and it has been parsed, too.
    bool HasDocument() const { return m_document != Document::Hidden; }
    bool IsReady() const { return m_document == Document::Parsed; }
    // The last address that was asked for, as opposed to an error page's.
    const std::string& WebUrl() const { return m_webUrl; }

private:
    enum class Document { Hidden, Committed, Parsed };

    struct Load {
        std::string request;
        std::string url;
        int status = 0;
        bool committed = false;
        LoadError error{};
    };

    void OnRequest(const Json::Value& params);
    void OnFailure(const Json::Value& params);
    void OnCommit(const Json::Value& frame);

    PageListener& m_listener;
    const std::string m_mainFrame;
    const Navigate m_navigate;
    // The latest of each frame.
    std::map<std::string, Load> m_loads;
    Document m_document = Document::Hidden;
    std::string m_url;
    std::string m_webUrl;
    int m_status = 0;
};

} // namespace engine
