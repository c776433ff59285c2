#pragma once
// Pair finding with the two-turn link rule, driven by the pair timer.

inline constexpr int PassesPerTick = 88;

// One tick of the pair timer: PassesPerTick passes of ClickNextPair, with no early stop.
void OnPairTimerTick();
// Clicks the next linkable pair; a pass that finds none stops the pair timer.
void ClickNextPair();
