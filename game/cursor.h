#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tfix_array.h"

struct TextureRecord;

// One kind of the drawn cursor: an animated picture with the point that sits on the pointer, and
// optional side and end pictures that pulse out from it.
class CCursorDesc {
public:
    CCursorDesc() = default;
    virtual ~CCursorDesc();
    CCursorDesc(const CCursorDesc&) = delete;
    CCursorDesc& operator=(const CCursorDesc&) = delete;

    // Loads the pictures not loaded yet; a period at or below 0.00001 becomes 0.00001.
    void LoadPictures();
    void FreePictures();

    float hotX = 0.0f, hotY = 0.0f;
    float period = 1.0f;  // seconds of one run through the animation
    int32_t frameCount = 1;
    float rate = 0.0f;  // 1 / period once the pictures are loaded
    TextureRecord* picture = nullptr;
    TextureRecord* sidePicture = nullptr;  // left of the main picture, mirrored on the right
    TextureRecord* endPicture = nullptr;   // above the main picture, flipped below
    std::string pictureName, sidePictureName, endPictureName, name;
};

// The game's own mouse pointer, drawn last in every frame. Its kinds come from
// "data\mouse_cursor.ini"; whoever draws under the pointer chooses the kind by name.
class CCursor {
public:
    // Reads the kinds and loads their pictures.
    CCursor();
    virtual ~CCursor();
    CCursor(const CCursor&) = delete;
    CCursor& operator=(const CCursor&) = delete;

    // -1 when the name or the picture name is missing or empty; else the new kind's index.
    int32_t AddKind(const char* kindName, const char* pictureName, const char* sideName, const char* endName,
                    float period, int32_t frameCount, float hotX, float hotY);
    // Null, empty, "NULL" or an unknown name select the default kind; another kind restarts the
    // animation, the current one keeps its phase.
    int32_t SetKind(const char* kindName);
    void SetPosition(int32_t px, int32_t py);
    void Update(float dt);
    void Draw();
    void LoadPictures();
    void FreePictures();
    int32_t KindCount() const { return kinds.Count(); }
    CCursorDesc* Kind(int32_t index) const { return index >= 0 && index < kinds.count ? kinds.items[index] : nullptr; }

    float phase = 0.0f;
    int32_t visible = 1;
    float x = 0.0f, y = 0.0f;
    int32_t current = -1;
    int32_t defaultKind = -1;
    float alpha = 1.0f;
    TFixArray<CCursorDesc*> kinds;
};

extern CCursor* g_pCursor;

// Hides the system pointer and makes the cursor (once).
void CreateCursor();
// Gives the system pointer the cursor's visibility and deletes the cursor.
void DestroyCursor();
// Without a drawn cursor, shows or hides the system pointer; with one, sets its visible flag.
void ShowDrawnCursor(int32_t show);
// Alpha is clamped to 0 .. 1.
void SetCursorAlpha(float alpha);
// The packed position y << 16 | x, each half sign-extended; the code is not used.
void SetCursorPos(int32_t code, int32_t packedPosition);
// Advances and draws the cursor.
void UpdateDrawCursor(float dt);
