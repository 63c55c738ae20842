#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One player's answer as the master took it, from the player server through
// the standings to the results and the results file. It becomes wire text
// only where it goes on the wire (wireText).
struct AnswerRecord {
    int socket = 0;
    QString name;      // the name the socket joined with, whatever the answer said
    int question = 0;  // the question it answers; 0: no answer yet
    qint64 points = 0;
    qint64 total = 0;  // after the points
    // The position chosen (1 to 5, 0 for none), where the player's link
    // tells it (a browser); a desktop student's answer does not.
    std::optional<int> choice;
    // Arrived since the last standings step, so that step counts it.
    bool inTime = false;

    // The record on the long line: "name/total/points/socket/".
    QString wireText() const;

    bool operator==(const AnswerRecord &other) const = default;
};
