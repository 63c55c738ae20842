<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AikenFormat</name>
    <message>
        <source>an ANSWER line without a question</source>
        <translation>eine ANSWER-Zeile ohne Frage</translation>
    </message>
    <message>
        <source>the answer letter %1 comes twice</source>
        <translation>der Antwortbuchstabe %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>a line that is neither an answer nor the ANSWER line</source>
        <translation>eine Zeile, die weder Antwort noch ANSWER-Zeile ist</translation>
    </message>
    <message>
        <source>an ANSWER line before any answer</source>
        <translation>eine ANSWER-Zeile vor jeder Antwort</translation>
    </message>
    <message>
        <source>the ANSWER line names no answer</source>
        <translation>die ANSWER-Zeile nennt keine Antwort</translation>
    </message>
    <message>
        <source>the ANSWER line names %1, which is no answer</source>
        <translation>die ANSWER-Zeile nennt %1, das keine Antwort ist</translation>
    </message>
</context>
<context>
    <name>AnnouncementEffect</name>
    <message>
        <source>The New Leader</source>
        <translation>Neu in Führung</translation>
    </message>
    <message>
        <source>Takes the Lead!</source>
        <translation>geht in Führung!</translation>
    </message>
    <message>
        <source>Takes The Lead</source>
        <translation>Geht in Führung</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>Is The Leader</source>
        <translation>Ist vorne</translation>
    </message>
    <message>
        <source>The Winner is</source>
        <translation>Gewonnen hat</translation>
    </message>
    <message>
        <source>DO OR DIE!</source>
        <translation>ALLES ODER NICHTS!</translation>
    </message>
    <message>
        <source>The New Leader %1 Takes the Lead!</source>
        <translation>Neu in Führung: %1 geht in Führung!</translation>
    </message>
    <message>
        <source>%1 Takes The Lead</source>
        <translation>%1 geht in Führung</translation>
    </message>
    <message>
        <source>The Leader is %1</source>
        <translation>An der Spitze ist %1</translation>
    </message>
    <message>
        <source>%1 Is The Leader</source>
        <translation>%1 ist vorne</translation>
    </message>
    <message>
        <source>The Winner is %1</source>
        <translation>Gewonnen hat %1</translation>
    </message>
    <message>
        <source>is</source>
        <translation>ist</translation>
    </message>
</context>
<context>
    <name>AnsiText</name>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Choosefile</name>
    <message>
        <source>Question Categories</source>
        <translation>Fragenkategorien</translation>
    </message>
    <message>
        <source>&amp;Choose this file</source>
        <translation>Diese Datei &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;View all questions</source>
        <translation>Alle &amp;Fragen ansehen</translation>
    </message>
    <message>
        <source>&amp;Delete this file</source>
        <translation>Diese Datei &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Edit this file</source>
        <translation>Datei &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Choose from &amp;another location</source>
        <translation>Aus einem &amp;anderen Ort wählen</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> Fragen</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Eingabe hinter dem Dateiende</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> is corrupt
</source>
        <translation> ist beschädigt
</translation>
    </message>
    <message>
        <source>Category Name: </source>
        <translation>Kategoriename: </translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source> cannot be read (</source>
        <translation> kann nicht gelesen werden (</translation>
    </message>
    <message>
        <source>This file needs to be converted to the new format</source>
        <translation>Diese Datei muss in das neue Format umgewandelt werden</translation>
    </message>
    <message>
        <source> could not be converted (</source>
        <translation> konnte nicht umgewandelt werden (</translation>
    </message>
    <message>
        <source>The file format has been converted to include pictures</source>
        <translation>Das Dateiformat wurde umgewandelt und kann jetzt Bilder enthalten</translation>
    </message>
    <message>
        <source>Game file error</source>
        <translation>Fehler in den Spieldateien</translation>
    </message>
    <message>
        <source>Bad File structure</source>
        <translation>Fehlerhafter Dateiaufbau</translation>
    </message>
    <message>
        <source>There is a problem with this file
</source>
        <translation>Mit dieser Datei gibt es ein Problem
</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>Are you sure you want to delete </source>
        <translation>Wollen Sie wirklich löschen: </translation>
    </message>
    <message>
        <source>Folder error</source>
        <translation>Ordnerfehler</translation>
    </message>
    <message>
        <source>Unable to delete the empty
</source>
        <translation>Der leere Fragenordner
</translation>
    </message>
    <message>
        <source>question folder </source>
        <translation>konnte nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>The Question Creator has not been installed</source>
        <translation>Der Fragen-Editor ist nicht installiert</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Question Files(*.que)</source>
        <translation>Fragendateien(*.que)</translation>
    </message>
    <message>
        <source> cannot be taken into the questions folder (</source>
        <translation> kann nicht in den Fragenordner übernommen werden (</translation>
    </message>
    <message>
        <source>Question file copied</source>
        <translation>Fragendatei kopiert</translation>
    </message>
    <message>
        <source> has been copied into the questions folder as </source>
        <translation> wurde in den Fragenordner kopiert als </translation>
    </message>
    <message>
        <source> is already in the questions folder as </source>
        <translation> ist schon im Fragenordner als </translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Alle Fragen</translation>
    </message>
    <message>
        <source>Sample questions</source>
        <translation>Beispielfragen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
</context>
<context>
    <name>ClockPanel</name>
    <message>
        <source>Total Game time</source>
        <translation>Gesamte Spielzeit</translation>
    </message>
    <message>
        <source>Advance one second --&gt;</source>
        <translation>Eine Sekunde weiter --&gt;</translation>
    </message>
    <message>
        <source>Advance Question --&gt;</source>
        <translation>Nächste Frage --&gt;</translation>
    </message>
    <message>
        <source>Skip this question</source>
        <translation>Diese Frage überspringen</translation>
    </message>
</context>
<context>
    <name>Collector</name>
    <message>
        <source>The file %1 was not looked at: the collector takes at most %2 class files at a time.</source>
        <translation>Die Datei %1 wurde nicht angesehen: Der Sammler nimmt höchstens %2 Klassendateien auf einmal.</translation>
    </message>
    <message>
        <source>The file %1 could not be read and was left out.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden und wurde ausgelassen.</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, too large for a class file; it was left out and left in place.</source>
        <translation>Die Datei %1 ist größer als %2 MB, zu groß für eine Klassendatei; sie wurde ausgelassen und bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 questions, more than a class file can; it was left out and left in place.</source>
        <translation>Die Datei %1 enthält mehr als %2 Fragen, mehr als eine Klassendatei fassen kann; sie wurde ausgelassen und bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>The file %1 was not looked at: the collector reads at most %2 MB of class files at a time.</source>
        <translation>Die Datei %1 wurde nicht angesehen: Der Sammler liest höchstens %2 MB Klassendateien auf einmal.</translation>
    </message>
    <message>
        <source>it was left where it is, since %1 is a link, not a real folder of commonfiles</source>
        <translation>sie blieb, wo sie ist, da %1 eine Verknüpfung und kein echter Ordner von commonfiles ist</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it cannot be moved to %1</source>
        <translation>sie kann nicht nach %1 verschoben werden</translation>
    </message>
    <message>
        <source> Questions</source>
        <translation> Fragen</translation>
    </message>
    <message>
        <source>its folder %1 cannot be created</source>
        <translation>ihr Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it does not lie in the class pictures of commonfiles</source>
        <translation>es liegt nicht bei den Klassenbildern in commonfiles</translation>
    </message>
    <message>
        <source>it is missing from commonfiles</source>
        <translation>es fehlt in commonfiles</translation>
    </message>
</context>
<context>
    <name>Collector_Main</name>
    <message>
        <source>Collect class file</source>
        <translation>Klassendatei sammeln</translation>
    </message>
    <message>
        <source>Collecting class files</source>
        <translation>Klassendateien sammeln</translation>
    </message>
    <message>
        <source>Collecting Questions</source>
        <translation>Fragen sammeln</translation>
    </message>
    <message>
        <source>1)  Students write questions with the Question Creator</source>
        <translation>1)  Die Schüler schreiben Fragen mit dem Fragen-Editor</translation>
    </message>
    <message>
        <source>2)  They save them with File .. Save and choose &apos;Save as part of a class file&apos;</source>
        <translation>2)  Sie speichern sie mit Datei .. Speichern und wählen &apos;Teil einer Klassendatei&apos;</translation>
    </message>
    <message>
        <source>3)  Their files wait in the folder commonfiles of Tessarin until you collect them</source>
        <translation>3)  Ihre Dateien warten im Ordner commonfiles von Tessarin, bis Sie sie sammeln</translation>
    </message>
    <message>
        <source>4)  Then choose Tools .. Collect Questions, pick a topic and click Move</source>
        <translation>4)  Dann wählen Sie Extras .. Fragen sammeln, ein Thema und klicken auf Verschieben</translation>
    </message>
    <message>
        <source>5)  Check the questions, then Save them as a question file for a game</source>
        <translation>5)  Prüfen Sie die Fragen und speichern Sie sie als Fragendatei für ein Spiel</translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <source>No files collected</source>
        <translation>Keine Dateien gesammelt</translation>
    </message>
    <message>
        <source>There are no files to collect</source>
        <translation>Es gibt keine Dateien zum Sammeln</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Available Topics</source>
        <translation>Verfügbare Themen</translation>
    </message>
    <message>
        <source>&amp;Move --&gt;</source>
        <translation>&amp;Holen --&gt;</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Dateien löschen</translation>
    </message>
    <message>
        <source>Question List</source>
        <translation>Fragenliste</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save  (Ctrl-S)</source>
        <translation>&amp;Speichern  (Strg-S)</translation>
    </message>
    <message>
        <source>E&amp;xit  (Ctrl-X) - return to Master</source>
        <translation>&amp;Beenden  (Strg-X) - zurück zum Master</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> is corrupt and </source>
        <translation> ist beschädigt und </translation>
    </message>
    <message>
        <source>; it is left out of the list</source>
        <translation>; sie fehlt in der Liste</translation>
    </message>
    <message>
        <source> is corrupt and has been moved to </source>
        <translation> ist beschädigt und wurde verschoben nach </translation>
    </message>
    <message>
        <source>Corrupt file</source>
        <translation>Beschädigte Datei</translation>
    </message>
    <message>
        <source>Class files left out</source>
        <translation>Ausgelassene Klassendateien</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>Die Liste ist leer</translation>
    </message>
    <message>
        <source>Add more questions</source>
        <translation>Weitere Fragen hinzufügen</translation>
    </message>
    <message>
        <source>Would you like to add these questions to the existing questions</source>
        <translation>Möchten Sie diese Fragen zu den vorhandenen Fragen hinzufügen?</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Eingabe hinter dem Dateiende</translation>
    </message>
    <message>
        <source> is corrupt
