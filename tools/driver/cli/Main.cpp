// The program behind "./dev ui": one step of the driver per run.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "base/Process.h"
#include "driver/Driver.h"
#include "driver/Report.h"

namespace {

using namespace driver;
using Arguments = std::span<const std::string>;

constexpr auto kDefaultTimeout = std::chrono::seconds(10);
constexpr int kUsageExitCode = 2;

// Takes the whole text or throws: for "5s", strtod leaves end on the 's'. Empty text needs its own
// test, because end then already points at the terminator.
double ParseNumber(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0')
        throw Failure('"' + text + "\" is not a number");
    return number;
}

// Without seconds the limit of ui stays; "1.5" becomes 1500 ms. A fixed point has nothing to wait
// for and returns at once, though a bad number of seconds still fails first.
void Wait(const Driver& ui, Arguments arguments) {
    const Driver patient = arguments.size() < 2
                               ? ui
                               : ui.Within(std::chrono::milliseconds(std::llround(ParseNumber(arguments[1]) * 1000)));
    const Target target(arguments[0]);
    if (!target.FixedPoint())
        patient.Wait(target);
}

// The system's file dialog is no window of the kit, so the probe does not see it: it is found by its class.
void AwaitFileDialog(bool shown) {
    constexpr auto kPoll = std::chrono::milliseconds(50);
    const auto deadline = std::chrono::steady_clock::now() + kDefaultTimeout;
    // Looks before it tests the deadline, so a dialog already in the wanted state passes without a
    // sleep.
    while ((FindWindowW(L"#32770", nullptr) != nullptr) != shown) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Failure(shown ? "no file dialog opened" : "the file dialog stayed open");
        Sleep(static_cast<DWORD>(kPoll.count()));
    }
}

// Types a path into the file dialog that the last step opened, as a user does, and waits until it has closed.
void Pick(const Driver& ui, Arguments arguments) {
    // TypeText is given no target, so the dialog has to be there before any key is sent.
    AwaitFileDialog(true);
    ui.TypeText(arguments[0]);
    ui.Press("enter");
    AwaitFileDialog(false);
}

// The bounds count the arguments after the command's name. wmain checks them before it calls run,
// so the functions index their arguments without a test of their own; Wait looks at the size
// because its second one is optional.
struct Command {
    std::string_view name;
    std::string_view parameters;
    size_t fewest;
    size_t most;
    void (*run)(const Driver&, Arguments);
};

constexpr Command kCommands[] = {
    {"tree", "", 0, 0, [](const Driver& ui, Arguments) { std::puts(FormatTree(ui.Windows()).c_str()); }},
    {"click", "TARGET", 1, 1, [](const Driver& ui, Arguments a) { ui.Click(a[0]); }},
    {"right-click", "TARGET", 1, 1, [](const Driver& ui, Arguments a) { ui.RightClick(a[0]); }},
    {"double-click", "TARGET", 1, 1, [](const Driver& ui, Arguments a) { ui.DoubleClick(a[0]); }},
    {"hover", "TARGET", 1, 1, [](const Driver& ui, Arguments a) { ui.Hover(a[0]); }},
    {"drag", "X1,Y1 X2,Y2", 2, 2, [](const Driver& ui, Arguments a) { ui.Drag(a[0], a[1]); }},
    {"wheel", "TARGET N   (negative: down)", 2, 2,
     [](const Driver& ui, Arguments a) { ui.Wheel(a[0], static_cast<int>(ParseNumber(a[1]))); }},
    {"type", "TARGET TEXT", 2, 2, [](const Driver& ui, Arguments a) { ui.Type(a[0], a[1]); }},
    {"key", "ctrl+v", 1, 1, [](const Driver& ui, Arguments a) { ui.Press(a[0]); }},
    {"wait", "TARGET [SECONDS]", 1, 2, Wait},
    {"pick", "PATH   (into the system's file dialog)", 1, 1, Pick},
    {"shot", "FILE.png", 1, 1, [](const Driver&, Arguments a) { Screenshot().SavePng(a[0]); }},
};

// Returns the exit code for wmain to pass on, which differs from EXIT_FAILURE, the code of a step
// that failed.
int PrintUsage() {
    std::string usage = "usage:\n";
    for (const Command& command : kCommands)
        usage.append("  ./dev ui ").append(command.name).append(" ").append(command.parameters).append("\n");
    usage += "TARGET is a control's name, text=..., tip=... or kind=..., each with #n for the n-th match; or X,Y.\n";
    std::fputs(usage.c_str(), stderr);
    return kUsageExitCode;
}

} // namespace

int wmain() {
    // Binary mode keeps the C runtime from writing each line feed as a carriage return and line
    // feed.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const std::vector<std::string> words = base::CommandLineArguments();
    // Must precede the subspan below, which needs at least one word.
    if (words.empty())
        return PrintUsage();
    const Arguments arguments = Arguments(words).subspan(1);
    const auto command = std::ranges::find(kCommands, words[0], &Command::name);
    // The test for the end comes first, since the others read through command.
    if (command == std::end(kCommands) || arguments.size() < command->fewest || arguments.size() > command->most)
        return PrintUsage();
    try {
        // The driver is made inside the try, so a Failure from its construction is reported like
        // one from the step.
        command->run(Driver().Within(kDefaultTimeout), arguments);
        return EXIT_SUCCESS;
    } catch (const Failure& failure) {
        // "tree" shows the rest.
        const std::string message = failure.what();
        // Prints the first line only; without a line break, find gives npos and substr keeps the
        // whole message.
        std::fprintf(stderr, "error: %s\n", message.substr(0, message.find('\n')).c_str());
        return EXIT_FAILURE;
    }
}
