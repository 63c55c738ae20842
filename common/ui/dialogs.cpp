#include "dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

namespace {
Dialogs *g_replacement = nullptr;
int g_ownOverwriteQuestions = 0;
}

Dialogs::OwnOverwriteQuestion::OwnOverwriteQuestion()
{
    ++g_ownOverwriteQuestions;
}

Dialogs::OwnOverwriteQuestion::~OwnOverwriteQuestion()
{
    --g_ownOverwriteQuestions;
}

Dialogs &Dialogs::instance()
{
    static Dialogs standard;
    return g_replacement ? *g_replacement : standard;
}

void Dialogs::setInstance(Dialogs *dialogs)
{
    g_replacement = dialogs;
}

QMessageBox::StandardButton Dialogs::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                             const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

std::optional<QString> Dialogs::inputText(QWidget *parent, const QString &title, const QString &prompt,
                                          const QString &defaultText, bool secret)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt,
                                               secret ? QLineEdit::Password : QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString Dialogs::openFileName(QWidget *parent, const QString &title, const QString &start, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, start, filter);
}

QString Dialogs::saveFileName(QWidget *parent, const QString &title, const QString &start, const QString &filter,
                              QString *selectedFilter)
{
    const QFileDialog::Options options =
        g_ownOverwriteQuestions > 0 ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options();
    return QFileDialog::getSaveFileName(parent, title, start, filter, selectedFilter, options);
}
