/*
 * Drives the one-question-at-a-time editor over a QuestionDocument held by reference: the boxes
 * show the current record, and leaving a box, moving and most commands first write the boxes back
 * through updateboxes before the current record changes. The scroll bar mirrors the current
 * position and the count; scrollTo sets it with signals blocked, so only the user's scrolling
 * reaches scrolled. Every text box carries a validator that refuses characters a question file
 * cannot hold, and an event filter that stores on focus loss, selects on focus gain and routes
 * access keys to the editor's buttons. myloadpicture shows a picture and moves its button and
 * description box under it.
 */
#include "frmdocument.h"

#include "ansitext.h"
#include "centredstage.h"
#include "controlkit.h"
#include "dialogs.h"
#include "gameclock.h"
#include "numbers.h"
#include "picturefit.h"
#include "questionfit.h"
#include "questiontext.h"
#include "scalefactor.h"
#include "screenscale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using ControlKit::place;
const QString caption = QStringLiteral("creator");
// The captions are looked up at each call, so they follow the translator installed at that time,
// unlike the fixed caption above.
QString insertCaption()
{
    return QCoreApplication::translate("frmDocument", "Insert a picture");
}
QString changeCaption()
{
    return QCoreApplication::translate("frmDocument", "Change picture");
}

// Every caption label shares a height of 360 design units and 12-point bold text.
QLabel *boldLabel(QWidget *parent, const QString &name, const QString &text, double left, double top, double width)
{
    QLabel *label = ControlKit::label(parent, name, text, {left, top, width, 360});
    ControlKit::setPointSize(label, 12, true);
    return label;
}

// The button row under the answers.
QPushButton *button(QWidget *parent, const QString &name, const QString &text, double left, double width)
{
    // Every button of the row shares top 5520 and height 450, so only left and width vary.
    return ControlKit::button(parent, name, text, {left, 5520, width, 450});
}

// Refuses text a question file cannot hold, as it is typed or pasted, and
// says which character it was.
class KeepableText : public QValidator
{
public:
    KeepableText(std::function<void(const QString &)> refused, QObject *parent)
        : QValidator(parent)
        , m_refused(std::move(refused))
    {
    }
    // Answers only Acceptable or Invalid, never Intermediate: an Invalid answer leaves the box's
    // text as it was, so a refused keystroke or paste changes nothing.
    State validate(QString &input, int &) const override
    {
        const QString bad = AnsiText::firstUnwritable(input);
        // An empty result from firstUnwritable means every character can be written.
        if (bad.isEmpty())
            return Acceptable;
        // The callback names the first character that cannot be written, so the hint can quote it.
        m_refused(bad);
        return Invalid;
    }

private:
    std::function<void(const QString &)> m_refused;
};

}  // namespace

