// The curve of any cycle for any birth and target day on any canvas size.

#include "fuzzcheck.h"
#include "state/cycletrace.h"

#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>

using cycleTrace::Arc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    // Days lived between any two days of the calendar, either way.
    const qint64 daysLived = input.ConsumeIntegralInRange<qint64>(-3652059, 3652059);
    const int period = input.PickValueInArray({23, 28, 33});
    const float width = input.ConsumeFloatingPointInRange<float>(0.01f, 200.0f);
    const float height = input.ConsumeFloatingPointInRange<float>(0.01f, 200.0f);
    const double P = period;

    double previousEnd = 0;
    bool first = true;
    bool previousPeak = false;
    int arcs = 0;
    cycleTrace::CycleArcs(daysLived, period, width, height, [&](const Arc &arc) {
        ++arcs;
        const bool peak = arc.vertexY == 0.0;
        FUZZ_CHECK(peak || arc.vertexY == static_cast<double>(height));
        FUZZ_CHECK(arc.endX - arc.vertexX == P / 4);
        FUZZ_CHECK(arc.endX >= 0);
        if (!first) {
            FUZZ_CHECK(peak != previousPeak);
            FUZZ_CHECK(std::fabs(arc.vertexX - P / 4 - previousEnd) < 1e-6);
        } else {
            FUZZ_CHECK(arc.vertexX - P / 4 <= 0); // the curve starts at or left of the left edge
        }
        first = false;
        previousPeak = peak;
        previousEnd = arc.endX;
    });
    FUZZ_CHECK(arcs >= 1);
    FUZZ_CHECK(previousEnd >= width); // and reaches the right edge

    // Every point of the curve lies between the edges, its count per arc as designed.
    long points = 0;
    cycleTrace::TraceCycle(daysLived, period, width, height, [&](float, float y) {
        ++points;
        FUZZ_CHECK(y >= -1e-3f && y <= height * 1.0001f + 1e-3f);
    });
    FUZZ_CHECK(points >= static_cast<long>(arcs) * (50 * period));
    FUZZ_CHECK(points <= static_cast<long>(arcs) * (50 * period + 1));
    return 0;
}
