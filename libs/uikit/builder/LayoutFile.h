// An XML file of the skin, parsed once and kept with its line numbers. UI thread.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "uikit/Export.h"

namespace ui {

struct UIKIT_API LayoutProblem {
    std::string file;
    int line = 0; // 0: the file as a whole
    std::string message;

    // "Main/Main.xml:12: unknown element <Buton>"
    std::string Text() const;
    bool operator==(const LayoutProblem&) const = default;
};

// A layout cannot be built, or lacks a control that the code needs. The hook has been told when this is thrown.
class UIKIT_API LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LayoutAttribute {
    std::string name; // lower case
    std::string value;
};

struct LayoutNode {
    std::string element;
    std::string file;
    int line = 0;
    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutNode> children;

    bool Is(std::string_view name) const;
    // Empty when it is missing.
    std::string_view Value(std::string_view attribute) const;
    LayoutProblem Problem(std::string message) const { return {file, line, std::move(message)}; }
};

// The file's top element; null, with a problem added, when it cannot be read.
std::shared_ptr<const LayoutNode> ReadLayoutFile(std::string_view path, std::vector<LayoutProblem>& problems);
void ForgetLayoutFiles();

// The same text for all spellings of one path.
std::string PathKey(std::string_view path);
bool IsAbsolutePath(std::string_view path);

} // namespace ui
