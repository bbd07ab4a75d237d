#include "uikit/builder/LayoutFile.h"

#include <unordered_map>

#include <pugixml.hpp>

#include "base/Files.h"
#include "base/Text.h"
#include "uikit/window/PaintManager.h"

namespace ui {
namespace {

std::unordered_map<std::string, std::shared_ptr<const LayoutNode>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const LayoutNode>> cache;
    return cache;
}

int LineAt(std::string_view text, ptrdiff_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, std::max<ptrdiff_t>(offset, 0)), '\n'));
}

LayoutNode Convert(pugi::xml_node source, std::string_view path, std::string_view text) {
    LayoutNode node{source.name(), std::string(path), LineAt(text, source.offset_debug())};
    for (const pugi::xml_attribute attribute : source.attributes())
        node.attributes.push_back({base::ToLower(attribute.name()), attribute.value()});
    for (const pugi::xml_node child : source.children()) {
        if (child.type() == pugi::node_element)
            node.children.push_back(Convert(child, path, text));
    }
    return node;
}

} // namespace

std::string LayoutProblem::Text() const {
    return file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message;
}

bool LayoutNode::Is(std::string_view name) const {
    return base::EqualsNoCase(element, name);
}

std::string_view LayoutNode::Value(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &LayoutAttribute::name);
    return found == attributes.end() ? std::string_view() : found->value;
}

std::shared_ptr<const LayoutNode> ReadLayoutFile(std::string_view path, std::vector<LayoutProblem>& problems) {
    const std::string key = PathKey(path);
    if (const auto found = Cache().find(key); found != Cache().end())
        return found->second;

    const std::optional<std::string> text = base::ReadTextFile(CPaintManagerUI::ResolvePath(path));
    if (!text) {
        problems.push_back({std::string(path), 0, "cannot be read"});
        return nullptr;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        problems.push_back({std::string(path), LineAt(*text, parsed.offset), parsed.description()});
        return nullptr;
    }
    return Cache()[key] = std::make_shared<const LayoutNode>(Convert(document.document_element(), path, *text));
}

void ForgetLayoutFiles() {
    Cache().clear();
}

std::string PathKey(std::string_view path) {
    std::string key = base::ToLower(path);
    std::ranges::replace(key, '/', '\\');
    return key;
}

bool IsAbsolutePath(std::string_view path) {
    return path.find(':') != path.npos || path.starts_with("\\\\");
}

} // namespace ui
