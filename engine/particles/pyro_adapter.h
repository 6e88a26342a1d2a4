#pragma once

// Loads and releases the particle kit.
void pyroInit();
void pyroDone();
