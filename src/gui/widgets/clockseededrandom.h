#pragma once

namespace trophalia {

// The program's random numbers, from 0 up to 1: one generator seeded from the clock at its first
// use (the songs and the banners draw from it).
double clockSeededRandom();

} // namespace trophalia
