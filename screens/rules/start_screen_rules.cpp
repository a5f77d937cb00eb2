#include "start_screen_rules.h"

#include "core/look_alike_names.h"
#include "core/player_file.h"
#include "core/player_seats.h"
#include "core/player_stats.h"
#include "core/seated_player_file.h"
#include "services/random_source.h"
#include "services/screens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

constexpr qint32 kNewPlayerMoney = 1000;

const QString kAceNote = QStringLiteral("Все тузы при раздаче считаются за 11 очков.\r\n"
                                        "Когда возникает угроза перебора и у Вас есть тузы, то\r\n"
                                        "некоторые тузы считаются за 1 очко.");

std::filesystem::path fileSystemPath(const QString& folder, const QString& fileName)
{
    return std::filesystem::path(QFile::encodeName(QDir(folder).filePath(fileName)).toStdString());
}

// Two file names in the folder name the same player file the way the file system sees them:
// exactly where it tells letter case apart, and ignoring case where it resolves both spellings
// to one file.
bool sameFileName(const QString& folder, const QString& a, const QString& b)
{
    if (a == b)
        return true;
    if (a.compare(b, Qt::CaseInsensitive) != 0)
        return false;
    std::error_code error;
    return std::filesystem::equivalent(fileSystemPath(folder, a), fileSystemPath(folder, b), error);
}

} // namespace

StartScreenRules::StartScreenRules(StartServices services) : services_(std::move(services)) {}

void StartScreenRules::load()
{
    services_.random.seedFromClock();
    controls_.galleryIndex = 1;
    controls_.gallery.fill(kNoCard);
    controls_.galleryTimerEnabled = true;
    setNameText(QString());
    controls_.playerFiles = savedPlayerFiles();
    controls_.selectedFile = -1;
    controls_.money.clear();
    controls_.stats.clear();
    changed();
}

void StartScreenRules::tickGalleryTimer()
{
    if (!controls_.galleryTimerEnabled)
        return;
    if (controls_.galleryIndex == kCardCount)
        controls_.galleryTimerEnabled = false;
    const int index = controls_.galleryIndex;
    controls_.gallery[std::size_t(index - 1)] = services_.shared.cardTable[index];
    ++controls_.galleryIndex;
    changed();
}

void StartScreenRules::keyPressInName()
{
    controls_.selectedFile = -1;
    changed();
}

void StartScreenRules::editName(const QString& text)
{
    setNameText(text);
    changed();
}

void StartScreenRules::selectEntry(int index)
{
    if (index < 0 || index >= controls_.playerFiles.size())
        return;
    controls_.selectedFile = index;
    openPlayer(index);
    const SharedState& shared = services_.shared;
    controls_.money = QStringLiteral("Состояние %1 $").arg(shared.playerMoney);
    controls_.stats = playerStatsText(shared.gamesWon, shared.gamesLost, services_.locale);
    changed();
}

void StartScreenRules::doubleClickEntry(int index)
{
    if (index < 0 || index >= controls_.playerFiles.size())
        return;
    openPlayer(index);
    changed();
    clickStart();
}

void StartScreenRules::clickStart()
{
    const QString name = startName();
    const bool selected = controls_.selectedFile >= 0;
    // On every road out before play, the seat gives itself up: nobody sits down after all.
    if (selected && !hasDuplicate(name)) {
        Seat seat = takeSeat(services_.shared.playerName);
        if (seat && readSeatedPlayer())
            play(std::move(seat));
        return;
    }
    // A name that cannot be taken is refused before the question, which would be in vain.
    QString problem = playerNameProblem(services_.programFolder, name);
    // The folder as it is now, not the list: the look-alike may have been saved since.
    if (const QString saved = lookAlikePlayer(savedPlayerFiles(), name);
        problem.isEmpty() && !saved.isEmpty()) {
        problem = lookAlikeText(name, saved);
    }
    if (!problem.isEmpty()) {
        message(problem, MessageButtons::Ok, MessageIcon::Warning,
                QStringLiteral("Недопустимое имя"));
        return;
    }
    // A player seated elsewhere is neither replaced nor asked about. Once seated, no other copy
    // can save the player any more: the folder is asked then, so that Yes replaces the file as
    // it stands.
    Seat seat = takeSeat(name);
    if (!seat)
        return;
    if (hasDuplicate(name) && message(kReplacePlayerQuestion, MessageButtons::YesNo,
                                      MessageIcon::None, kReplacePlayerTitle) != MessageAnswer::Yes)
        return;
    if (!createPlayer(seat, name))
        return;
    if (!selected)
        message(kAceNote, MessageButtons::Ok, MessageIcon::Information, QStringLiteral("ВАЖНО"));
    play(std::move(seat));
}

void StartScreenRules::clickSettings()
{
    services_.screens.showScreen(Screen::Settings);
}

void StartScreenRules::clickHowToPlay()
{
    services_.screens.showScreen(Screen::Rules);
}

bool StartScreenRules::clickExit()
{
    if (message(QStringLiteral("Выйти?! Точно?"), MessageButtons::YesNo, MessageIcon::Warning,
                QStringLiteral("Попытка выхода из игры")) != MessageAnswer::Yes) {
        return false;
    }
    services_.screens.endProgram();
    return true;
}

