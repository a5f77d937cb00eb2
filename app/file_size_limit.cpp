/*
 * Sets SIGXFSZ to ignored for the whole process, every thread included.
 */
#include "file_size_limit.h"

#include <csignal>

void letWritesPastFileSizeLimitFail()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
