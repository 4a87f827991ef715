#pragma once
// The chart's day navigation: "<", ">" and "Today" move the report date of
// every charted person together.

namespace modBiorhythm {

struct SharedState;

enum class DayStep { Previous, Next, Today };

// One day back, one day on, or to `today` (a day serial). A person whose new
// day would lie outside the calendar (years 100 to 9999) stays where they are.
void moveReportDates(SharedState &state, DayStep step, double today);

} // namespace modBiorhythm
