#pragma once

#include "simulatedplayer.h"

#include <QString>
#include <QStringList>

// What the simulated players are told on the command line.
struct PlayersOptions {
    QString folder;          // the installation folder (the student's current folder)
    int slot = 0;            // 1 or 2; 0: whichever slot holds a game
    QStringList names;       // one per player, given or generated; all pass the name filter
    SimulatedPlayer::Behaviour behaviour;
    int waitSeconds = 0;     // how long to wait for a game to appear
    quint16 port = 0;        // the port of a master whose game.txt names none (TESSARIN_PORT or 1001)
    bool timing = false;     // report when each question first and last arrived (for benchmarks)

    // Parses the arguments (the program name first). False with error set
    // when they are wrong; helpText then holds the usage.
    static bool parse(const QStringList &arguments, PlayersOptions *options, QString *error, QString *helpText);

    // A name for player index (0, 1, ...): "Sim" and letters without vowels,
    // so no generated name can hold a word the student's name filter refuses
    // (every built-in one has a vowel; the shipped "fvck" needs a four-letter
    // code that begins with F, past 10,000 players) and every name is 5 to 15
    // letters long.
    static QString generatedName(int index);
};
