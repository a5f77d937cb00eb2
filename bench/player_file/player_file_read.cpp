// How long reading a player file takes as the file grows: the worst case, one line without an
// end, from a kilobyte to a gigabyte (sparse files, so they take no room on the disk).

#include "core/player_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int kRounds = 21;

// The median time of one read, in microseconds.
double medianReadMicroseconds(const QString& path)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        SharedState state;
        const auto start = std::chrono::steady_clock::now();
        readPlayerFile(path, state);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    QTemporaryDir folder;
    QTextStream out(stdout);
    out << "file size        median read\n";
    for (const qint64 size : {qint64(1) << 10, qint64(1) << 20, qint64(1) << 30}) {
        const QString path = folder.filePath(QStringLiteral("long.mvg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("5") != 1 || !file.resize(size))
            return 1;
        file.close();
        out << qSetFieldWidth(10) << size << qSetFieldWidth(0) << " bytes  " << qSetFieldWidth(8)
            << QString::number(medianReadMicroseconds(path), 'f', 1) << qSetFieldWidth(0)
            << " us\n";
    }
    return 0;
}
