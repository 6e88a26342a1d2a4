#pragma once
#include <cstdint>

#include "settlement/buildings/building.h"

// The private clocks, fades and marks of a building, for tests that set a moment up or look at one
// directly: references to its fields.
struct CBuildingTestAccess {
    explicit CBuildingTestAccess(CBuilding& b)
        : SpriteOffsetX(b.SpriteOffsetX),
          SpriteOffsetY(b.SpriteOffsetY),
          RunAnimTime(b.RunAnimTime),
          WorkerAnimTime(b.WorkerAnimTime),
          RunAnimAlpha(b.RunAnimAlpha),
          WorkerAnimAlpha(b.WorkerAnimAlpha),
          FireSpreadTimer(b.FireSpreadTimer),
          ZoneOpening(b.ZoneOpening),
          ZoneRadius(b.ZoneRadius),
          ZoneSpeed(b.ZoneSpeed),
          QuestSignAlpha(b.QuestSignAlpha),
          QuestSignPhases(b.QuestSignPhases),
          QuestSignOffsets(b.QuestSignOffsets),
          BobPhase(b.BobPhase),
          PanelRect(b.PanelRect),
          HoverTime(b.HoverTime),
          TooltipAlpha(b.TooltipAlpha) {}

    int32_t& SpriteOffsetX;
    int32_t& SpriteOffsetY;
    float& RunAnimTime;
    float& WorkerAnimTime;
    float& RunAnimAlpha;
    float& WorkerAnimAlpha;
    float& FireSpreadTimer;
    int32_t& ZoneOpening;
    float& ZoneRadius;
    float& ZoneSpeed;
    float& QuestSignAlpha;
    float (&QuestSignPhases)[3];
    float (&QuestSignOffsets)[3][2];
    float& BobPhase;
    int32_t (&PanelRect)[4];
    float& HoverTime;
    float& TooltipAlpha;
};
