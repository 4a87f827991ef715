#pragma once
// Compatibility of two persons on the three cycles, from the number of days
// between their birth dates. View Result computes it once; the chart window
// shows the captions and never recomputes them.

#include <QString>

#include <array>

namespace modBiorhythm {

struct SharedState;

constexpr int physicalPeriod = 23;
constexpr int emotionalPeriod = 28;
constexpr int intellectualPeriod = 33;

// The percentage for one cycle of `period` days (period > 0).
qint16 compatibilityPercent(int period, qint64 dayDifference);

// The physical, emotional and intellectual captions, in that order.
std::array<QString, 3> compatibilityCaptions(qint16 physical, qint16 emotional, qint16 intellectual);

// Reads the birth dates of slots 0 and 1, writes the three percentages and
// returns their captions.
std::array<QString, 3> computeCompatibility(SharedState &state);

} // namespace modBiorhythm
