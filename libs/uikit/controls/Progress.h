// A bar filled up to a value, and one that the user drags. UI thread.
#pragma once

#include "uikit/controls/Label.h"

namespace ui {

class UIKIT_API CProgressUI : public CLabelUI {
public:
    CProgressUI() { SetAlign(Align::Center); }
    std::string_view GetKind() const override { return "Progress"; }
    bool SetAttribute(std::string_view name, std::string_view value) override;

    int GetMinValue() const { return m_min; }
    void SetMinValue(int value) { SetLookValue(m_min, value); }
    int GetMaxValue() const { return m_max; }
    void SetMaxValue(int value) { SetLookValue(m_max, value); }
    int GetValue() const { return std::max(m_min, std::min(m_value, m_max)); }
    // Sends nothing.
    virtual void SetValue(int value) { SetLookValue(m_value, value); }
    // From 0 to 1.
    float GetFraction() const;
    Color GetForeColor() const { return m_foreColor; }
    void SetForeColor(Color color) { SetLookValue(m_foreColor, color); }
    Color GetTrackColor() const { return m_trackColor; }
    void SetForeImage(std::string_view image) { SetImage(m_foreImage, image); }

protected:
    void PaintContent(Canvas& canvas) override;
    // The track and its filled part.
    virtual void PaintForeColor(Canvas& canvas);
    virtual RECT TrackRect() const;
    void SetTrackHeight(int height) { m_trackHeight = height; }

private:
    int m_min = 0;
    int m_max = 100;
    int m_value = 0;
    Color m_foreColor = kAccent;
    Color m_trackColor = kHairline;
    int m_trackHeight = 0; // 0: the control's
    ImageRef m_foreImage;
};

// Sends ValueChanging while it is dragged, and ValueChanged on release and for a key.
class UIKIT_API CSliderUI : public CProgressUI {
public:
    CSliderUI();
    std::string_view GetKind() const override { return "Slider"; }
    bool SetAttribute(std::string_view name, std::string_view value) override;
    // Ignored during a drag, so that a running clock does not pull the thumb away.
    void SetValue(int value) override;

protected:
    void DoEvent(const TEventUI& event) override;
    void PaintContent(Canvas& canvas) override;
    RECT TrackRect() const override;

private:
    void DragTo(int x);

    int m_step = 1;
    int m_thumbSize = 14;
    Color m_thumbColor = kWhite;
    bool m_dragging = false;
};

} // namespace ui
