#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"

class CMap;
struct MapEffectLists;
struct MapRecords;
enum class InterfaceEntry : int32_t;
class CBuilding;
class CResource;
struct MapBuildings;
struct PlacementRefusalAt;

// The warning texts that rise at the screen point (x, y) when a request cannot be carried out,
// each with the bad-news sound. A warning replaces the same words still on the screen, and its
// words are kept inside the screen across.
// The interface table's text of the entry: NoManaMessage, CantPlaceMessage, NoBuilderMessage,
// NoCityHallMessage, LowUnitCapacityMessage or NoPathMessage.
void ShowWarningText(MapEffectLists& effects, MapRecords& records, InterfaceEntry entry, int32_t x, int32_t y);
// The missing resources scaled by the factor; without a list the plain text.
void ShowNoResourceMessage(MapEffectLists& effects, MapRecords& records, int32_t x, int32_t y,
                           const TArray<CResource*>* missing, float factor);
// Why the building or road cannot stand where the pointer put it: the refusal's own text (with the
// name of the building whose plot is in the way), else "CANT_PLACE_MESSAGE_TEXT".
void ShowCantPlaceMessage(MapEffectLists& effects, MapRecords& records, MapBuildings& buildings,
                          const PlacementRefusalAt& refusal, int32_t x, int32_t y);
// The text key of "GlobalText" that names the refusal; null for none.
const char* CantPlaceReasonKey(const PlacementRefusalAt& refusal, MapBuildings& buildings);
// The refusal's text with the name of the building whose plot is in the way; empty when the
// refusal has no text.
std::u16string CantPlaceReasonText(const PlacementRefusalAt& refusal, MapBuildings& buildings);
// True while a warning with these words rises on the screen.
bool IsWarningShown(const MapEffectLists& effects, const std::u16string& words);
// The warnings saying these words end now.
void EndWarning(MapEffectLists& effects, const std::u16string& words);
void ShowCantMoveMessage(MapEffectLists& effects, int32_t x, int32_t y);
// Why the destroy mode leaves the building standing.
void ShowCantDestroyMessage(MapEffectLists& effects, int32_t x, int32_t y, const CBuilding& building);
// Moves the middle (x, y) of words over the map, drawn width x height on the screen, so that they
// show whole inside the screen, a little off its sides, and off the HUD's pieces; words wholly off
// the screen stay where they are.
void KeepMapWordsInView(CMap& map, float width, float height, float* x, float* y);
// The same, and then words that would lie over a panel open over the map or a label on it (a
// hovered building's panel, an object's name, a site's progress) rise above it, still whole in the
// screen and off the HUD; false while they cannot, and are not to be drawn.
bool KeepMapWordsReadable(CMap& map, float width, float height, float* x, float* y);
