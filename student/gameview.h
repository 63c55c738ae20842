#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>

// What the game screen student shows, as its engine decides it. The window
// copies it into its controls whenever the engine reports a change; the
// announcement and standings boxes are drawn through DrawOps instead.
struct GameView {
    enum class Picture { None, Large, Small };

    bool screenVisible = true;  // hidden while the wager form is open
    QString topic;
    bool topicSmall = false;    // 11 pt bold for topics longer than 18 characters
    QString status;
    QString playerLabel;        // pname
    bool questionVisible = false;
    QString questionText;
    std::array<bool, 5> stripVisible{};
    std::array<QString, 5> stripText;
    // What a screen reader says for each strip: its number and answer, "2, Children".
    std::array<QString, 5> stripName;
    int pressedStrip = -1;      // 0..4 while a strip shows its press
    // AnswerBox(0..4): the practice reveal shows the correct one in green.
    std::array<bool, 5> answerBoxVisible{};
    std::array<QString, 5> answerBoxText;
    int answerBoxHighlighted = -1;
    Picture picture = Picture::None;
    QString picturePath;
    bool standingsVisible = false;
    // The whole words of the announcement playing in go1, for a screen reader
    // that cannot follow the letters and fades as they are drawn.
    QString announcement;
    QString counter;         // points, under "Point Counter"
    QString possiblePoints;  // pospoints
    QString yourAnswer;      // youranswer
    QString totalPoints;     // Point_Total
    // In the engine's words from the start, not only after the first toggle.
    QString hideInfo = QCoreApplication::translate("GameScreenEngine", "(press 'H' to hide)");
};
