#pragma once
// A player of the demo level's story: the moves a player makes (clicking what a tip lights, answering
// windows, scrolling to a building and pressing its panel buttons, handing in a quest from the
// journal, researching a science, laying a road with a HUD road tool) and the story's stages, each played through the
// game's own input from where the one before it left the village. A stage that cannot go on fails naming what it waited
// for.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/controls/control.h"
#include "tests/e2e/demo_player.h"
#include "world/mouse_mode.h"

class CBuilding;
class CMenu;
class CQuest;

class StoryPlayer : public DemoPlayerTest {
protected:
    // The stages of the story, in order. Each asserts what a player would see on the way and
    // leaves the village for the next.
    // Title, Play, the opening comics and the first quest's window.
    void PlayOpening();
    // Every tutorial tip, from the shop to the fire alarm.
    void PlayTutorial();
    // The tips after the placement step, from the hand of god to the fire alarm.
    void PlayTutorialAfterPlacement();
    // The tutorial's shop tips clicked through to "Let us place a building together", which is shown.
    void ReachGoOnTip();
    // The tutorial's shop tips clicked through to its placement step, a building on the pointer.
    void ReachPlacementStep();
    // Moves the pointer over the last spot the placement step shows (in view order, the lowest on
    // the screen) and clicks there; true when the building went down.
    bool PlaceOnAShownSpot();
    // The repair quest, whose window opens when the tutorial ends, then quest 0 (wood handed in from
    // the journal) and quest 7 (two junk piles cleared).
    void PlayFirstQuests();
    // The repair quest taken from its window, asking for what is still damaged, and every damaged
    // building repaired with its panel's button until the quest pays out.
    void PlayRepairQuest();
    // Quests 104, 160 and 108: a wooden road from the city hall to the eastern field, the sleeping
    // stone taken at the stone and woken by clearing its rubble, the stone road's science and a
    // stone road into the land the stone opened.
    void PlayRoadQuests();
    // Quests 103 and 110: the temple ground and the swamp.
    void PlayTempleAndSwampQuests();
    // Quests 112, 131, 132, 133 and 125, then the victory comic.
    void PlayToVictory();

