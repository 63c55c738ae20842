/*
 * Installs a Qt accessibility factory that gives AnswerStrip and DrawBox widgets interfaces built
 * from what they paint. A strip becomes a button whose name is its spoken name and whose one
 * action presses it. A box becomes a list or an alert message, depending on isListed when its
 * interface is made. A listed box exposes each line after its title as a child item; these are
 * made only when asked for, registered with QAccessible, and deleted with the box's interface.
 */
#include "paintedaccessible.h"

#include "answerstrip.h"
#include "drawbox.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

class StripAccessible : public QAccessibleWidget
{
public:
    explicit StripAccessible(AnswerStrip *strip)
        : QAccessibleWidget(strip, QAccessible::Button)
    {
    }

    // Only the name is the strip's own spoken name; every other text comes from the widget's
    // default handling.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return strip()->spokenName();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // A hidden strip ignores the press action, so a screen reader cannot answer through a strip
    // that is not on screen.
    void doAction(const QString &action) override
    {
        if (action == pressAction() && strip()->isVisible())
            strip()->press();
    }

private:
    AnswerStrip *strip() const { return static_cast<AnswerStrip *>(widget()); }
};

// One line of a listed box; it lives as long as the box asks for it.
class LineAccessible : public QAccessibleInterface
{
public:
    // line indexes the box's lines, where 0 is the title, so the children use 1 and up.
    LineAccessible(DrawBox *box, int line)
        : m_box(box)
        , m_line(line)
    {
    }

    // The QPointer becomes null when the box is destroyed, and a redraw can shorten the lines, so
    // a line that no longer exists turns invalid instead of reading past the end.
    bool isValid() const override { return m_box && m_line < m_box->lines().size(); }
    // A line has no QObject of its own; its parent is found through the box's interface.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_box); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return m_box->lines().at(m_line);
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The lines share the box's height evenly: close enough to point at.
        const int count = int(m_box->lines().size());
        const QRect box(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
        const int height = box.height() / std::max(count, 1);
        return QRect(box.left(), box.top() + m_line * height, box.width(), height);
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_box || !m_box->isVisible();
        return s;
    }

private:
    QPointer<DrawBox> m_box;
    int m_line;
};

class BoxAccessible : public QAccessibleWidget
{
public:
    // The role is fixed when the interface is made.
    explicit BoxAccessible(DrawBox *box)
        : QAccessibleWidget(box, box->isListed() ? QAccessible::List : QAccessible::AlertMessage)
    {
    }

    // The line interfaces are registered and owned by QAccessible, so they are removed by id here;
    // otherwise they would outlive the box's interface.
    ~BoxAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_lineIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        const QStringList lines = box()->lines();
        switch (t) {
        case QAccessible::Name:
            // A listed box is named by its first line, its title.
            if (!box()->accessibleName().isEmpty())
                return box()->accessibleName();
            // With no accessible name set, the first drawn line serves as the name, and an empty
            // box has none.
            return lines.isEmpty() ? QString() : lines.first();
        case QAccessible::Description:
            if (!box()->accessibleDescription().isEmpty())
                return box()->accessibleDescription();
            // With no description set, all drawn lines are read as one description, joined by ".
            // ".
            return lines.join(QStringLiteral(". "));
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // A listed box's lines after its title; an announcement has none.
    int childCount() const override
    {
        if (!box()->isListed())
            return 0;
        // For example, 4 lines give 3 children; the max keeps an empty box at 0 instead of -1.
        return std::max(0, int(box()->lines().size()) - 1);
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Asking for child 2 first creates children 0, 1 and 2 in order, so child i always stands
        // for line i + 1, and a repeated request returns the same registered interface.
        while (m_lineIds.size() <= index) {
            auto *line = new LineAccessible(box(), int(m_lineIds.size()) + 1);
            m_lineIds << QAccessible::registerAccessibleInterface(line);
        }
        return QAccessible::accessibleInterface(m_lineIds.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Ids beyond the current child count are skipped, because the box may have fewer lines
        // than when they were made.
        for (int i = 0; i < m_lineIds.size() && i < childCount(); ++i)
            if (QAccessible::accessibleInterface(m_lineIds.at(i)) == child)
                return i;
        return -1;
    }

private:
    DrawBox *box() const { return static_cast<DrawBox *>(widget()); }

    // Mutable because child(), a const method, fills it the first time each line is asked for.
    mutable QList<QAccessible::Id> m_lineIds;
};

// The match is on the exact class name; returning null for anything else lets Qt look elsewhere
// for that object's interface.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("AnswerStrip"))
        return new StripAccessible(static_cast<AnswerStrip *>(object));
    if (className == QLatin1String("DrawBox"))
        return new BoxAccessible(static_cast<DrawBox *>(object));
    return nullptr;
}

}  // namespace

namespace PaintedAccessible {

void install()
{
    // A static local is initialised only once, so any number of install() calls add the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace PaintedAccessible
