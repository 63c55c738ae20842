#include "translations.h"

#include "paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

// "de-DE" and "de_DE" both give "de"; the catalogues are per language only.
QString languageOf(const QString &name)
{
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

bool loadInto(QTranslator &translator, const QString &file, const QStringList &folders)
{
    for (const QString &folder : folders)
        if (!folder.isEmpty() && translator.load(file, folder))
            return true;
    return false;
}

}  // namespace

namespace Translations {

QString catalogueFolder()
{
    return Paths::resolve(Paths::programFolder(), {QStringLiteral("translations")});
}

QStringList preferredLanguages()
{
    QString chosen = qEnvironmentVariable("TESSARIN_LANGUAGE").trimmed();
    if (chosen.isEmpty()) {
        const QSettings settings(QStringLiteral("Tessarin"), QStringLiteral("Tessarin"));
        chosen = settings.value(QStringLiteral("language")).toString().trimmed();
    }
    if (!chosen.isEmpty())
        return {languageOf(chosen)};
    QStringList languages;
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString language = languageOf(name);
        if (!language.isEmpty() && !languages.contains(language))
            languages.append(language);
    }
    return languages;
}

QString install(QCoreApplication &app)
{
    for (const QString &language : preferredLanguages()) {
        // The source texts are English: an English-speaking user whose second
        // language has a catalogue still gets English.
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return QStringLiteral("en");
        auto *own = new QTranslator(&app);
        if (!loadInto(*own, QStringLiteral("tessarin_") + language, {catalogueFolder()})) {
            delete own;
            continue;
        }
        app.installTranslator(own);
        // Qt's own texts: from the system's Qt, or beside the programs where
        // Qt is shipped with them (Windows).
        auto *qt = new QTranslator(&app);
        if (loadInto(*qt, QStringLiteral("qt_") + language,
                     {QLibraryInfo::path(QLibraryInfo::TranslationsPath), catalogueFolder()}))
            app.installTranslator(qt);
        else
            delete qt;
        return language;
    }
    return QStringLiteral("en");
}

}  // namespace Translations