    // The opening comics a new player sees, paged with the space bar until it closes.
    void PageThroughComics();
    // Frames while the village works, the player answering each window the world opens with its
    // default button (a new quest's window taken, a done quest's reward collected); true once the
    // condition holds.
    bool PlayUntil(const std::function<bool()>& done, int32_t frames);
    // Fails the play (once) when the village is being lost: fires in more buildings than the
    // villagers put out together, or fewer villagers than the start level brings. PlayUntil looks
    // every 100 frames.
    void CheckTheVillageStands();
    static constexpr int32_t kMostBuildingsBurning = 4, kFewestVillagers = 10;
    // A player who sees a fire spread (kFiresToDouse buildings burning) douses the burning buildings
    // with the hand, waiting a little for the mana for each: between the swamp's channel pieces, and
    // every 100 frames of PlayUntil while douseFires_ is set (from the crystals' quest on, when the
    // mana is no longer saved up for the spiders and the soldiers).
    void DouseSpreadingFires();
    static size_t CountBurning();
    static constexpr size_t kFiresToDouse = 3;
    static constexpr int32_t kDouseWait = 200;
    bool douseFires_ = false, dousing_ = false;
    bool villageLost_ = false;
    // Waits for the window of the type to be open on top; false when it did not come.
    bool WaitForWindow(int32_t type, int32_t frames);
    // Clicks the open top window's default button (its close or confirm).
    void ClickDefaultButton();
    bool WaitForTip(const std::string& name, int32_t frames);
    // A click in the middle of the shown tip's lit box.
    void ClickShownTip();
    // Clicks over the shown tip's lit box, from its middle outwards, until the tip moves on: a
    // player clicks what the box lights, which may not fill it.
    bool ClickThroughShownTip();
    // Sweeps the pointer over the open screen until the condition holds; true when it did.
    bool SweepUntil(const std::function<bool()>& done, int32_t step = 16);
    // The control of the open top window whose press runs the callback; -1 when none.
    static int32_t ControlWithPress(const CMenu& menu, CControl::PressCallback press);
    // Clicks a quest's icon in the journal; false when it has none on the screen.
    bool ClickJournalIcon(const CQuest& quest);
    // Holds the arrow keys until the map point stands inside the open middle of the screen; near the
    // map's edges, where the view stops short of that, a point where a click reaches the map will
    // do. False when the view cannot get there.
    bool ScrollToMapPoint(float mx, float my);
    // The screen point is on the screen and a click there reaches the map: the HUD (its frames,
    // its controls and the journal's quest icons) does not take it.
    static bool ReachesMap(int32_t x, int32_t y);
    // A building on the cell, or null.
    static CBuilding* BuildingOn(int32_t col, int32_t row);
    // A junk pile on a cell next to the building's origin (edge or corner), or null.
    static CBuilding* PileBeside(const CBuilding& b);
    // A damaged building whose work brings wood (a woodcutter's lodge), or null.
    static CBuilding* DamagedWoodMaker();
    // PlayUntil for a player short of wood: every kWoodLookEvery frames it looks over the village
    // and repairs a woodcutter's lodge the storms have damaged, which brings no wood until then.
    bool PlayUntilRepairingWoodMakers(const std::function<bool()>& done, int32_t frames);
    // The wood kind, and how often a player waiting for wood looks over the village (frames).
    static constexpr int32_t kWoodKind = 9, kWoodLookEvery = 400;
    // Brings the building into view and clicks its picture's middle; true when it was selected.
    bool SelectBuilding(CBuilding& b);
    // Selects the building and clicks its hint-panel button once the button is there and enabled
    // (a player waits while the builders are busy or the stores are short); false when it never was.
    bool PressPanelButton(CBuilding& b, int32_t index, int32_t frames);
    static CQuest* Quest(int32_t id);
    // Researches a science through the science window as a player does: waits (answering windows)
    // until its parents are known, no research is counting and the stocks pay it, opens the window
    // by the HUD's science button, pages to the science and clicks its invent button, then plays
    // until it is known. Fails naming what it waited for; false when it did.
    bool ResearchScience(int32_t scienceId, int32_t frames);

    // --- Moves of the temple and swamp stage (story_building_moves.cpp): the shop, the destroy
    // tool and the road tools. ---
    // Opens the shop by the HUD's build button, pages its tabs to the kind's card, buys it and puts
    // it down where the ghost first turns green, trying the open cells nearest (col, row) in turn.
    // Fails naming what it waited for; false when it did.
    bool BuyAndPlaceFromShop(int32_t kind, int32_t col, int32_t row, int32_t frames);
    // With the HUD's road tool on (0 stone road, 1 wood road, 2 irrigation), brings the cell into
    // view and clicks it once its piece's ghost stands there green; true when a piece went down.
    bool LayPieceWithRoadTool(int32_t tool, int32_t col, int32_t row);
    // Clicks the button of the road tool that is on, which puts the tool away.
    void PutRoadToolAway();
    // Switches the developer fast-forward (ten world steps a frame) on or off with its key (F2),
    // typing the developer word first when the developer keys are off; false when it would not.
    bool SetFastForward(bool on);
    // Plays on until no window is open and no tip is waiting (a tip waiting to show takes every
    // click), answering windows and clicking through the tips that show; false when one stays.
    bool WaitUntilNothingInTheWay(int32_t frames);

    static constexpr uint32_t kVkSpace = 0x20, kVkEscape = 0x1B, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27,
                              kVkDown = 0x28;
    // The quest a damaged building wakes, and the most buildings its player repairs (the storm may
    // damage more while the player is at it).
    static constexpr int32_t kRepairQuest = 79, kMostRepairs = 8;
    // The hint-panel buttons that repair and that clear junk.
    static constexpr int32_t kRepairButton = 3, kClearButton = 5;
    // Frames of 50 ms.
    static constexpr int32_t kTenMinutes = 12000;

