// Says which control, or which point of the screen, a step of the driver is about.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "driver/Scene.h"

namespace driver {

// Converts from a point, or from text: a control's name; "text=…", "tip=…" (text or tooltip contains that) or
// "kind=…"; any of those with "#n" for the n-th match from 0; or "X,Y".
class Target {
public:
    Target(std::string text);
    Target(const char* text) : Target(std::string(text)) {}
    Target(POINT point);

    // Only matches that lie inside a match of `ancestor`.
    [[nodiscard]] Target In(Target ancestor) const;
    // Only matches that are, or hold, a match of `content`: Target("btn_more").In(Target("tile").Having("text=A")).
    [[nodiscard]] Target Having(Target content) const;
    // Aims the pointer at these fractions of the control's width and height instead of its middle.
    [[nodiscard]] Target At(double x, double y) const;

    std::optional<POINT> FixedPoint() const { return m_point; }
    POINT AimAt(const Control& control) const { return PointIn(control.rect, m_aimX, m_aimY); }
    std::vector<Control> Matches(const Scene& scene) const;
    const std::string& Description() const { return m_description; }

private:
    // A control followed by its descendants.
    using Subtree = std::span<const Control>;

    std::vector<Subtree> Search(const std::vector<Subtree>& areas) const;
    bool Accepts(Subtree candidate) const;

    std::string m_description;
    std::optional<POINT> m_point;
    std::string Control::*m_field = &Control::name;
    std::string m_value;
    std::optional<size_t> m_index;
    std::shared_ptr<const Target> m_ancestor;
    std::vector<Target> m_contents;
    double m_aimX = 0.5;
    double m_aimY = 0.5;
};

} // namespace driver
