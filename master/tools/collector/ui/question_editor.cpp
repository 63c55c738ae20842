/*
 * Builds the modal editor for one gathered question and hands its texts back to the caller. The
 * constructor lays out the category and number labels, a box for the question and five boxes for
 * the answers, with box 0 holding the correct answer. It places them in the design units that also
 * size the window. Done runs storeandclose, which checks that the six texts can be written and
 * only then emits stored and accepts. Cancel rejects without emitting. Either way the dialog
 * deletes itself once closed.
 */
#include "question_editor.h"

#include "ansitext.h"
#include "controlkit.h"
#include "dialogs.h"
#include "numbers.h"
#include "screenscale.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ControlKit::button;
using ControlKit::label;
using ControlKit::place;

}  // namespace

Question_Editor::Question_Editor(const QString &category, int question, const QuestionRecord &record,
                                 QWidget *parent)
    : QDialog(parent)
    , m_question(question)
{
    setObjectName(QStringLiteral("Question_Editor"));
    setWindowTitle(tr("Question Editor"));
    setModal(true);
    // QDialog's done() honours this flag, so both accept and reject free the dialog; a holder must
    // not keep a plain pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    Catname = label(this, QStringLiteral("Catname"), category, {240, 120, 7200, 360});
    ControlKit::setPointSize(Catname, 12, true);
    questnumber = label(this, QStringLiteral("questnumber"),
                        tr("Question Number ") + Numbers::blankSigned(question), {240, 540, 4000, 300});

    QLabel *questionLabel =
        label(this, QStringLiteral("questionlabel"), tr("Question"), {240, 960, 4000, 270});
    Question_Box = new QLineEdit(record.question, this);
    questionLabel->setBuddy(Question_Box);
    place(Question_Box, QStringLiteral("Question_Box"), {240, 1230, 7200, 360});

    label(this, QStringLiteral("correctlabel"), tr("Correct Answer"), {240, 1740, 4000, 270});
    label(this, QStringLiteral("wronglabel"), tr("Other Answers"), {240, 2520, 4000, 270});
    // The first top sits under the Correct Answer label (1740 + 270 = 2010). The other four start
    // under the Other Answers label (2520 + 270 = 2790) and step down 420 each.
    const double tops[] = {2010, 2790, 3210, 3630, 4050};
    for (int a = 0; a < 5; ++a) {
        Answerbox[a] = new QLineEdit(record.answers[a], this);
        place(Answerbox[a], QStringLiteral("Answerbox(%1)").arg(a), {240, tops[a], 7200, 360});
        // Box 0 is named "Correct Answer" and box 3, for example, "Other Answer 3", so screen
        // readers can tell the boxes apart.
        Answerbox[a]->setAccessibleName(a == 0 ? tr("Correct Answer") : tr("Other Answer %1").arg(a));
    }

    donebutton = button(this, QStringLiteral("donebutton"), tr("&Done"), {4140, 4620, 1500, 450});
    // Enter in any box triggers Done.
    donebutton->setDefault(true);
    exitbutton = button(this, QStringLiteral("exitbutton"), tr("&Cancel"), {5940, 4620, 1500, 450});
    setFixedSize(ScreenScale::designPx(7680), ScreenScale::designPx(5280));

    connect(donebutton, &QPushButton::clicked, this, &Question_Editor::storeandclose);
    // Cancel skips storeandclose, so stored is never emitted and the caller's question stays as it
    // was.
    connect(exitbutton, &QPushButton::clicked, this, &QDialog::reject);
}

void Question_Editor::storeandclose()
{
    QStringList answers;
    QString all = Question_Box->text();
    // Each answer is kept in box order for the signal, and all six texts are joined into one
    // string so a single check covers them.
    for (const QLineEdit *box : Answerbox) {
        answers << box->text();
        all += box->text();
    }
    // A line break or another control character would change the file's lines.
    if (!AnsiText::firstUnwritable(all).isEmpty()) {
        Dialogs::instance().message(this, QMessageBox::Warning, windowTitle(),
                                    tr("Some of these characters cannot be kept in a question file. "
                                                   "Please replace them."));
        // Returning without accept keeps the dialog open with the teacher's texts, so they can be
        // corrected.
        return;
    }
    // The signal goes out before accept(), so the receiver gets the texts while the dialog still
    // exists; m_question is the number given to the constructor.
    emit stored(m_question, Question_Box->text(), answers);
    accept();
}
