#pragma once

// The pack archive named by "game.ini" [main] pack.
void packInit();
void packFreeAll();
// Walks the pack entries (a developer check; it prints nothing).
void fileDbgOut();
