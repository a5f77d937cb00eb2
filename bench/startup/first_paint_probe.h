#pragma once

class QApplication;

// Waits for the first paint of any window, then prints how long the process took to get there
// and its peak memory, and ends the event loop. The start of the clock is the time in
// nanoseconds since the epoch that the caller puts in MIRTAVO_PROBE_T0 just before starting the
// program (the process's own start time is known only to 10 ms).
void reportFirstPaint(QApplication& app);