// The player files of the program folder, and of the extra folder those of the program folder do
// not hide, sorted by name.
QStringList StartScreenRules::savedPlayerFiles() const
{
    QStringList files = QDir(services_.programFolder)
                            .entryList({QStringLiteral("*") + kPlayerFileSuffix},
                                       QDir::Files | QDir::CaseSensitive, QDir::Name);
    if (!services_.extraPlayers.isEmpty()) {
        for (const QString& file : QDir(services_.extraPlayers)
                                       .entryList({QStringLiteral("*") + kPlayerFileSuffix},
                                                  QDir::Files | QDir::CaseSensitive)) {
            if (!files.contains(file))
                files << file;
        }
        files.sort();
    }
    return files;
}

// Steps shared by selecting and opening an entry: the file's values become the player's.
void StartScreenRules::openPlayer(int index)
{
    const QString entry = controls_.playerFiles[index];
    readPlayerFile(folderOf(entry) + QLatin1Char('/') + entry, services_.shared);
    services_.shared.playerName = entry.chopped(kPlayerFileSuffix.size());
    setNameText(services_.shared.playerName);
}

// Where a listed player's file lies: the program folder, or else the extra folder it was listed
// from.
QString StartScreenRules::folderOf(const QString& entry) const
{
    if (services_.extraPlayers.isEmpty() ||
        QFileInfo::exists(QDir(services_.programFolder).filePath(entry))) {
        return services_.programFolder;
    }
    return services_.extraPlayers;
}

// The name Start acts on. The selected entry's stays as its file spells it, so that a player
// already saved plays under that very name; a name typed or pasted is taken in the form typed
// names are stored in, or as a saved player's file spells the same letters, so that it finds the
// player it looks like.
QString StartScreenRules::startName() const
{
    const int selected = controls_.selectedFile;
    if (selected >= 0 &&
        controls_.name == controls_.playerFiles[selected].chopped(kPlayerFileSuffix.size())) {
        return controls_.name;
    }
    return typedPlayerName(controls_.name, savedPlayerFiles());
}

// Whether Start would replace a player file other than the selected entry's. The folder itself is
// asked, not the list read when the screen opened: another copy of the game may have made the
// player since, and the list does not show every file.
bool StartScreenRules::hasDuplicate(const QString& name) const
{
    const QString fileName = name + kPlayerFileSuffix;
    const QFileInfo place(playerFilePath(services_.programFolder, name));
    // A folder of that name is no player; saving over it fails and says so.
    if (!place.isSymLink() && (!place.exists() || place.isDir()))
        return false;
    const int selected = controls_.selectedFile;
    return selected < 0 ||
           !sameFileName(services_.programFolder, controls_.playerFiles[selected], fileName);
}

// Seats the player, or tells why not: the player sits at another copy's table, or no seat can
// be made.
Seat StartScreenRules::takeSeat(const QString& name)
{
    Seat seat = services_.seats.take(name);
    if (!seat) {
        message(seat.message(), MessageButtons::Ok, MessageIcon::Warning,
                seat.refusal() == Seat::Refusal::SeatedElsewhere ? QStringLiteral("Место занято")
                                                                 : QStringLiteral("Ошибка записи"));
    }
    return seat;
}

// The saved player just seated is read again: what was read when the entry was chosen may be
// stale, since another copy may have played and saved the player since. Its file as it stands
// now, when no other copy can change it any more, is what the table plays with. A file gone
// meanwhile (its player lost all the money, or took another name, at another table) is told,
// and nobody sits down.
bool StartScreenRules::readSeatedPlayer()
{
    const QString entry = services_.shared.playerName + kPlayerFileSuffix;
    const QString path = folderOf(entry) + QLatin1Char('/') + entry;
    const QFileInfo place(path);
    if (!place.exists() && !place.isSymLink()) {
        message(QStringLiteral("Файла игрока «%1» больше нет в папке программы.")
                    .arg(services_.shared.playerName),
                MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Игрок не найден"));
        return false;
    }
    readPlayerFile(path, services_.shared);
    return true;
}

// The shared state becomes the new player only once the file is written.
bool StartScreenRules::createPlayer(Seat& seat, const QString& name)
{
    const FileOutcome outcome =
        saveSeatedPlayer(seat, services_.programFolder, name, kNewPlayerMoney, 0.0, 0);
    if (!outcome.ok) {
        message(outcome.message, MessageButtons::Ok, MessageIcon::Warning,
                QStringLiteral("Ошибка записи"));
        return false;
    }
    SharedState& shared = services_.shared;
    shared.playerName = name;
    shared.playerMoney = kNewPlayerMoney;
    shared.gamesWon = 0.0;
    shared.gamesLost = 0;
    return true;
}

// The seat goes to the table with the player; the table gives it up when it is left.
void StartScreenRules::play(Seat seat)
{
    services_.shared.seat = std::move(seat);
    services_.screens.showScreen(Screen::Table);
    services_.screens.closeScreen(Screen::Start);
}

// Start is possible exactly while the box holds a name.
void StartScreenRules::setNameText(const QString& text)
{
    controls_.name = text;
    controls_.startEnabled = !text.isEmpty();
}

MessageAnswer StartScreenRules::message(const QString& text, MessageButtons buttons,
                                        MessageIcon icon, const QString& title)
{
    changed();
    return services_.dialogs.message(text, buttons, icon, title);
}

void StartScreenRules::changed()
{
    if (changed_)
        changed_();
}