// The document is held by reference and must outlive this window; frmMain owns both and deletes
// the editor window first.
frmDocument::frmDocument(QuestionDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_doc(document)
{
    setObjectName(QStringLiteral("frmDocument"));
    setWindowTitle(tr("Question"));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setAutoFillBackground(true);
    resize(ScreenScale::designPx(14400), ScreenScale::designPx(6300));

    // Maximised on a wide screen, the editor keeps its layout in the middle.
    QWidget *stage = new CentredStage(this, 6300);
    Catname = boldLabel(stage, QStringLiteral("Catname"), QString(), 240, 120, 8400);
    questnumber = boldLabel(stage, QStringLiteral("questnumber"), QString(), 9600, 120, 4560);
    questnumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    Question_Box = new QLineEdit(stage);
    Question_Box->setFont(arial);
    place(Question_Box, QStringLiteral("Question_Box"), {240, 600, 13920, 450});
    Label1 = boldLabel(stage, QStringLiteral("Label1"), tr("Question"), 240, 1080, 3000);
    // Beside the Question caption, hidden until checkFit finds the question too long.
    fithint = ControlKit::label(stage, QStringLiteral("fithint"), QuestionText::tooLongHint(),
                                {3360, 1060, 10800, 480});
    fithint->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    fithint->setWordWrap(true);
    fithint->hide();

    // The correct answer sits at 1560 right under the question; the four incorrect ones run from
    // 3000 down in steps of 540, leaving room for Label2 at 2040 and Label3 at 2580 between them.
    const double answerTops[5] = {1560, 3000, 3540, 4080, 4620};
    for (int i = 0; i < 5; ++i) {
        Answerbox[i] = new QLineEdit(stage);
        Answerbox[i]->setFont(arial);
        place(Answerbox[i], QStringLiteral("Answerbox%1").arg(i), {240, answerTops[i], 9000, 450});
    }
    Label2 = boldLabel(stage, QStringLiteral("Label2"), tr("Correct Answer"), 240, 2040, 6000);
    Label3 = boldLabel(stage, QStringLiteral("Label3"), tr("Incorrect Answers"), 240, 2580, 6000);
    // The captions under the boxes name them for a screen reader.
    Label1->setBuddy(Question_Box);
    // Only the correct answer has a caption of its own; the incorrect ones share Label3, so each
    // gets a numbered accessible name, e.g. "Incorrect Answer 1" for Answerbox[1].
    Label2->setBuddy(Answerbox[0]);
    for (int i = 1; i < 5; ++i)
        Answerbox[i]->setAccessibleName(tr("Incorrect Answer %1").arg(i));

    firstbutton = button(stage, QStringLiteral("firstbutton"), tr("Fi&rst"), 240, 1200);
    HScroll1 = new QScrollBar(Qt::Horizontal, stage);
    // Range 1 to 1: one question, counted from 1, until scrollTo sets the document's count as the
    // maximum.
    HScroll1->setRange(1, 1);
    place(HScroll1, QStringLiteral("HScroll1"), {1560, 5580, 5400, 330});
    lastbutton = button(stage, QStringLiteral("lastbutton"), tr("&Last"), 7080, 1200);
    newquestionbutton = button(stage, QStringLiteral("newquestionbutton"), tr("Make a Ne&w Question"),
                               8400, 2640);
    deletebutton = button(stage, QStringLiteral("deletebutton"), tr("&Delete"), 11160, 1200);

    // Scaled contents makes the picture fill whatever size the label is given.
    img1 = ControlKit::label(stage, QStringLiteral("img1"), {}, {9720, 1560, 1935, 1575});
    img1->setScaledContents(true);
    pickpicture = ControlKit::button(stage, QStringLiteral("pickpicture"), insertCaption(), {9720, 3180, 1935, 420});
    QFont pickFont = pickpicture->font();
    pickFont.setPointSize(12);
    pickpicture->setFont(pickFont);
    pickpicture->setStyleSheet(QStringLiteral("QPushButton { background-color: #E0E0E0; border: 1px solid black; }"));
    picdescription = new QLineEdit(stage);
    ControlKit::place(picdescription, QStringLiteral("picdescription"), {9720, 3660, 1935, 360});
    picdescription->setPlaceholderText(tr("Picture description"));
    picdescription->setAccessibleName(tr("Picture description, said to players who cannot see the picture"));
    // The description box is shown only while the question has a picture (showDescription) and
    // hidden again by clearpicture.
    picdescription->hide();
    // Each edit goes straight into the current record with runs of whitespace collapsed by
    // simplified(), while the question boxes are stored only on focus loss or a command.
    connect(picdescription, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_doc.setPictureDescription(text.simplified()); });

    // The factor is read before scaletoscreen rescales the children; myloadpicture later
    // multiplies picture sizes and gaps by it.
    m_factor = ScreenScale::factorFor(this);
    ScreenScale::scaletoscreen(this, ScreenScale::Variant::Creator);

    // A click in the trough moves one question, as the arrows do.
    HScroll1->setPageStep(1);
    // The validator is parented to its box and the filter is this window, so each of the six boxes
    // behaves alike.
    for (QLineEdit *box : {Question_Box, Answerbox[0], Answerbox[1], Answerbox[2], Answerbox[3], Answerbox[4]}) {
        // The whole text is kept however long (the default limit would cut
        // a long question at the next save).
        box->setMaxLength(std::numeric_limits<int>::max());
        // The box is captured so the refusal tooltip appears under the box that refused the
        // character.
        box->setValidator(new KeepableText([this, box](const QString &bad) { refused(box, bad); }, box));
        box->installEventFilter(this);
        // Only user edits (textEdited, not textChanged) mark the document unsaved, so showing a
        // record with setText leaves saved as it was.
        connect(box, &QLineEdit::textEdited, this, [this] { m_doc.saved = false; });
    }
    // textChanged, not textEdited, so the fit hint is also rechecked when a record is shown or the
    // box is cleared.
    connect(Question_Box, &QLineEdit::textChanged, this, &frmDocument::checkFit);
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmDocument::scrolled);
    connect(firstbutton, &QPushButton::clicked, this, &frmDocument::first);
    connect(lastbutton, &QPushButton::clicked, this, &frmDocument::last);
    connect(newquestionbutton, &QPushButton::clicked, this, &frmDocument::newquestion);
    connect(deletebutton, &QPushButton::clicked, this, &frmDocument::deletequestion);
    connect(pickpicture, &QPushButton::clicked, this, &frmDocument::insertpicture);

    // Starts on an empty question under the document's title; showDocument fills the boxes after a
    // load.
    Catname->setText(m_doc.title);
    clearboxes();
    setquestnumber();
}