</source>
        <translation> ist beschädigt
</translation>
    </message>
    <message>
        <source>Category Name: </source>
        <translation>Kategoriename: </translation>
    </message>
    <message>
        <source>
Would you like to delete this file?</source>
        <translation>
Möchten Sie diese Datei löschen?</translation>
    </message>
    <message>
        <source>Too many questions</source>
        <translation>Zu viele Fragen</translation>
    </message>
    <message>
        <source>A question file holds at most %1 questions: %2 questions were not gathered. They stay in their class files.</source>
        <translation>Eine Fragendatei fasst höchstens %1 Fragen: %2 Fragen wurden nicht gesammelt. Sie bleiben in ihren Klassendateien.</translation>
    </message>
    <message>
        <source>Double Click to Edit this question</source>
        <translation>Doppelklick zum Bearbeiten dieser Frage</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Frage </translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Frage löschen</translation>
    </message>
    <message>
        <source>Delete question </source>
        <translation>Frage löschen: </translation>
    </message>
    <message>
        <source>Delete picture</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Remove this picture?</source>
        <translation>Dieses Bild entfernen?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>All Files (*.*) (*.que)</source>
        <translation>Alle Dateien (*.*) (*.que)</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>Enter a Title for this set of questions</source>
        <translation>Geben Sie diesen Fragen einen Titel</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source> could not be saved (</source>
        <translation> konnte nicht gespeichert werden (</translation>
    </message>
    <message>
        <source>).
An earlier file of that name is unchanged.</source>
        <translation>).
Eine ältere Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>Pictures not saved</source>
        <translation>Bilder nicht gespeichert</translation>
    </message>
    <message>
        <source> was saved, but these pictures were not copied:
</source>
        <translation> wurde gespeichert, aber diese Bilder wurden nicht kopiert:
</translation>
    </message>
    <message>
        <source>File and images saved</source>
        <translation>Datei und Bilder gespeichert</translation>
    </message>
    <message>
        <source>Clean up old files</source>
        <translation>Alte Dateien aufräumen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all </source>
        <translation>Wollen Sie wirklich alle </translation>
    </message>
    <message>
        <source> files</source>
        <translation> Dateien löschen?</translation>
    </message>
    <message>
        <source>PICTURES REMOVED</source>
        <translation>BILDER ENTFERNT</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Would you like to save this file before exiting?</source>
        <translation>Möchten Sie diese Datei vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Edit the Highlighted Question</source>
        <translation>Die markierte Frage bearbeiten</translation>
    </message>
    <message>
        <source>Delete the Highlighted Question</source>
        <translation>Die markierte Frage löschen</translation>
    </message>
    <message>
        <source>Save the Complete New File</source>
        <translation>Die ganze neue Datei speichern</translation>
    </message>
    <message>
        <source>Return to the Master Program 
(with save option)</source>
        <translation>Zurück zum Master-Programm 
(mit Speichern)</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The source file ended before all of it was copied.</source>
        <translation>Die Quelldatei endete, bevor alles kopiert war.</translation>
    </message>
    <message>
        <source>The source file changed while it was copied.</source>
        <translation>Die Quelldatei hat sich beim Kopieren geändert.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Das Kopieren wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Create Questions</source>
        <translation>Fragen schreiben</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Los geht&apos;s</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Laufende Spiele</translation>
    </message>
    <message>
        <source>The list of games in progress cannot be read:
%1

Games in that slot are not offered. Practice still works. Ask your teacher to reset the game files if this stays so.</source>
        <translation>Die Liste der laufenden Spiele kann nicht gelesen werden:
%1

Spiele in diesem Platz werden nicht angeboten. Üben geht trotzdem. Bitte deine Lehrkraft, die Spieldateien zurückzusetzen, wenn das so bleibt.</translation>
    </message>
    <message>
        <source>The game list cannot be read:
%1

A game that starts now may not be shown. Ask your teacher to check the game files.</source>
        <translation>Die Spielliste kann nicht gelesen werden:
%1

Ein Spiel, das jetzt beginnt, wird vielleicht nicht angezeigt. Bitte deine Lehrkraft, die Spieldateien zu prüfen.</translation>
    </message>
    <message>
        <source>Loading Files</source>
        <translation>Dateien werden geladen</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Einem Spiel beitreten</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; does not say which game slot it uses, so it cannot be joined. Ask your teacher to start it again.</source>
        <translation>Das Spiel &quot;%1&quot; gibt nicht an, welchen Spielplatz es nutzt, deshalb kannst du nicht beitreten. Bitte deine Lehrkraft, es neu zu starten.</translation>
    </message>
    <message>
        <source>The Question Creator has not been installed</source>
        <translation>Der Fragen-Editor ist nicht installiert</translation>
    </message>
    <message>
        <source>Choose a Question Category</source>
        <translation>Wähle eine Fragenkategorie</translation>
    </message>
    <message>
        <source>Waiting for the next question in 
</source>
        <translation>Warte auf die nächste Frage in 
</translation>
    </message>
    <message>
        <source>Enter your game ID</source>
        <translation>Gib deinen Spielnamen ein</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>Bitte gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Cannot play the game</source>
        <translation>Spiel nicht möglich</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be played on this computer:
%2

Ask your teacher to check the game files, then join again.</source>
        <translation>Das Spiel &quot;%1&quot; kann auf diesem Computer nicht gespielt werden:
%2

Bitte deine Lehrkraft, die Spieldateien zu prüfen, und tritt dann erneut bei.</translation>
    </message>
    <message>
        <source>Cannot join the game</source>
        <translation>Beitritt nicht möglich</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be reached at %2 (%3).

Check that your teacher&apos;s game is still waiting for players, then choose it again.</source>
        <translation>Das Spiel &quot;%1&quot; ist unter %2 nicht erreichbar (%3).

Prüfe, ob das Spiel deiner Lehrkraft noch auf Spieler wartet, und wähle es dann erneut.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>The connection to the game &quot;%1&quot; was lost (%2).

You can join the game again from the list of games.</source>
        <translation>Die Verbindung zum Spiel &quot;%1&quot; ist abgebrochen (%2).

Du kannst dem Spiel über die Spielliste erneut beitreten.</translation>
    </message>
    <message>
        <source>Tessarin Installation Program</source>
        <translation>Tessarin-Installationsprogramm</translation>
    </message>
    <message>
        <source>Drive (set to F:)</source>
        <translation>Laufwerk (auf F: setzen)</translation>
    </message>
    <message>
        <source>Volume (set to the network share)</source>
        <translation>Datenträger (Netzfreigabe)</translation>
    </message>
    <message>
        <source>Installation Path    </source>
        <translation>Installationspfad    </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>File %v of %m</source>
        <translation>Datei %v von %m</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>use a network drive</source>
        <translation>ein Netzlaufwerk verwenden</translation>
    </message>
    <message>
        <source>Install to </source>
        <translation>Installieren nach </translation>
    </message>
    <message>
        <source>There was an error copying from </source>
        <translation>Beim Kopieren trat ein Fehler auf: von </translation>
    </message>
    <message>
        <source>to </source>
        <translation>nach </translation>
    </message>
    <message>
        <source>
Be sure that you are logged in as a Site Administrator</source>
        <translation>
Prüfen Sie, ob Sie als Administrator angemeldet sind</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; of setup.lst was not installed: %2.</source>
        <translation>Der Eintrag &quot;%1&quot; von setup.lst wurde nicht installiert: %2.</translation>
    </message>
    <message>
        <source>The question file </source>
        <translation>Die Fragendatei </translation>
    </message>
    <message>
        <source> was copied but could not be moved to </source>
        <translation> wurde kopiert, konnte aber nicht verschoben werden nach </translation>
    </message>
    <message>
        <source>View Setup file</source>
        <translation>Hinweisdatei anzeigen</translation>
    </message>
    <message>
        <source>Would you like to view the information file regarding network rights?</source>
        <translation>Möchten Sie die Hinweise zu den Netzwerkrechten ansehen?</translation>
    </message>
    <message>
        <source>Setup has been completed
Your final step is to create a shortcut to the </source>
        <translation>Die Installation ist abgeschlossen
Als Letztes legen Sie eine Verknüpfung an zur Datei </translation>
    </message>
    <message>
        <source> file
located in </source>
        <translation>
im Ordner </translation>
    </message>
    <message>
        <source>

%1 of the %2 listed files were not installed (see the messages before).</source>
        <translation>

%1 der %2 aufgeführten Dateien wurden nicht installiert (siehe die Meldungen davor).</translation>
    </message>
    <message>
        <source>The information file could not be read:
</source>
        <translation>Die Hinweisdatei konnte nicht gelesen werden:
</translation>
    </message>
    <message>
        <source>Network rights</source>
        <translation>Netzwerkrechte</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exit setup?</source>
        <translation>Installation beenden?</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is over.</source>
        <translation>Das Spiel &quot;%1&quot; ist vorbei.</translation>
    </message>
    <message>
        <source>Sample questions</source>
        <translation>Beispielfragen</translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Nachricht: </translation>
    </message>
    <message>
        <source>You have joined the game %1 as %2. Waiting for the next question.</source>
        <translation>Du bist dem Spiel %1 als %2 beigetreten. Warte auf die nächste Frage.</translation>
    </message>
    <message>
        <source>Game paused: waiting for the teacher (%1 s)</source>
        <translation>Spiel angehalten: Warten auf die Lehrkraft (%1 s)</translation>
    </message>
    <message>
        <source>Game ended</source>
        <translation>Spiel beendet</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; did not come back within %2 minutes: it has ended.</source>
        <translation>Das Spiel &quot;%1&quot; ist nicht innerhalb von %2 Minuten zurückgekommen: Es ist beendet.</translation>
    </message>
