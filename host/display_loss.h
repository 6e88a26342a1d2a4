#pragma once

// The connection to the display can end under the running program (the X server stops, as when a
// desktop session closes). The system's default then ends the process from inside whatever video
// call noticed it, with the program half way through a frame. Here the loss runs the program's own
// close instead, once, and ends the process quietly afterwards.
namespace host {

// What runs on the loss: the program's orderly close. It must not draw or touch the window: the
// host's video calls do nothing from the moment of the loss.
void SetDisplayLostAction(void (*action)());
// Takes over the video driver's connection-loss handler (X11; nothing more for other drivers) and
// turns a write to a closed socket or pipe from a signal that ends the process into an error.
void WatchDisplayConnection();
bool IsDisplayLost();
// The loss was noticed: marks the display lost, runs the action (only the first time, however
// often the loss is reported) and ends the process with code 0. Returns only when a test replaced
// the process end.
void HandleDisplayLoss();
// Replaces the process end of HandleDisplayLoss and forgets an earlier loss (tests).
void SetDisplayLossEndForTests(void (*end)(int code));

}  // namespace host
