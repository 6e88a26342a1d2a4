/*
 * Owns what an animation object holds: its name, picture, mask, font, laid-out text, sound cues,
 * key tracks and children. The objects form a tree in which a parent deletes its children, so
 * deleting the root frees everything below it. LoadResources turns the file names and the text key
 * stored in each object into a picture, mask, font and text lines, walking down the tree. The
 * searches walk the same tree depth first. A mirror factor kept here is shared by all objects and
 * read while transforms are computed and pictures are drawn.
 */
#include "game/animation/animation_object.h"

#include <cstdio>

#include "engine/files/file_log.h"
#include "engine/files/translation.h"
#include "engine/graphics/texture_record.h"

namespace {

int32_t g_animationSerial = 0;
int32_t g_animationMirror = 1;

}  // namespace

int32_t AnimationMirror() { return g_animationMirror; }

ScopedAnimationMirror::ScopedAnimationMirror(int32_t factor) { g_animationMirror = factor; }

// The factor goes back to 1 and not to an earlier value, so one scope should not be opened inside
// another.
ScopedAnimationMirror::~ScopedAnimationMirror() { g_animationMirror = 1; }

// The serial counter only goes up, and the default name is one ahead of it: serial 0 is named "Obj
// 01".
C_AnimationObject::C_AnimationObject() : serial(g_animationSerial++) {
    char text[32];
    std::snprintf(text, sizeof text, "Obj %02i", serial + 1);
    name = text;
    Matrix3f::SetIdentity(&transform);
    Matrix3f::SetIdentity(&inverse);
    soundKeys.Reserve(5);
    children.Reserve(5);
}

C_AnimationObject::~C_AnimationObject() { ReleaseContents(); }

// Runs from the destructor and at the start of Read, so it has to leave an object that can be
// filled again, not just freed memory. Deleting a child frees its whole subtree through the
// child's own destructor.
void C_AnimationObject::ReleaseContents() {
    name.clear();
    pictureFile.clear();
    maskFile.clear();
    fontFile.clear();
    textKey.clear();
    FreePicture();
    FreeText();
    for (int32_t i = 0; i < soundKeys.count; ++i) delete soundKeys[i];
    soundKeys.Clear();
    for (int32_t i = 0; i < children.count; ++i) delete children[i];
    children.Clear();
    DeleteAnimationKeys(positionKeys);
    DeleteAnimationKeys(sizeKeys);
    DeleteAnimationKeys(scaleKeys);
    DeleteAnimationKeys(opacityKeys);
    DeleteAnimationKeys(colorKeys);
    DeleteAnimationKeys(rotationKeys);
    DeleteAnimationKeys(framePhaseKeys);
}

void C_AnimationObject::FreePicture() {
    delete mask;
    mask = nullptr;
    grFreeTexture(picture);
    picture = nullptr;
}

void C_AnimationObject::FreeText() {
    grFreeTexture(font);
    font = nullptr;
    textLines.clear();
}

void C_AnimationObject::LoadPicture() {
    FreePicture();
    if (pictureFile.empty()) return;
    picture = grLoadTexture(pictureFile.c_str(), nullptr);
    if (!picture) return;
    if (frameCount > picture->rectBottom) {
        // Frames less than a row high are no picture anyone drew: it is shown whole.
        filesLog("%s: %d frames in a picture of %d rows; shown as one", pictureFile.c_str(), frameCount,
                 picture->rectBottom);
        frameCount = 1;
    }
    // The period of 1000 goes to the picture and the mask alike, because FrameTimeAt gives one
    // time on that scale to both.
    if (frameCount > 1) grSetFrames(picture, 1000, frameCount);
    if (maskFile.empty()) return;
    mask = new C_MaskDesc(maskFile.c_str(), picture->width, picture->height, frameCount, 1000);
    mask->Load();
}

void C_AnimationObject::LoadText() {
    FreeText();
    if (!fontFile.empty()) font = grLoadFont(fontFile.c_str(), nullptr);
    if (!font || textKey.empty()) return;
    const char16_t* text = TranslateText("data\\translation.ini", "Comics", textKey.c_str());
    if (!text || !*text) return;
    // The lines are fitted to the unscaled box. DrawText multiplies by the animated scale later,
    // so a scale track needs no new layout.
    fitScale = 1.0f;
    FitTextToBox(text, textLines, &fitScale, font, boxWidth, boxHeight, 1.0f);
}

void C_AnimationObject::LoadResources() {
    LoadPicture();
    LoadText();
    for (int32_t i = 0; i < children.count; ++i) children[i]->LoadResources();
}

Vector2f C_AnimationObject::GetSize() const {
    if (picture) return Vector2f(picture->width, picture->height);
    return Vector2f(boxWidth, boxHeight);
}

C_AnimationObject* C_AnimationObject::FindByName(const char* objectName) {
    if (!objectName) return nullptr;
    // The object itself is tested before its children, so with duplicate names the first in
    // depth-first order wins. An empty name never matches.
    if (!name.empty() && name == objectName) return this;
    for (int32_t i = 0; i < children.count; ++i)
        if (C_AnimationObject* found = children[i]->FindByName(objectName)) return found;
    return nullptr;
}

C_AnimationObject* C_AnimationObject::FindBySerial(int32_t objectSerial) {
    if (serial == objectSerial) return this;
    for (int32_t i = 0; i < children.count; ++i)
        if (C_AnimationObject* found = children[i]->FindBySerial(objectSerial)) return found;
    return nullptr;
}

C_AnimationObject* C_AnimationObject::GetChild(int32_t index) const {
    return index >= 0 && index < children.count ? children[index] : nullptr;
}

int32_t C_AnimationObject::DeleteDescendant(C_AnimationObject* object) {
    if (!object) return 0;
    for (int32_t i = 0; i < children.count; ++i) {
        // Only entries of child lists are compared, so passing the object itself deletes nothing
        // and gives 0.
        if (children[i] == object) {
            delete object;
            children.RemoveAt(i);
            return 1;
        }
        if (children[i]->DeleteDescendant(object)) return 1;
    }
    return 0;
}

void C_AnimationObject::AddChild(C_AnimationObject* child) {
    if (!child) return;
    // The child must not be in another list, or twice in this one, because each list deletes what
    // it holds.
    child->parent = this;
    children.Add(child);
}
