#pragma once

#include <QString>

// Whether both paths name one existing file, links not followed: the same device and inode. The
// two spellings of a name on a file system that ignores letter case are one file, and so are two
// hard links; a symbolic link is a file of its own.
bool sameFile(const QString& a, const QString& b);
