// The user's settings that shape a streaming session. Any thread.
#pragma once

namespace Tool::regedit {

// The video level 1 to 4, or 0 for automatic quality.
int GetVideoQuality();
// Whether text is typed with the PC's input method.
bool GetInputLocal();
// Notes the index of the option chosen in the play window's quality pop-up.
void SetVideoQuality(int choice);

} // namespace Tool::regedit
