#pragma once

#include <QString>
#include <QStringList>

// Whether the character draws nothing where it stands: one that Unicode lets a text show as
// nothing at all (default-ignorable), such as the combining grapheme joiner or the Hangul filler,
// or a blank symbol such as the blank braille pattern. A name holding one looks like the name
// without, or like no name.
bool drawsNothing(char32_t c);

// Whether the character is a blank, of any width, as Unicode's White_Space property tells.
bool isBlank(char32_t c);

// The saved player, of those listed by their file names ("Анна.mvg"), whose name a reader cannot
// tell from name on the screen (a Latin "A" for the Cyrillic "А"), as the confusable skeletons of
// Unicode compare them; "" when none. The very same name is no look-alike: typing it names that
// player, and neither is the name given as except (the player's own, in a rename).
QString lookAlikePlayer(const QStringList& savedFiles, const QString& name,
                        const QString& except = QString());

// What the player is told when a new name looks like a saved player's, in Russian.
QString lookAlikeText(const QString& name, const QString& saved);
