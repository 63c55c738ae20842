#pragma once

#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

// The message, input and file boxes of the programs. Windows ask through
// Dialogs::instance(), so tests can answer them instead of a person.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    static Dialogs &instance();
    // Replaces the boxes (tests); nullptr restores the standard ones.
    static void setInstance(Dialogs *dialogs);

    // A message box with plain text (names from files are never markup).
    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    // The width a box needs for its whole title in the title bar.
    static int titleWidth(const QString &title);
    // An input box; nullopt when it was cancelled. secret hides the typing.
    virtual std::optional<QString> inputText(QWidget *parent, const QString &title, const QString &prompt,
                                             const QString &defaultText, bool secret = false);
    // File dialogs; an empty result means cancelled. filter may hold several
    // filters apart by ";;"; selectedFilter, when given, receives the one
    // chosen (a save in one of several formats needs it).
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &start,
                                 const QString &filter);
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &start,
                                 const QString &filter, QString *selectedFilter = nullptr);

    // While one lives, the standard save box does not ask about a file that
    // exists: the caller asks its own question once, after it has completed
    // the name (an extension added, names compared without regard to case).
    class OwnOverwriteQuestion
    {
    public:
        OwnOverwriteQuestion();
        ~OwnOverwriteQuestion();
        OwnOverwriteQuestion(const OwnOverwriteQuestion &) = delete;
        OwnOverwriteQuestion &operator=(const OwnOverwriteQuestion &) = delete;
    };
};
