#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Message boxes. A box runs in a process of its own (this program started again in its box role),
// so the game's process never blocks beyond reach: while a box is up, SIGTERM or SIGINT or the
// loss of the display takes the box down and the game closes the orderly way. The box process
// goes with the game however the game ends, and holds nothing of the game's (no lock, no files).
namespace host {

// Writes "[caption] text" on stderr, then shows the box on a desktop and waits for it; no box
// without a display, after a close request or once the display is lost. The result is 1 (OK).
int MessageBox(const std::u16string& text, const std::u16string& caption, uint32_t type);
// How many boxes were asked for since the start, shown or not (tests).
int MessageBoxCount();
// For a program no one sits at (the data generator): from now on a box is only its log line,
// display or not.
void SetUnattended();
// Replaces the box process by this command, run even without a display (tests); empty restores.
void SetMessageBoxCommandForTests(const std::vector<std::string>& argv);

// The box role: when the arguments ask for it, shows the box and returns the process's exit code;
// otherwise -1 and the program goes on as itself. The first thing main does.
int RunMessageBoxProcess(int argc, char** argv);

}  // namespace host