</context>
<context>
    <name>GameConnection</name>
    <message>
        <source>the master closed the connection</source>
        <translation>der Master hat die Verbindung beendet</translation>
    </message>
    <message>
        <source>the master did not answer within %1 seconds</source>
        <translation>der Master hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the game file names no valid address</source>
        <translation>die Spieldatei nennt keine gültige Adresse</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <source>the folder cannot be created</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>GameScreenEngine</name>
    <message>
        <source>(press &apos;H&apos; to hide)</source>
        <translation>(&apos;H&apos; drücken zum Ausblenden)</translation>
    </message>
    <message>
        <source>Not this time</source>
        <translation>Diesmal nicht</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Ooops</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <source>Correct answer: %1, %2. You got %3 points.</source>
        <translation>Richtige Antwort: %1, %2. Du bekommst %3 Punkte.</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Total Points: %1</source>
        <translation>Gesamtpunkte: %1</translation>
    </message>
    <message>
        <source>You are number %1 of %2 with %3 points.</source>
        <translation>Du bist auf Platz %1 von %2 mit %3 Punkten.</translation>
    </message>
    <message>
        <source>Your total: %1 points.</source>
        <translation>Deine Punkte: %1.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>No question is shown.</source>
        <translation>Es wird keine Frage gezeigt.</translation>
    </message>
    <message>
        <source>Point Counter: %1</source>
        <translation>Punktezähler: %1</translation>
    </message>
    <message>
        <source>No answer chosen.</source>
        <translation>Keine Antwort gewählt.</translation>
    </message>
    <message>
        <source>Possible Points: %1</source>
        <translation>Mögliche Punkte: %1</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 answer. R repeats the question and the answers, C reads the point counter, P your possible points, T your total. H hides your answer. Escape quits.</source>
        <translation>Tasten: 1 bis 5 antworten. R wiederholt die Frage und die Antworten, C liest den Punktezähler, P deine möglichen Punkte, T deine Gesamtpunkte. H verbirgt deine Antwort. Escape beendet.</translation>
    </message>
</context>
<context>
    <name>GameServer</name>
    <message>
        <source>port %1: %2</source>
        <translation>Port %1: %2</translation>
    </message>
    <message>
        <source>Creating Data line</source>
        <translation>Datenzeile wird erstellt</translation>
    </message>
    <message>
        <source>Chopping up longline</source>
        <translation>Lange Zeile wird zerlegt</translation>
    </message>
    <message>
        <source>Sorting  standings</source>
        <translation>Rangliste wird sortiert</translation>
    </message>
    <message>
        <source>Finished Sorting Standings</source>
        <translation>Rangliste sortiert</translation>
    </message>
    <message>
        <source>Sending standings to players</source>
        <translation>Rangliste wird an die Spieler gesendet</translation>
    </message>
</context>
<context>
    <name>GameServerView</name>
    <message>
        <source>Players cannot join</source>
        <translation>Spieler können nicht beitreten</translation>
    </message>
    <message>
        <source>The master cannot accept players: every network port it tried is taken or blocked (%1).

Most often another master is still running on this computer: end it, or restart the computer, then set the game up again. If that does not help, ask the network administrator to let Tessarin use TCP port %2 on this computer.</source>
        <translation>Der Master kann keine Spieler annehmen: Jeder versuchte Netzwerkport ist belegt oder gesperrt (%1).

Meist läuft auf diesem Computer noch ein anderer Master: Beenden Sie ihn oder starten Sie den Computer neu und richten Sie das Spiel dann erneut ein. Hilft das nicht, bitten Sie die Netzwerkverwaltung, Tessarin den TCP-Port %2 auf diesem Computer zu erlauben.</translation>
    </message>
    <message>
        <source>Browsers cannot join: no web port from %1 could be opened (%2).</source>
        <translation>Browser können nicht beitreten: Kein Webport ab %1 ließ sich öffnen (%2).</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>This will end the current game?</source>
        <translation>Damit endet das laufende Spiel?</translation>
    </message>
    <message>
        <source>Results not saved</source>
        <translation>Ergebnisse nicht gespeichert</translation>
    </message>
    <message>
        <source>The results of this game could not be saved in
</source>
        <translation>Die Ergebnisse dieses Spiels konnten nicht gespeichert werden in
</translation>
    </message>
    <message>
        <source>).
View them now to print them or to save them elsewhere.</source>
        <translation>).
Sehen Sie sie jetzt an, um sie zu drucken oder anderswo zu speichern.</translation>
    </message>
    <message>
        <source>%1 (or %2 to %3)</source>
        <translation>%1 (oder %2 bis %3)</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; has started.</source>
        <translation>Das Spiel „%1“ hat begonnen.</translation>
    </message>
    <message>
        <source>The game cannot be kept safe against a crash (%1)</source>
        <translation>Das Spiel kann nicht gegen einen Absturz gesichert werden (%1)</translation>
    </message>
    <message>
        <source>The game goes on: question %1, which was running, is played again from its start.</source>
        <translation>Das Spiel geht weiter: Frage %1, die gerade lief, wird von vorn gespielt.</translation>
    </message>
    <message>
        <source>The game goes on: every question was played.</source>
        <translation>Das Spiel geht weiter: Alle Fragen wurden gespielt.</translation>
    </message>
</context>
<context>
    <name>GameSetup</name>
    <message>
        <source>The game file
</source>
        <translation>Die Spieldatei
</translation>
    </message>
    <message>
        <source>
cannot be written (</source>
        <translation>
kann nicht geschrieben werden (</translation>
    </message>
    <message>
        <source>).

Choose &quot;Reset Game Files&quot; in the File menu to lay out the game files again, or reinstall Tessarin.</source>
        <translation>).

Wählen Sie im Menü Datei &quot;Spieldateien zurücksetzen&quot;, um die Spieldateien neu anzulegen, oder installieren Sie Tessarin neu.</translation>
    </message>