QPushButton *frmDocument::accessKeyButton(const QKeyEvent *event) const
{
    // The key with its modifiers is compared with each button's mnemonic, e.g. Alt+R matches
    // "Fi&rst"; the first visible, enabled match is returned.
    const QKeySequence key(event->keyCombination());
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == key)
            return button;
    }
    return nullptr;
}

bool frmDocument::clickAccessKey(const QKeyEvent *event)
{
    QPushButton *button = accessKeyButton(event);
    if (button)
        button->click();
    // The pointer converts to bool: true only when a button was found and clicked.
    return button;
}

bool frmDocument::event(QEvent *event)
{
    // Accepting the override keeps the key from the window's shortcuts; it
    // then arrives as a key press at the focus widget and from there here.
    if (event->type() == QEvent::ShortcutOverride && accessKeyButton(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    // Every other event, including overrides for keys that name no editor button, keeps the
    // default handling and so the window's shortcuts.
    return QWidget::event(event);
}

void frmDocument::keyPressEvent(QKeyEvent *event)
{
    // Keys pressed on the editor itself arrive here; keys typed in a text box are handled by the
    // event filter before the box sees them.
    if (!clickAccessKey(event))
        QWidget::keyPressEvent(event);
}

void frmDocument::refused(QLineEdit *box, const QString &character)
{
    // The hint is kept so lastHint can still report it after the tooltip has gone.
    m_hint = QuestionText::unkeepableHint(character);
    // The tooltip is placed just below the box's bottom-left corner, mapped to screen coordinates.
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), m_hint, box);
}

void frmDocument::dropHints()
{
    // hideText hides whatever tooltip is showing, not only a refusal hint.
    m_hint.clear();
    QToolTip::hideText();
}

void frmDocument::checkFit()
{
    // m_measure holds the game screen's font at its design size, so the question is tested against
    // the game's layout, not this box's width.
    fithint->setVisible(!QuestionFit::fitsDesignScreen(Question_Box->text(), m_measure));
}

bool frmDocument::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    // Ctrl+X is Exit, as the File menu shows; a box would take it as Cut and,
    // its whole text being selected on focus, empty the question. Cut stays on
    // Shift+Delete and the context menu.
    if (box && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_X)) {
        // Ignoring the override hands Ctrl+X on to the window's shortcut, and returning true keeps
        // the box from seeing the event.
        event->ignore();
        return true;
    }
    // A text box would type the letter of an access key.
    if (box && event->type() == QEvent::KeyPress && clickAccessKey(static_cast<QKeyEvent *>(event)))
        return true;
    // Every focus loss writes all six boxes into the current record, not only the box that was
    // left.
    if (box && event->type() == QEvent::FocusOut) {
        updateboxes();
    } else if (box && event->type() == QEvent::FocusIn) {
        // After the mouse press that gave the focus has placed the cursor.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    // The base filter returns false, so focus and key events still reach the box.
    return QWidget::eventFilter(watched, event);
}

// Index 0 is the correct answer and 1 to 4 the incorrect ones, matching Answerbox.
std::array<QString, 5> frmDocument::answers() const
{
    std::array<QString, 5> result;
    for (int i = 0; i < 5; ++i)
        result[i] = Answerbox[i]->text();
    return result;
}

void frmDocument::updateboxes()
{
    // The question and all five answers go into the current record in one call.
    m_doc.store(Question_Box->text(), answers());
}

void frmDocument::clearboxes()
{
    // Clearing the question reruns checkFit through textChanged, so the fit hint follows the empty
    // box.
    dropHints();
    Question_Box->clear();
    for (QLineEdit *box : Answerbox)
        box->clear();
    clearpicture();
}

