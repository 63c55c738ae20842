#pragma once

#include "playlist.h"
#include "questionfile.h"

#include <QList>

class RandomSource;

// The shuffles of a game start: the order of the questions, the wrong
// answers among themselves, then the correct answer onto a position from 2
// to 5. Every draw comes from the given random source, in the game's order.
namespace QuestionShuffle {

// Shuffles the whole question table and returns it in play order with each
// question's correct position.
//
// A question whose answers 2 to 5 all begin and end with "*" (no real wrong
// answer) gives the correct-answer draw nothing to land on: it then takes
// the one position drawn for it, exchanging with the empty answer there, so
// it is still played with its correct answer on a position from 2 to 5.
// A run of draws that keeps missing the real answers of a question (a fixed
// test sequence can) is cut short the same way after maxDraws draws, by the
// next real answer after the last drawn position, so the shuffle always ends.
QList<PlayListQuestion> shuffle(const QList<QuestionRecord> &table, RandomSource &random);

// The play list of general.txt: the file name, the title, then the first
// count questions of the shuffled table.
PlayList playList(const QString &fileName, const QString &title, const QList<PlayListQuestion> &shuffled,
                  int count);

constexpr int maxDraws = 64;

}  // namespace QuestionShuffle
