#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tfix_array.h"
#include "world/interface_entries.h"

class CBuildingDesc;
class CMenu;
class CQuest;
struct MapBuildings;
struct MapEconomy;
struct MapRecords;
struct MapResearch;

// What the quest windows (announcement and status, completed, time-out) share: the frame around
// the quest giver's portrait and the quest's name, the goal texts by goal type, the body column
// with its common text scale, the award rows and the title-line block. Positions are given in the
// 1024 x 768 layout relative to the window's corner and scaled here.

// The four text buffers the quest windows build their lines in, emptied and filled anew for every
// drawing (once to measure, once to draw).
inline constexpr int32_t kQuestTextSize = 1000;
struct QuestTextBuffers {
    char16_t goal[kQuestTextSize];
    char16_t target[kQuestTextSize];
    char16_t progress[kQuestTextSize];
    char16_t row[kQuestTextSize];
};
extern QuestTextBuffers g_QuestTexts;

// The goal kinds whose goal is a list of resources to hand in: 0, 6, 14, 15.
bool QuestIsResourceGoal(int32_t goalKind);
// The key of a quest text: the pattern with the two-digit text number ("%02i").
std::string QuestTextKey(const char* pattern, int32_t textNumber);
// The interface-table entry of the quest giver's portrait: smiling or normal, by text number
// (0 to 11, 12 and 13 have their own entries); None outside 0 .. 13.
InterfaceEntry QuestPortraitEntry(int32_t textNumber, bool smiling);

// Places the window on the quest background ("data\quest\interface\window_q.png"), 20 below the
// screen's centre, with the darkening on.
void SetQuestWindowBackground(CMenu& menu);

// The goal line, the target line and (in mode 1) the progress line of the quest, by goal type;
// mode 2 takes the completed window's lines (no progress). A missing text leaves its line empty.
// Every buffer is emptied first.
void BuildQuestGoalTexts(MapBuildings& buildings, MapResearch& research, CQuest& quest, int32_t mode,
                         QuestTextBuffers* out);
// The completed window's goal and target lines.
void BuildQuestDoneGoalTexts(MapBuildings& buildings, MapResearch& research, CQuest& quest, QuestTextBuffers* out);
// The target building's phrase: "c x name" above one, the name alone otherwise; the description
// it names (a random one of the type code for any building of a type) into *desc.
void BuildQuestBuildingPhrase(MapBuildings& buildings, CQuest& quest, char16_t* out, CBuildingDesc** desc);
// An entry of the interface table formatted with numbers and texts into a buffer of
// kQuestTextSize units (copied as it stands without arguments); empty when the text is missing.
void FormatQuestEntry(char16_t* out, InterfaceEntry entry, const int32_t* numbers, int32_t numberCount,
                      const char16_t* text = nullptr);

// The lengths that steer the body column, in screen pixels.
struct QuestBodyLayout {
    int32_t step = 0;     // the line step
    int32_t top = 0;      // the first line's upper edge, from the window's top
    int32_t largest = 0;  // the largest line height
    int32_t row = 0;      // the icon size of the resource rows
};
// Group A: goal kinds whose body shows a goal line and a count (1, 4, 5, 7 to 12, 16, 17, and
// kind 2 aimed at junk, special objects or obelisks).
bool QuestIsGroupA(CQuest& quest);
// Mode 0 announcement, 1 status, 2 completed.
QuestBodyLayout GetQuestBodyLayout(CQuest& quest, int32_t mode);

// What the body of a quest window draws with: the window's fonts, texts and title, the fade.
struct QuestBodyContext {
    CMenu* menu = nullptr;
    int32_t mode = 0;  // 0 announcement, 1 status (a progress line and the stock row), 2 completed
    int32_t nameFont = -1, bodyFont = -1;
    int32_t awardTitle = -1;  // text id
    int32_t timeText = -1;    // text id, -1 for none
    TFixArray<std::u16string>* titleLines = nullptr;
    float titleScale = 1.0f;
    float alpha = 0.0f;  // the fade squared
};

// The time line of a timed quest into a buffer: the text with the remaining minutes and seconds;
// the whole seconds left (0 or more) in *seconds. Empty for an untimed quest or without the text.
void BuildQuestTimeLine(const QuestBodyContext& c, CQuest& quest, char16_t* out, int32_t* seconds);
// The scale every body text of the window is drawn with: the title's and the quest's own, lowered
// by each text so that it fits its width and line height, then snapped by RoundZoom.
float QuestCommonScale(MapBuildings& buildings, MapResearch& research, MapRecords& records, CQuest& quest,
                       const QuestBodyContext& c, const QuestBodyLayout& layout);

// One row of resource icons with texts (icons size x size, each text textOffset to the right of
// its icon, items gap apart), centred on the column, its middle at cy.
struct QuestRowItem {
    int32_t icon;
    std::u16string text;
    uint32_t colour;
};
void QuestDrawRow(const CMenu& menu, int32_t font, const QuestRowItem* items, int32_t count, int32_t size, float gap,
                  float textOffset, float cy, float s, float a);

// The round frame, the portrait and the ribbon title picture, each at its own size.
void DrawQuestFramePictures(const CMenu& menu, int32_t round, int32_t portrait, int32_t title, float alpha);
// The separator centred on the column at a height.
void DrawQuestSeparator(const CMenu& menu, int32_t separator, int32_t height, float alpha);
// The quest's name in the name font, white, fitted to 130 x 28 around (302, 87).
void DrawQuestName(const CMenu& menu, int32_t nameFont, int32_t nameText, float alpha);
// The goal, target, progress and time lines (the texts built again at scale s) from the layout's
// top down; the resource rows for resource goals.
void DrawQuestBody(MapBuildings& buildings, MapResearch& research, MapEconomy& economy, CQuest& quest,
                   const QuestBodyContext& c, const QuestBodyLayout& layout, float s);
// The award title at 375 and the reward below it: the reward object with its name and description,
// or the reward resources.
void DrawQuestAward(MapRecords& records, MapEconomy& economy, CQuest& quest, const QuestBodyContext& c, float s);
// The title block: the window's lines, or the quest's own text when it has one, centred in the
// band between the name's ribbon and the first separator.
void DrawQuestTitleLines(CQuest& quest, const QuestBodyContext& c, float s);
// Where the title block's lines stand at scale s, in screen pixels from the window's top: their
// top and bottom edges and the widest line's width (centred on the column); no lines for none.
struct QuestTextBlock {
    TFixArray<std::u16string>* lines = nullptr;
    float lineHeight = 0.0f, top = 0.0f, bottom = 0.0f, width = 0.0f;
};
QuestTextBlock MeasureQuestTitleLines(CQuest& quest, const QuestBodyContext& c, float s);
// The announcement and status window's column in the 1024 x 768 layout: its middle, the ribbon
// with the quest's name ending at 109, the first separator at 200.
inline constexpr int32_t kQuestColumnX = 307;
inline constexpr int32_t kQuestRibbonBottom = 109, kQuestFirstSeparator = 200;
