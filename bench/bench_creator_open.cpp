// Opening a question file of 200 questions, each with a picture, in the
// creator: the time from the open to the first question painted with its
// picture, over several rounds, and the process's peak memory.
//
//   bench_creator_open [--runs N]   (any display; QT_QPA_PLATFORM=offscreen works)

#include "benchhelp.h"
#include "frmdocument.h"
#include "frmmain.h"
#include "questionfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Peak resident memory in kB (Linux); 0 elsewhere.
long peakKb()
{
    // Reads the peak resident size that Linux keeps in /proc/self/status; where that file cannot
    // be opened, as on other systems, the result is 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (answeredHelp(argc, argv,
        "Usage: bench_creator_open [--runs N]\n"
        "Opens a 200-question file with a picture per question in the creator, again and again.\n"
        "  --runs N            times to open it (default 20)\n"))
        return 0;
    QApplication app(argc, argv);
    int runs = 20;
    // The value must follow the flag, so a trailing "--runs" is ignored; a value that is not a
    // number or is below 1 gives 1 run.
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, QByteArray(argv[i + 1]).toInt());

    QTemporaryDir installation;
    // The question file and its pictures go into a temporary installation folder that is removed
    // when the program ends.
    QDir(installation.path()).mkpath(QStringLiteral("questions/tessarinimages/big.queimages"));
    const QString questions = QDir(installation.path()).filePath(QStringLiteral("questions"));
    const QString pictures = QDir(questions).filePath(QStringLiteral("tessarinimages/big.queimages"));
    QuestionFile file;
    file.title = QStringLiteral("BENCHMARK");
    // Each of the 200 records gets its own 800x600 JPEG, with a different hue for each, named
    // 100000001.JPG to 100000200.JPG.
    for (int i = 1; i <= 200; ++i) {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i % 360, 200, 200));
        QPainter(&image).drawText(image.rect(), Qt::AlignCenter, QString::number(i));
        const QString name = QStringLiteral("%1.JPG").arg(100000000 + i);
        image.save(QDir(pictures).filePath(name), "JPG");
        QuestionRecord record;
        record.question = QStringLiteral("Question %1: which of these answers is the right one?").arg(i);
        record.answers = {QStringLiteral("Right %1").arg(i), QStringLiteral("Wrong a"), QStringLiteral("Wrong b"),
                          QStringLiteral("Wrong c"), QString()};
        record.picture = name;
        record.pictureSource = QDir(pictures).filePath(name);
        file.records.append(record);
    }
    if (!file.write(QDir(questions).filePath(QStringLiteral("big.que")), QuestionFile::TitleCase::Upper)) {
        std::fprintf(stderr, "could not write the question file\n");
        return 1;
    }

    // Events are processed once after the show, before any timing, so the window's first
    // appearance is not counted in the first run.
    frmMain window(installation.path());
    window.show();
    QApplication::processEvents();

    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The repaint and the event processing that follow are included in the time, so a run ends
        // only once the first question has been painted.
        window.loadfile(questions, QStringLiteral("big.que"));
        window.editor()->repaint();
        QApplication::processEvents();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        // If the editor does not show the first record's question, the timing means nothing and
        // the program stops with 1.
        if (window.editor()->Question_Box->text() != file.records.first().question) {
            std::fprintf(stderr, "the first question is not shown\n");
            return 1;
        }
    }
    // After sorting, index size/2 is the median (the upper middle one for an even count: 20 runs
    // give index 10).
    std::sort(ms.begin(), ms.end());
    std::printf("open 200 questions with pictures, first question shown: median %.1f ms, max %.1f ms (%d runs)\n",
                ms[ms.size() / 2], ms.back(), runs);
    std::printf("peak memory: %.1f MB\n", peakKb() / 1024.0);
    return 0;
}
