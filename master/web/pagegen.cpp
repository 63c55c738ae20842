// Build tool: writes the page's generated scripts into a folder.
//   tessarin_pagegen <folder> <tessarin_xx.ts>...
// catalogue.js: every text of PageTexts with its translation in each
// catalogue (null where a catalogue has none: the page shows the English).
// rules.js: the numbers of play the page needs before the master speaks.
#include "namefilter.h"
#include "pagetexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

QString key(const QString &context, const QString &source, const QString &comment)
{
    return context + QChar(4) + source + QChar(4) + comment;
}

// The finished translations of a .ts file, by context, source and comment
// (a <byte/> inside a text, a control character, is left out: the page has none).
bool readCatalogue(const QString &path, QHash<QString, QString> *translations)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context, source, comment, translation;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
                translation.clear();
                finished = false;
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("translation")) {
                finished = !xml.attributes().hasAttribute(QStringLiteral("type"));
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && finished) {
            translations->insert(key(context, source, comment), translation);
        }
    }
    if (xml.hasError())
        std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(path), xml.lineNumber(), qPrintable(xml.errorString()));
    return !xml.hasError();
}

bool write(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fputs("usage: tessarin_pagegen <folder> <tessarin_xx.ts>...\n", stderr);
        return 2;
    }
    const QDir folder(args.first());
    QJsonArray texts;
    for (const PageTexts::Text &text : PageTexts::all())
        texts.append(QJsonArray{QLatin1String(text.context), QString::fromUtf8(text.source.text),
                                QLatin1String(text.source.comment)});
    QJsonObject languages;
    for (const QString &ts : args.mid(1)) {
        QHash<QString, QString> translations;
        if (!readCatalogue(ts, &translations)) {
            std::fprintf(stderr, "tessarin_pagegen: cannot read %s\n", qPrintable(ts));
            return 1;
        }
        QJsonArray shown;
        for (const PageTexts::Text &text : PageTexts::all()) {
            const QString found = translations.value(key(QLatin1String(text.context), QString::fromUtf8(text.source.text),
                                                        QLatin1String(text.source.comment)));
            shown.append(found.isEmpty() ? QJsonValue() : QJsonValue(found));
        }
        // tessarin_de.ts speaks "de".
        languages.insert(QFileInfo(ts).completeBaseName().section(u'_', 1), shown);
    }
    const QByteArray generated = "// Generated at build time: do not edit.\n";
    const QJsonObject catalogue{{QStringLiteral("texts"), texts}, {QStringLiteral("languages"), languages}};
    const QJsonObject rules{{QStringLiteral("nameLongest"), NameFilter::longest}};
    if (!folder.mkpath(QStringLiteral("."))
        || !write(folder.filePath(QStringLiteral("catalogue.js")),
                  generated + "// The page's texts from the programs' catalogues.\nconst pageCatalogue = "
                      + QJsonDocument(catalogue).toJson(QJsonDocument::Compact) + ";\n")
        || !write(folder.filePath(QStringLiteral("rules.js")),
                  generated + "// The numbers of play the page needs before it hears from the master.\nconst pageRules = "
                      + QJsonDocument(rules).toJson(QJsonDocument::Compact) + ";\n")) {
        std::fprintf(stderr, "tessarin_pagegen: cannot write into %s\n", qPrintable(folder.path()));
        return 1;
    }
    return 0;
}