</context>
<context>
    <name>GameSlot</name>
    <message>
        <source>%1 has fewer than three lines</source>
        <translation>%1 hat weniger als drei Zeilen</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>GiftFormat</name>
    <message>
        <source>a { inside the answers</source>
        <translation>ein { innerhalb der Antworten</translation>
    </message>
    <message>
        <source>a } without a {</source>
        <translation>ein } ohne {</translation>
    </message>
    <message>
        <source>the { is never closed</source>
        <translation>die { wird nie geschlossen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation (de, es): it picks help_&lt;code&gt;.txt.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>it would land outside the installation folder</source>
        <translation>er würde außerhalb des Installationsordners landen</translation>
    </message>
    <message>
        <source>Choose the folder to install into, or type it as a full path.</source>
        <translation>Wählen Sie den Zielordner oder geben Sie ihn als vollständigen Pfad ein.</translation>
    </message>
    <message>
        <source>The list of files to install could not be read:
%1
%2

Nothing was copied.</source>
        <translation>Die Liste der zu installierenden Dateien konnte nicht gelesen werden:
%1
%2

Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The list of files to install names no file:
%1

Nothing was copied.</source>
        <translation>Die Liste der zu installierenden Dateien nennt keine Datei:
%1

Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Tessarin cannot be installed into the folder it is installed from:
%1</source>
        <translation>Tessarin kann nicht in den Ordner installiert werden, aus dem installiert wird:
%1</translation>
    </message>
    <message>
        <source>The installation folder could not be created:
%1

Nothing was copied.
Be sure that you are logged in as a Site Administrator</source>
        <translation>Der Installationsordner konnte nicht angelegt werden:
%1

Es wurde nichts kopiert.
Prüfen Sie, ob Sie als Administrator angemeldet sind</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>Students join from a browser at</source>
        <translation>Im Browser mitspielen unter</translation>
    </message>
    <message>
        <source>(click to hide)</source>
        <translation>(Klicken zum Ausblenden)</translation>
    </message>
</context>
<context>
    <name>LeftOut</name>
    <message>
        <source>no question text or no right answer</source>
        <translation>kein Fragetext oder keine richtige Antwort</translation>
    </message>
    <message>
        <source>no wrong answer</source>
        <translation>keine falsche Antwort</translation>
    </message>
    <message>
        <source>its text begins like an answer (&quot;A.&quot; or &quot;A)&quot;); GIFT keeps it</source>
        <translation>der Text beginnt wie eine Antwort (&quot;A.&quot; oder &quot;A)&quot;); GIFT behält sie</translation>
    </message>
    <message>
        <source>its text begins with &quot;ANSWER:&quot;; GIFT keeps it</source>
        <translation>der Text beginnt mit &quot;ANSWER:&quot;; GIFT behält sie</translation>
    </message>
    <message>
        <source>its text is one character, which Aiken passes over; GIFT keeps it</source>
        <translation>der Text ist ein einziges Zeichen, das Aiken übergeht; GIFT behält sie</translation>
    </message>
</context>
<context>
    <name>Master</name>
    <message>
        <source>Starting an existing game</source>
        <translation>Ein vorhandenes Spiel starten</translation>
    </message>
    <message>
        <source>Playing a Game</source>
        <translation>Ein Spiel spielen</translation>
    </message>
    <message>
        <source>No Printer installed</source>
        <translation>Kein Drucker installiert</translation>
    </message>
    <message>
        <source>1)   Go to File .....Choose a question File</source>
        <translation>1)   Datei .....Fragendatei wählen</translation>
    </message>
    <message>
        <source>2)  Select a question category from the list of game titles</source>
        <translation>2)  Wählen Sie eine Fragenkategorie aus der Liste der Spieltitel</translation>
    </message>
    <message>
        <source>3)  Have your students sign in to the game using the Student prgram</source>
        <translation>3)  Lassen Sie Ihre Schüler mit dem Student-Programm beitreten</translation>
    </message>
    <message>
        <source>4)  As students sign in their names will appear on the red Master screen</source>
        <translation>4)  Beim Beitreten erscheinen ihre Namen auf dem roten Master-Bildschirm</translation>
    </message>
    <message>
        <source>5)  Once all students have signed in .. click on Start Game</source>
        <translation>5)  Sind alle beigetreten .. klicken Sie auf Spiel starten</translation>
    </message>
    <message>
        <source>Creating your own QWuestion</source>
        <translation>Eigene Fragen erstellen</translation>
    </message>
    <message>
        <source>Making your own Questions</source>
        <translation>Eigene Fragen schreiben</translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <source>1)   Got to Tools .... Create a Question File</source>
        <translation>1)   Extras .... Fragendatei erstellen</translation>
    </message>
    <message>
        <source>2)  Type in your questions</source>
        <translation>2)  Tippen Sie Ihre Fragen ein</translation>
    </message>
    <message>
        <source>    - Question goes on the first line</source>
        <translation>    - Die Frage steht in der ersten Zeile</translation>
    </message>
    <message>
        <source>    - Correct Answer goes on the second line</source>
        <translation>    - Die richtige Antwort steht in der zweiten Zeile</translation>
    </message>
    <message>
        <source>    - Distractors go on the ramaining lines .. do NOT duplicate the correct answer</source>
        <translation>    - Die Ablenker stehen in den übrigen Zeilen .. die richtige Antwort NICHT wiederholen</translation>
    </message>
    <message>
        <source>3)  Choose &apos;New Question&apos; to advance to the next question</source>
        <translation>3)  Mit &apos;Neue Frage&apos; geht es zur nächsten Frage</translation>
    </message>
    <message>
        <source>4)  Save the file .. it will automatically be saved as a new Question File</source>
        <translation>4)  Speichern Sie die Datei .. sie wird automatisch als neue Fragendatei gespeichert</translation>
    </message>
    <message>
        <source>    and may be used as a game file</source>
        <translation>    und kann als Spieldatei dienen</translation>
    </message>
    <message>
        <source>Making a Test from a question file</source>
        <translation>Einen Test aus einer Fragendatei erstellen</translation>
    </message>
    <message>
        <source>Creating a Test</source>
        <translation>Einen Test erstellen</translation>
    </message>
    <message>
        <source>1)   Got to Tools ...  Create a Test</source>
        <translation>1)   Extras ...  Test erstellen</translation>
    </message>
    <message>
        <source>2)  Choose File .. Open  and select a question file</source>
        <translation>2)  Datei .. Öffnen und eine Fragendatei wählen</translation>
    </message>
    <message>
        <source>3)  Select questions from the left side and move them to the right side</source>
        <translation>3)  Fragen links auswählen und nach rechts verschieben</translation>
    </message>
    <message>
        <source>4)  Open another file if you would lke to add additional questions</source>
        <translation>4)  Öffnen Sie eine weitere Datei, wenn Sie mehr Fragen hinzufügen möchten</translation>
    </message>
    <message>
        <source>5)  Select File .. Print to create a printed copy of the test</source>
        <translation>5)  Datei .. Drucken erstellt einen gedruckten Test</translation>
    </message>
    <message>
        <source>6)  To create a question file suitable for use within a game Choose File .. Save</source>
        <translation>6)  Für eine Fragendatei, die sich im Spiel verwenden lässt: Datei .. Speichern</translation>
    </message>
    <message>
        <source>Tessarin (4.0) - Master</source>
        <translation>Tessarin (4.0) - Master</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Schnellstart</translation>
    </message>
    <message>
        <source>&amp;Start the Game</source>
        <translation>Spiel &amp;starten</translation>
    </message>
    <message>
        <source>Player List</source>
        <translation>Spielerliste</translation>
    </message>
    <message>
        <source>Double Click to delete</source>
        <translation>Doppelklick zum Entfernen</translation>
    </message>
    <message>
        <source>The help file </source>
        <translation>Die Hilfedatei </translation>
    </message>
    <message>
        <source> cannot be shown.</source>
        <translation> kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Ch&amp;oose questions</source>
        <translation>Fragen &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Start a game</source>
        <translation>Ein Spiel &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Reset Game Files</source>
        <translation>Spieldateien &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Create a &amp;Teacher disk</source>
        <translation>&amp;Lehrer-Diskette erstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game Play</source>
        <translation>S&amp;pielablauf</translation>
    </message>
    <message>
        <source>&amp;Pause the game</source>
        <translation>Spiel &amp;anhalten</translation>
    </message>
    <message>
        <source>Continue the game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Advance One Question</source>
        <translation>Eine Frage &amp;weiter</translation>
    </message>
    <message>
        <source>&amp;Jump to the last question</source>
        <translation>Zur &amp;letzten Frage springen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Collect Questions</source>
        <translation>Fragen &amp;sammeln</translation>
    </message>
    <message>
        <source>Create/Edit a Question File</source>
        <translation>Fragendatei erstellen/bearbeiten</translation>
    </message>
    <message>
        <source>Create a &amp;Test</source>
        <translation>&amp;Test erstellen</translation>
    </message>
    <message>
        <source>&amp;Play as a student</source>
        <translation>Als Schüler &amp;mitspielen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Starting a Game</source>
        <translation>Ein Spiel starten</translation>
    </message>
    <message>
        <source>Making your own questions</source>
        <translation>Eigene Fragen schreiben</translation>
    </message>
    <message>
        <source>Create a Test</source>
        <translation>Einen Test erstellen</translation>
    </message>
    <message>
        <source>Game files missing</source>
        <translation>Spieldateien fehlen</translation>
    </message>
    <message>
        <source>

That game slot cannot be used. Choose &quot;Reset Game Files&quot; in the File menu to lay out the game files again, or reinstall Tessarin.</source>
        <translation>

Dieser Spielplatz kann nicht genutzt werden. Wählen Sie im Menü Datei &quot;Spieldateien zurücksetzen&quot;, um die Spieldateien neu anzulegen, oder installieren Sie Tessarin neu.</translation>
    </message>
    <message>
        <source>There are already two games in progress</source>
        <translation>Es laufen schon zwei Spiele</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You must be a teacher to run the Master Program</source>
        <translation>Das Master-Programm dürfen nur Lehrkräfte starten</translation>
    </message>
    <message>
        <source>Master passsword</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Loading Question Files</source>
        <translation>Fragendateien werden geladen</translation>
    </message>
    <message>
        <source>Waiting for Players to join</source>
        <translation>Warten, bis Spieler beitreten</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> Fragen</translation>
    </message>
    <message>
        <source>Tessarin - Master ... Game </source>
        <translation>Tessarin - Master ... Spiel </translation>
    </message>
    <message>
        <source>Reset game files</source>
        <translation>Spieldateien zurücksetzen</translation>
    </message>
    <message>
        <source>This will reset all games and will cancel any games currently in progress</source>
        <translation>Damit werden alle Spiele zurückgesetzt und alle laufenden Spiele abgebrochen</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Es laufen </translation>
    </message>
    <message>
        <source> games in progress ..are you sure?</source>
        <translation> Spiele ..wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Game files reset</source>
        <translation>Spieldateien zurückgesetzt</translation>
    </message>
    <message>
        <source>All games have been reset</source>
        <translation>Alle Spiele wurden zurückgesetzt</translation>
    </message>
    <message>
        <source>The game files could not be reset:
</source>
        <translation>Die Spieldateien konnten nicht zurückgesetzt werden:
</translation>
    </message>
    <message>
        <source>

Check that the folder gamedata in </source>
        <translation>

Prüfen Sie, ob der Ordner gamedata in </translation>
    </message>
    <message>
        <source> may be written, or reinstall Tessarin.</source>
        <translation> beschreibbar ist, oder installieren Sie Tessarin neu.</translation>
    </message>
    <message>
        <source>Game file error</source>
        <translation>Fehler in den Spieldateien</translation>
    </message>
    <message>
        <source>The game files in
</source>
        <translation>Die Spieldateien in
</translation>
    </message>
    <message>
        <source>
could not be emptied (</source>
        <translation>
konnten nicht geleert werden (</translation>
    </message>
    <message>
        <source>).
Choose &quot;Reset Game Files&quot; before the next game.</source>
        <translation>).
Wählen Sie vor dem nächsten Spiel &quot;Spieldateien zurücksetzen&quot;.</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Ergebnisse drucken</translation>
    </message>
    <message>
        <source>Would you like to view the results of this game?</source>
        <translation>Möchten Sie die Ergebnisse dieses Spiels ansehen?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>All Files (*.que)</source>
        <translation>Alle Dateien (*.que)</translation>
    </message>
    <message>
        <source>No creator.exe</source>
        <translation>Kein creator.exe</translation>
    </message>
    <message>
        <source>Could not find the Question Creator</source>
        <translation>Der Fragen-Editor wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Missing destination disk</source>
        <translation>Zieldiskette fehlt</translation>
    </message>
    <message>
        <source>Insert a formatted disk in drive A: and try again</source>
        <translation>Legen Sie eine formatierte Diskette in Laufwerk A: ein und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Write protected disk</source>
        <translation>Schreibgeschützte Diskette</translation>
    </message>
    <message>
        <source>Disk in drive A: is write protected</source>
        <translation>Die Diskette in Laufwerk A: ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Disk is full</source>
        <translation>Diskette ist voll</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>The Question Creator could not be copied to
</source>
        <translation>Der Fragen-Editor konnte nicht kopiert werden nach
</translation>
    </message>
    <message>
        <source>Question creator completed</source>
        <translation>Fragen-Editor fertig</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Kopieren abgeschlossen</translation>
    </message>
    <message>
        <source>The Question Creator has not been installed</source>
        <translation>Der Fragen-Editor ist nicht installiert</translation>
    </message>
    <message>
        <source>The Student program has not been installed</source>
        <translation>Das Student-Programm ist nicht installiert</translation>
    </message>
    <message>
        <source>Results saved as </source>
        <translation>Ergebnisse gespeichert als </translation>
    </message>
    <message>
        <source>New player: %1</source>
        <translation>Neuer Spieler: %1</translation>
    </message>
    <message>
        <source>Unfinished Game</source>
        <translation>Unbeendetes Spiel</translation>
    </message>
    <message>
        <source>A game is set up already: end it first.</source>
        <translation>Es ist schon ein Spiel eingerichtet: Beenden Sie es zuerst.</translation>
    </message>
    <message>
        <source>The unfinished game could not be discarded (%1).</source>
        <translation>Das unbeendete Spiel konnte nicht verworfen werden (%1).</translation>
    </message>
