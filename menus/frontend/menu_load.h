#pragma once

// The start-up loader's staged loading of the game.
void LoadGameData();
