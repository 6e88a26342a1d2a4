#pragma once
#include <cstdint>

#include "host/gfx_device.h"

// The draw batch: vertices of one state word, texture pair and primitive kind are appended to
// a dynamic vertex buffer and drawn together. Kinds are the Direct3D primitive numbers (1 point
// list ... 5 triangle strip) and 7, quads of four vertices (top-left, top-right, bottom-left,
// bottom-right). A null texture keeps whatever the stage has bound.

// Room for count vertices in vertex buffer `buffer` (0: 28-byte, 1: 36-byte layout); null when the
// lock fails. The caller writes them, adds its primitives, unlocks and flushes.
void* grBatchAlloc(uint32_t word, int32_t buffer, int32_t count, host::GfxTexture* stage0, host::GfxTexture* stage1,
                   int32_t kind);
// The slow path of grBatchAlloc: applies the word, the buffer and both textures, then locks.
void* grSetRenderState(uint32_t word, int32_t buffer, int32_t count, host::GfxTexture* stage0, host::GfxTexture* stage1,
                       int32_t kind);
void grBatchAddPrimitives(int32_t count);
void grBatchUnlock();
void grBatchFlush();
// Ends a drawing routine's vertices: unlocks, and draws at once unless later vertices of the same
// state may join them (quads, point and line lists, unindexed triangle lists). A run of draws
// under one state word, texture pair and kind thus becomes one draw call.
void grBatchEnd();
// For vertex producers outside the engine: always applies every state; null outside a frame.
void* grBatchBegin(uint32_t word, int32_t count, host::GfxTexture* stage0, host::GfxTexture* stage1, int32_t kind,
                   int32_t buffer);
void grBatchCommit(int32_t primitives);
// Index buffer 0 locked for caller-supplied triangles (kept locked until the flush).
uint16_t* grBatchLockIndices(int32_t triangles);
void grCreateBuffers();
void grReleaseBuffers();
// Frame start: both buffers from vertex 0, nothing pending.
void grBatchRestart();
// Bytes per vertex of a vertex format.
int32_t grVertexStride(uint32_t fvf);
