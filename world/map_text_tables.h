#pragma once
#include <cstdint>
#include <functional>

// Text ids of the world's fixed key tables and the ids of the interface pictures that the
// effects, hints and tips draw: -1 until CMap::Init resolves them.

inline constexpr int32_t kUnitNoWorkPlaceTextCount = 2;
inline constexpr int32_t kBuildingWorkerTextCount = 10;
inline constexpr int32_t kUnitActionTextCount = 41;
inline constexpr int32_t kHintButtonPictureCount = 7;

// "UNIT_NO_WORK_PLACE_00" and "_01" of section "GlobalText".
extern int32_t UnitNoWorkPlaceTexts[kUnitNoWorkPlaceTextCount];
// "BUILDING_NO_UNIT_00" to "_04", then "BUILDING_ASSIGN_UNIT_00" to "_04" of "GlobalText".
extern int32_t BuildingWorkerTexts[kBuildingWorkerTextCount];
// "UNIT_ACTION_00" to "UNIT_ACTION_40" of section "UnitAction", by a villager's status text.
extern int32_t UnitActionTexts[kUnitActionTextCount];
// Assign, release, upgrade (each enabled, then disabled) and the fire alarm.
extern int32_t HintButtonPictures[kHintButtonPictureCount];
// Burning buildings, 15 frames.
extern int32_t FirePicture;
// The meteor (8 frames) and lightning (3 frames) pictures (map_interface_ids.cpp).
extern int32_t MeteorPicture;
extern int32_t LightningPicture;

// Shows the visitor every picture of the world's id table (file name, frame count) in index order,
// registering nothing: the demo generator draws them from it.
using MapIdPictureVisitor = std::function<void(const char* file, int32_t frames)>;
void ForEachMapIdPicture(const MapIdPictureVisitor& visit);
// The same for its texts (key, section).
using MapIdTextVisitor = std::function<void(const char* key, const char* section)>;
void ForEachMapIdText(const MapIdTextVisitor& visit);
