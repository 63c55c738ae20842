#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class RandomSource;

// One multiple-choice question: answer 1 is the correct one.
struct QuestionRecord {
    QString question;
    std::array<QString, 5> answers;
    QString picture = QStringLiteral("blank_picture");
    // Where the picture is copied from when the file is saved; empty means
    // its present place in the picture folder of the file being read.
    QString pictureSource;
    // What the picture shows, for players who cannot see it; kept beside the
    // picture (PictureDescription), never in the question file.
    QString pictureDescription;

    bool hasPicture() const;
    bool operator==(const QuestionRecord &other) const;
};

// How a reader found a question file.
struct QuestionFileStatus {
    enum Kind { Ok, Damaged, Unreadable };
    Kind kind = Ok;
    QString error;  // the reason, when not Ok

    bool ok() const { return kind == Ok; }
};

// A question file: a title line, then 7 lines a record (6 in the old layout,
// which has no picture line). See the readers and writers below.
class QuestionFile
{
public:
    enum class Layout { Current, Old };
    enum class TitleCase { AsTyped, Upper };

    static const QString emptyAnswer;  // "*****"
    static const QString noPicture;    // "blank_picture"
    // A game plays at least this many questions of a file.
    static constexpr int fewestForAGame = 3;

    QString title;
    QList<QuestionRecord> records;

    // The layout by date: a file last modified before 1 March 2006 is old.
    static bool filehaspictures(const QString &path);
    static bool hasPicturesByDate(const QDateTime &modified);

    // Reads a whole file. A file that ends inside a record is Damaged and
    // still holds the records read before it; an unreadable file is
    // Unreadable and empty. The layout, when not given, follows the date.
    static QuestionFile read(const QString &path, QuestionFileStatus *status);
    static QuestionFile read(const QString &path, Layout layout, QuestionFileStatus *status);
    static QuestionFile parse(const QStringList &lines, Layout layout, QuestionFileStatus *status);

    // The file's lines as written: empty answers become "*****" (also in
    // this object), every record gets a picture line.
    QStringList toLines(TitleCase titleCase = TitleCase::AsTyped);

    // Writes atomically, then copies the pictures into the file's picture
    // folder (creating it). A copy replaces the picture there only once it
    // is whole, so a failed copy keeps the old one; a picture whose source
    // has gone keeps the copy the folder holds. failedPictures, when given,
    // receives the names of the pictures the folder lacks or could not renew.
    bool write(const QString &path, TitleCase titleCase, QString *error = nullptr,
               QStringList *failedPictures = nullptr);

    // Rewrites an old-layout file in the current layout (a "blank_picture"
    // line after each record). The caller has checked the date rule.
    static bool converttopicfile(const QString &path, QString *error = nullptr);

    // The name a picture gets when inserted: month, day, 12-hour hour (no
    // leading zeros), minute and second (two digits), ".", extension upper.
    static QString pictureName(const QDateTime &when, const QString &sourcePath);

    // A file name as saved: ".que" added when the name has no extension, so
    // that the lists of every program find the file.
    static QString withQueExtension(const QString &fileName);

    // Six digits 0..8 drawn from random, then ".que".
    static QString classFileName(RandomSource &random);

    // An answer that ends with "*" counts as empty in the game.
    static bool isEmptyAnswer(const QString &answer);
};

// One entry of a title list: a question file and its first line.
struct TitleEntry {
    QString fileName;
    QString title;
};

// The titles of the question files (*.que) of one folder, files of length 0
// left out, sorted stably by character code (equal titles keep folder order).
// unreadable, when given, receives the names of files that could not be read.
QList<TitleEntry> titleList(const QString &folder, QStringList *unreadable = nullptr);
