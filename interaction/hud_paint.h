#pragma once
#include <cstdint>

#include "world/interface_entries.h"

struct TextureRecord;

// What the HUD's drawing operations share: pictures of the interface table, colours and the two
// formatted counters.
namespace hud_paint {

inline constexpr uint32_t kWord = 0x65010404;
inline constexpr uint32_t kAdditiveWord = 0x25010402;
inline constexpr uint32_t kWhite = 0x00FFFFFF;
inline constexpr uint32_t kGreen = 0x0000FF00;
inline constexpr uint32_t kOrangeRed = 0x00FF6432;
// The light parchment of the texts written on the HUD's dark bottom panel.
inline constexpr uint32_t kParchment = 0x00F2E2BE;
inline constexpr uint32_t kRed = 0x00FF0000;
// The change under each stock: a zero in the light parchment, a fall in a light orange, in the
// hints' bold font at its own size, so that the row reads on the dark panel as well as the stocks
// above it.
inline constexpr uint32_t kBalanceZero = kParchment;
inline constexpr uint32_t kBalanceDown = 0x00FF9664;
inline constexpr float kBalanceScale = 1.0f;
inline constexpr const char* kBalanceFontFile = "data\\hint\\font_tips_big.png";
// The HUD's two scene fonts: the first two of the scene's font list.
inline constexpr int32_t kFont0 = 0;
inline constexpr int32_t kFont1 = 1;

// trunc(v) as a colour byte, 0 to 255.
uint32_t Byte(float v);
// The loaded picture of an interface-table entry, or null.
TextureRecord* EntryPicture(InterfaceEntry entry);
// The picture at its own size.
void DrawAtOwnSize(TextureRecord* picture, int32_t x, int32_t y, uint32_t colour, uint32_t word = kWord);
// Formats a text of the interface table with two integers into the caller's buffer of 1000 units
// through the typed formatter, so a damaged text cannot read them as anything else. False (draw
// nothing) when the entry holds no text.
bool FormatTwoIntegers(char16_t* out, InterfaceEntry entry, int32_t first, int32_t second);

}  // namespace hud_paint
