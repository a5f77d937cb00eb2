#pragma once

// Lets a write past the file-size limit (a shell's ulimit -f) fail with EFBIG, as a full disk
// fails one, rather than end the process with SIGXFSZ: the old file then stays whole and the
// player is told why. Called first thing, before anything is written.
void letWritesPastFileSizeLimitFail();
