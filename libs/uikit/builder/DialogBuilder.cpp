#include "uikit/builder/DialogBuilder.h"

#include "base/Files.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "uikit/builder/ControlFactory.h"
#include "uikit/builder/StyleSheet.h"
#include "uikit/window/PaintManager.h"

namespace ui {
namespace {

bool NamesMissingImage(const LayoutAttribute& attribute) {
    if (attribute.value.empty() || !(attribute.name.ends_with("image") || attribute.name.ends_with("icon")))
        return false;
    const std::optional<ImageSpec> image = ImageSpec::Parse(attribute.value);
    return image && !base::FileExists(CPaintManagerUI::ResolvePath(image->file));
}

class Builder {
public:
    explicit Builder(bool checksImages) : m_checksImages(checksImages) {}

    WindowLayout BuildFile(std::string_view path) {
        const std::shared_ptr<const LayoutNode> top = ReadLayoutFile(path, m_problems);
        if (!top)
            return {};
        if (std::ranges::count(m_open, top.get()) > 0) {
            Note(top->Problem("includes itself"));
            return {};
        }
        m_open.push_back(top.get());
        const base::ScopeExit close([this] { m_open.pop_back(); });

        WindowLayout layout;
        if (!top->Is("Window")) {
            layout.root = BuildControl(*top);
        } else if (top->children.size() != 1) {
            Note(top->Problem("<Window> must hold exactly one control"));
        } else {
            ApplyStyle(layout.attributes, StyleSheet::Current().FindDefault("Window"), *top);
            ApplyAttributes(layout.attributes, *top);
            layout.root = BuildControl(top->children.front());
        }
        if (layout.root)
            layout.root->SetLayoutName(std::string(path));
        return layout;
    }

    const std::vector<LayoutProblem>& Problems() const { return m_problems; }

private:
    std::unique_ptr<CControlUI> BuildControl(const LayoutNode& node) {
        std::unique_ptr<CControlUI> control = node.Is("Include") ? BuildInclude(node) : BuildElement(node);
        if (!control)
            return nullptr;
        for (const LayoutNode& childNode : node.children) {
            std::unique_ptr<CControlUI> child = BuildControl(childNode);
            if (child && !control->AddFromLayout(std::move(child)))
                Note(childNode.Problem("<" + node.element + "> cannot hold <" + childNode.element + ">"));
        }
        if (!control->FinishFromLayout())
            Note(node.Problem("<" + node.element + "> has no child for its selectedid"));
        return control;
    }

    std::unique_ptr<CControlUI> BuildElement(const LayoutNode& node) {
        std::unique_ptr<CControlUI> control = CControlFactory::GetInstance().CreateControl(node.element);
        if (!control) {
            Note(node.Problem("unknown element <" + node.element + ">"));
            return nullptr;
        }
        ApplyStyle(*control, StyleSheet::Current().FindDefault(control->GetKind()), node);
        if (!node.Is(control->GetKind()))
            ApplyStyle(*control, StyleSheet::Current().FindDefault(node.element), node);
        ApplyAttributes(*control, node);
        return control;
    }

    std::unique_ptr<CControlUI> BuildInclude(const LayoutNode& node) {
        std::unique_ptr<CControlUI> root = BuildFile(node.Value("source")).root;
        if (!root)
            return nullptr;
        for (const LayoutAttribute& attribute : node.attributes) {
            const size_t dot = attribute.name.find('.');
            const bool isRoots = dot == std::string::npos;
            CControlUI* target = isRoots ? root.get() : root->TryFind(attribute.name.substr(0, dot));
            if (!target)
                Note(node.Problem("the included layout has no control for " + attribute.name));
            else if (attribute.name != "source")
                ApplyOne(*target, {attribute.name.substr(isRoots ? 0 : dot + 1), attribute.value}, node, node);
        }
        return root;
    }

    template <class Target>
    void ApplyAttributes(Target& target, const LayoutNode& node) {
        ApplyStyles(target, node.Value("style"), node);
        for (const LayoutAttribute& attribute : node.attributes) {
            if (attribute.name != "style")
                ApplyOne(target, attribute, node, node);
        }
    }

    template <class Target>
    void ApplyStyles(Target& target, std::string_view names, const LayoutNode& node) {
        for (const std::string& name : util::StringU::Split(names, " ")) {
            const Style* style = StyleSheet::Current().FindStyle(name);
            if (!style)
                Note(node.Problem("unknown style \"" + name + "\""));
            ApplyStyle(target, style, node);
        }
    }

    template <class Target>
    void ApplyStyle(Target& target, const Style* style, const LayoutNode& node) {
        if (!style)
            return;
        for (const StyleAttribute& attribute : *style)
            ApplyOne(target, attribute, node, *attribute.origin);
    }

    template <class Target>
    void ApplyOne(Target& target, const LayoutAttribute& attribute, const LayoutNode& node, const LayoutNode& origin) {
        const bool taken = target.SetAttribute(attribute.name, attribute.value);
        if (taken && !(m_checksImages && NamesMissingImage(attribute)))
            return;
        std::string message = taken ? "no such image: " : "<" + node.element + "> does not take ";
        message += attribute.name + "=\"" + attribute.value + "\"";
        if (&origin != &node)
            message += " (from " + origin.file + ":" + std::to_string(origin.line) + ")";
        Note(node.Problem(std::move(message)));
    }

    void Note(LayoutProblem problem) { m_problems.push_back(std::move(problem)); }

    bool m_checksImages;
    std::vector<const LayoutNode*> m_open;
    std::vector<LayoutProblem> m_problems;
};

} // namespace

std::unique_ptr<CControlUI> CDialogBuilder::Create(std::string_view path) {
    return CreateWindowLayout(path).root;
}

WindowLayout CDialogBuilder::CreateWindowLayout(std::string_view path) {
    Builder builder(false);
    WindowLayout layout = builder.BuildFile(path);
    if (!builder.Problems().empty())
        FailLayout(builder.Problems().front());
    return layout;
}

std::vector<LayoutProblem> CDialogBuilder::Check(std::string_view path) {
    Builder builder(true);
    builder.BuildFile(path);
    return builder.Problems();
}

std::vector<LayoutProblem> CDialogBuilder::CheckStyles() {
    return StyleSheet::Current().Problems();
}

void CDialogBuilder::FailRootKind(std::string_view path) {
    FailLayout({std::string(path), 0, "its root is not the kind of control that the code expects"});
}

void FailLayout(const LayoutProblem& problem) {
    CPaintManagerUI::ReportLoadXMLResult(false, problem.Text());
    throw LayoutError(problem.Text());
}

} // namespace ui
