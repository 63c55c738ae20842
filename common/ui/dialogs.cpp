#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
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

int Dialogs::titleWidth(const QString &title)
{
    // Title bars draw in a bold font of their own, beside the window's icon
    // and its buttons: measured generously, so no title is cut short.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) * 5 / 4 + metrics.height() * 8;
}

QMessageBox::StandardButton Dialogs::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                             const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // The box sizes itself to its layout: a row as wide as the title keeps
    // the title whole above a short text.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return QMessageBox::StandardButton(box.exec());
}

std::optional<QString> Dialogs::inputText(QWidget *parent, const QString &title, const QString &prompt,
                                          const QString &defaultText, bool secret)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(defaultText);
    // The dialog's layout sets its smallest size: the typing box is made as
    // wide as the title needs.
    if (auto *edit = dialog.findChild<QLineEdit *>()) {
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        edit->setMinimumWidth(titleWidth(title) - margins.left() - margins.right());
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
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
