#pragma once

#include "core/card.h"
#include "core/shared_state.h"
#include "services/dialogs.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class PlayerSeats;
class Seat;
class RandomSource;
class Screens;

struct StartServices
{
    SharedState& shared;
    Dialogs& dialogs;
    Screens& screens;
    RandomSource& random;
    // Start seats the player and hands the seat to the table with the shared state.
    PlayerSeats& seats;
    QString programFolder;
    QLocale locale;
    // Where players live that could not be copied into the program folder (a data folder that
    // cannot be written): they are listed too, unless the program folder holds one of the same
    // name, and read from there. "" when there are none.
    QString extraPlayers = {};
};

// The start screen "Загрузка" without widgets: choosing or naming a player, starting play,
// leaving the program, and the gallery of cards that turn face up. The window mirrors the
// controls record and forwards its events here.
class StartScreenRules
{
public:
    // The screen's controls as play sees them.
    struct Controls
    {
        QString name; // txtNewName
        // FileGamer: the player files of the program folder, and the selected one, -1 for none.
        QStringList playerFiles;
        int selectedFile = -1;
        QString money;             // Label1
        QString stats;             // Label3: the won and lost shares
        bool startEnabled = false; // cmdStart
        // The cardTable index of the next gallery card to turn face up: 53 once all are up.
        qint16 galleryIndex = 1;
        // The card each gallery image Image1(i) shows; kNoCard shows the card back.
        std::array<CardCode, kCardCount> gallery{};
        bool galleryTimerEnabled = false; // Timer1
    };

    explicit StartScreenRules(StartServices services);

    const Controls& controls() const { return controls_; }

    // Called before every dialog and after every handler, so the window shows the record.
    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    void load();
    // One tick of the gallery's Timer1; a stopped timer never ticks.
    void tickGalleryTimer();

    // A key pressed in txtNewName, before it reaches the box.
    void keyPressInName();
    // The player changed the text of txtNewName (typed, pasted or dropped).
    void editName(const QString& text);

    void selectEntry(int index);
    void doubleClickEntry(int index);

    void clickStart();
    void clickSettings();
    void clickHowToPlay();
    // Asks whether to leave; true when the program ends.
    bool clickExit();

private:
    QStringList savedPlayerFiles() const;
    void openPlayer(int index);
    QString folderOf(const QString& entry) const;
    QString startName() const;
    bool hasDuplicate(const QString& name) const;
    Seat takeSeat(const QString& name);
    bool readSeatedPlayer();
    bool createPlayer(Seat& seat, const QString& name);
    void play(Seat seat);
    void setNameText(const QString& text);
    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title);
    void changed();

    StartServices services_;
    Controls controls_;
    std::function<void()> changed_;
};
