// Reads and writes a question file of 10,000 records and prints the times.

#include "benchhelp.h"
#include "questionfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

// Times twenty write-and-read rounds of one in-memory file and prints each mean; any failure exits
// with status 1.
int main(int argc, char *argv[])
{
    if (answeredHelp(argc, argv,
        "Usage: bench_questionfile\n"
        "Writes and reads a question file of 10,000 records. No options.\n"))
        return 0;
    QCoreApplication app(argc, argv);
    // The folder and the file in it are removed when dir is destroyed at the end of main.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.que"));
    QuestionFile file;
    file.title = QStringLiteral("BENCHMARK");
    for (int i = 0; i < 10000; ++i) {
        QuestionRecord record;
        record.question = QStringLiteral("Question number %1: which of these answers is the right one?").arg(i);
        // Five answer slots, the last left empty; only the first one varies from record to record.
        record.answers = {QStringLiteral("Right %1").arg(i), QStringLiteral("Wrong a"), QStringLiteral("Wrong b"),
                          QStringLiteral("Wrong c"), QString()};
        file.records.append(record);
    }
    constexpr int rounds = 20;
    qint64 writeNs = 0;
    qint64 readNs = 0;
    // Each round overwrites the same path and reads it straight back.
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!file.write(path, QuestionFile::TitleCase::AsTyped)) {
            std::fprintf(stderr, "write failed\n");
            return 1;
        }
        writeNs += timer.nsecsElapsed();
        timer.restart();
        QuestionFileStatus status;
        const QuestionFile back = QuestionFile::read(path, QuestionFile::Layout::Current, &status);
        readNs += timer.nsecsElapsed();
        // A reported error or a wrong record count stops the run before anything is printed.
        if (!status.ok() || back.records.size() != 10000) {
            std::fprintf(stderr, "read failed\n");
            return 1;
        }
    }
    // Nanosecond totals divided by 1e6 and by rounds give mean milliseconds: 400,000,000 ns over
    // 20 rounds prints 20.00 ms.
    std::printf("question file of 10000 records: write %.2f ms, read %.2f ms (mean of %d)\n",
                writeNs / 1e6 / rounds, readNs / 1e6 / rounds, rounds);
    return 0;
}