    // Quests. Plays (answering windows) until the quest's window has been taken and the quest
    // stands in the journal with its icon; fails naming the quest when it never did.
    bool WaitForQuestInJournal(int32_t id, int32_t frames);
    // Plays (answering windows, so the done window's button hands the reward out) until the quest
    // is finished, and checks that every reward showed in the stocks in the step that finished it;
    // fails naming the quest or the short stock.
    bool PlayUntilQuestRewarded(int32_t id, int32_t frames);

    // Reads every tip that has come over the screen and clicks it away (a tip holds the clicks
    // meant for what lies under it); fails naming a tip that would not go.
    bool ReadTipsAway();

    // Roads. The HUD's road tools: the stone road's and the wooden road's buttons.
    static constexpr int32_t kStoneRoadTool = 8, kWoodRoadTool = 9;
    // Picks the road tool by its HUD button, so that a road piece's ghost follows the pointer;
    // false when the button is not there to click.
    bool PickRoadTool(int32_t control);
    // Links the city hall to the cell by a road of the tool's kind as a player lays it: plans the
    // fewest new pieces from the hall's plot along the roads that already carry the link, picks the
    // tool and clicks the pieces one by one where the ghost shows green (the view scrolled after
    // them), waiting while the stores cannot pay the next and planning again around a tree that
    // grows on the way meanwhile, drops the tool with a right click and
    // plays until builders have laid every piece into the ground. Fails naming the piece it
    // stopped at; false when it did.
    bool LayRoadFromCityHall(int32_t control, int32_t col, int32_t row, int32_t frames);

    // --- What the player sees of a quest's way (story_quest_ways.cpp) ---
    // A place a quest's mark in sight or its pointer at the screen's edge led to, as it stood when
    // it was shown: the building there (type -1 and kind -1 for a cell with none).
    struct ShownPlace {
        int32_t type = -1, kind = -1;
        bool damaged = false;
    };
    // After each frame: a quest started whose window has just gone (no window open) has its marks
    // and pointers noted in waysShown_, once.
    void AfterFrame() override;
    // The places each started quest's marks and pointers led to on the first frame with its window
    // gone; empty when none showed.
    std::map<int32_t, std::vector<ShownPlace>> waysShown_;

    // --- Moves of the story's last stage (story_victory_moves.cpp) ---
    // Also turns the developer fast-forward off for the tests that follow.
    void TearDown() override;
    // The first building of the description standing on the map, or null.
    static CBuilding* FirstBuildingOfDesc(int32_t descIndex);
    // Waits (answering windows) until the quest is offered at a marked giver building, clicks that
    // building and takes the quest from the window it opens; false when the quest never started.
    bool TakeQuestAtGiver(int32_t questId, int32_t frames);
    // The quest's icon stands in the journal where a click would open it.
    static bool QuestIconShown(const CQuest& quest);
    // Clicks the HUD control whose press runs the callback; false when it is hidden or grey.
    bool PressHudButton(CControl::PressCallback press);
    // A paid act of the HUD's god powers on a building, mouse mode 1 (destroy) or 2 (the hand of
    // god, whose act the building decides: gather, finish, repair, put out, clear): chooses the
    // mode, brings the building into view, reads the act's price from the cursor hint over it,
    // waits (answering windows) until the mana bar holds it and clicks; true once the act was paid.
    bool ActOnBuildingByHand(CBuilding& b, MouseMode mouseMode, int32_t frames);
    // Strikes the building down in destroy mode; false when it still stands.
    bool DestroyBuildingByHand(CBuilding& b, int32_t frames);
    // The victory comics, paged with the space bar to its last page, left by the page's button for
    // the title screen.
    void PageThroughVictoryComics();
    // The developer fast-forward key, and the hint-panel button that opens a special object at once
    // (the soldiers).
    static constexpr uint32_t kVkF2 = 0x71;
    static constexpr int32_t kOpenAtOnceButton = 7;
};
