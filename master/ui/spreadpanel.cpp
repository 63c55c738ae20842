/*
 * Shows how the class answered the last question and the hardest questions so far, and keeps a
 * spoken version for screen readers. showQuestion copies one question's counts and text out of
 * GameResults into m_count and m_question, then fills the summary line, the ShareBar, the choice
 * lines and the hardest list. showChoices runs again on every resize, because it shortens the
 * answers to the label's width. setSpreadHidden swaps the spread for lblhidden and stores the
 * choice in QSettings. spoken() is the one place where the accessible text changes; it emits
 * announced only when the text differs from before.
 */
#include "spreadpanel.h"

#include "captionfit.h"
#include "controlkit.h"
#include "dialogs.h"
#include "mastercolour.h"
#include "questionround.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>

#include <algorithm>
#include <numeric>

namespace {

using ControlKit::Twips;

// Read once in the constructor and written only when the hidden state changes, in the given
// settings or else in the user's.
const QString hiddenKey = QStringLiteral("gamescreen/spreadHidden");
// Translated where they are shown (SpreadPanel::tr).
const char *const hideText = QT_TRANSLATE_NOOP("SpreadPanel", "Hide (F8)");
const char *const showText = QT_TRANSLATE_NOOP("SpreadPanel", "Show (F8)");
const char *const hiddenSpoken = QT_TRANSLATE_NOOP("SpreadPanel", "How the class answered is hidden");
const char *const nothingYet = QT_TRANSLATE_NOOP("SpreadPanel", "How the class answered shows here after each question.");

// The controls within the panel and the hardest box, in twips at factor 1.
constexpr Twips spreadPlace{120, 40, 5360, 340};
constexpr Twips barPlace{120, 420, 5360, 440};
constexpr Twips choicesPlace{120, 920, 3000, 1400};
constexpr Twips coversPlace{3240, 920, 2240, 1040};
constexpr Twips hidePlace{3900, 1950, 1580, 360};
constexpr Twips hardestLabelPlace{60, 20, 5180, 260};
constexpr Twips hardestPlace{0, 290, 5300, 1210};

// A check mark and a word: the right answer is marked for the eye and for
// a screen reader alike.
const QString rightMark = QStringLiteral("\u2714");

// The panel reads as its text: name and value alike, so that a screen
// reader says what the panel shows whichever it asks for.
class SpreadPanelAccessible : public QAccessibleWidget
{
public:
    explicit SpreadPanelAccessible(SpreadPanel *panel)
        : QAccessibleWidget(panel, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Both Name and Value return spokenText, so whichever one a screen reader asks for, it
        // gets the same words.
        if (t == QAccessible::Name || t == QAccessible::Value)
            return static_cast<const SpreadPanel *>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }
};

// Returning nullptr for any other class leaves those objects to Qt's other factories; the
// isWidgetType check guards the static_cast.
QAccessibleInterface *spreadPanelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("SpreadPanel") && object && object->isWidgetType())
        return new SpreadPanelAccessible(static_cast<SpreadPanel *>(object));
    return nullptr;
}

}  // namespace

