/*
 * Reads and writes an object tree as a flat stream: the object's own fields, its child count and
 * children, then its seven tracks, each with a count in front. The stream carries no field names,
 * so Read and Write must keep exactly the same order. Read first empties the object and, on
 * failure, leaves a partly filled one that its destructor can still free. Pictures, fonts and
 * sound cues are not created here and need LoadResources and CollectSoundKeys afterwards.
 */
#include "engine/core/matrix3.h"
#include "game/animation/animation_object.h"
#include "game/animation/anm_stream.h"

namespace {

// Children nested deeper than this are no file an authoring tool made: the file is refused.
constexpr int32_t kAnmMaxDepth = 32;

// One leading "\" of a file name is dropped.
std::string AnmFileName(AnmReader* in) {
    std::string name = in->ReadStr();
    if (!name.empty() && name[0] == '\\') name.erase(0, 1);
    return name;
}

template <typename K>
bool ReadAnmTrack(AnmReader* in, TArray<K*>& track) {
    const int32_t count = in->ReadI32();
    // A negative count reads no keys, and a huge one ends as soon as the reader fails.
    for (int32_t i = 0; i < count && !in->Failed(); ++i) {
        auto* key = new K();
        const int32_t result = key->Read(in);
        // The key joins the track before its result is checked, so a damaged key is still owned
        // and freed with the object.
        track.Add(key);
        if (result != 0) return false;
    }
    return !in->Failed();
}

template <typename K>
void WriteAnmTrack(AnmWriter* out, const TArray<K*>& track) {
    out->WriteI32(track.count);
    for (int32_t i = 0; i < track.count; ++i) track[i]->Write(out);
}

}  // namespace

int32_t C_AnimationObject::Read(AnmReader* in, int32_t depth) {
    if (!in) return kResultFail;
    ReleaseContents();
    // The root is at depth 0, so depth 32 is still read and 33 is refused. This bounds the
    // recursion on a damaged file.
    if (depth > kAnmMaxDepth) {
        in->Fail();
        return kResultFail;
    }
    pictureBlend = in->ReadI32();
    hitTestable = in->ReadI32();
    objectId = in->ReadI32();
    name = in->ReadStr();
    pictureFile = AnmFileName(in);
    frameCount = in->ReadI32();
    maskFile = AnmFileName(in);
    textKey = in->ReadStr();
    textBlend = in->ReadI32();
    boxWidth = in->ReadF32();
    boxHeight = in->ReadF32();
    fontFile = AnmFileName(in);
    alignX = in->ReadI32();
    alignY = in->ReadI32();

    const int32_t childCount = in->ReadI32();
    for (int32_t i = 0; i < childCount && !in->Failed(); ++i) {
        auto* child = new C_AnimationObject();
        const int32_t result = child->Read(in, depth + 1);
        // Added even when its reading failed, so the parent frees the partial child.
        AddChild(child);
        if (result != 0) return kResultFail;
    }
    if (in->Failed()) return kResultFail;

    // The && stops at the first damaged track. Colour comes last here although it stands before
    // rotation in AnimTrack.
    const bool ok = ReadAnmTrack(in, positionKeys) && ReadAnmTrack(in, sizeKeys) && ReadAnmTrack(in, scaleKeys) &&
                    ReadAnmTrack(in, opacityKeys) && ReadAnmTrack(in, rotationKeys) &&
                    ReadAnmTrack(in, framePhaseKeys) && ReadAnmTrack(in, colorKeys);
    return ok ? 0 : kResultFail;
}

int32_t C_AnimationObject::Write(AnmWriter* out) const {
    if (!out) return kResultFail;
    out->WriteI32(pictureBlend);
    out->WriteI32(hitTestable);
    out->WriteI32(objectId);
    out->WriteStr(name);
    out->WriteStr(pictureFile);
    out->WriteI32(frameCount);
    out->WriteStr(maskFile);
    out->WriteStr(textKey);
    out->WriteI32(textBlend);
    out->WriteF32(boxWidth);
    out->WriteF32(boxHeight);
    out->WriteStr(fontFile);
    out->WriteI32(alignX);
    out->WriteI32(alignY);
    out->WriteI32(children.count);
    for (int32_t i = 0; i < children.count; ++i) children[i]->Write(out);
    WriteAnmTrack(out, positionKeys);
    WriteAnmTrack(out, sizeKeys);
    WriteAnmTrack(out, scaleKeys);
    WriteAnmTrack(out, opacityKeys);
    WriteAnmTrack(out, rotationKeys);
    WriteAnmTrack(out, framePhaseKeys);
    WriteAnmTrack(out, colorKeys);
    return 0;
}
