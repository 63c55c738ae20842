/*
 * Supplies a Qt accessibility factory. It gives ClickLabel a push-button interface with a press
 * action, and presents windows carrying a marker property as dialogs. install registers the
 * factory once per process, and markDialog installs it before setting the property.
 */
#include "accessibleroles.h"

#include "clicklabel.h"

#include <QAccessibleWidget>
#include <QVariant>

namespace {

const char dialogProperty[] = "tessarinAccessibleDialog";

// The caption without its access key marks: "&Quick Start" reads "Quick Start".
QString withoutMarks(const QString &caption)
{
    // Each '&' is dropped and the character after it is kept, so "a&&b" reads "a&b"; a trailing
    // '&' stays.
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

class ClickLabelAccessible : public QAccessibleWidget
{
public:
    explicit ClickLabelAccessible(ClickLabel *label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<ClickLabel *>(widget());
        // Without an explicit accessible name the caption names the button. Only a label with a
        // buddy treats '&' as an access-key mark, so only then are the marks removed.
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->buddy() ? withoutMarks(label->text()) : label->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<ClickLabel *>(widget())->click();
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel *>(widget));
    // Asked once per class from the most derived up: answer for the first.
    if (widget->property(dialogProperty).toBool() && className == QLatin1String(object->metaObject()->className()))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

}  // namespace

namespace AccessibleRoles {

void install()
{
    // The lambda runs only on the first call, as the initialiser of a static local.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void markDialog(QWidget *window)
{
    install();
    window->setProperty(dialogProperty, true);
}

}  // namespace AccessibleRoles
