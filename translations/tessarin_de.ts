<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnnouncementEffect</name>
    <message>
        <source>The New Leader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the Lead!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes The Lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is The Leader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Winner is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO OR DIE!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of games in progress cannot be read:
%1

Games in that slot are not offered. Practice still works. Ask your teacher to reset the game files if this stays so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game list cannot be read:
%1

A game that starts now may not be shown. Ask your teacher to check the game files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; does not say which game slot it uses, so it cannot be joined. Ask your teacher to start it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Question Creator has not been installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Question Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the next question in 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your game ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be played on this computer:
%2

Ask your teacher to check the game files, then join again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot join the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be reached at %2 (%3).

Check that your teacher&apos;s game is still waiting for players, then choose it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the game &quot;%1&quot; was lost (%2).

You can join the game again from the list of games.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameConnection</name>
    <message>
        <source>the master closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the master did not answer within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game file names no valid address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameScreenEngine</name>
    <message>
        <source>(press &apos;H&apos; to hide)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not this time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ooops</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation (de, es): it picks help_&lt;code&gt;.txt.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question list %1 cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question list %1 holds no questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer time %1 cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question # </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You were correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Quit the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeList</name>
    <message>
        <source>Input past end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> questions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeQuestions</name>
    <message>
        <source>How many questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> has no questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file appears to be corrupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> questions.  
How many would you like to use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>Question # </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wake up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You were correct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeSummary</name>
    <message>
        <source>Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score was </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> out of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Questions: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Answers    : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Result        : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions answered incorrectly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reception</name>
    <message>
        <source>You are being removed from the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, this game is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 is taken in this game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotBoard</name>
    <message>
        <source>There is no game in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a game in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two games in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandingsBox</name>
    <message>
        <source>Standings - Top 20! (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> players)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Enter Your Wager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have enough points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lastquestion</name>
    <message>
        <source>                     This is the last Question!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do - OR - Die</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>student</name>
    <message>
        <source>Point Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wrong</name>
    <message>
        <source>Summary Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your anwsers to these questions were incorrect </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Test Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Test Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test result could not be printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results have been printed
End the game?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
