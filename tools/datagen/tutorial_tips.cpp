// The tutorial's chain of tips that the first quest starts (the shop, the hand of god, junk, the
// obelisk, an upgrade, damage and fire), the words the cursor shows beside the pointer and the
// mana icon of its prices. A tip whose building is gone when its turn comes ends the chain, so the
// steps about a building in trouble, which the villagers may mend first, come last.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// Text boxes beside the HUD's corner or in the middle of the screen.
#define KH_TUTORIAL_TEXT_LOW "TextX=150\r\nTextY=500\r\nTextW=420\r\nTextH=100\r\n"
// Below the shop's info panel (to y 220) and above its tabs (from y 365), frame included.
#define KH_TUTORIAL_TEXT_MID "TextX=302\r\nTextY=256\r\nTextW=420\r\nTextH=80\r\n"
// The camera brought to the map's origin, where map and screen points agree: the tips that light a
// building at its map point (the junk pile, the school) need it.
#define KH_TUTORIAL_AT_ORIGIN "IsNeededMapPos=1\r\nNeededMapPosX=0\r\nNeededMapPosY=0\r\n"
// A button of the selected building's panel, lit where the tip finds it: the zone stands ten pixels
// over and under the tip's click area and 12 pixels inside its sides, so that the arrows, in the
// button's own row left and right of it (off the panel's text above and its cost row below),
// touch its plate.
#define KH_TUTORIAL_PANEL_BUTTON \
    "HitTestW=52\r\nHitTestH=53\r\nZoneX=12\r\nZoneY=-10\r\nZoneW=28\r\nZoneH=73\r\nIsVertArrow=0\r\n"
// A spot that follows the pointer: clicks inside it reach the world. The lit zone is centred on
// the click area, and the text box of KH_TUTORIAL_TEXT_MID keeps its offset from the zone: centred
// under the pointer, 90 pixels down, off the building the pointer carries (and above the pointer
// when that would leave the screen).
#define KH_TUTORIAL_TRACK                                                                                      \
    "TrackMouse=1\r\nHitTestX=480\r\nHitTestY=134\r\nHitTestW=64\r\nHitTestH=64\r\nZoneX=464\r\nZoneY=118\r\n" \
    "ZoneW=96\r\nZoneH=96\r\n"

