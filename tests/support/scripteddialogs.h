#pragma once

#include "dialogs.h"

#include <QList>
#include <QStringList>

// Answers the programs' message, input and file boxes in place of a person:
// each box takes the next scripted answer and is recorded.
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    ScriptedDialogs() { Dialogs::setInstance(this); }
    ~ScriptedDialogs() override { Dialogs::setInstance(nullptr); }

    struct FileBox {
        QString title;
        QString start;
        QString filter;
    };

    QList<Shown> shown;
    QList<FileBox> fileBoxes;  // the file dialogs shown, in order
    QList<QMessageBox::StandardButton> buttons;  // for boxes with a choice
    QList<std::optional<QString>> inputs;
    QStringList files;
    // The filter each save box reports chosen; without one, the box's first.
    QStringList selectedFilters;

    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons choices) override
    {
        shown.append({icon, title, text});
        if (choices == QMessageBox::Ok || buttons.isEmpty())
            return QMessageBox::Ok;
        return buttons.takeFirst();
    }
    std::optional<QString> inputText(QWidget *, const QString &title, const QString &prompt, const QString &,
                                     bool) override
    {
        shown.append({QMessageBox::NoIcon, title, prompt});
        return inputs.isEmpty() ? std::nullopt : inputs.takeFirst();
    }
    QString openFileName(QWidget *, const QString &title, const QString &start, const QString &filter) override
    {
        fileBoxes.append({title, start, filter});
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString saveFileName(QWidget *, const QString &title, const QString &start, const QString &filter,
                         QString *selectedFilter) override
    {
        fileBoxes.append({title, start, filter});
        if (selectedFilter)
            *selectedFilter = selectedFilters.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0)
                                                        : selectedFilters.takeFirst();
        return files.isEmpty() ? QString() : files.takeFirst();
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Shown &box : shown)
            result << box.text;
        return result;
    }
};
