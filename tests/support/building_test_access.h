/*
 * Opens a building's private state to tests and finds buildings in a map. CBuildingTestAccess
 * binds one reference to each chosen field, so a read sees the building's present value and a
 * write changes the building itself, with no setter or check in between. FirstBuiltOfType supplies
 * a building to look at from a map's registry.
 */
#pragma once
#include <cstdint>

#include "settlement/buildings/building.h"

// The private clocks, fades, marks, links and fire state of a building, for tests that set a
// moment up or look at one directly: references to its fields.
struct CBuildingTestAccess {
    // The references are bound here for good, so the building must outlive this object. Reading
    // private members works only while CBuilding grants this struct access, and a field renamed or
    // retyped there has to change here too.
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
          TooltipAlpha(b.TooltipAlpha),
          AnchorX(b.AnchorX),
          AnchorY(b.AnchorY),
          CenterX(b.CenterX),
          CenterY(b.CenterY),
          Condition(b.Condition),
          Connection(b.Connection),
          HeldResources(b.HeldResources),
          FireCooldown(b.FireCooldown),
          FireSprites(b.FireSprites),
          Damaged(b.Damaged),
          LinkedQuestId(b.LinkedQuestId),
          TooltipX(b.TooltipX),
          TooltipY(b.TooltipY),
          BlockedAreaFlag(b.BlockedAreaFlag),
          DrawnMain(b.DrawnMain) {}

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
    // References to whole arrays keep their sizes in the type, so a different size in CBuilding
    // fails to compile.
    float (&QuestSignPhases)[3];
    float (&QuestSignOffsets)[3][2];
    float& BobPhase;
    int32_t (&PanelRect)[4];
    float& HoverTime;
    float& TooltipAlpha;
    float& AnchorX;
    float& AnchorY;
    float& CenterX;
    float& CenterY;
    // A reference to the pointer itself, so a test can replace which description the building
    // points at.
    CConditionDesc*& Condition;
    int32_t& Connection;
    TArray<CResource*>& HeldResources;
    float& FireCooldown;
    TArray<CFireDesc*>& FireSprites;
    int32_t& Damaged;
    int32_t& LinkedQuestId;
    int32_t& TooltipX;
    int32_t& TooltipY;
    int32_t& BlockedAreaFlag;
    int32_t& DrawnMain;
};

// The first standing, finished building of a kind in a map's registry, or null.
template <class Map>
CBuilding* FirstBuiltOfType(Map& map, int32_t type) {
    // Slots can be null, so each is checked before use; with several matches the lowest index
    // wins.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && b->IsBuilt() && b->GetType() == type) return b;
    }
    return nullptr;
}
