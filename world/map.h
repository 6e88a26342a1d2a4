#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CBuilding;
class CBuildingDesc;
class CControl;
class CMapEllement;

// The one world object. For now only what the shell and the scene call; the operations the scene
// calls are virtual so a test can stand a world of its own in g_pMap.
class CMap {
public:
    CMap();
    virtual ~CMap();
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    virtual void Clear();

    // The frame: the world's step and its drawing.
    virtual void Update(float dt);
    virtual void Draw(float alpha);

    // Input the scene passes on when no tip or window takes it; 1 when consumed.
    virtual int32_t OnInput(int32_t code, int32_t position);
    virtual int32_t OnMouseButtonUp(int32_t code, int32_t position);
    virtual int32_t OnMouseMove(int32_t code, int32_t position);
    virtual void ClearSelection();

    // The saved world and the achievement progress, through the scene's file handles.
    virtual void LoadState(int32_t handle);
    virtual void SaveState(int32_t handle);
    virtual int32_t LoadAchivProgress(int32_t handle);
    virtual void SaveAchivProgress(int32_t handle);
    virtual int32_t WriteDescriptionFile();

    // Scroll flags of the arrow keys, in the order left, right, up, down.
    int32_t scrollFlags[4] = {0, 0, 0, 0};

    // --- What the tutorial tips ask of the world (map_tutorial_placeholder.cpp) ---
    // 1 when the click (release 0 for a press, 1 for a release) is the one the tip's step asks for.
    virtual int32_t IsTutorialClick(const char* tipName, int32_t release, int32_t code, int32_t position,
                                    CBuilding* target);
    // 1 when the world's condition for the tip's step holds.
    virtual int32_t IsTutorialStepDone(const char* tipName, CBuilding* target);
    virtual CBuilding* FindBuilding(int32_t id);
    virtual CMapEllement* GetEllement(int32_t column, int32_t row);
    virtual CBuildingDesc* GetBuildingDesc(int32_t index);
    // A random description index of the type code, or -1.
    virtual int32_t RandomBuildingDesc(int32_t typeCode);
    // The cell under a map position; (-1, -1) when there is none.
    virtual void ScreenToCell(int32_t px, int32_t py, int32_t* column, int32_t* row);
    virtual int32_t CanPlaceBuilding(int32_t descIndex, int32_t column, int32_t row);
    // Tags (value 1) or clears (0) the placement footprint on the cells.
    virtual void SetAreaValue(int32_t column, int32_t row, int32_t w, int32_t h, int32_t value);
    virtual void ResetMouseAction();
    virtual void UpdateCameraScroll(float dt);
    virtual float GetResourceFree(int32_t kind);
    virtual void AddResource(int32_t kind, float amount);
    virtual void ShowFoundObject(const char* objectName, int32_t flag);
    // The first HUD list's control at an index, or null.
    CControl* GetControl(int32_t index) const { return index >= 0 && index < controls.count ? controls[index] : nullptr; }

    TArray<CBuilding*> buildings;
    TArray<CControl*> controls;
    // Scene font indexes; entry 1 is the interface font of the tip texts.
    TArray<int32_t> fontIndexes;
    int32_t junkCleared = 0;
    int32_t randomFire = 0, randomDamage = 0;
    // -1 none, 0 move, 1 destroy, 2 hand of god, 3 spell.
    int32_t mouseMode = -1;
    int32_t handOfGodTarget = -1;
    // The camera glide target; a positive component means none.
    float glideTargetX = 1.0f, glideTargetY = 1.0f;
    // The building placement: description index (-1 none), cell, footprint, test result, preview.
    int32_t placeDesc = -1;
    int32_t placeColumn = -1, placeRow = -1;
    int32_t placeW = 0, placeH = 0;
    int32_t placeResult = 0;
    int32_t placePrevPreview = 0;
};

extern CMap* g_pMap;
