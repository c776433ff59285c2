#pragma once
// Pair finding with the two-turn link rule, driven by the pair timer.

void OnPairTimerTick();
