// Reads the windows of all processes, and asks the kit windows among them for their controls. One thread at a time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "driver/Scene.h"

namespace driver {

class Desktop {
public:
    Desktop();
    ~Desktop();

    // The visible windows that `wanted` accepts; it sees them before they have controls.
    // A frozen window delays the first call that meets it, and then one every few seconds; one that is slow to
    // describe itself delays each call until it has answered.
    Scene Read(const std::function<bool(const Window&)>& wanted);

private:
    class Question;

    // At most one at a time per window, so that the queue of a frozen one does not fill up.
    std::map<HWND, std::unique_ptr<Question>> m_unanswered;
};

// The window without its controls.
Window DescribeWindow(HWND handle);

// The window, or one that it owns such as its shadow or a side bar, lies on top of every program's windows.
bool IsOrOwnsTopMost(HWND window);

// Which of them lie on top, shown or not, with their places: for a failure's message.
std::string DescribeTopMost(HWND window);

// The window in front, and the windows that its thread has active, focused and capturing the mouse.
std::string DescribeFocus();

// The host's path of a Windows path on the drive that maps its root; nothing for another drive.
std::optional<std::string> HostPath(const std::string& path);

// Writes the X desktop's own stacking of its windows to the file, frontmost first, each with its title, its state and
// its place on the screen: Wine's idea of them, which the scene holds, may differ. Returns once the file is written,
// or false after a few seconds.
bool SaveDesktopStacking(const std::string& path);

// Has the X desktop's window manager put the window at the bottom of the stacking and back on top, which moves nothing
// that Wine knows of. The display's compositor loses a window's place when the window is put directly above another
// that lives only a moment, as the window manager's frames of pop-ups do while they hide and show again: X then holds
// the window to be in front while the screen shows it beneath the others, until a restacking places it again. Returns
// at once; false if the window has no X window or the host's program could not start.
bool RestackOnDisplay(HWND window);

} // namespace driver