</context>
<context>
    <name>MoodleExport</name>
    <message>
        <source>1 question was left out, as Moodle would not read it as it is:</source>
        <translation>1 Frage wurde ausgelassen, da Moodle sie so nicht lesen würde:</translation>
    </message>
    <message>
        <source> questions were left out, as Moodle would not read them as they are:</source>
        <translation> Fragen wurden ausgelassen, da Moodle sie so nicht lesen würde:</translation>
    </message>
    <message>
        <source>question </source>
        <translation>Frage </translation>
    </message>
    <message>
        <source>and </source>
        <translation>und </translation>
    </message>
    <message>
        <source> more</source>
        <translation> weitere</translation>
    </message>
</context>
<context>
    <name>NameFilter</name>
    <message>
        <source>A name has 3 to 15 characters. Please choose another name.</source>
        <translation>Ein Name hat 3 bis 15 Zeichen. Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>A name cannot hold * or /. Please choose another name.</source>
        <translation>Ein Name darf kein * und keinen / enthalten. Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>This name holds a character that cannot be used. Please choose another name.</source>
        <translation>Dieser Name enthält ein Zeichen, das nicht erlaubt ist. Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>This name cannot be used. Please choose another name.</source>
        <translation>Dieser Name ist nicht erlaubt. Bitte wähle einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Macht euch</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>The question list %1 cannot be read (%2).</source>
        <translation>Die Fragenliste %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The question list %1 holds no questions.</source>
        <translation>Die Fragenliste %1 enthält keine Fragen.</translation>
    </message>
    <message>
        <source>The answer time %1 cannot be read (%2).</source>
        <translation>Die Antwortzeit %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>empty file</source>
        <translation>leere Datei</translation>
    </message>
    <message>
        <source>Question # </source>
        <translation>Frage Nr. </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>You were correct</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>YOU</source>
        <translation>DU</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Get Ready</comment>
        <translation>bereit</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Frage %1 von %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>Press any key to close the game.</source>
        <translation>Drücke eine beliebige Taste, um das Spiel zu schließen.</translation>
    </message>
    <message>
        <source>Game paused: waiting for the teacher (%1 s)</source>
        <translation>Spiel angehalten: Warten auf die Lehrkraft (%1 s)</translation>
    </message>
    <message>
        <source>Back in the game</source>
        <translation>Wieder im Spiel</translation>
    </message>
</context>
<context>
    <name>PlayerServer</name>
    <message>
        <source> has joined the game</source>
        <translation> ist dem Spiel beigetreten</translation>
    </message>
    <message>
        <source>Answer from </source>
        <translation>Antwort von </translation>
    </message>
    <message>
        <source> ignored: </source>
        <translation> ignoriert: </translation>
    </message>
    <message>
        <source>Received answer from </source>
        <translation>Antwort empfangen von </translation>
    </message>
    <message>
        <source>Answer received from </source>
        <translation>Antwort eingegangen von </translation>
    </message>
    <message>
        <source>no question was sent yet</source>
        <translation>noch keine Frage gesendet</translation>
    </message>
    <message>
        <source>question %1 was answered already</source>
        <translation>Frage %1 wurde schon beantwortet</translation>
    </message>
    <message>
        <source>%1 points are not within %2 to %3</source>
        <translation>%1 Punkte liegen nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <source>the total %1 is not %2 + %3</source>
        <translation>die Summe %1 ist nicht %2 + %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Players connected</source>
        <translation>
            <numerusform>%n Spieler verbunden</numerusform>
            <numerusform>%n Spieler verbunden</numerusform>
        </translation>
    </message>
    <message>
        <source>a name has 3 to 15 characters</source>
        <translation>ein Name hat 3 bis 15 Zeichen</translation>
    </message>
    <message>
        <source>a name cannot hold * or /</source>
        <translation>ein Name darf kein * und keinen / enthalten</translation>
    </message>
    <message>
        <source>the name holds a character that cannot be used</source>
        <translation>der Name enthält ein Zeichen, das nicht erlaubt ist</translation>
    </message>
    <message>
        <source>the name cannot be used</source>
        <translation>der Name ist nicht erlaubt</translation>
    </message>
    <message>
        <source>the game is over</source>
        <translation>das Spiel ist vorbei</translation>
    </message>
    <message>
        <source>the game is full</source>
        <translation>das Spiel ist voll</translation>
    </message>
    <message>
        <source>the name is taken in this game</source>
        <translation>der Name ist in diesem Spiel schon vergeben</translation>
    </message>
    <message>
        <source>%1 was turned away: %2</source>
        <translation>%1 wurde abgewiesen: %2</translation>
    </message>
    <message>
        <source>Socket </source>
        <translation>Socket </translation>
    </message>
    <message>
        <source> is back: </source>
        <translation> ist zurück: </translation>
    </message>
    <message>
        <source> is back in the game</source>
        <translation> ist wieder im Spiel</translation>
    </message>
</context>
<context>
    <name>Playercomm</name>
    <message>
        <source>Player Message</source>
        <translation>Nachricht an Spieler</translation>
    </message>
    <message>
        <source>Socket #</source>
        <translation>Socket Nr.</translation>
    </message>
    <message>
        <source>Remove Player from the game</source>
        <translation>Spieler aus dem Spiel entfernen</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>This player is no longer in the game</source>
        <translation>Dieser Spieler ist nicht mehr im Spiel</translation>
    </message>
    <message>
        <source>Message sent to %1, who is removed from the game.</source>
        <translation>Nachricht an %1 gesendet, der Spieler wird aus dem Spiel entfernt.</translation>
    </message>
    <message>
        <source>Message sent to %1.</source>
        <translation>Nachricht an %1 gesendet.</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Quit the game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Willst du wirklich aufhören?</translation>
    </message>
</context>
<context>
    <name>PracticeList</name>
    <message>
        <source>Input past end of file</source>
        <translation>Eingabe hinter dem Dateiende</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> ist beschädigt</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> Fragen</translation>
    </message>
</context>
<context>
    <name>PracticeQuestions</name>
    <message>
        <source>How many questions</source>
        <translation>Wie viele Fragen</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> could not be opened</source>
        <translation> konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Eingabe hinter dem Dateiende</translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> ist beschädigt</translation>
    </message>
    <message>
        <source>No questions</source>
        <translation>Keine Fragen</translation>
    </message>
    <message>
        <source> has no questions</source>
        <translation> enthält keine Fragen</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>This file appears to be corrupt</source>
        <translation>Diese Datei scheint beschädigt zu sein</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Es laufen </translation>
    </message>
    <message>
        <source> questions.  
How many would you like to use</source>
        <translation> Fragen.  
Wie viele möchtest du verwenden?</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>Question # </source>
        <translation>Frage Nr. </translation>
    </message>
    <message>
        <source>Wake up</source>
        <translation>Aufwachen!</translation>
    </message>
    <message>
        <source>You were correct</source>
        <translation>Richtig!</translation>
    </message>
</context>
<context>
    <name>PracticeSummary</name>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Your score was </source>
        <translation>Deine Punktzahl: </translation>
    </message>
    <message>
        <source> out of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Number of Questions: </source>
        <translation>Anzahl der Fragen:  </translation>
    </message>
    <message>
        <source>Correct Answers    : </source>
        <translation>Richtige Antworten: </translation>
    </message>
    <message>
        <source>Test Result        : </source>
        <translation>Testergebnis:       </translation>
    </message>
    <message>
        <source>Questions answered incorrectly</source>
        <translation>Falsch beantwortete Fragen</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>QuestionCatalog</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>QuestionClock</name>
    <message>
        <source>Waiting for DO or Die</source>
        <translation>Warten auf ALLES ODER NICHTS</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Frage </translation>
    </message>
    <message>
        <source>Question Number </source>
        <translation>Frage Nummer </translation>
    </message>
    <message>
        <source> has been sent</source>
        <translation> wurde gesendet</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Delaying for last question</source>
        <translation>Verzögerung vor der letzten Frage</translation>
    </message>
    <message>
        <source>Sending Question</source>
        <translation>Frage wird gesendet</translation>
    </message>
    <message>
        <source> seconds left</source>
        <translation> Sekunden übrig</translation>
    </message>
    <message>
        <source>Waiting for the game to end</source>
        <translation>Warten auf das Spielende</translation>
    </message>
    <message>
        <source>Gathering TCP standings</source>
        <translation>TCP-Rangliste wird gesammelt</translation>
    </message>
    <message>
        <source>Next queston will be #</source>
        <translation>Nächste Frage ist Nr. </translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Spiel angehalten</translation>
    </message>
    <message>
        <source>Waiting for the last question</source>
        <translation>Warten auf die letzte Frage</translation>
    </message>
    <message>
        <source>Waiting for game to end</source>
        <translation>Warten auf das Spielende</translation>
    </message>
</context>
<context>
    <name>QuestionDocument</name>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>the file ends inside question %1</source>
        <translation>die Datei endet mitten in Frage %1</translation>
    </message>
</context>
<context>
    <name>QuestionImport</name>
    <message>
        <source>more than five answers</source>
        <translation>mehr als fünf Antworten</translation>
    </message>
    <message>
        <source>no wrong answer</source>
        <translation>keine falsche Antwort</translation>
    </message>
    <message>
        <source>more than one right answer</source>
        <translation>mehr als eine richtige Antwort</translation>
    </message>
    <message>
        <source>not a multiple-choice question</source>
        <translation>keine Multiple-Choice-Frage</translation>
    </message>
    <message>
        <source>an empty question or answer</source>
        <translation>eine leere Frage oder Antwort</translation>
    </message>
    <message>
        <source>an answer ending with *</source>
        <translation>eine Antwort, die mit * endet</translation>
    </message>
    <message>
        <source>characters a question file cannot hold</source>
        <translation>Zeichen, die eine Fragendatei nicht speichern kann</translation>
    </message>
    <message>
        <source>no ANSWER line before the end of the file</source>
        <translation>keine ANSWER-Zeile vor dem Dateiende</translation>
    </message>
    <message>
        <source>a picture, which would be lost</source>
        <translation>ein Bild, das verloren ginge</translation>
    </message>
    <message>
        <source>answers in more than one place</source>
        <translation>Antworten an mehr als einer Stelle</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>das ist keine Textdatei</translation>
    </message>
