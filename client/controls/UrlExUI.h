// Controls whose background is a picture on the web. They keep the image they have until it arrives. UI thread.
//
// Attributes: "url"; and before it "path", a subfolder of the image cache, or "file", a file to use instead.
#pragma once

#include "uikit/UiKit.h"

// One control's wish for a picture. A new address replaces the former wish.
class UrlImage {
public:
    explicit UrlImage(ui::CControlUI& control) : m_control(control) {}

    bool SetAttribute(std::string_view name, std::string_view value);
    // An empty address only withdraws the wish.
    void SetUrl(const std::string& url);

private:
    std::string CacheFile(const std::string& url) const;

    ui::CControlUI& m_control;
    base::Lifetime m_wish;
};

template <class Base>
class WithUrlImage : public Base {
public:
    bool SetAttribute(std::string_view name, std::string_view value) override {
        return m_image.SetAttribute(name, value) || Base::SetAttribute(name, value);
    }
    void SetUrl(const std::string& url) { m_image.SetUrl(url); }

private:
    UrlImage m_image{*this};
};

using CUrlLabelUI = WithUrlImage<ui::CLabelUI>;
using CUrlButtonUI = WithUrlImage<ui::CButtonUI>;
