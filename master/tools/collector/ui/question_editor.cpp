#include "question_editor.h"

#include "ansitext.h"
#include "dialogs.h"
#include "numbers.h"
#include "screenscale.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr auto place = ScreenScale::setDesignGeometry;

QLabel *label(QWidget *parent, const QString &name, const QString &text)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    result->setTextFormat(Qt::PlainText);
    return result;
}

}  // namespace

Question_Editor::Question_Editor(const QString &category, int question, const QuestionRecord &record,
                                 QWidget *parent)
    : QDialog(parent)
    , m_question(question)
{
    setObjectName(QStringLiteral("Question_Editor"));
    setWindowTitle(QStringLiteral("Question Editor"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);

    Catname = label(this, QStringLiteral("Catname"), category);
    QFont bold = Catname->font();
    bold.setBold(true);
    bold.setPointSize(12);
    Catname->setFont(bold);
    place(Catname, 240, 120, 7200, 360);
    questnumber = label(this, QStringLiteral("questnumber"),
                        QStringLiteral("Question Number ") + Numbers::blankSigned(question));
    place(questnumber, 240, 540, 4000, 300);

    place(label(this, QStringLiteral("questionlabel"), QStringLiteral("Question")), 240, 960, 4000, 270);
    Question_Box = new QLineEdit(record.question, this);
    Question_Box->setObjectName(QStringLiteral("Question_Box"));
    place(Question_Box, 240, 1230, 7200, 360);

    place(label(this, QStringLiteral("correctlabel"), QStringLiteral("Correct Answer")), 240, 1740, 4000, 270);
    place(label(this, QStringLiteral("wronglabel"), QStringLiteral("Other Answers")), 240, 2520, 4000, 270);
    const int tops[] = {2010, 2790, 3210, 3630, 4050};
    for (int a = 0; a < 5; ++a) {
        Answerbox[a] = new QLineEdit(record.answers[a], this);
        Answerbox[a]->setObjectName(QStringLiteral("Answerbox(%1)").arg(a));
        place(Answerbox[a], 240, tops[a], 7200, 360);
    }

    donebutton = new QPushButton(QStringLiteral("&Done"), this);
    donebutton->setObjectName(QStringLiteral("donebutton"));
    donebutton->setDefault(true);
    place(donebutton, 4140, 4620, 1500, 450);
    exitbutton = new QPushButton(QStringLiteral("&Cancel"), this);
    exitbutton->setObjectName(QStringLiteral("exitbutton"));
    place(exitbutton, 5940, 4620, 1500, 450);
    setFixedSize(ScreenScale::designPx(7680), ScreenScale::designPx(5280));

    connect(donebutton, &QPushButton::clicked, this, &Question_Editor::storeandclose);
    connect(exitbutton, &QPushButton::clicked, this, &QDialog::reject);
}

void Question_Editor::storeandclose()
{
    QStringList answers;
    QString all = Question_Box->text();
    for (const QLineEdit *box : Answerbox) {
        answers << box->text();
        all += box->text();
    }
    // A question file holds Windows-1252 text only; anything else would be
    // saved as "?".
    if (!AnsiText::canEncode(all)) {
        Dialogs::instance().message(this, QMessageBox::Warning, windowTitle(),
                                    QStringLiteral("Some of these characters cannot be kept in a question file. "
                                                   "Please replace them."));
        return;
    }
    emit stored(m_question, Question_Box->text(), answers);
    accept();
}
