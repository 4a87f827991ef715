#pragma once
// The date picker as a screen reader reads it.

class DatePicker;

// Has screen readers read `picker` as a spin box whose value is the date's
// day number, with the text the box shows, and tells them of every new date.
void tellScreenReadersOfDates(DatePicker *picker);
