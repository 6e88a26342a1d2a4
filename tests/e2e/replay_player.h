#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CTipDesc;

// A simple, deterministic player for runs of the demo level without drawing. After each frame it
// does at most one thing, through the root's input as the mouse would, and only once what it
// answers has stood still for a moment (kReadFrames):
// - a shown tip: a click in the middle of its lit box, else of the zone it lights, else of the
//   screen, and while the tip stays, clicks on rings of spots further out in the box or zone, one
//   every few frames; a tip that takes none of them is left waiting and the player goes on below;
//   a tip
//   that follows the pointer and waits for it to be somewhere (a building to place, the hand over
//   water) has the pointer sweep the map view, a spot a frame, and a click where its step is done;
//   when a whole sweep finds no such spot the tip is left waiting and the player goes on below;
// - the top window, fully open: during a quest's dialog, a click on the page turns it; else a
//   click on the window's button: the journal window's Done button when it is enabled, the
//   button Esc would press otherwise;
// - nothing open: a click on the journal icon of a started quest whose goods are in stock (the
//   journal window then opens with its Done button enabled).
// A click moves the pointer in one frame and presses the button in the next. Each thing done is
// written to the action list with the frame it happened in.
class ReplayPlayer {
public:
    explicit ReplayPlayer(std::vector<std::string>* actions) : actions_(actions) {}
    void Act(int32_t frame);

    static constexpr int32_t kReadFrames = 20;  // half a second at 25 ms frames
    static constexpr int32_t kRetryFrames = 2;

private:
    // The frames the same thing has stood on screen; 0 when it changed.
    int32_t Settled(const void* thing);
    // Moves the pointer there; the button goes down and up in the next frame, as a hand does.
    void Click(int32_t x, int32_t y);
    void Press();
    // Clicks the next spot of what the tip lights: its centre first, then rings around it.
    void ClickInBox(int32_t frame, const CTipDesc& tip);
    // True once every spot of what the tip lights was clicked and the tip stayed.
    bool BoxTried(const CTipDesc& tip) const;
    int32_t SweepSpots();
    // True once a whole sweep found no spot for the tip's step.
    bool LeftWaiting(const CTipDesc& tip);
    // Moves the pointer to the next spot of the map view; clicks when the tip's step is done there.
    void Sweep(int32_t frame, CTipDesc& tip);
    void Note(int32_t frame, const std::string& what);

    std::vector<std::string>* actions_;
    const void* watched_ = nullptr;
    int32_t watchedFrames_ = 0;
    int32_t sweepSpot_ = 0;
    std::string sweepTip_;
    bool pressPending_ = false;
    std::string boxTip_;
    int32_t boxTries_ = 0;
};