constexpr const char* kTutorialTipsIni =
    "\r\n[BUILD_MENU_1]\r\nNextTipName=BUILD_MENU_2\r\nIsNeededMapPos=0\r\nTextName=BUILD_MENU_"
    "1\r\n" KH_TUTORIAL_TEXT_LOW
    // The lit box's top lies a little inside the build button, so that the arrow above, whose point
    // stands a fifth of its length beyond the box, touches it (a box 56 pixels higher left it far
    // over the map); its middle lies left of the button's, the arrow clear of the HUD's button at
    // its upper right, and its bottom low enough that the arrow under it stays off the screen, off
    // the buttons below.
    "ZoneX=-26\r\nZoneY=666\r\nZoneW=132\r\nZoneH=97\r\nHitTestX=13\r\nHitTestY=657\r\nHitTestW=93\r\nHitTestH=55\r\n"
    "IsRectangle=1\r\nUseFakeKeyHandler=1\r\nUseSpecialFunc=1\r\nIsHorArrow=0\r\n"
    "\r\n[BUILD_MENU_2]\r\nNextTipName=BUILD_MENU_3\r\nIsNeededMapPos=0\r\nTextName=BUILD_MENU_"
    "2\r\n" KH_TUTORIAL_TEXT_MID
    "IsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n[BUILD_MENU_3]\r\nNextTipName=BUILD_MENU_4\r\nIsNeededMapPos=0\r\nTextName=BUILD_MENU_"
    "3\r\n" KH_TUTORIAL_TEXT_MID
    "IsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n[BUILD_MENU_4]\r\nNextTipName=BUILD_MENU_5\r\nIsNeededMapPos=0\r\nTextName=BUILD_MENU_"
    "4\r\n" KH_TUTORIAL_TEXT_MID
    "IsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n[BUILD_MENU_5]\r\nNextTipName=HAND_OF_GOD_3\r\nIsNeededMapPos=0\r\nTextName=BUILD_MENU_"
    "5\r\n" KH_TUTORIAL_TEXT_MID KH_TUTORIAL_TRACK
    "UseSpecialFunc=1\r\nIsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n[HAND_OF_GOD_3]\r\nNextTipName=HAND_OF_GOD_4\r\nIsNeededMapPos=0\r\nTextName=HAND_OF_GOD_3\r\n"
    "TextX=480\r\nTextY=480\r\nTextW=420\r\nTextH=100\r\n"
    // The lit box stands on the hand button's middle (a pixel higher, the arrow left of it clear of
    // the button below), so that its arrows point at the round button where it is widest and touch
    // it.
    "ZoneX=922\r\nZoneY=604\r\nZoneW=40\r\nZoneH=73\r\nHitTestX=916\r\nHitTestY=615\r\nHitTestW=52\r\nHitTestH=53\r\n"
    "IsVertArrow=0\r\n"
    "\r\n[HAND_OF_GOD_4]\r\nNextTipName=JUNK_REMOVE_3\r\nIsNeededMapPos=0\r\nTextName=HAND_OF_GOD_"
    "4\r\n" KH_TUTORIAL_TEXT_MID KH_TUTORIAL_TRACK
    // The click that gathers ends the step, not the pointer resting over the water.
    "UseSpecialFunc=1\r\nIsHorArrow=0\r\nIsVertArrow=0\r\n"
    "\r\n[JUNK_REMOVE_3]\r\nNextTipName=JUNK_REMOVE_4\r\n" KH_TUTORIAL_AT_ORIGIN
    "TextName=JUNK_REMOVE_3\r\n" KH_TUTORIAL_TEXT_MID
    "HitTestW=120\r\nHitTestH=100\r\nZoneW=150\r\nZoneH=130\r\nZoneX=-15\r\nZoneY=-15\r\nActionOnMouseUp="
    "1\r\nUseFakeKeyHandler=1\r\n"
    "UseSpecialFunc=1\r\nClearSelection=1\r\n"
    "\r\n[JUNK_REMOVE_4]\r\nNextTipName=OBELISK_1\r\nIsNeededMapPos=0\r\nTextName=JUNK_REMOVE_"
    "4\r\n" KH_TUTORIAL_TEXT_LOW KH_TUTORIAL_PANEL_BUTTON
    "UseFakeKeyHandler=1\r\nUseSpecialFunc=1\r\nLifeTime=300\r\n"
    // The camera that puts the obelisk's picture (9, 22; map point 792, 432) in the middle of the lit box.
    "\r\n[OBELISK_1]\r\nNextTipName=UPGRADE_1\r\nIsNeededMapPos=1\r\nNeededMapPosX=-280\r\nNeededMapPosY=-48\r\n"
    "TextName=OBELISK_1\r\n" KH_TUTORIAL_TEXT_MID
    "ZoneX=412\r\nZoneY=284\r\nZoneW=200\r\nZoneH=200\r\nHitTestX=432\r\nHitTestY=304\r\nHitTestW=160\r\nHitTestH="
    "160\r\n"
    "ActionOnMouseUp=1\r\nUseFakeKeyHandler=1\r\nUseSpecialFunc=1\r\nClearSelection=1\r\n"
    "\r\n[DAMAGE_1]\r\nNextTipName=DAMAGE_2\r\nTextName=DAMAGE_1\r\n" KH_TUTORIAL_TEXT_MID
    "HitTestW=140\r\nHitTestH=120\r\nZoneW=170\r\nZoneH=150\r\nZoneX=-15\r\nZoneY=-15\r\nActionOnMouseUp="
    "1\r\nUseFakeKeyHandler=1\r\n"
    "UseSpecialFunc=1\r\nClearSelection=1\r\n"
    "\r\n[DAMAGE_2]\r\nNextTipName=FIRE_1\r\nTextName=DAMAGE_2\r\n" KH_TUTORIAL_TEXT_LOW KH_TUTORIAL_PANEL_BUTTON
    "UseFakeKeyHandler=1\r\n"
    "\r\n[FIRE_1]\r\nNextTipName=FIRE_2\r\nTextName=FIRE_1\r\n" KH_TUTORIAL_TEXT_MID
    "HitTestW=140\r\nHitTestH=120\r\nZoneW=170\r\nZoneH=150\r\nZoneX=-15\r\nZoneY=-15\r\nActionOnMouseUp="
    "1\r\nUseFakeKeyHandler=1\r\n"
    "UseSpecialFunc=1\r\nClearSelection=1\r\n"
    "\r\n[FIRE_2]\r\nTextName=FIRE_2\r\n" KH_TUTORIAL_TEXT_LOW KH_TUTORIAL_PANEL_BUTTON
    "UseFakeKeyHandler=1\r\n"
    "\r\n[UPGRADE_1]\r\nNextTipName=UPGRADE_2\r\n" KH_TUTORIAL_AT_ORIGIN "TextName=UPGRADE_1\r\n" KH_TUTORIAL_TEXT_MID
    "HitTestW=140\r\nHitTestH=120\r\nZoneW=170\r\nZoneH=150\r\nZoneX=-15\r\nZoneY=-15\r\nActionOnMouseUp="
    "1\r\nUseFakeKeyHandler=1\r\n"
    "UseSpecialFunc=1\r\nClearSelection=1\r\n"
    "\r\n[UPGRADE_2]\r\nNextTipName=DAMAGE_1\r\nIsNeededMapPos=0\r\nTextName=UPGRADE_2\r\n" KH_TUTORIAL_TEXT_LOW
        KH_TUTORIAL_PANEL_BUTTON "UseFakeKeyHandler=1\r\nUseSpecialFunc=1\r\nLifeTime=300\r\n";