</context>
<context>
    <name>QuestionMaker</name>
    <message>
        <source>Too many Questions</source>
        <translation>Zu viele Fragen</translation>
    </message>
    <message>
        <source>You have reched the maximum number of questions in a file</source>
        <translation>Sie haben die Höchstzahl an Fragen in einer Datei erreicht</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> Fragen</translation>
    </message>
</context>
<context>
    <name>QuestionSource</name>
    <message>
        <source> question</source>
        <translation> Frage</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> Fragen</translation>
    </message>
    <message>
        <source>line </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>and </source>
        <translation>und </translation>
    </message>
    <message>
        <source> more</source>
        <translation> weitere</translation>
    </message>
    <message>
        <source>Badly structured file</source>
        <translation>Fehlerhafter Dateiaufbau</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> ist beschädigt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source> cannot be read (</source>
        <translation> kann nicht gelesen werden (</translation>
    </message>
    <message>
        <source> is not a valid </source>
        <translation> ist keine gültige </translation>
    </message>
    <message>
        <source> file: line </source>
        <translation>-Datei: Zeile </translation>
    </message>
    <message>
        <source> holds no questions</source>
        <translation> enthält keine Fragen</translation>
    </message>
    <message>
        <source>No question of the file </source>
        <translation>Keine Frage der Datei </translation>
    </message>
    <message>
        <source> fits a question file:
</source>
        <translation> passt in eine Fragendatei:
</translation>
    </message>
    <message>
        <source> read from </source>
        <translation> gelesen aus </translation>
    </message>
    <message>
        <source> was</source>
        <translation> wurde</translation>
    </message>
    <message>
        <source> were</source>
        <translation> wurden</translation>
    </message>
    <message>
        <source> skipped because a question file cannot hold </source>
        <translation> übersprungen; eine Fragendatei kann </translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie nicht fassen</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie nicht fassen</translation>
    </message>
</context>
<context>
    <name>QuestionText</name>
    <message>
        <source>The character &quot;</source>
        <translation>Das Zeichen &quot;</translation>
    </message>
    <message>
        <source>&quot; cannot be kept in a question file. Please write it another way.</source>
        <translation>&quot; kann nicht in einer Fragendatei stehen. Bitte schreib es anders.</translation>
    </message>
    <message>
        <source>This question will not fit the game screen at 1024x768 without scrolling. Please make it shorter.</source>
        <translation>Diese Frage passt bei 1024x768 nicht ohne Scrollen auf den Spielbildschirm. Bitte kürze sie.</translation>
    </message>
</context>
<context>
    <name>Question_Editor</name>
    <message>
        <source>Question Editor</source>
        <translation>Fragen bearbeiten</translation>
    </message>
    <message>
        <source>Question Number </source>
        <translation>Frage Nummer </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Other Answers</source>
        <translation>Andere Antworten</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Some of these characters cannot be kept in a question file. Please replace them.</source>
        <translation>Einige dieser Zeichen können nicht in einer Fragendatei stehen. Bitte ersetzen Sie sie.</translation>
    </message>
    <message>
        <source>Other Answer %1</source>
        <translation>Andere Antwort %1</translation>
    </message>
</context>
<context>
    <name>Reception</name>
    <message>
        <source>You are being removed from the game</source>
        <translation>Du wirst aus dem Spiel entfernt</translation>
    </message>
    <message>
        <source>Sorry, this game is full</source>
        <translation>Leider ist dieses Spiel voll</translation>
    </message>
    <message>
        <source>The name %1 is taken in this game</source>
        <translation>Der Name %1 ist in diesem Spiel schon vergeben</translation>
    </message>
    <message>
        <source>Sorry, this game is over</source>
        <translation>Leider ist dieses Spiel vorbei</translation>
    </message>
</context>
<context>
    <name>ResultsPrintForm</name>
    <message>
        <source>Final Standings</source>
        <translation>Endstand</translation>
    </message>
    <message>
        <source>Print the questions on a second page</source>
        <translation>Fragen auf 2. Seite drucken</translation>
    </message>
    <message>
        <source>&amp;By Question</source>
        <translation>&amp;Nach Fragen</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Als &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Final Standings  -  </source>
        <translation>Endstand  -  </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Questions, hardest first  -  </source>
        <translation>Fragen, die schwierigsten zuerst  -  </translation>
    </message>
    <message>
        <source>Results saved as </source>
        <translation>Ergebnisse gespeichert als </translation>
    </message>
    <message>
        <source>The results could not be saved (</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden (</translation>
    </message>
    <message>
        <source>&amp;Standings</source>
        <translation>&amp;Rangliste</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All Files (*.*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Results not saved</source>
        <translation>Ergebnisse nicht gespeichert</translation>
    </message>
    <message>
        <source>The results could not be saved as
</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden als
</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing completed</source>
        <translation>Drucken abgeschlossen</translation>
    </message>
    <message>
        <source>The results have been sent to the printer</source>
        <translation>Die Ergebnisse wurden an den Drucker gesendet</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Results by question</source>
        <translation>Ergebnisse nach Frage</translation>
    </message>
    <message>
        <source>(left after question %1)</source>
        <translation>(nach Frage %1 gegangen)</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Game Setup</source>
        <translation>Spiel einrichten</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>Answer Time</source>
        <translation>Antwortzeit</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Teacher Verification</source>
        <translation>Lehrkraft bestätigen</translation>
    </message>
    <message>
        <source>Enter your name please</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Too few questions</source>
        <translation>Zu wenige Fragen</translation>
    </message>
    <message>
        <source>A game needs at least %1 questions, and this file has %2. Please choose another file.</source>
        <translation>Ein Spiel braucht mindestens %1 Fragen, und diese Datei hat %2. Bitte wählen Sie eine andere Datei.</translation>
    </message>
</context>
<context>
    <name>SetupList</name>
    <message>
        <source>it is an absolute path</source>
        <translation>es ist ein absoluter Pfad</translation>
    </message>
    <message>
        <source>it names a drive</source>
        <translation>es nennt ein Laufwerk</translation>
    </message>
    <message>
        <source>it leads out of its folder</source>
        <translation>es führt aus seinem Ordner hinaus</translation>
    </message>
    <message>
        <source>it has an empty folder or file name</source>
        <translation>es hat einen leeren Ordner- oder Dateinamen</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>es enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>it names a device or a name of dots and blanks only</source>
        <translation>es nennt ein Gerät oder einen Namen nur aus Punkten und Leerzeichen</translation>
    </message>
</context>
<context>
    <name>ShareBar</name>
    <message>
        <source>%1% right</source>
        <translation>%1 % richtig</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Anteil richtig</translation>
    </message>
</context>
<context>
    <name>SlotBoard</name>
    <message>
        <source>There is no game in progress</source>
        <translation>Es läuft kein Spiel</translation>
    </message>
    <message>
        <source>There is a game in progress</source>
        <translation>Es läuft ein Spiel</translation>
    </message>
    <message>
        <source>There are two games in progress</source>
        <translation>Es laufen zwei Spiele</translation>
    </message>
    <message>
        <source>Join </source>
        <translation>Mitspielen: </translation>
    </message>
</context>
<context>
    <name>SlotChoice</name>
    <message>
        <source>    Games in Progress
</source>
        <translation>    Laufende Spiele
</translation>
    </message>
</context>
<context>
    <name>SpreadPanel</name>
    <message>
        <source>Hide (F8)</source>
        <translation>Ausblenden (F8)</translation>
    </message>
    <message>
        <source>Show (F8)</source>
        <translation>Zeigen (F8)</translation>
    </message>
    <message>
        <source>How the class answered is hidden</source>
        <translation>Wie die Klasse geantwortet hat, ist ausgeblendet</translation>
    </message>
    <message>
        <source>How the class answered shows here after each question.</source>
        <translation>Wie die Klasse geantwortet hat, steht hier nach jeder Frage.</translation>
    </message>
    <message>
        <source>Hardest so far (double-click one to see it whole)</source>
        <translation>Bisher am schwersten (Doppelklick: ganze Frage)</translation>
    </message>
    <message>
        <source>Hardest so far</source>
        <translation>Bisher am schwersten</translation>
    </message>
    <message>
        <source>Question %1: %2 right, %3 wrong, %4 no answer</source>
        <translation>Frage %1: %2 richtig, %3 falsch, %4 ohne Antwort</translation>
    </message>
    <message>
        <source>No browser player played this question: which answer a player chose is known for browser players only.</source>
        <translation>Kein Spieler im Browser hat diese Frage gespielt: Welche Antwort jemand gewählt hat, ist nur bei Spielern im Browser bekannt.</translation>
    </message>
    <message>
        <source>Right, wrong and no answer count every player (%1).</source>
        <translation>Richtig, falsch und ohne Antwort zählen alle Spieler (%1).</translation>
    </message>
    <message>
        <source>Chosen in a browser:</source>
        <translation>Im Browser gewählt:</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 richtig</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>ohne Antwort</translation>
    </message>
    <message>
        <source>Right, wrong and no answer count every player (%1). Which answer was chosen is known for browser players only (%2 here): desktop students do not send it.</source>
        <translation>Richtig, falsch und ohne Antwort zählen alle Spieler (%1). Welche Antwort gewählt wurde, ist nur bei Spielern im Browser bekannt (hier %2): Das Schülerprogramm sendet sie nicht.</translation>
    </message>
    <message>
        <source>%1

Right answer: %2

%3</source>
        <translation>%1

Richtige Antwort: %2

%3</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>Show how the class answered</source>
        <translation>Zeigen, wie die Klasse geantwortet hat</translation>
    </message>
    <message>
        <source>Hide how the class answered</source>
        <translation>Ausblenden, wie die Klasse geantwortet hat</translation>
    </message>
    <message>
        <source>Question %1:  %2% right  %3</source>
        <translation>Frage %1:  %2 % richtig  %3</translation>
    </message>
</context>
<context>
    <name>StandingsBox</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Standings - Top 20! ( %1 players)</source>
        <translation>Rangliste - Top 20! (%1 Spieler)</translation>
    </message>
</context>
<context>
    <name>TestLayout</name>
    <message>
        <source>Name __________________</source>
        <translation>Name __________________</translation>
    </message>
    <message>
        <source>Answer = </source>
        <translation>Antwort = </translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
    </message>
    <message>
        <source>(The picture </source>
        <translation>(Das Bild </translation>
    </message>
    <message>
        <source> cannot be printed.)</source>
        <translation> kann nicht gedruckt werden.)</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Lösungsschlüssel</translation>
    </message>
</context>
<context>
    <name>Unattended</name>
    <message>
        <source>Installs Tessarin from this folder. Without options it opens the installation window.</source>
        <translation>Installiert Tessarin aus diesem Ordner. Ohne Optionen öffnet es das Installationsfenster.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Installs into FOLDER without windows, asking nothing.</source>
        <translation>Installiert ohne Fenster und ohne Rückfragen nach ORDNER.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>ORDNER</translation>
    </message>
</context>
<context>
    <name>UnfinishedGame</name>
    <message>
        <source>The game &quot;%1&quot; of %2 did not end: %3 of its %4 questions were played, with %5 players.</source>
        <translation>Das Spiel &quot;%1&quot; von %2 wurde nicht beendet: %3 seiner %4 Fragen wurden gespielt, mit %5 Spielern.</translation>
    </message>
</context>
<context>
    <name>UnfinishedWindow</name>
    <message>
        <source>Unfinished Game</source>
        <translation>Unbeendetes Spiel</translation>
    </message>
    <message>
        <source>

Another game uses its game slot now: it cannot be resumed, but its results so far can be seen.</source>
        <translation>

Ein anderes Spiel belegt jetzt seinen Spielplatz: Es kann nicht fortgesetzt werden, aber seine bisherigen Ergebnisse können angesehen werden.</translation>
    </message>
    <message>
        <source>

Resume plays on from the question that was running, from its start; the players come back with their totals.</source>
        <translation>

Fortsetzen spielt ab der Frage weiter, die gerade lief, von ihrem Anfang an; die Spieler kommen mit ihren Punktständen zurück.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Results so &amp;far</source>
        <translation>&amp;Bisherige Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Discard the unfinished game? Its answers are lost.</source>
        <translation>Das unbeendete Spiel verwerfen? Seine Antworten gehen verloren.</translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Enter Your Wager</source>
        <translation>Gib deinen Einsatz ein</translation>
    </message>
    <message>
        <source>You do not have enough points</source>
        <translation>Du hast nicht genug Punkte</translation>
    </message>
    <message>
        <source>This is the last question.</source>
        <translation>Dies ist die letzte Frage.</translation>
    </message>
    <message>
        <source>Your total is %1 points.</source>
        <translation>Du hast insgesamt %1 Punkte.</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>Noch %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Join the game</source>
        <translation>Mitspielen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>This is the last Question!</source>
        <translation>Das ist die letzte Frage!</translation>
    </message>
    <message>
        <source>The game cannot be reached</source>
        <translation>Das Spiel ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Connection lost - reconnecting</source>
        <translation>Verbindung verloren - neuer Versuch</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>You are playing in another window</source>
        <translation>Du spielst in einem anderen Fenster</translation>
    </message>
    <message>
        <source>Waiting for the next question
</source>
        <translation>Warte auf die nächste Frage
</translation>
    </message>
    <message>
        <source>Please join the game again</source>
        <translation>Bitte tritt dem Spiel erneut bei</translation>
    </message>
    <message>
        <source>You have been removed from the game</source>
        <translation>Du wurdest aus dem Spiel entfernt</translation>
    </message>
    <message>
        <source>Rejoining the game</source>
        <translation>Du kehrst ins Spiel zurück</translation>
    </message>
    <message>
        <source>Your rank: %1 of %2</source>
        <translation>Dein Platz: %1 von %2</translation>
    </message>
    <message>
        <source>Correct answer: %1, %2. Total Points: %3</source>
        <translation>Richtige Antwort: %1, %2. Gesamtpunkte: %3</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About creator</source>
        <translation>Über creator</translation>
    </message>
    <message>
        <source>Use this package to create questions to be used in Network Tessarin</source>
        <translation>Mit diesem Programm erstellst du Fragen für Network Tessarin</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmDocument</name>
    <message>
        <source>Insert a picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Incorrect Answers</source>
        <translation>Falsche Antworten</translation>
    </message>
    <message>
        <source>Fi&amp;rst</source>
        <translation>E&amp;rste</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Le&amp;tzte</translation>
    </message>
    <message>
        <source>Make a Ne&amp;w Question</source>
        <translation>&amp;Neue Frage</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Frage </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Start a new file first</source>
        <translation>Lege zuerst eine neue Datei an</translation>
    </message>
    <message>
        <source>You are at the last question</source>
        <translation>Du bist bei der letzten Frage</translation>
    </message>
    <message>
        <source>This question has not been completed</source>
        <translation>Diese Frage ist noch nicht fertig</translation>
    </message>
    <message>
        <source>The last question has not been completed</source>
        <translation>Die letzte Frage ist noch nicht fertig</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Frage löschen</translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Löschen: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;Pictures (*.bmp *.ico)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.bmp *.gif);;Bilder (*.bmp *.ico)</translation>
    </message>
    <message>
        <source> is not a picture that can be shown. Choose a BMP, JPEG, PNG, GIF or ICO picture.</source>
        <translation> ist kein Bild, das angezeigt werden kann. Wähle ein BMP-, JPEG-, PNG-, GIF- oder ICO-Bild.</translation>
    </message>
    <message>
        <source>Incorrect Answer %1</source>
        <translation>Falsche Antwort %1</translation>
    </message>
    <message>
        <source>Picture description</source>
        <translation>Bildbeschreibung</translation>
    </message>
    <message>
        <source>Picture description, said to players who cannot see the picture</source>
        <translation>Bildbeschreibung, die Spielern vorgelesen wird, die das Bild nicht sehen können</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This file has not been saved <byte value="xd"/>
Save it first?</source>
        <translation>Diese Datei wurde nicht gespeichert <byte value="xd"/>
Zuerst speichern?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Convert to Lower case</source>
        <translation>In &amp;Kleinbuchstaben umwandeln</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Symbol</source>
        <translation>&amp;Sonderzeichen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>Hilfe &amp;durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>h:mm AP</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>This file needs to be converted to the new format</source>
        <translation>Diese Datei muss in das neue Format umgewandelt werden</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Convert </source>
        <translation>Umwandeln: </translation>
    </message>
    <message>
        <source>The file format has been converted to include pictures</source>
        <translation>Das Dateiformat wurde umgewandelt und kann jetzt Bilder enthalten</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> could not be converted (</source>
        <translation> konnte nicht umgewandelt werden (</translation>
    </message>
    <message>
        <source>Badly structured file</source>
        <translation>Fehlerhafter Dateiaufbau</translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> ist beschädigt</translation>
    </message>
    <message>
        <source>Incorrect filename or path</source>
        <translation>Falscher Dateiname oder Pfad</translation>
    </message>
    <message>
        <source> cannot be read</source>
        <translation> kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Schließen ohne Speichern</translation>
    </message>
    <message>
        <source>This file has not been saved .. save it?</source>
        <translation>Diese Datei wurde nicht gespeichert .. speichern?</translation>
    </message>
    <message>
        <source>Delete question file</source>
        <translation>Fragendatei löschen</translation>
    </message>
    <message>
        <source>This question file has not been opened or saved, so there is no file to delete</source>
        <translation>Diese Fragendatei wurde weder geöffnet noch gespeichert, es gibt also keine Datei zum Löschen</translation>
    </message>
    <message>
        <source>This will permanently delete the file </source>
        <translation>Damit wird diese Datei endgültig gelöscht: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
Are you sure?</source>
        <translation><byte value="xd"/>
Bist du sicher?</translation>
    </message>
    <message>
        <source> could not be deleted</source>
        <translation> konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Bad Path</source>
        <translation>Ungültiger Pfad</translation>
    </message>
    <message>
        <source>The class file </source>
        <translation>Die Klassendatei </translation>
    </message>
    <message>
        <source> or its picture folder is a link, not a real place in the Commonfiles folder, so nothing was saved.
Check with your system administrator.</source>
        <translation> oder ihr Bilderordner ist eine Verknüpfung und kein echter Ort im Ordner Commonfiles, deshalb wurde nichts gespeichert.
Frag deinen Systemverwalter.</translation>
    </message>
    <message>
        <source>Save Tessarin File</source>
        <translation>Tessarin-Datei speichern</translation>
    </message>
    <message>
        <source>Question Files (*.que);;All Files (*)</source>
        <translation>Fragendateien (*.que);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Datei vorhanden</translation>
    </message>
    <message>
        <source>That file exists .. overwrite</source>
        <translation>Diese Datei gibt es schon .. überschreiben?</translation>
    </message>
    <message>
        <source>Enter a Title for this set of questions</source>
        <translation>Geben Sie diesen Fragen einen Titel</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>File and images saved</source>
        <translation>Datei und Bilder gespeichert</translation>
    </message>
    <message>
        <source>The file was saved, but these pictures could not be copied into its picture folder: </source>
        <translation>Die Datei wurde gespeichert, aber diese Bilder konnten nicht in ihren Bilderordner kopiert werden: </translation>
    </message>
    <message>
        <source>. Insert them again from where they are now, then save.</source>
        <translation>. Füge sie von ihrem jetzigen Ort aus neu ein und speichere dann.</translation>
    </message>
    <message>
        <source>Something has gone wrong <byte value="xd"/>
 Check with your sytem adminisitrator to be sure the Commonfiles folder exists and that you have access to it</source>
        <translation>Etwas ist schiefgegangen <byte value="xd"/>
 Frag deinen Systemverwalter, ob es den Ordner Commonfiles gibt und ob du darauf zugreifen darfst</translation>
    </message>
    <message>
        <source>Invalid path name</source>
        <translation>Ungültiger Pfadname</translation>
    </message>
    <message>
        <source>You can not save to this location</source>
        <translation>An diesem Ort kannst du nicht speichern</translation>
    </message>
    <message>
        <source>

Your questions are still here. Ask your teacher to let students write into the CommonFiles folder, or save them as a file in a folder of your own.</source>
        <translation>

Deine Fragen sind noch da. Bitte deine Lehrkraft, Schülern das Schreiben in den Ordner CommonFiles zu erlauben, oder speichere sie als Datei in einem eigenen Ordner.</translation>
    </message>
    <message>
        <source>

Your questions are still here. Save them again with &quot;Save as part of a class file&quot; for your teacher, or as a file in a folder of your own, such as your Documents folder.</source>
        <translation>

Deine Fragen sind noch da. Speichere sie erneut als &quot;Teil einer Klassendatei&quot; für deine Lehrkraft oder als Datei in einem eigenen Ordner, etwa in deinem Ordner Dokumente.</translation>
    </message>
    <message>
        <source>Your file has been sent to the Printer</source>
        <translation>Deine Datei wurde an den Drucker gesendet</translation>
    </message>
    <message>
        <source>The file could not be printed</source>
        <translation>Die Datei konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Beenden ohne Speichern</translation>
    </message>
    <message>
        <source>File Conversion</source>
        <translation>Datei umwandeln</translation>
    </message>
    <message>
        <source>Convert this entire file to lowercase?</source>
        <translation>Die ganze Datei in Kleinbuchstaben umwandeln?</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Der Hilfeinhalt kann nicht angezeigt werden. Zu diesem Projekt gibt es keine Hilfe.</translation>
    </message>
    <message>
        <source>The help file </source>
        <translation>Die Hilfedatei </translation>
    </message>
    <message>
        <source> cannot be shown.</source>
        <translation> kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>A game needs at least %1 questions, and this file has %2. Add more before a class plays it.</source>
        <translation>Ein Spiel braucht mindestens %1 Fragen, und diese Datei hat %2. Fügen Sie weitere hinzu, bevor eine Klasse sie spielt.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Question Creator</source>
        <translation>Fragen-Editor</translation>
    </message>
</context>
<context>
    <name>lastquestion</name>
    <message>
        <source>                     This is the last Question!</source>
        <translation>Das ist die letzte Frage!</translation>
    </message>
    <message>
        <source>Do - OR - Die</source>
        <translation>Alles - ODER - Nichts</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>Noch %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Master passsword</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Type the new password again</source>
        <translation>Geben Sie das neue Passwort noch einmal ein</translation>
    </message>
    <message>
        <source>The two passwords differ; nothing was changed.</source>
        <translation>Die beiden Passwörter sind verschieden; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>Das Passwort wurde geändert.</translation>
    </message>
    <message>
        <source>The Tessarin student program could not be started:
</source>
        <translation>Das Tessarin-Schülerprogramm konnte nicht gestartet werden:
</translation>
    </message>
    <message>
        <source>

Check that Tessarin is installed completely in this folder, or reinstall it.</source>
        <translation>

Prüfen Sie, ob Tessarin vollständig in diesem Ordner installiert ist, oder installieren Sie es neu.</translation>
    </message>
</context>
<context>
    <name>mainform</name>
    <message>
        <source>Question Maker</source>
        <translation>Test-Ersteller</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Double Click to Add a question</source>
        <translation>Doppelklick zum Hinzufügen einer Frage</translation>
    </message>
    <message>
        <source>Double Click to Remove a question</source>
        <translation>Doppelklick zum Entfernen einer Frage</translation>
    </message>
    <message>
        <source>Add one question</source>
        <translation>Eine Frage hinzufügen</translation>
    </message>
    <message>
        <source>Remove one question</source>
        <translation>Eine Frage entfernen</translation>
    </message>
    <message>
        <source>Add ALL questions</source>
        <translation>ALLE Fragen hinzufügen</translation>
    </message>
    <message>
        <source>Remove ALL questions</source>
        <translation>ALLE Fragen entfernen</translation>
    </message>
    <message>
        <source>&amp;Show Complete Questions and Answers</source>
        <translation>&amp;Ganze Fragen und Antworten zeigen</translation>
    </message>
    <message>
        <source>&amp;Open a file</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Return/E&amp;xit</source>
        <translation>Zurück/&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open a Moodle &amp;file...</source>
        <translation>&amp;Moodle-Datei öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>S&amp;ave as a text file</source>
        <translation>Als &amp;Textdatei speichern</translation>
    </message>
    <message>
        <source>Save for &amp;Moodle...</source>
        <translation>Für M&amp;oodle speichern...</translation>
    </message>
    <message>
        <source>&amp;Print/Create Test</source>
        <translation>&amp;Drucken/Test erstellen</translation>
    </message>
    <message>
        <source>Open a Moodle file</source>
        <translation>Eine Moodle-Datei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>All Files (*.*) (*.que)</source>
        <translation>Alle Dateien (*.*) (*.que)</translation>
    </message>
    <message>
        <source>Give your questions a category name</source>
        <translation>Geben Sie Ihren Fragen einen Kategorienamen</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Datei nicht gespeichert</translation>
    </message>
    <message>
        <source>The category name holds characters that a question file cannot store</source>
        <translation>Der Kategoriename enthält Zeichen, die eine Fragendatei nicht speichern kann</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>Your file has been saved as </source>
        <translation>Ihre Datei wurde gespeichert als </translation>
    </message>
    <message>
        <source>All Files (*.*) (*.txt)</source>
        <translation>Alle Dateien (*.*) (*.txt)</translation>
    </message>
    <message>
        <source>You have no questions</source>
        <translation>Sie haben keine Fragen</translation>
    </message>
    <message>
        <source>Save for Moodle</source>
        <translation>Für Moodle speichern</translation>
    </message>
    <message>
        <source>Nothing was saved. </source>
        <translation>Es wurde nichts gespeichert. </translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> could not be saved (</source>
        <translation> konnte nicht gespeichert werden (</translation>
    </message>
    <message>
        <source>File has not been saved</source>
        <translation>Datei wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Would you like to save this file before exiting?</source>
        <translation>Möchten Sie diese Datei vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
</context>
<context>
    <name>preprint</name>
    <message>
        <source>Print Controls</source>
        <translation>Druckeinstellungen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Use Today&apos;s Date</source>
        <translation>Heutiges Datum</translation>
    </message>
    <message>
        <source>Custom Date</source>
        <translation>Eigenes Datum</translation>
    </message>
    <message>
        <source>Randomly scramble the questions</source>
        <translation>Fragen zufällig mischen</translation>
    </message>
    <message>
        <source>&amp;Print / Preview</source>
        <translation>Drucken / &amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Enter a title</source>
        <translation>Titel eingeben</translation>
    </message>
    <message>
        <source>You need to enter a title for these questions</source>
        <translation>Sie müssen diesen Fragen einen Titel geben</translation>
    </message>
    <message>
        <source>Today&apos;s Date</source>
        <translation>Heutiges Datum</translation>
    </message>
</context>
<context>
    <name>rcvmessage</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>savetype</name>
    <message>
        <source>Choose Saving Option</source>
        <translation>Speicherart wählen</translation>
    </message>
    <message>
        <source>Save as a stand alone file</source>
        <translation>Eigenständige Datei</translation>
    </message>
    <message>
        <source>If you are creating the entire file</source>
        <translation>Wenn du die ganze Datei erstellst</translation>
    </message>
    <message>
        <source>Save as part of a class file</source>
        <translation>Teil einer Klassendatei</translation>
    </message>
    <message>
        <source>If you are part of a class</source>
        <translation>Wenn du zu einer Klasse gehörst</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>showtessfiles</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Question Files(*.que)</source>
        <translation>Fragendateien(*.que)</translation>
    </message>
    <message>
        <source>Tessarin Files List</source>
        <translation>Tessarin-Dateiliste</translation>
    </message>
    <message>
        <source>Existing Tessarin Game Files</source>
        <translation>Vorhandene Tessarin-Spieldateien</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>C&amp;hoose from another location</source>
        <translation>Aus einem anderen &amp;Ort wählen</translation>
    </message>
    <message>
        <source>Choose a location for questions files</source>
        <translation>Wählen Sie einen Ort für Fragendateien</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>student</name>
    <message>
        <source>Point Counter</source>
        <translation>Punktezähler</translation>
    </message>
    <message>
        <source>Possible Points</source>
        <translation>Mögliche Punkte</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Gesamtpunkte</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Willst du wirklich aufhören?</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Game keys</source>
        <translation>Spieltasten</translation>
    </message>
</context>
<context>
    <name>theprintform</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Print answers</source>
        <translation>Lösungen drucken</translation>
    </message>
    <message>
        <source>Would you like the answer key printed as well?</source>
        <translation>Möchten Sie auch den Lösungsschlüssel drucken?</translation>
    </message>
    <message>
        <source>The printer could not print the test</source>
        <translation>Der Drucker konnte den Test nicht drucken</translation>
    </message>
    <message>
        <source>Your test has been sent to the Printer</source>
        <translation>Ihr Test wurde an den Drucker gesendet</translation>
    </message>
    <message>
        <source>Answer Key has been printed</source>
        <translation>Der Lösungsschlüssel wurde gedruckt</translation>
    </message>
    <message>
        <source>The printer could not print the answer key</source>
        <translation>Der Drucker konnte den Lösungsschlüssel nicht drucken</translation>
    </message>
</context>
<context>
    <name>wrong</name>
    <message>
        <source>Summary Data</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Your anwsers to these questions were incorrect </source>
        <translation>Diese Fragen hast du falsch beantwortet </translation>
    </message>
    <message>
        <source>&amp;Print Test Result</source>
        <translation>Testergebnis &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Print Test Result</source>
        <translation>Testergebnis drucken</translation>
    </message>
    <message>
        <source>The test result could not be printed</source>
        <translation>Das Testergebnis konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Results Printed</source>
        <translation>Ergebnisse gedruckt</translation>
    </message>
    <message>
        <source>Your results have been printed
End the game?</source>
        <translation>Deine Ergebnisse wurden gedruckt
Spiel beenden?</translation>
    </message>
</context>
</TS>
