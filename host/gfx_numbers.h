/*
 * Names the numeric values that drawing code and device implementations pass to each other as
 * plain integers. Some groups are consecutive numbers to compare or switch on, others are single
 * bits to combine, and the render state numbers also serve as table indices. The values are part
 * of the interface: the fragment shader repeats the operation, argument and comparison numbers as
 * bare literals, so they cannot be renumbered here alone.
 */
#pragma once
#include <cstdint>

// The Direct3D 8 numbers the engine's tables and state words carry. Both sides of the gfx device
// use them as plain integers, so data made for a Direct3D device means the same here.
namespace d3d {

// Results.
constexpr int32_t kOk = 0;
// The top bit is set, so as a signed number an error is negative: 0x88760868 becomes -2005530520,
// and a test for a value below zero tells failures from kOk.
constexpr int32_t kErrDeviceLost = static_cast<int32_t>(0x88760868u);
constexpr int32_t kErrDeviceNotReset = static_cast<int32_t>(0x88760869u);
constexpr int32_t kErrNotAvailable = static_cast<int32_t>(0x8876086Au);
constexpr int32_t kErrInvalidCall = static_cast<int32_t>(0x8876086Cu);

// Formats.
constexpr uint32_t kFmtR8G8B8 = 20;
constexpr uint32_t kFmtA8R8G8B8 = 21;
// An X format has the layout of its A twin, with the alpha bits carrying no meaning.
constexpr uint32_t kFmtX8R8G8B8 = 22;
constexpr uint32_t kFmtR5G6B5 = 23;
constexpr uint32_t kFmtX1R5G5B5 = 24;
constexpr uint32_t kFmtA1R5G5B5 = 25;
constexpr uint32_t kFmtA4R4G4B4 = 26;
constexpr uint32_t kFmtD16 = 80;
constexpr uint32_t kFmtIndex16 = 101;

// Resource types, pools, usages, lock flags.
constexpr uint32_t kRTypeTexture = 3;
// Objects in the default pool must be released before a device reset; managed ones may live
// through it.
constexpr uint32_t kPoolDefault = 0;
constexpr uint32_t kPoolManaged = 1;
constexpr uint32_t kUsageWriteOnly = 0x8;
constexpr uint32_t kUsageDynamic = 0x200;
// No-overwrite is the caller's promise to leave data used by earlier draws alone; discard gives up
// the buffer's whole old content.
constexpr uint32_t kLockNoOverwrite = 0x1000;
constexpr uint32_t kLockDiscard = 0x2000;

// Device creation.
constexpr uint32_t kCreateFpuPreserve = 0x02;
constexpr uint32_t kCreateSoftwareVP = 0x20;
constexpr uint32_t kCreateHardwareVP = 0x40;
constexpr uint32_t kCreateMixedVP = 0x80;
constexpr uint32_t kSwapDiscard = 1;
constexpr uint32_t kSwapFlip = 2;
constexpr uint32_t kSwapCopy = 3;
// The highest swap effect: both CreateDevice implementations refuse numbers above it.
constexpr uint32_t kSwapCopyVSync = 4;

// Capabilities.
constexpr uint32_t kTexCapsAlpha = 0x4;
// The bit for an operation is 1 shifted left by its number less one: kTopModulate is 4, giving 1
// << 3 = 0x8, and kTopAdd is 7, giving 1 << 6 = 0x40.
constexpr uint32_t kTexOpCapsModulate = 0x8;
constexpr uint32_t kTexOpCapsAdd = 0x40;

// Clear flags.
constexpr uint32_t kClearTarget = 1;
constexpr uint32_t kClearZBuffer = 2;

// Transforms.
constexpr uint32_t kTsView = 2;
constexpr uint32_t kTsProjection = 3;
// World lies far from view and projection, so these numbers suit a comparison and not a small
// array index.
constexpr uint32_t kTsWorld = 256;

// Primitive types.
constexpr uint32_t kPtPointList = 1;
constexpr uint32_t kPtLineList = 2;
constexpr uint32_t kPtLineStrip = 3;
constexpr uint32_t kPtTriangleList = 4;
constexpr uint32_t kPtTriangleStrip = 5;
constexpr uint32_t kPtTriangleFan = 6;

// Vertex format flags.
constexpr uint32_t kFvfXyz = 0x002;
// Positions with this flag are already in screen space and skip the transforms; it takes the place
// of kFvfXyz.
constexpr uint32_t kFvfXyzRhw = 0x004;
constexpr uint32_t kFvfNormal = 0x010;
constexpr uint32_t kFvfDiffuse = 0x040;
constexpr uint32_t kFvfSpecular = 0x080;
// The number of texture coordinate sets is a count in bits 8 to 11, not a set of flags: 0x142 is
// position, diffuse and (0x142 & 0xF00) >> 8 = 1 set.
constexpr uint32_t kFvfTexCountMask = 0xF00;
constexpr uint32_t kFvfTexCountShift = 8;

// Render states.
constexpr uint32_t kRsZEnable = 7;
constexpr uint32_t kRsFillMode = 8;
constexpr uint32_t kRsShadeMode = 9;
constexpr uint32_t kRsZWriteEnable = 14;
constexpr uint32_t kRsAlphaTestEnable = 15;
constexpr uint32_t kRsLastPixel = 16;
constexpr uint32_t kRsSrcBlend = 19;
constexpr uint32_t kRsDestBlend = 20;
constexpr uint32_t kRsCullMode = 22;
constexpr uint32_t kRsZFunc = 23;
constexpr uint32_t kRsAlphaRef = 24;
constexpr uint32_t kRsAlphaFunc = 25;
constexpr uint32_t kRsDitherEnable = 26;
constexpr uint32_t kRsAlphaBlendEnable = 27;
constexpr uint32_t kRsFogEnable = 28;
constexpr uint32_t kRsSpecularEnable = 29;
constexpr uint32_t kRsFogTableMode = 35;
constexpr uint32_t kRsFogStart = 36;
constexpr uint32_t kRsFogEnd = 37;
constexpr uint32_t kRsFogDensity = 38;
constexpr uint32_t kRsZBias = 47;
constexpr uint32_t kRsRangeFogEnable = 48;
constexpr uint32_t kRsTextureFactor = 60;
constexpr uint32_t kRsClipping = 136;
constexpr uint32_t kRsLighting = 137;
constexpr uint32_t kRsAmbient = 139;
constexpr uint32_t kRsFogVertexMode = 140;
constexpr uint32_t kRsColorVertex = 141;
constexpr uint32_t kRsLocalViewer = 142;
constexpr uint32_t kRsDiffuseMaterialSource = 145;
constexpr uint32_t kRsSpecularMaterialSource = 146;
constexpr uint32_t kRsAmbientMaterialSource = 147;
constexpr uint32_t kRsEmissiveMaterialSource = 148;
constexpr uint32_t kRsVertexBlend = 151;
constexpr uint32_t kRsClipPlaneEnable = 152;
constexpr uint32_t kRsSoftwareVertexProcessing = 153;
// A table size, one past the highest index, so 171 is the last state number that fits.
constexpr uint32_t kRenderStateCount = 172;

// Texture-stage states.
constexpr uint32_t kTssColorOp = 1;
constexpr uint32_t kTssColorArg1 = 2;
constexpr uint32_t kTssColorArg2 = 3;
constexpr uint32_t kTssAlphaOp = 4;
constexpr uint32_t kTssAlphaArg1 = 5;
constexpr uint32_t kTssAlphaArg2 = 6;
constexpr uint32_t kTssTexCoordIndex = 11;
constexpr uint32_t kTssAddressU = 13;
constexpr uint32_t kTssAddressV = 14;
constexpr uint32_t kTssMagFilter = 16;
constexpr uint32_t kTssMinFilter = 17;
constexpr uint32_t kTssMipFilter = 18;
constexpr uint32_t kStageStateCount = 29;

// Texture operations.
constexpr uint32_t kTopDisable = 1;
constexpr uint32_t kTopSelectArg1 = 2;
constexpr uint32_t kTopSelectArg2 = 3;
constexpr uint32_t kTopModulate = 4;
constexpr uint32_t kTopModulate2x = 5;
constexpr uint32_t kTopModulate4x = 6;
constexpr uint32_t kTopAdd = 7;
constexpr uint32_t kTopAddSigned = 8;
constexpr uint32_t kTopAddSigned2x = 9;
constexpr uint32_t kTopSubtract = 10;
constexpr uint32_t kTopAddSmooth = 11;
constexpr uint32_t kTopBlendDiffuseAlpha = 12;
constexpr uint32_t kTopBlendTextureAlpha = 13;
constexpr uint32_t kTopBlendFactorAlpha = 14;
// The number 15 is skipped in this list; the fragment shader has no case for it and returns
// argument 1.
constexpr uint32_t kTopBlendCurrentAlpha = 16;

// Texture arguments and their modifiers.
constexpr uint32_t kTaDiffuse = 0;
constexpr uint32_t kTaCurrent = 1;
constexpr uint32_t kTaTexture = 2;
constexpr uint32_t kTaTFactor = 3;
constexpr uint32_t kTaSpecular = 4;
constexpr uint32_t kTaSelectMask = 0xF;
// The low four bits choose the source and the next two change it, alpha first: 0x32 is the
// texture's alpha copied to all four channels, then inverted.
constexpr uint32_t kTaComplement = 0x10;
constexpr uint32_t kTaAlphaReplicate = 0x20;

// Addressing and filtering.
constexpr uint32_t kTAddressWrap = 1;
constexpr uint32_t kTAddressMirror = 2;
constexpr uint32_t kTAddressClamp = 3;
constexpr uint32_t kTAddressBorder = 4;
constexpr uint32_t kTexfNone = 0;
constexpr uint32_t kTexfPoint = 1;
constexpr uint32_t kTexfLinear = 2;

// Blend factors.
constexpr uint32_t kBlendZero = 1;
constexpr uint32_t kBlendOne = 2;
constexpr uint32_t kBlendSrcColor = 3;
constexpr uint32_t kBlendInvSrcColor = 4;
constexpr uint32_t kBlendSrcAlpha = 5;
constexpr uint32_t kBlendInvSrcAlpha = 6;
constexpr uint32_t kBlendDestAlpha = 7;
constexpr uint32_t kBlendInvDestAlpha = 8;
constexpr uint32_t kBlendDestColor = 9;
constexpr uint32_t kBlendInvDestColor = 10;
constexpr uint32_t kBlendSrcAlphaSat = 11;

// Comparisons, shading, culling, fog, material sources.
constexpr uint32_t kCmpNever = 1;
constexpr uint32_t kCmpLess = 2;
constexpr uint32_t kCmpEqual = 3;
constexpr uint32_t kCmpLessEqual = 4;
constexpr uint32_t kCmpGreater = 5;
constexpr uint32_t kCmpNotEqual = 6;
constexpr uint32_t kCmpGreaterEqual = 7;
// In the shader's alpha test this reaches the final return true, as do numbers outside 1 to 8.
constexpr uint32_t kCmpAlways = 8;
constexpr uint32_t kShadeGouraud = 2;
constexpr uint32_t kCullNone = 1;
constexpr uint32_t kFogNone = 0;
constexpr uint32_t kMcsMaterial = 0;
constexpr uint32_t kMcsColor1 = 1;
constexpr uint32_t kMcsColor2 = 2;

}  // namespace d3d
