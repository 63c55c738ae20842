#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The play list of a started game, general.txt of its slot: the question
// file's name, its title, then 8 lines a question in play order.
struct PlayListQuestion {
    QString question;
    std::array<QString, 5> answers;  // after shuffling; "*****" stays where empty
    QString picture;                 // "blank_picture" for none
    int correctPosition = 2;         // 1..5, where the correct answer now stands

    bool operator==(const PlayListQuestion &other) const = default;
};

struct PlayList {
    QString fileName;
    QString title;
    QList<PlayListQuestion> questions;

    QStringList toLines() const;

    // Lines 1 and 2 are read as fields: a field ends at a comma, one that
    // starts with a double quote ends at the next double quote. Only the rest
    // of that line is dropped: a comma never shifts the following lines.
    // A block cut short at the end is dropped and reported through damaged.
    static PlayList fromLines(const QStringList &lines, bool *damaged = nullptr);

    // The first field of a line as described above.
    static QString firstField(const QString &line);
};
