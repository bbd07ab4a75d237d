// Makes the control for a layout element: <X> is the class registered as "CXUI". UI thread.
#pragma once

#include <functional>
#include <map>

#include "uikit/controls/Control.h"

namespace ui {

class UIKIT_API CControlFactory {
public:
    using Creator = std::function<std::unique_ptr<CControlUI>()>;

    static CControlFactory& GetInstance();

    void RegistControl(std::string_view className, Creator create);
    template <class T>
    void RegistControl(std::string_view className) {
        RegistControl(className, [] { return std::make_unique<T>(); });
    }

    // Null for an unknown element.
    std::unique_ptr<CControlUI> CreateControl(std::string_view element) const;

private:
    CControlFactory();

    std::map<std::string, Creator> m_creators;
};

} // namespace ui
