// A control's colours and images for each of its states, and which of them apply now. UI thread.
#pragma once

#include <array>
#include <memory>

#include "uikit/render/ImageSpec.h"

namespace ui {

// In the order in which they win when several apply.
enum class State { SelectedDisabled, Disabled, SelectedHot, Selected, Pushed, Focused, Hot, Normal };

// An image attribute as it was given and as it was parsed.
struct StoredImage {
    std::string text;
    ImageSpec spec;
};
using ImageRef = std::shared_ptr<const StoredImage>;

// The empty text gives null.
UIKIT_API bool ParseValue(std::string_view text, ImageRef& image);

struct Look {
    std::optional<Color> bkColor;
    std::optional<Color> borderColor;
    std::optional<Color> textColor;
    ImageRef image;
    ImageRef icon;
};

struct StateFlags {
    bool enabled = true;
    bool selected = false;
    bool pushed = false;
    bool focused = false;
    bool hot = false;
};

class UIKIT_API Looks {
public:
    Look& operator[](State state) { return m_looks[static_cast<size_t>(state)]; }
    const Look& operator[](State state) const { return m_looks[static_cast<size_t>(state)]; }

    // "hotbkcolor", "selectedimage", "textcolor" and their kin.
    bool SetAttribute(std::string_view name, std::string_view value);

    // The part from the first state that applies and has one.
    template <class Part>
    Part Resolve(Part Look::*part, const StateFlags& flags) const {
        for (size_t i = 0; i < m_looks.size(); ++i) {
            if (m_looks[i].*part && Applies(static_cast<State>(i), flags))
                return m_looks[i].*part;
        }
        return {};
    }

    bool Has(State state) const;

private:
    static bool Applies(State state, const StateFlags& flags);

    std::array<Look, static_cast<size_t>(State::Normal) + 1> m_looks;
};

} // namespace ui
