#pragma once
#include <cstdint>

#include "tools/datagen/art_iso.h"
#include "tools/datagen/building_picture_names.h"

// The built look of every building kind, drawn with cairo in the map's projection: dwellings,
// the hall, stores and workshops by what they make (art_buildings.cpp), temples, decorations,
// roads, wonders, finds and trophies (art_landmarks.cpp). A kind keeps its look at every level
// and grows with it: a wider footprint, higher walls, more storeys, a richer roof.
namespace datagen {

struct ArtFrame {
    double i0, j0, i1, j1;  // the body's footprint inside the core
    double height;          // pixels the body may rise to
    int32_t level;
    const BuildingShape* s;
};
ArtFrame ArtFrameOf(const BuildingShape& s);

// A house: walls of a look with windows and a door on the front, a gable or hipped roof, a
// chimney on the front slope and a sign with a product's glyph.
struct ArtHouseLook {
    IsoRgb wall, roof;
    ArtWall wallLook = ArtWall::kPlain;
    ArtRoof roofLook = ArtRoof::kTiles;
    double wallH = 20, rise = 16;
    int32_t storeys = 1;
    bool alongI = true, hip = false, chimney = false, lit = false;
    int32_t sign = -1;
};
void ArtHouse(ArtIso& p, double i0, double j0, double i1, double j1, const ArtHouseLook& h);

// The whole body of a level; the part of the type codes each file draws.
void PaintArtBody(ArtIso& p, const BuildingShape& s);
bool PaintArtDwellingOrWork(ArtIso& p, const ArtFrame& f, int32_t typeCode);
bool PaintArtLandmark(ArtIso& p, const ArtFrame& f, int32_t typeCode);
// The figures and objects of the quest places: quest givers, spiders, soldiers, crystals.
void PaintArtQuestPlace(ArtIso& p, const ArtFrame& f);

}  // namespace datagen