void frmDocument::clearpicture()
{
    img1->clear();
    // The button returns to its Insert caption whenever no picture is shown.
    pickpicture->setText(insertCaption());
    picdescription->clear();
    picdescription->hide();
}

void frmDocument::setquestnumber()
{
    questnumber->setText(tr("Question ") + Numbers::blankSigned(m_doc.current()) + tr(" of ") +
                         Numbers::blankSigned(m_doc.count()));
}

void frmDocument::showrecord()
{
    dropHints();
    setquestnumber();
    // Only the text is shown here; showpicture handles the picture so that each caller chooses the
    // button's caption.
    const QuestionRecord &r = m_doc.currentRecord();
    Question_Box->setText(r.question);
    for (int i = 0; i < 5; ++i)
        Answerbox[i]->setText(r.answers[i]);
}

void frmDocument::showpicture(const QString &changeText)
{
    // The path is looked up by the current record's number; an empty path means the question has
    // no picture.
    const QString path = m_doc.picturePath(m_doc.current());
    if (path.isEmpty()) {
        clearpicture();
        return;
    }
    // A picture that cannot be shown (gone from its folder) leaves the area empty.
    img1->clear();
    // myloadpicture returns early when the file cannot be shown, so after the clear above the area
    // stays empty while the button and description still follow the record.
    myloadpicture(path);
    pickpicture->setText(changeText);
    showDescription();
}

void frmDocument::showDescription()
{
    picdescription->setText(m_doc.currentRecord().pictureDescription);
    picdescription->show();
}

void frmDocument::fillboxes()
{
    showrecord();
    showpicture(tr("Change Picture"));
    update();
}

void frmDocument::eraseboxes()
{
    dropHints();
    Question_Box->clear();
    for (QLineEdit *box : Answerbox)
        box->clear();
    // The first record becomes current before the labels are emptied; the number label stays blank
    // until setquestnumber runs again.
    m_doc.setCurrent(1);
    questnumber->clear();
    Catname->clear();
    update();
}

void frmDocument::showDocument()
{
    Catname->setText(m_doc.title);
    // The scroll bar is set before the boxes are filled, quietly, so scrolled cannot store the old
    // boxes into the freshly loaded document.
    scrollTo(m_doc.current(), m_doc.count());
    fillboxes();
}

void frmDocument::showEmptyDocument()
{
    // One question, shown as 1 of 1.
    scrollTo(1, 1);
    clearboxes();
    setquestnumber();
}

void frmDocument::scrollTo(int value, int maximum)
{
    // Blocking signals keeps programmatic moves from calling scrolled, which would store the boxes
    // and reload the record.
    const QSignalBlocker quiet(HScroll1);
    // Maximum before value, since a value above the old maximum would be clamped, e.g. moving to
    // 12 while the maximum is still 1 would leave the bar at 1.
    HScroll1->setMaximum(maximum);
    HScroll1->setValue(value);
}

void frmDocument::scrolled(int value)
{
    // Order matters: the boxes go into the record being left before setCurrent changes which
    // record is current; reversed, the old text would overwrite the new record.
    updateboxes();
    m_doc.setCurrent(value);
    showrecord();
    showpicture(changeCaption());
    // Focus returns to the question, whose focus-in then selects its whole text.
    Question_Box->setFocus();
}

void frmDocument::first()
{
    updateboxes();
    // first() and last() report a Move instead of acting, so showMove picks the message or the
    // redraw.
    showMove(m_doc.first());
}

void frmDocument::last()
{
    updateboxes();
    showMove(m_doc.last());
}

void frmDocument::showMove(QuestionDocument::Move move)
{
    switch (move) {
    case QuestionDocument::Move::StartNewFile:
        Dialogs::instance().message(this, QMessageBox::Information, caption, tr("Start a new file first"));
        break;
    case QuestionDocument::Move::AtLast:
        Dialogs::instance().message(this, QMessageBox::Information,
                                    tr("Question ") + Numbers::blankSigned(m_doc.count()),
                                    tr("You are at the last question"));
        break;
    case QuestionDocument::Move::Moved:
        showCurrent();
        Question_Box->setFocus();
        break;
    case QuestionDocument::Move::Stayed:
        // Stayed needs neither a message nor a redraw.
        break;
    }
}

