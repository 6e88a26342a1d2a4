/*
 * Joins literal lines and the pieces returned by other functions into one long text, then writes
 * it out in a single call. Control runs straight through with no loop or branch, and the context
 * supplies nothing but the run folder. The pieces come back as strings from functions such as
 * TutorialTipTexts and MouseTexts, so wording can live beside the screen or tip it serves. What
 * ties them together is their place in the sum: a line belongs to the last section header above
 * it, whichever function supplied it.
 */
#include "tools/datagen/datagen.h"

namespace datagen {

// "data\translation.ini": every text the player sees, UTF-16 so that any script can be shown.
// Lines before the first section are the shared texts that other files refer to as "#NAME".
// It grows with the screens that show texts; for now the window title, the shared words and the
// engine's own messages.
bool WriteTranslationIni(const Context& ctx) {
    // The order of the sum is part of the format. HelpArtifactSharedTexts stands before [Main], so
    // its lines join the shared ones; TutorialTipTexts returns bare keys and must directly follow
    // the [TipText] lines, while MouseTexts opens its own [MouseText] section and can close the
    // sum. End a line with \r\n before a piece is added, or its first line runs into it. Names are
    // matched by spelling: title=#GAME_TITLE leads to "Kinhold", the loader's
    // name=#LOADING_VILLAGE to "The village wakes...", and the tip's TextName=BUILD_MENU_1 to the
    // key of that name. Keep %s and %d when rewording, as they mark where a value goes.
    const std::u16string text =
        u"#GAME_TITLE=Kinhold\r\n"
        u"#OK=OK\r\n"
        u"#CANCEL=Cancel\r\n"
        u"#YES=Yes\r\n"
        u"#NO=No\r\n"
        u"#BACK=Back\r\n"
        u"#OPTIONS_CAPTION=Options\r\n"
        u"#OPTIONS_SOUND=Sound\r\n"
        u"#OPTIONS_MUSIC=Music\r\n"
        u"#FULL_SCREEN=Full screen\r\n"
        u"#WINDOWED=Windowed\r\n"
        u"#OPTIONS_OK_PROMPT=Keep these settings\r\n"
        u"#LOGO_PRESENTS=A tale of a small tribe\r\n"
        u"#LOADING=Loading...\r\n"
        u"#PLAY=Play\r\n"
        u"#EXIT=Exit\r\n"
        u"#OPTIONS=Options\r\n"
        u"#HELP=Help\r\n"
        u"#PLAYERS=Players\r\n"
        u"#ARTIFACTS=Artifacts\r\n"
        u"#MORE_GAMES=More games\r\n"
        u"#RESUME=Resume\r\n"
        u"#SAVE_EXIT=Save and leave\r\n"
        u"#LOADING_VILLAGE=The village wakes...\r\n"
        u"#EXIT_QUESTION=Leave the village for now?\r\n"
        u"#EXIT_THANKS=Thank you for playing\r\n"
        u"#CREATE=Create\r\n"
        u"#DELETE=Delete\r\n"
        u"#DELETE_QUESTION=Delete this player and the village?\r\n"
        u"#BUY=Buy\r\n"
        u"#BREVIN_BUY_1=Brevin: sail the northern isles and build a harbour town.\r\n"
        u"#BREVIN_BUY_2=Brevin: the Vornak you found earns you a third off.\r\n"
        u"#TARSK_BUY_1=Tarsk: raise a fortress in the red desert.\r\n"
        u"#TARSK_BUY_2=Tarsk: the Corvan you found earns you a third off.\r\n"
        u"#MENU_GAME_ABORT=Back to the title\r\n" +
        HelpArtifactSharedTexts() +
        u"\r\n"
        u"[Main]\r\n"
        u"title=#GAME_TITLE\r\n"
        u"\r\n"
        u"[Messages]\r\n"
        u"file_not_found=File not found\r\n"
        u"font_not_found=Font not found!\r\n"
        u"error=Error\r\n"
        u"\r\n"
        u"[GlobalText]\r\n"
        u"ok=#OK\r\n"
        u"cancel=#CANCEL\r\n"
        u"yes=#YES\r\n"
        u"no=#NO\r\n"
        u"back=#BACK\r\n"
        u"DEFAULT_PLAYER_NAME=Chieftain\r\n"
        u"PLAYER_NAME_EMPTY=Type a name first\r\n"
        u"PLAYER_NAME_REFUSED=That name cannot be used\r\n"
        u"COMICS_PRESS_ANY_KEY=Press any key\r\n"
        u"MENU_MAIN_WELCOME=Welcome, %s!\r\n"
        u"NO_MANA_MESSAGE_TEXT=Not enough mana\r\n"
        u"NO_RESOURCE_MESSAGE_TEXT=Not enough resources\r\n"
        u"CANT_PLACE_MESSAGE_TEXT=It cannot stand here\r\n"
        u"CANT_MOVE_MESSAGE_TEXT=This building stays where it stands\r\n"
        u"CANT_DESTROY_MESSAGE_TEXT=This cannot be pulled down\r\n"
        u"CANT_DESTROY_LAST_HOUSE_MESSAGE_TEXT=The last builders' house stays\r\n"
        u"NO_BUILDER_MESSAGE_TEXT=No free builder\r\n"
        u"SAVE_FAILED_MESSAGE_TEXT=Your game could not be saved\r\n"
        u"DATA_FAULT_MESSAGE_TEXT=Game data damaged: this game is not saved\r\n"
        u"SHOP_MENU_BTN_HINT_NO_CITY_HALL1=Build a city hall first\r\n"
        u"SHOP_MENU_BTN_HINT_NO_POPULATION1=It needs a village of %d people\r\n"
        u"LOW_UNIT_CAPACITY_BUILD1=Build more lodges first\r\n"
        u"NO_PATH_MESSAGE_TEXT=There is no road to it\r\n" +
        HudGlobalTexts() + ShopGlobalTexts() + PanelGlobalTexts() + IdTableGlobalTexts() +
        u"\r\n"
        u"[TipText]\r\n"
        u"WELCOME_1=Welcome, chieftain!<>Click inside the lit box to begin.\r\n"
        u"WELCOME_2=Some steps count when the button comes up:<>press and release inside the box.\r\n"
        u"WELCOME_3=The world holds still while you read.<>This tip goes away by itself.\r\n"
        u"WELCOME_4=Your god watches over the village.<>Click the bright circle.\r\n"
        u"MENU_SCIENCE_BUTTON=A school stands: the science button is open.\r\n"
        u"MENU_MARKET_BUTTON=A market stands: the market button is open.\r\n"
        u"COMICS_3=The last quest is done: the tribe's story is told.\r\n"
        u"MAX_RESOURCE_CAPACITY=The storehouses are full.<>Build more storage, or sell what the village cannot "
        u"keep.\r\n"
        u"MAX_SCIENCE_CAPACITY=The schools cannot hold more science points.<>Build more schools.\r\n"
        u"MAX_MANA_CAPACITY=The altars are full of mana.<>Build more altars to hold more.\r\n"
        u"SCIENCE_MENU_1=Each science opens new buildings.<>Research one: it costs science points and gold.\r\n"
        u"MARKET_MENU_1=Sell what you have too much of.<>Ten of a kind bring the price shown in gold.\r\n"
        u"STONE_ROAD=Stone roads are known: villagers walk them fastest.\r\n"
        u"WOOD_ROAD=Wooden roads are known: lay them between the buildings.\r\n"
        u"IRRIGATION=Irrigation is known: water the dry fields.\r\n" +
        TutorialTipTexts() +
        u"\r\n"
        u"[Comics]\r\n"
        u"PAGE1_CAPTION=The tribe woke to a new sun.<>Then the hammers began.\r\n"
        u"PAGE2_CAPTION=Smoke rose beyond the hills.<>Strangers were coming.\r\n"
        u"PAGE3_CAPTION=The chieftain stood at the gate.<>The tribe stood behind.\r\n"
        u"PAGE4_CAPTION=The last stone was laid.<>The gods looked down and smiled.\r\n"
        u"PAGE_CHILD_CAPTION=A child wandered into the village.<>Its family was found at last.\r\n"
        u"\r\n" +
        DescriptionTexts() + HudSectionTexts() + UnitNameTexts() + WorldViewTexts() + MenuSectionTexts() +
        ScienceDoneMenuLines() + QuestStartMenuTexts() + QuestEndMenuTexts() + PanelSectionTexts() + MouseTexts();
    // The whole text is already in memory here, so the file is written in one go and a piece added
    // to the sum needs no file handling of its own. The result is that of this write alone: a
    // #NAME with no matching shared line, or a key given twice by two pieces, does not turn it
    // false, so check names by hand after renaming one. The path is built from runDir with a slash
    // of its own, so runDir is expected without one at its end.
    return WriteUtf16TextFile(ctx.runDir + "/data/translation.ini", text);
}

}  // namespace datagen
