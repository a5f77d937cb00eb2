#pragma once

#include "shared_state.h"

#include <QString>
#include <QStringList>

// A player's record: "<name>.mvg" in the program folder, three lines (money, hands won, hands
// lost), each ending in CR LF.

inline const QString kPlayerFileSuffix = QStringLiteral(".mvg");

// A name as the player typed it, in the one form the game stores typed names in: Unicode NFC.
// A letter with its accent typed as one character or as two then names the same player.
QString typedPlayerName(const QString& typed);
// The same, among the saved players listed by their file names ("Анна.mvg"): the one the name
// spells in that sense, as its file spells it, so that «й» typed as one letter finds the player
// saved as «и» and a combining breve.
QString typedPlayerName(const QString& typed, const QStringList& savedFiles);

// Why a name the player typed cannot be a player's name, in Russian, or an empty text when it
// can: it must make one plain, visible file name inside the program folder, short enough to be
// saved there again and again, without what makes two names look alike: invisible, blank or
// line-breaking characters (the plain space between words aside), a blank at the end. Names already
// in the folder are never judged.
QString playerNameProblem(const QString& folder, const QString& name);

// Whether the name, with ".mvg" after it, names a file inside the folder rather than some other
// path. Names already listed from the folder always do; the file operations refuse the rest.
bool staysInFolder(const QString& name);

QString playerFilePath(const QString& folder, const QString& name);

// The bytes of a player file that reading looks at, from its start: nothing when there is no
// regular file to read. Two reads that give the same bytes read the same player.
std::optional<QByteArray> playerFileStart(const QString& path);

// Reads the three values into the state. Every step that fails keeps the value it would have
// replaced, so a missing, short or damaged file is never an error.
void readPlayerFile(const QString& path, SharedState& state);

struct FileOutcome
{
    bool ok = true;
    QString message; // in Russian, for the player, when not ok
};

// Replaces the file whole: a crash or a full disk leaves either the old file or the new one.
FileOutcome writePlayerFile(const QString& folder, const QString& name, qint32 money,
                            const std::optional<double>& won, qint32 lost);

// Whether saving under name would replace the file of a saved player other than own, the player
// who takes the name ("" for none): a file of that name lies in the folder, and it is not own's,
// as a name differing in letter case only is where the file system ignores case.
bool savesOverAnotherPlayer(const QString& folder, const QString& name, const QString& own);

// The question asked before a name saves over another saved player, wherever a name is given.
inline const QString kReplacePlayerQuestion = QStringLiteral("Хотите заменить игрока?");
inline const QString kReplacePlayerTitle = QStringLiteral("Такой уже есть");

// Deletes exactly the file of that name; a file already gone counts as deleted.
FileOutcome deletePlayerFile(const QString& folder, const QString& name);

// The bytes of a player file, as written.
QByteArray playerFileContents(qint32 money, const std::optional<double>& won, qint32 lost);
