#pragma once

// Where the locale is unset, "C" or "POSIX" (a minimal system, a service, ssh), the game takes
// the UTF-8 locale C.UTF-8 instead: Qt would otherwise switch to it itself, and say so in four
// lines on every start. Set in the environment, before the application object exists, so that
// Qt finds it there.
void useUtf8LocaleWhereNoneIsSet();
