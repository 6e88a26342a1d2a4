#pragma once
#include <cstdint>
#include <string>

#include "game/scene/scene.h"

class CBuilding;

// One tutorial tip, read by name from "data/tips.ini": a text box, a lit zone with arrows, the
// area where the expected click must land, and how the tip completes. Distances are screen pixels.
class CTipDesc {
public:
    // Reads the tip (a null or empty name leaves it finished) and runs the set-up of special names.
    explicit CTipDesc(const char* tipName);
    virtual ~CTipDesc();
    CTipDesc(const CTipDesc&) = delete;
    CTipDesc& operator=(const CTipDesc&) = delete;

    void Load(const char* tipName);
    void Update(float dt);
    void Draw(float drawAlpha);
    // 0 when the point is accepted, 1 when it lies outside the hit-test area.
    int32_t HitTest(int32_t px, int32_t py) const;
    // Moves the hit-test area there, the zone and the text box with it, keeping the box on screen.
    void SetZone(int32_t zx, int32_t zy, int32_t zw, int32_t zh);
    // Moves the text box, with its frame and the figure's step over it, off the HUD's pieces and
    // buttons the world names (nothing without a world).
    void KeepTextOffHud();
    // The screen rectangle its text box's frame covers, with the figure's step over it (x, y,
    // width, height); false while the tip shows no box.
    bool FrameBox(int32_t box[4]) const;
    void PrepareText();
    // The action some names run when they complete.
    void DoAction();
    // 1 to swallow the press or release.
    int32_t FilterKeyDown(int32_t code, int32_t position);
    int32_t FilterKeyUp(int32_t code, int32_t position);
    void StartNextTip();
    void FreeLines();
    // The building the tip points at, found again by its id; null when it has none or it is gone.
    CBuilding* Target() const;

    TextLines lines;
    float textScale = 1.0f;
    int32_t zoneX = 0, zoneY = 0, zoneW = 0, zoneH = 0;
    int32_t hitX = 0, hitY = 0, hitW = 0, hitH = 0;
    float cameraX = 1.0f, cameraY = 1.0f;
    int32_t cameraFlag = 0;
    int32_t textX = 0, textY = 0, textW = 0, textH = 0;
    int32_t trackMouse = 0;
    float lifeTime = 0.0f;
    int32_t avatar = -1;
    int32_t rectangle = 0;
    int32_t specialCheck = 0;
    int32_t forwardClick = 0;
    int32_t waitForWindows = 0;
    int32_t horizontalArrows = 0, verticalArrows = 0;
    float arrowPhase = 0.0f;
    float alpha = 0.0f;
    int32_t stopWorld = 0;
    int32_t actOnRelease = 0;
    int32_t clearSelection = 0;
    int32_t active = 0;
    std::string name;
    // The id of the building the tip points at (-1 none). A building can be removed while its tip
    // is up, so it is looked up again at every use.
    int32_t targetId = -1;
    float delay = 0.0f;
    int32_t finished = 1;
    std::string nextTipName;
    std::string textName;
    int32_t textIndex = -1;

private:
    void ResetFields();
    void RunSpecialSetUp();
    // A tip whose building is gone completes as if its step were done.
    bool TargetLost() const;
    void Complete();
    int32_t FilterClick(int32_t code, int32_t position, int32_t release);
};
