// mirtavo-replay: plays a script of table events read from standard input through the table's
// rules with the scripted services of the tests, and prints the table's state after each event.

#include "replay_session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <iostream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mirtavo-replay"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Reads table events, one JSON object a line, from standard input and "
                       "prints the table's state as one JSON line after each event."));
    parser.addHelpOption();
    parser.process(app);

    ReplaySession session(std::cin, std::cout);
    if (const QString error = session.run(); !error.isEmpty()) {
        std::cerr << "mirtavo-replay: " << error.toStdString() << std::endl;
        return 1;
    }
    return 0;
}