#undef KH_TUTORIAL_TEXT_LOW
#undef KH_TUTORIAL_TEXT_MID
#undef KH_TUTORIAL_TRACK
#undef KH_TUTORIAL_PANEL_BUTTON
#undef KH_TUTORIAL_AT_ORIGIN

}  // namespace

std::string TutorialTipsIni() { return kTutorialTipsIni; }

std::u16string TutorialTipTexts() {
    return u"BUILD_MENU_1=New buildings come from the shop.<>Click the build button.\r\n"
           u"BUILD_MENU_2=The shop lists what the tribe can build, tab by tab.<>Click to go on.\r\n"
           u"BUILD_MENU_3=Each card shows what a building costs.<>Cards you cannot pay for stay grey.\r\n"
           u"BUILD_MENU_4=Let us build a new City hall together.<>Click to go on.\r\n"
           u"BUILD_MENU_5=Move the new City hall over free ground.<>It turns green where it can stand.\r\n"
           u"BUILD_MENU_5_ROAD=Put the new City hall on a green spot, then lay a road<>from it to the village's roads, "
           u"or work stops.\r\n"
           u"HAND_OF_GOD_3=The hand of god acts where the tribe cannot.<>Click the hand.\r\n"
           u"HAND_OF_GOD_4=Click the water with the hand:<>it gathers fish, paid in mana.\r\n"
           u"JUNK_REMOVE_3=Old junk blocks the ground.<>Click the junk pile.\r\n"
           u"JUNK_REMOVE_4=Clear the junk with the button in its panel.\r\n"
           u"OBELISK_1=The obelisk guards the land beyond.<>Click it.\r\n"
           u"DAMAGE_1=A storm damaged this building.<>Click it.\r\n"
           u"DAMAGE_2=Repair the damaged building with the button in its panel.\r\n"
           u"FIRE_1=A building burns!<>Click it.\r\n"
           u"FIRE_2=Ring the fire alarm: the villagers bring water.\r\n"
           u"UPGRADE_1=The school can grow.<>Click it.\r\n"
           u"UPGRADE_2=Upgrade the building with the button in its panel.\r\n";
}

std::u16string MouseTexts() {
    return u"\r\n[MouseText]\r\n"
           u"MOUSE_TEXT_01=Click a building or a road to move it\r\n"
           u"MOUSE_TEXT_02=Move\r\n"
           u"MOUSE_TEXT_03=Click a building or a road to pull it down\r\n"
           u"MOUSE_TEXT_04=Pull down\r\n"
           u"MOUSE_TEXT_05=Gather\r\n"
           u"MOUSE_TEXT_06=Price\r\n"
           u"MOUSE_TEXT_07=Finish building\r\n"
           u"MOUSE_TEXT_08=Repair\r\n"
           u"MOUSE_TEXT_09=Put out the fire\r\n"
           u"MOUSE_TEXT_10=Calm the idle villager\r\n"
           u"MOUSE_TEXT_11=Calm the workers\r\n"
           u"MOUSE_TEXT_12=Hurry the villager\r\n"
           u"MOUSE_TEXT_13=Nothing to do here\r\n"
           u"MOUSE_TEXT_14=Cast the spell\r\n"
           u"MOUSE_TEXT_15=Click where it should stand\r\n"
           u"MOUSE_TEXT_16=The hand cannot reach this\r\n"
           u"MOUSE_TEXT_17=Clear the junk\r\n";
}

bool WriteManaIcon(const Context& ctx) {
    return MakeFolders(ctx.runDir + "/data/resource") &&
           SavePng(ctx.runDir + "/data/resource/icon_mana.png", ResourceIcon(15), true);
}

}  // namespace datagen