SpreadPanel::SpreadPanel(QWidget *parent, QSettings *settings)
    : QWidget(parent)
    , m_settings(settings)
{
    // A static local initialiser: the factory is installed once per process, however many panels
    // are built.
    static const bool accessible = [] {
        QAccessible::installFactory(spreadPanelAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    using ControlKit::label;
    using ControlKit::place;
    setObjectName(QStringLiteral("spreadpanel"));
    // An opaque white ground while the spread shows; setSpreadHidden switches autofill off so the
    // parent's colour shows through behind lblhidden.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    lblspread = label(this, QStringLiteral("lblspread"), tr(nothingYet), spreadPlace);
    ControlKit::setPointSize(lblspread, 10, true);
    // While hidden the panel leaves the screen's own colour, with this line on it.
    lblhidden = label(this, QStringLiteral("lblhidden"), tr(hiddenSpoken), spreadPlace);
    ControlKit::setPointSize(lblhidden, 8);
    ControlKit::setBackground(lblhidden, masterBackground);
    sharebar = new ShareBar(this);
    place(sharebar, QStringLiteral("sharebar"), barPlace);
    // An empty count has no players, so the bar starts grey and has no text.
    sharebar->setCount({});
    ControlKit::setPointSize(sharebar, 14, true);
    lblchoices = label(this, QStringLiteral("lblchoices"), {}, choicesPlace);
    ControlKit::setPointSize(lblchoices, 8);
    lblchoices->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblcovers = label(this, QStringLiteral("lblcovers"), {}, coversPlace);
    ControlKit::setPointSize(lblcovers, 7);
    lblcovers->setWordWrap(true);
    lblcovers->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdhidespread = ControlKit::button(this, QStringLiteral("cmdhidespread"), tr(hideText), hidePlace);
    ControlKit::setPointSize(cmdhidespread, 8);

    // Created in the panel's parent, not in the panel, so the screen can place it elsewhere; with
    // a null parent it becomes a window of its own.
    hardestbox = new QWidget(parent);
    hardestbox->setObjectName(QStringLiteral("hardestbox"));
    hardestbox->setAutoFillBackground(true);
    hardestbox->setPalette(white);
    lblhardest = label(hardestbox, QStringLiteral("lblhardest"),
                       tr("Hardest so far (double-click one to see it whole)"), hardestLabelPlace);
    ControlKit::setPointSize(lblhardest, 8, true);
    hardestlist = new QListWidget(hardestbox);
    place(hardestlist, QStringLiteral("hardestlist"), hardestPlace);
    ControlKit::setPointSize(hardestlist, 8);
    hardestlist->setAccessibleName(tr("Hardest so far"));
    hardestlist->setFrameShape(QFrame::NoFrame);
    hardestlist->setTextElideMode(Qt::ElideRight);
    hardestlist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hardestlist->setWordWrap(false);

    auto *f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
    f8->setObjectName(QStringLiteral("hidespreadkey"));
    f8->setContext(Qt::WindowShortcut);
    // The F8 key and the button do the same thing: both flip the current state.
    connect(f8, &QShortcut::activated, this, [this] { setSpreadHidden(!m_hidden); });
    connect(cmdhidespread, &QPushButton::clicked, this, [this] { setSpreadHidden(!m_hidden); });
    connect(hardestlist, &QListWidget::itemActivated, this, &SpreadPanel::showWholeQuestion);

    // m_hidden is set before the call below, so setSpreadHidden sees no change and writes nothing
    // back; it only lays out the widgets and texts for the stored state.
    if (m_settings) {
        m_hidden = m_settings->value(hiddenKey, false).toBool();
    } else {
        const QSettings user(QStringLiteral("Tessarin"), QStringLiteral("master"));
        m_hidden = user.value(hiddenKey, false).toBool();
    }
    setSpreadHidden(m_hidden);
    // Stays hidden until startGame, as does the hardest box.
    hide();
    hardestbox->hide();
}

SpreadPanel::~SpreadPanel()
{
    // Made beside the panel: it goes with the panel, unless its parent took it first.
    delete hardestbox;
}

void SpreadPanel::startGame()
{
    // m_counted is cleared so that a resize before the first question draws no choices from the
    // previous game.
    m_counted = false;
    m_count = {};
    m_question = {};
    CaptionFit::setText(lblspread, tr(nothingYet));
    sharebar->setCount({});
    lblchoices->clear();
    lblcovers->clear();
    hardestlist->clear();
    spoken(tr(m_hidden ? hiddenSpoken : nothingYet));
    // Set before the box is shown, because setSpreadHidden shows the box only once a game has
    // started.
    m_started = true;
    show();
    hardestbox->setVisible(!m_hidden);
}

QString SpreadPanel::summary(const GameResults::QuestionCount &count)
{
    return tr("Question %1: %2 right, %3 wrong, %4 no answer")
        .arg(count.question)
        .arg(count.right)
        .arg(count.wrong)
        .arg(count.noAnswer);
}

void SpreadPanel::showQuestion(const GameResults &results, int question)
{
    m_counted = true;
    // A question number the results do not hold leaves m_question default-built; m_count still
    // comes from results.count.
    m_count = results.count(question);
    const PlayListQuestion *played = results.question(question);
    m_question = played ? *played : PlayListQuestion();
    CaptionFit::setText(lblspread, summary(m_count));
    sharebar->setCount(m_count);
    showChoices();
    showHardest(results);
    // The labels and bar are filled even while hidden, so showing the spread later reveals the
    // latest question; only the spoken words stay "hidden".
    spoken(m_hidden ? tr(hiddenSpoken) : summary(m_count));
}

void SpreadPanel::showChoices()
{
    // Nothing has been counted yet, so a resize before the first question leaves the labels empty.
    if (!m_counted)
        return;
    const int players = m_count.players();
    // With no browser players there is nothing to list per answer, so both labels carry an
    // explanation instead.
    if (m_count.browserPlayers == 0) {
        lblchoices->setWordWrap(true);
        lblchoices->setText(tr("No browser player played this question: which answer a player chose "
                               "is known for browser players only."));
        lblcovers->setText(tr("Right, wrong and no answer count every player (%1).").arg(players));
        return;
    }
    lblchoices->setWordWrap(false);
    const QFontMetrics metrics(lblchoices->font());
    QStringList lines{tr("Chosen in a browser:")};
    // Positions 1 to 5 index answers and chose at p − 1; blank and placeholder answers are
    // skipped, so the lines may number fewer than five.
    for (int p = 1; p <= 5; ++p) {
        const QString &answer = m_question.answers[std::size_t(p - 1)];
        if (answer.isEmpty() || QuestionRound::isPlaceholder(answer))
            continue;
        // correctPosition counts from 1, the same as p.
        const bool right = p == m_question.correctPosition;
        const QString start = QStringLiteral("%1:  ").arg(m_count.chose[std::size_t(p - 1)]);
        const QString end = right ? QStringLiteral("  ") + tr("%1 right").arg(rightMark) : QString();
        // The answer gives way to the number and the mark when the line is too long.
        const int room = lblchoices->width() - metrics.horizontalAdvance(start + end) - metrics.averageCharWidth();
        lines.append(start + metrics.elidedText(answer, Qt::ElideRight, std::max(room, 0)) + end);
    }
    // Browser players who chose nothing: with 10 browser players and choices 3, 4, 1, 0, 0, there
    // are 2; a count of zero or less adds no line.
    const int none = m_count.browserPlayers - std::accumulate(m_count.chose.cbegin(), m_count.chose.cend(), 0);
    if (none > 0)
        lines.append(QStringLiteral("%1:  ").arg(none) + tr("no answer"));
    lblchoices->setText(lines.join(u'\n'));
    lblcovers->setText(tr("Right, wrong and no answer count every player (%1). Which answer was chosen "
                          "is known for browser players only (%2 here): desktop students do not send it.")
                           .arg(players)
                           .arg(m_count.browserPlayers));
}

void SpreadPanel::showHardest(const GameResults &results)
{
    hardestlist->clear();
    // Only the first hardestShown entries; fewer if fewer questions have been counted.
    const QList<GameResults::QuestionCount> hardest = results.hardestFirst().mid(0, hardestShown);
    for (const GameResults::QuestionCount &count : hardest) {
        auto *item = new QListWidgetItem(
            // Named by its number, which "3." would read as a rank.
            tr("Question %1:  %2% right  %3").arg(count.question).arg(count.percentRight()).arg(count.text),
            hardestlist);
        // UserRole holds the question number for the dialog's title, and UserRole + 1 holds the
        // full text that showWholeQuestion displays.
        item->setData(Qt::UserRole, count.question);
        item->setToolTip(count.text);
        const PlayListQuestion *played = results.question(count.question);
        // A correctPosition outside 1 to 5, or a question the results do not hold, gives an empty
        // right answer rather than an out-of-range read.
        const QString right = played && played->correctPosition >= 1 && played->correctPosition <= 5
            ? played->answers[std::size_t(played->correctPosition - 1)]
            : QString();
        item->setData(Qt::UserRole + 1, tr("%1\n\nRight answer: %2\n\n%3").arg(count.text, right, summary(count)));
    }
}

// Reached through itemActivated, which fires on a double-click or on Enter.
void SpreadPanel::showWholeQuestion(QListWidgetItem *item)
{
    if (!item)
        return;
    Dialogs::instance().message(window(), QMessageBox::Information,
                                tr("Question %1").arg(item->data(Qt::UserRole).toInt()),
                                item->data(Qt::UserRole + 1).toString());
}

void SpreadPanel::setSpreadHidden(bool hidden)
{
    // The settings are written only on a real change; the layout below is applied on every call,
    // which the constructor relies on.
    if (hidden != m_hidden) {
        m_hidden = hidden;
        if (m_settings) {
            m_settings->setValue(hiddenKey, hidden);
        } else {
            QSettings user(QStringLiteral("Tessarin"), QStringLiteral("master"));
            user.setValue(hiddenKey, hidden);
        }
    }
    for (QWidget *part : std::initializer_list<QWidget *>{lblspread, sharebar, lblchoices, lblcovers})
        part->setVisible(!hidden);
    lblhidden->setVisible(hidden);
    setAutoFillBackground(!hidden);
    // The box appears only after startGame, even when the spread is shown before any game.
    hardestbox->setVisible(m_started && !hidden);
    cmdhidespread->setText(tr(hidden ? showText : hideText));
    cmdhidespread->setToolTip(hidden ? tr("Show how the class answered") : tr("Hide how the class answered"));
    // Three cases: hidden says so, a counted question gives its summary, and otherwise the panel
    // says that nothing is there yet.
    spoken(hidden ? tr(hiddenSpoken) : m_counted ? summary(m_count) : tr(nothingYet));
}

QString SpreadPanel::spokenText() const
{
    return m_spoken;
}

void SpreadPanel::spoken(const QString &text)
{
    // The same text again emits nothing, so repeated calls with an unchanged state do not make a
    // screen reader repeat itself.
    if (text == m_spoken)
        return;
    m_spoken = text;
    setAccessibleName(text);
    emit announced(text);
    // The events are built only when an accessibility client is active; the name and the signal
    // are updated either way.
    if (QAccessible::isActive()) {
        QAccessibleEvent name(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleValueChangeEvent value(this, text);
        QAccessible::updateAccessibility(&value);
    }
}

void SpreadPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The answers were shortened to the old width; they are shortened again to the new one.
    showChoices();
}

void ShareBar::setCount(const GameResults::QuestionCount &count)
{
    m_count = count;
    // With no players there is no share, so the bar is blank and its accessible name falls back to
    // "Share right".
    m_text = count.players() > 0 ? tr("%1% right").arg(count.percentRight()) : QString();
    setAccessibleName(m_text.isEmpty() ? tr("Share right") : m_text);
    update();
}

void ShareBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Inset by half a pixel so the one-pixel outline falls on whole pixels, inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(rect(), QColor(224, 224, 224));
    const int players = m_count.players();
    if (players > 0) {
        // Right, then wrong; the grey rest is no answer.
        const double right = width() * double(m_count.right) / players;
        const double wrong = width() * double(m_count.wrong) / players;
        painter.fillRect(QRectF(0, 0, right, height()), QColor(0, 160, 0));
        painter.fillRect(QRectF(right, 0, wrong, height()), QColor(232, 120, 120));
    }
    painter.setPen(Qt::black);
    painter.drawRect(box);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}