void frmDocument::showCurrent()
{
    // Used after any change of the current record or the count: the scroll bar first, quietly,
    // then the text, then the picture.
    scrollTo(m_doc.current(), m_doc.count());
    showrecord();
    showpicture(changeCaption());
}

void frmDocument::newquestion()
{
    // The boxes are passed straight in rather than stored through updateboxes, and the document
    // answers with one of three outcomes.
    switch (m_doc.newquestion(Question_Box->text(), answers())) {
    case QuestionDocument::Incomplete:
        Dialogs::instance().message(this, QMessageBox::Information, caption,
                                    tr("This question has not been completed"));
        break;
    case QuestionDocument::LastIncomplete:
        Dialogs::instance().message(this, QMessageBox::Information, caption,
                                    tr("The last question has not been completed"));
        // The unfinished last question is shown as it is, so that what was
        // typed into it is neither hidden nor wiped by the next box change.
        showCurrent();
        break;
    case QuestionDocument::Complete:
        // Complete: the new question is the last, so the scroll bar's maximum and value both
        // become the count, e.g. 13 of 13, and the boxes are emptied for it.
        scrollTo(m_doc.count(), m_doc.count());
        setquestnumber();
        clearboxes();
        break;
    }
    Question_Box->setFocus();
}

void frmDocument::deletequestion()
{
    // An empty question box means there is nothing to delete, and no message is shown.
    if (Question_Box->text().isEmpty())
        return;
    // Stored first so the confirmation quotes the question as it is typed now.
    updateboxes();
    if (Dialogs::instance().message(this, QMessageBox::Question, tr("Delete Question"),
                                    tr("Delete ") + m_doc.currentRecord().question + QLatin1Char('?'),
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        m_doc.deleteCurrent();
        // The picture area follows the question now shown.
        showCurrent();
    }
    m_doc.saved = false;
    Question_Box->setFocus();
}

void frmDocument::insertpicture()
{
    // The boxes are stored first because the file dialog takes the focus and a cancelled or
    // refused pick returns early.
    updateboxes();
    // The user's own pictures are where a picture is looked for first, not
    // the program folder, which holds none.
    QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the system names no pictures folder or that folder does
    // not exist.
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::homePath();
    const QString path = Dialogs::instance().openFileName(
        this, tr("Open"), start,
        tr("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;Pictures (*.bmp *.ico)"));
    if (path.isEmpty())
        return;
    const QFileInfo chosen(path);
    // A path that is not a readable regular file is dropped without a message.
    if (!chosen.isFile() || !chosen.isReadable())
        return;
    // Only a file that loads as a picture can be shown and played.
    QImageReader reader(chosen.absoluteFilePath());
    // read() decodes the whole image, so a damaged file is refused here, not only one with an
    // unknown header.
    if (reader.read().isNull()) {
        Dialogs::instance().message(this, QMessageBox::Warning, tr("Insert a picture"),
                                    tr("The file ") + QDir::toNativeSeparators(chosen.absoluteFilePath()) +
                                        tr(" is not a picture that can be shown. Choose a BMP, JPEG, "
                                                       "PNG, GIF or ICO picture."));
        return;
    }
    // The document records the picture first; the display below is then updated directly rather
    // than through showpicture.
    m_doc.insertPicture(chosen.absoluteFilePath(), GameClock::now());
    myloadpicture(chosen.absoluteFilePath());
    pickpicture->setText(changeCaption());
    showDescription();
}

void frmDocument::myloadpicture(const QString &path)
{
    // 2500 twips on the design screen, scaled by the creator's own factor.
    if (!PictureFit::show(img1, path, 2500 * m_factor, PictureFit::Scaling::Design))
        return;
    // The gap is 20 design units scaled by the same factor as the picture and rounded to whole
    // pixels.
    const int gap = int(std::lround(ScreenScale::designPx(20) * m_factor));
    // Each control is centred on the image: left = image left + half the image width - half the
    // control width, e.g. an image at 500 and 200 wide with a 160-wide button gives 500 + 100 - 80
    // = 520; the description then sits one gap below the button.
    pickpicture->move(img1->x() + img1->width() / 2 - pickpicture->width() / 2, img1->y() + img1->height() + gap);
    picdescription->move(img1->x() + img1->width() / 2 - picdescription->width() / 2,
                         pickpicture->y() + pickpicture->height() + gap);
}
