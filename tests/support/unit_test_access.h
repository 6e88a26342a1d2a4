/*
 * Gives tests direct read and write access to the state of one CUnit. The constructor takes a unit
 * and binds each reference member to the field of the same name, so nothing is copied: a write
 * through the accessor changes the unit at once, and a later change in the unit shows through the
 * accessor. It holds no state of its own and must not be used after the unit is destroyed.
 */
#pragma once
#include <cstdint>

#include "settlement/units/unit.h"

// The private panel, fades, clocks, walk, place, names, action, status, carried goods and saved-only values of a
// villager, for tests that set a moment up or look at one directly: references to its fields.
struct CUnitTestAccess {
    // References can only be bound while the object is constructed, so each member needs an entry
    // here as well as a declaration below. The types must match those in CUnit exactly, since a
    // float field, for instance, cannot bind to an int32_t reference.
    explicit CUnitTestAccess(CUnit& u)
        : PanelWidth(u.PanelWidth),
          PanelHeight(u.PanelHeight),
          PanelX(u.PanelX),
          PanelY(u.PanelY),
          Relocating(u.Relocating),
          RelocateTime(u.RelocateTime),
          TrailTimer(u.TrailTimer),
          SwingSpeed(u.SwingSpeed),
          SwingPhase(u.SwingPhase),
          TalkBubble(u.TalkBubble),
          BubbleAlpha(u.BubbleAlpha),
          Visibility(u.Visibility),
          Reserved(u.Reserved),
          Reserved2(u.Reserved2),
          PrevX(u.PrevX),
          PrevY(u.PrevY),
          FirstName(u.FirstName),
          Surname(u.Surname),
          WasSelected(u.WasSelected),
          PartnerId(u.PartnerId),
          TalkSide(u.TalkSide),
          StepPending(u.StepPending),
          PlaceCol(u.PlaceCol),
          PlaceRow(u.PlaceRow),
          PlaceSubCol(u.PlaceSubCol),
          PlaceSubRow(u.PlaceSubRow),
          WalkDelay(u.WalkDelay),
          Path(u.Path),
          SubPath(u.SubPath),
          TargetCol(u.TargetCol),
          TargetRow(u.TargetRow),
          TargetSubCol(u.TargetSubCol),
          TargetSubRow(u.TargetSubRow),
          SpeedFactor(u.SpeedFactor),
          SpeedUpTime(u.SpeedUpTime),
          StatusText(u.StatusText),
          Carried(u.Carried),
          Strolling(u.Strolling),
          JobTimer(u.JobTimer),
          Direction(u.Direction),
          ActionCycles(u.ActionCycles),
          ActionTime(u.ActionTime),
          ActionLength(u.ActionLength) {}

    int32_t& PanelWidth;
    int32_t& PanelHeight;
    int32_t& PanelX;
    int32_t& PanelY;
    int32_t& Relocating;
    float& RelocateTime;
    float& TrailTimer;
    float& SwingSpeed;
    float& SwingPhase;
    int32_t& TalkBubble;
    float& BubbleAlpha;
    float& Visibility;
    // A reference to an array keeps its length in the type, so a change of the array's size in
    // CUnit stops this from compiling until it is changed here too.
    int32_t (&Reserved)[4];
    int32_t (&Reserved2)[2];
    float& PrevX;
    float& PrevY;
    int32_t& FirstName;
    int32_t& Surname;
    int32_t& WasSelected;
    int32_t& PartnerId;
    int32_t& TalkSide;
    int32_t& StepPending;
    int32_t& PlaceCol;
    int32_t& PlaceRow;
    int32_t& PlaceSubCol;
    int32_t& PlaceSubRow;
    float& WalkDelay;
    // This is the unit's own list, so adding or clearing points here alters the route the unit
    // holds.
    TArray<Point2i>& Path;
    TArray<Point2i>& SubPath;
    int32_t& TargetCol;
    int32_t& TargetRow;
    int32_t& TargetSubCol;
    int32_t& TargetSubRow;
    float& SpeedFactor;
    float& SpeedUpTime;
    int32_t& StatusText;
    TArray<CResource*>& Carried;
    int32_t& Strolling;
    float& JobTimer;
    int32_t& Direction;
    int32_t& ActionCycles;
    float& ActionTime;
    float& ActionLength;
};
