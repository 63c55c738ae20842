<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AikenFormat</name>
    <message>
        <source>an ANSWER line without a question</source>
        <translation>wiersz ANSWER bez pytania</translation>
    </message>
    <message>
        <source>the answer letter %1 comes twice</source>
        <translation>litera odpowiedzi %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>a line that is neither an answer nor the ANSWER line</source>
        <translation>wiersz, który nie jest ani odpowiedzią, ani wierszem ANSWER</translation>
    </message>
    <message>
        <source>an ANSWER line before any answer</source>
        <translation>wiersz ANSWER przed jakąkolwiek odpowiedzią</translation>
    </message>
    <message>
        <source>the ANSWER line names no answer</source>
        <translation>wiersz ANSWER nie wskazuje żadnej odpowiedzi</translation>
    </message>
    <message>
        <source>the ANSWER line names %1, which is no answer</source>
        <translation>wiersz ANSWER wskazuje %1, a to nie jest odpowiedź</translation>
    </message>
</context>
<context>
    <name>AnnouncementEffect</name>
    <message>
        <source>The New Leader %1 Takes the Lead!</source>
        <translation>Nowy lider: %1 obejmuje prowadzenie!</translation>
    </message>
    <message>
        <source>%1 Takes The Lead</source>
        <translation>%1 obejmuje prowadzenie</translation>
    </message>
    <message>
        <source>The Leader is %1</source>
        <translation>Na czele jest %1</translation>
    </message>
    <message>
        <source>%1 Is The Leader</source>
        <translation>%1 nadal prowadzi</translation>
    </message>
    <message>
        <source>The Winner is %1</source>
        <translation>Zwycięzcą jest %1</translation>
    </message>
    <message>
        <source>DO OR DIE!</source>
        <translation>WSZYSTKO ALBO NIC!</translation>
    </message>
    <message>
        <source>The New Leader</source>
        <translation>Nowy lider</translation>
    </message>
    <message>
        <source>Takes the Lead!</source>
        <translation>obejmuje prowadzenie!</translation>
    </message>
    <message>
        <source>Takes The Lead</source>
        <translation>Obejmuje prowadzenie</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>czele</translation>
    </message>
    <message>
        <source>Is The Leader</source>
        <translation>Nadal prowadzi</translation>
    </message>
    <message>
        <source>The Winner is</source>
        <translation>Zwycięzcą jest</translation>
    </message>
    <message>
        <source>is</source>
        <translation>jest</translation>
    </message>
</context>
<context>
    <name>AnsiText</name>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>Choosefile</name>
    <message>
        <source>Question Categories</source>
        <translation>Kategorie pytań</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Wszystkie pytania</translation>
    </message>
    <message>
        <source>Sample questions</source>
        <translation>Przykładowe pytania</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Liczba pytań</translation>
    </message>
    <message>
        <source>&amp;Choose this file</source>
        <translation>&amp;Wybierz ten plik</translation>
    </message>
    <message>
        <source>&amp;View all questions</source>
        <translation>&amp;Zobacz pytania</translation>
    </message>
    <message>
        <source>&amp;Delete this file</source>
        <translation>&amp;Usuń ten plik</translation>
    </message>
    <message>
        <source>&amp;Edit this file</source>
        <translation>&amp;Edytuj ten plik</translation>
    </message>
    <message>
        <source>Choose from &amp;another location</source>
        <translation>Wybierz z &amp;innego miejsca</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> pyt.</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Plik </translation>
    </message>
    <message>
        <source> is corrupt
</source>
        <translation> jest uszkodzony
</translation>
    </message>
    <message>
        <source>Category Name: </source>
        <translation>Nazwa kategorii: </translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source> cannot be read (</source>
        <translation> nie daje się odczytać (</translation>
    </message>
    <message>
        <source>This file needs to be converted to the new format</source>
        <translation>Ten plik trzeba przekształcić do nowego formatu</translation>
    </message>
    <message>
        <source> could not be converted (</source>
        <translation> nie dał się przekształcić (</translation>
    </message>
    <message>
        <source>The file format has been converted to include pictures</source>
        <translation>Format pliku został przekształcony i może teraz zawierać obrazki</translation>
    </message>
    <message>
        <source>Game file error</source>
        <translation>Błąd plików gry</translation>
    </message>
    <message>
        <source>Bad File structure</source>
        <translation>Błędna budowa pliku</translation>
    </message>
    <message>
        <source>There is a problem with this file
</source>
        <translation>Z tym plikiem jest problem
</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nazwa pliku: </translation>
    </message>
    <message>
        <source>Are you sure you want to delete </source>
        <translation>Czy na pewno usunąć </translation>
    </message>
    <message>
        <source>Folder error</source>
        <translation>Błąd folderu</translation>
    </message>
    <message>
        <source>Unable to delete the empty
</source>
        <translation>Nie można usunąć pustego
</translation>
    </message>
    <message>
        <source>question folder </source>
        <translation>folderu pytań </translation>
    </message>
    <message>
        <source>The Question Creator has not been installed</source>
        <translation>Kreator pytań nie jest zainstalowany</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Question Files(*.que)</source>
        <translation>Pliki pytań(*.que)</translation>
    </message>
    <message>
        <source> cannot be taken into the questions folder (</source>
        <translation> nie daje się przenieść do folderu pytań (</translation>
    </message>
    <message>
        <source>Question file copied</source>
        <translation>Skopiowano plik pytań</translation>
    </message>
    <message>
        <source> has been copied into the questions folder as </source>
        <translation> został skopiowany do folderu pytań jako </translation>
    </message>
    <message>
        <source> is already in the questions folder as </source>
        <translation> jest już w folderze pytań jako </translation>
    </message>
</context>
<context>
    <name>ClockPanel</name>
    <message>
        <source>Total Game time</source>
        <translation>Łączny czas gry</translation>
    </message>
    <message>
        <source>Advance one second --&gt;</source>
        <translation>Sekunda dalej --&gt;</translation>
    </message>
    <message>
        <source>Advance Question --&gt;</source>
        <translation>Następne pytanie --&gt;</translation>
    </message>
    <message>
        <source>Skip this question</source>
        <translation>Pomiń to pytanie</translation>
    </message>
</context>
<context>
    <name>Collector</name>
    <message>
        <source>The file %1 was not looked at: the collector takes at most %2 class files at a time.</source>
        <translation>Pliku %1 nie przejrzano: zbieranie obejmuje naraz najwyżej %2 plików klasy.</translation>
    </message>
    <message>
        <source>The file %1 could not be read and was left out.</source>
        <translation>Nie dało się odczytać pliku %1; został pominięty.</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, too large for a class file; it was left out and left in place.</source>
        <translation>Plik %1 ma więcej niż %2 MB, za dużo jak na plik klasy; został pominięty i pozostał na swoim miejscu.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 questions, more than a class file can; it was left out and left in place.</source>
        <translation>Plik %1 zawiera więcej niż %2 pytań, więcej niż może mieć plik klasy; został pominięty i pozostał na swoim miejscu.</translation>
    </message>
    <message>
        <source>The file %1 was not looked at: the collector reads at most %2 MB of class files at a time.</source>
        <translation>Pliku %1 nie przejrzano: zbieranie czyta naraz najwyżej %2 MB plików klasy.</translation>
    </message>
    <message>
        <source>it was left where it is, since %1 is a link, not a real folder of commonfiles</source>
        <translation>pozostał na swoim miejscu, bo %1 jest dowiązaniem, a nie prawdziwym folderem w commonfiles</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>it cannot be moved to %1</source>
        <translation>nie można go przenieść do %1</translation>
    </message>
    <message>
        <source> Questions</source>
        <translation> pyt.</translation>
    </message>
    <message>
        <source>its folder %1 cannot be created</source>
        <translation>nie można utworzyć jego folderu %1</translation>
    </message>
    <message>
        <source>it does not lie in the class pictures of commonfiles</source>
        <translation>nie leży wśród obrazków klasy w commonfiles</translation>
    </message>
    <message>
        <source>it is missing from commonfiles</source>
        <translation>brakuje go w commonfiles</translation>
    </message>
</context>
<context>
    <name>Collector_Main</name>
    <message>
        <source>Collect class file</source>
        <translation>Zbierz plik klasy</translation>
    </message>
    <message>
        <source>Collecting class files</source>
        <translation>Zbieranie plików klasy</translation>
    </message>
    <message>
        <source>Collecting Questions</source>
        <translation>Zbieranie pytań</translation>
    </message>
    <message>
        <source>1)  Students write questions with the Question Creator</source>
        <translation>1)  Uczniowie piszą pytania w Kreatorze pytań</translation>
    </message>
    <message>
        <source>2)  They save them with File .. Save and choose &apos;Save as part of a class file&apos;</source>
        <translation>2)  Zapisują je przez Plik .. Zapisz i wybierają &apos;Zapisz jako część pliku klasy&apos;</translation>
    </message>
    <message>
        <source>3)  Their files wait in the folder commonfiles of Tessarin until you collect them</source>
        <translation>3)  Ich pliki czekają w folderze commonfiles Tessarina, aż zostaną zebrane</translation>
    </message>
    <message>
        <source>4)  Then choose Tools .. Collect Questions, pick a topic and click Move</source>
        <translation>4)  Następnie proszę wybrać Narzędzia .. Zbierz pytania, wskazać temat i kliknąć Przenieś</translation>
    </message>
    <message>
        <source>5)  Check the questions, then Save them as a question file for a game</source>
        <translation>5)  Proszę sprawdzić pytania i zapisać je jako plik pytań do gry</translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation>Brak drukarki</translation>
    </message>
    <message>
        <source>No files collected</source>
        <translation>Nie zebrano żadnych plików</translation>
    </message>
    <message>
        <source>There are no files to collect</source>
        <translation>Nie ma plików do zebrania</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Available Topics</source>
        <translation>Dostępne tematy</translation>
    </message>
    <message>
        <source>&amp;Move --&gt;</source>
        <translation>P&amp;rzenieś --&gt;</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Usuń pliki</translation>
    </message>
    <message>
        <source>Question List</source>
        <translation>Lista pytań</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Usuń obrazek</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Wróć</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Save  (Ctrl-S)</source>
        <translation>&amp;Zapisz  (Ctrl-S)</translation>
    </message>
    <message>
        <source>E&amp;xit  (Ctrl-X) - return to Master</source>
        <translation>Za&amp;kończ  (Ctrl-X) - powrót do Mastera</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Plik </translation>
    </message>
    <message>
        <source> is corrupt and </source>
        <translation> jest uszkodzony i </translation>
    </message>
    <message>
        <source>; it is left out of the list</source>
        <translation>; pominięto go na liście</translation>
    </message>
    <message>
        <source> is corrupt and has been moved to </source>
        <translation> jest uszkodzony i został przeniesiony do </translation>
    </message>
    <message>
        <source>Corrupt file</source>
        <translation>Uszkodzony plik</translation>
    </message>
    <message>
        <source>Class files left out</source>
        <translation>Pominięte pliki klasy</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>Lista jest pusta</translation>
    </message>
    <message>
        <source>Add more questions</source>
        <translation>Dodaj więcej pytań</translation>
    </message>
    <message>
        <source>Would you like to add these questions to the existing questions</source>
        <translation>Czy dodać te pytania do istniejących pytań?</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source> is corrupt
</source>
        <translation> jest uszkodzony
</translation>
    </message>
    <message>
        <source>Category Name: </source>
        <translation>Nazwa kategorii: </translation>
    </message>
    <message>
        <source>
Would you like to delete this file?</source>
        <translation>
Czy usunąć ten plik?</translation>
    </message>
    <message>
        <source>Too many questions</source>
        <translation>Za dużo pytań</translation>
    </message>
    <message>
        <source>A question file holds at most %1 questions: %2 questions were not gathered. They stay in their class files.</source>
        <translation>Plik pytań mieści najwyżej %1 pytań. Liczba niezebranych pytań: %2; pozostają one w swoich plikach klasy.</translation>
    </message>
    <message>
        <source>Double Click to Edit this question</source>
        <translation>Kliknij dwukrotnie, aby edytować to pytanie</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pytanie </translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Usuń pytanie</translation>
    </message>
    <message>
        <source>Delete question </source>
        <translation>Usunąć pytanie </translation>
    </message>
    <message>
        <source>Delete picture</source>
        <translation>Usuń obrazek</translation>
    </message>
    <message>
        <source>Remove this picture?</source>
        <translation>Usunąć ten obrazek?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>All Files (*.*) (*.que)</source>
        <translation>Wszystkie pliki (*.*) (*.que)</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Nazwa kategorii</translation>
    </message>
    <message>
        <source>Enter a Title for this set of questions</source>
        <translation>Proszę podać tytuł tego zestawu pytań</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Nie udało się zapisać</translation>
    </message>
    <message>
        <source> could not be saved (</source>
        <translation> nie dał się zapisać (</translation>
    </message>
    <message>
        <source>).
An earlier file of that name is unchanged.</source>
        <translation>).
Wcześniejszy plik o tej nazwie pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Pictures not saved</source>
        <translation>Nie zapisano obrazków</translation>
    </message>
    <message>
        <source> was saved, but these pictures were not copied:
</source>
        <translation> został zapisany, ale tych obrazków nie skopiowano:
</translation>
    </message>
    <message>
        <source>File and images saved</source>
        <translation>Zapisano plik i obrazki</translation>
    </message>
    <message>
        <source>Clean up old files</source>
        <translation>Porządkowanie starych plików</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all </source>
        <translation>Czy na pewno usunąć wszystkie pliki z tematu </translation>
    </message>
    <message>
        <source> files</source>
        <translation>?</translation>
    </message>
    <message>
        <source>PICTURES REMOVED</source>
        <translation>USUNIĘTO OBRAZKI</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Would you like to save this file before exiting?</source>
        <translation>Czy zapisać ten plik przed zakończeniem?</translation>
    </message>
    <message>
        <source>Edit the Highlighted Question</source>
        <translation>Edytuj zaznaczone pytanie</translation>
    </message>
    <message>
        <source>Delete the Highlighted Question</source>
        <translation>Usuń zaznaczone pytanie</translation>
    </message>
    <message>
        <source>Save the Complete New File</source>
        <translation>Zapisz cały nowy plik</translation>
    </message>
    <message>
        <source>Return to the Master Program 
(with save option)</source>
        <translation>Powrót do programu Master 
(z możliwością zapisu)</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The source file ended before all of it was copied.</source>
        <translation>Plik źródłowy skończył się, zanim został skopiowany w całości.</translation>
    </message>
    <message>
        <source>The source file changed while it was copied.</source>
        <translation>Plik źródłowy zmienił się podczas kopiowania.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Kopiowanie zostało anulowane.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Practice</source>
        <translation>Ćwicz</translation>
    </message>
    <message>
        <source>Create Questions</source>
        <translation>Twórz pytania</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Liczba pytań</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>Sample questions</source>
        <translation>Przykładowe pytania</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Trwające gry</translation>
    </message>
    <message>
        <source>The list of games in progress cannot be read:
%1

Games in that slot are not offered. Practice still works. Ask your teacher to reset the game files if this stays so.</source>
        <translation>Nie można odczytać listy trwających gier:
%1

Gry z tego miejsca nie są pokazywane. Ćwiczenie nadal działa. Jeśli to się powtarza, poproś nauczyciela o wyzerowanie plików gier.</translation>
    </message>
    <message>
        <source>The game list cannot be read:
%1

A game that starts now may not be shown. Ask your teacher to check the game files.</source>
        <translation>Nie można odczytać listy gier:
%1

Gra, która zaczyna się teraz, może nie zostać pokazana. Poproś nauczyciela o sprawdzenie plików gier.</translation>
    </message>
    <message>
        <source>Loading Files</source>
        <translation>Wczytywanie plików</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Dołącz do gry</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is over.</source>
        <translation>Gra &quot;%1&quot; już się skończyła.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; does not say which game slot it uses, so it cannot be joined. Ask your teacher to start it again.</source>
        <translation>Gra &quot;%1&quot; nie podaje, którego miejsca na grę używa, więc nie można do niej dołączyć. Poproś nauczyciela, żeby uruchomił ją ponownie.</translation>
    </message>
    <message>
        <source>The Question Creator has not been installed</source>
        <translation>Kreator pytań nie jest zainstalowany</translation>
    </message>
    <message>
        <source>Choose a Question Category</source>
        <translation>Wybierz kategorię pytań</translation>
    </message>
    <message>
        <source>Waiting for the next question in 
</source>
        <translation>Czekamy na następne pytanie w grze 
</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>Wpisz swoje imię</translation>
    </message>
    <message>
        <source>Enter your game ID</source>
        <translation>Twoje imię w grze</translation>
    </message>
    <message>
        <source>Cannot play the game</source>
        <translation>Nie można grać</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be played on this computer:
%2

Ask your teacher to check the game files, then join again.</source>
        <translation>Gry &quot;%1&quot; nie można rozegrać na tym komputerze:
%2

Poproś nauczyciela o sprawdzenie plików gier, a potem dołącz ponownie.</translation>
    </message>
    <message>
        <source>Cannot join the game</source>
        <translation>Nie można dołączyć do gry</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be reached at %2 (%3).

Check that your teacher&apos;s game is still waiting for players, then choose it again.</source>
        <translation>Gra &quot;%1&quot; jest nieosiągalna pod adresem %2 (%3).

Sprawdź, czy gra nauczyciela nadal czeka na graczy, i wybierz ją jeszcze raz.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message>
        <source>The connection to the game &quot;%1&quot; was lost (%2).

You can join the game again from the list of games.</source>
        <translation>Połączenie z grą &quot;%1&quot; zostało przerwane (%2).

Możesz ponownie dołączyć do gry z listy gier.</translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Wiadomość: </translation>
    </message>
    <message>
        <source>Tessarin Installation Program</source>
        <translation>Program instalacyjny Tessarin</translation>
    </message>
    <message>
        <source>Drive (set to F:)</source>
        <translation>Dysk (ustaw na F:)</translation>
    </message>
    <message>
        <source>Volume (set to the network share)</source>
        <translation>Wolumin (udział sieciowy)</translation>
    </message>
    <message>
        <source>Installation Path    </source>
        <translation>Ścieżka instalacji    </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>File %v of %m</source>
        <translation>Plik %v z %m</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instaluj</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>use a network drive</source>
        <translation>użyj dysku sieciowego</translation>
    </message>
    <message>
        <source>Install to </source>
        <translation>Instaluj w </translation>
    </message>
    <message>
        <source>There was an error copying from </source>
        <translation>Wystąpił błąd podczas kopiowania z </translation>
    </message>
    <message>
        <source>to </source>
        <translation>do </translation>
    </message>
    <message>
        <source>
Be sure that you are logged in as a Site Administrator</source>
        <translation>
Proszę sprawdzić, czy zalogowano się jako administrator</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; of setup.lst was not installed: %2.</source>
        <translation>Pozycja &quot;%1&quot; z setup.lst nie została zainstalowana: %2.</translation>
    </message>
    <message>
        <source>The question file </source>
        <translation>Plik pytań </translation>
    </message>
    <message>
        <source> was copied but could not be moved to </source>
        <translation> został skopiowany, ale nie dało się go przenieść do </translation>
    </message>
    <message>
        <source>View Setup file</source>
        <translation>Pokaż plik z informacjami</translation>
    </message>
    <message>
        <source>Would you like to view the information file regarding network rights?</source>
        <translation>Czy wyświetlić plik z informacjami o uprawnieniach sieciowych?</translation>
    </message>
    <message>
        <source>Setup has been completed
Your final step is to create a shortcut to the </source>
        <translation>Instalacja została zakończona
Ostatni krok to utworzenie skrótu do pliku </translation>
    </message>
    <message>
        <source> file
located in </source>
        <translation>
w folderze </translation>
    </message>
    <message>
        <source>

%1 of the %2 listed files were not installed (see the messages before).</source>
        <translation>

Nie zainstalowano %1 z %2 plików z listy (zob. wcześniejsze komunikaty).</translation>
    </message>
    <message>
        <source>The information file could not be read:
</source>
        <translation>Nie można odczytać pliku z informacjami:
</translation>
    </message>
    <message>
        <source>Network rights</source>
        <translation>Uprawnienia sieciowe</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Exit setup?</source>
        <translation>Zakończyć instalację?</translation>
    </message>
    <message>
        <source>You have joined the game %1 as %2. Waiting for the next question.</source>
        <translation>Jesteś w grze %1 jako %2. Czekaj na następne pytanie.</translation>
    </message>
    <message>
        <source>Game paused: waiting for the teacher (%1 s)</source>
        <translation>Gra wstrzymana: czekamy na nauczyciela (%1 s)</translation>
    </message>
    <message>
        <source>Game ended</source>
        <translation>Gra zakończona</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; did not come back within %2 minutes: it has ended.</source>
        <translation>Gra &quot;%1&quot; nie wróciła w ciągu %2 minut: zakończyła się.</translation>
    </message>
</context>
<context>
    <name>GameConnection</name>
    <message>
        <source>the master closed the connection</source>
        <translation>Master zamknął połączenie</translation>
    </message>
    <message>
        <source>the master did not answer within %1 seconds</source>
        <translation>Master nie odpowiedział w ciągu %1 s</translation>
    </message>
    <message>
        <source>the game file names no valid address</source>
        <translation>plik gry nie podaje prawidłowego adresu</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <source>the folder cannot be created</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
</context>
<context>
    <name>GameScreenEngine</name>
    <message>
        <source>(press &apos;H&apos; to hide)</source>
        <translation>(naciśnij &apos;H&apos;, aby ukryć)</translation>
    </message>
    <message>
        <source>Not this time</source>
        <translation>Tym razem nie</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Ooops</source>
        <translation>Ups</translation>
    </message>
    <message>
        <source>Correct answer: %1, %2. You got %3 points.</source>
        <translation>Dobra odpowiedź: %1, %2. Zdobywasz punkty: %3.</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>Total Points: %1</source>
        <translation>Razem punktów: %1</translation>
    </message>
    <message>
        <source>You are number %1 of %2 with %3 points.</source>
        <translation>Zajmujesz miejsce %1 z %2, punkty: %3.</translation>
    </message>
    <message>
        <source>Your total: %1 points.</source>
        <translation>Twój wynik: %1 pkt.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Obrazek: %1</translation>
    </message>
    <message>
        <source>No question is shown.</source>
        <translation>Nie jest wyświetlane żadne pytanie.</translation>
    </message>
    <message>
        <source>Point Counter: %1</source>
        <translation>Licznik punktów: %1</translation>
    </message>
    <message>
        <source>No answer chosen.</source>
        <translation>Nie wybrano odpowiedzi.</translation>
    </message>
    <message>
        <source>Possible Points: %1</source>
        <translation>Możliwe punkty: %1</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 answer. R repeats the question and the answers, C reads the point counter, P your possible points, T your total. H hides your answer. Escape quits.</source>
        <translation>Klawisze: od 1 do 5 odpowiadają. R powtarza pytanie i odpowiedzi, C odczytuje licznik punktów, P twoje możliwe punkty, T twoją sumę punktów. H ukrywa twoją odpowiedź. Escape kończy.</translation>
    </message>
</context>
<context>
    <name>GameServer</name>
    <message>
        <source>port %1: %2</source>
        <translation>port %1: %2</translation>
    </message>
    <message>
        <source>Creating Data line</source>
        <translation>Tworzenie wiersza danych</translation>
    </message>
    <message>
        <source>Chopping up longline</source>
        <translation>Dzielenie długiego wiersza</translation>
    </message>
    <message>
        <source>Sorting  standings</source>
        <translation>Sortowanie tabeli wyników</translation>
    </message>
    <message>
        <source>Finished Sorting Standings</source>
        <translation>Posortowano tabelę wyników</translation>
    </message>
    <message>
        <source>Sending standings to players</source>
        <translation>Wysyłanie tabeli wyników do graczy</translation>
    </message>
</context>
<context>
    <name>GameServerView</name>
    <message>
        <source>Players cannot join</source>
        <translation>Gracze nie mogą dołączyć</translation>
    </message>
    <message>
        <source>The master cannot accept players: every network port it tried is taken or blocked (%1).

Most often another master is still running on this computer: end it, or restart the computer, then set the game up again. If that does not help, ask the network administrator to let Tessarin use TCP port %2 on this computer.</source>
        <translation>Master nie może przyjmować graczy: każdy wypróbowany port sieciowy jest zajęty lub zablokowany (%1).

Najczęściej na tym komputerze działa jeszcze inny Master: należy go zamknąć lub uruchomić komputer ponownie, a potem jeszcze raz przygotować grę. Jeśli to nie pomoże, proszę poprosić administratora sieci o zezwolenie Tessarinowi na użycie portu TCP %2 na tym komputerze.</translation>
    </message>
    <message>
        <source>%1 (or %2 to %3)</source>
        <translation>%1 (lub od %2 do %3)</translation>
    </message>
    <message>
        <source>Browsers cannot join: no web port from %1 could be opened (%2).</source>
        <translation>Przeglądarki nie mogą dołączyć: nie udało się otworzyć żadnego portu WWW od %1 (%2).</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>This will end the current game?</source>
        <translation>To zakończy bieżącą grę. Kontynuować?</translation>
    </message>
    <message>
        <source>Results not saved</source>
        <translation>Nie zapisano wyników</translation>
    </message>
    <message>
        <source>The results of this game could not be saved in
</source>
        <translation>Nie udało się zapisać wyników tej gry w
</translation>
    </message>
    <message>
        <source>).
View them now to print them or to save them elsewhere.</source>
        <translation>).
Proszę je teraz wyświetlić, aby je wydrukować lub zapisać w innym miejscu.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; has started.</source>
        <translation>Gra „%1” się rozpoczęła.</translation>
    </message>
    <message>
        <source>The game cannot be kept safe against a crash (%1)</source>
        <translation>Gry nie można zabezpieczyć przed awarią (%1)</translation>
    </message>
    <message>
        <source>The game goes on: question %1, which was running, is played again from its start.</source>
        <translation>Gra toczy się dalej: pytanie %1, które trwało, jest grane od początku.</translation>
    </message>
    <message>
        <source>The game goes on: every question was played.</source>
        <translation>Gra toczy się dalej: wszystkie pytania zostały zagrane.</translation>
    </message>
</context>
<context>
    <name>GameSetup</name>
    <message>
        <source>The game file
</source>
        <translation>Pliku gry
</translation>
    </message>
    <message>
        <source>
cannot be written (</source>
        <translation>
nie można zapisać (</translation>
    </message>
    <message>
        <source>).

Choose &quot;Reset Game Files&quot; in the File menu to lay out the game files again, or reinstall Tessarin.</source>
        <translation>).

Proszę wybrać &quot;Wyzeruj pliki gier&quot; w menu Plik, aby utworzyć pliki gier od nowa, albo ponownie zainstalować Tessarin.</translation>
    </message>
</context>
<context>
    <name>GameSlot</name>
    <message>
        <source>%1 has fewer than three lines</source>
        <translation>%1 ma mniej niż trzy wiersze</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>nie można odczytać %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>GiftFormat</name>
    <message>
        <source>a { inside the answers</source>
        <translation>{ wewnątrz odpowiedzi</translation>
    </message>
    <message>
        <source>a } without a {</source>
        <translation>} bez {</translation>
    </message>
    <message>
        <source>the { is never closed</source>
        <translation>{ nie zostaje nigdzie zamknięty</translation>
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
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Błąd drukarki</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>it would land outside the installation folder</source>
        <translation>znalazłby się poza folderem instalacji</translation>
    </message>
    <message>
        <source>Choose the folder to install into, or type it as a full path.</source>
        <translation>Proszę wybrać folder instalacji albo wpisać jego pełną ścieżkę.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation (de, es): it picks help_&lt;code&gt;.txt.</extracomment>
        <translation>pl</translation>
    </message>
    <message>
        <source>The list of files to install could not be read:
%1
%2

Nothing was copied.</source>
        <translation>Nie można odczytać listy plików do zainstalowania:
%1
%2

Nic nie zostało skopiowane.</translation>
    </message>
    <message>
        <source>The list of files to install names no file:
%1

Nothing was copied.</source>
        <translation>Lista plików do zainstalowania nie wymienia żadnego pliku:
%1

Nic nie zostało skopiowane.</translation>
    </message>
    <message>
        <source>Tessarin cannot be installed into the folder it is installed from:
%1</source>
        <translation>Tessarina nie można zainstalować w folderze, z którego jest instalowany:
%1</translation>
    </message>
    <message>
        <source>The installation folder could not be created:
%1

Nothing was copied.
Be sure that you are logged in as a Site Administrator</source>
        <translation>Nie można utworzyć folderu instalacji:
%1

Nic nie zostało skopiowane.
Proszę sprawdzić, czy zalogowano się jako administrator</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>Students join from a browser at</source>
        <translation>Uczniowie dołączają w przeglądarce pod adresem</translation>
    </message>
    <message>
        <source>(click to hide)</source>
        <translation>(kliknij, aby ukryć)</translation>
    </message>
</context>
<context>
    <name>LeftOut</name>
    <message>
        <source>no question text or no right answer</source>
        <translation>brak treści pytania lub dobrej odpowiedzi</translation>
    </message>
    <message>
        <source>no wrong answer</source>
        <translation>brak złej odpowiedzi</translation>
    </message>
    <message>
        <source>its text begins like an answer (&quot;A.&quot; or &quot;A)&quot;); GIFT keeps it</source>
        <translation>jego treść zaczyna się jak odpowiedź (&quot;A.&quot; lub &quot;A)&quot;); GIFT je zachowuje</translation>
    </message>
    <message>
        <source>its text begins with &quot;ANSWER:&quot;; GIFT keeps it</source>
        <translation>jego treść zaczyna się od &quot;ANSWER:&quot;; GIFT je zachowuje</translation>
    </message>
    <message>
        <source>its text is one character, which Aiken passes over; GIFT keeps it</source>
        <translation>jego treść to jeden znak, który Aiken pomija; GIFT je zachowuje</translation>
    </message>
</context>
<context>
    <name>Master</name>
    <message>
        <source>Starting an existing game</source>
        <translation>Uruchamianie istniejącej gry</translation>
    </message>
    <message>
        <source>Playing a Game</source>
        <translation>Prowadzenie gry</translation>
    </message>
    <message>
        <source>No Printer installed</source>
        <translation>Nie zainstalowano drukarki</translation>
    </message>
    <message>
        <source>1)   Go to File .....Choose a question File</source>
        <translation>1)   Plik .....Wybierz pytania</translation>
    </message>
    <message>
        <source>2)  Select a question category from the list of game titles</source>
        <translation>2)  Proszę wybrać kategorię pytań z listy tytułów gier</translation>
    </message>
    <message>
        <source>3)  Have your students sign in to the game using the Student prgram</source>
        <translation>3)  Uczniowie dołączają do gry w programie Student</translation>
    </message>
    <message>
        <source>4)  As students sign in their names will appear on the red Master screen</source>
        <translation>4)  Gdy uczniowie dołączają, ich imiona pojawiają się na czerwonym ekranie Mastera</translation>
    </message>
    <message>
        <source>5)  Once all students have signed in .. click on Start Game</source>
        <translation>5)  Gdy wszyscy dołączą .. proszę kliknąć Rozpocznij grę</translation>
    </message>
    <message>
        <source>Creating your own QWuestion</source>
        <translation>Tworzenie własnych pytań</translation>
    </message>
    <message>
        <source>Making your own Questions</source>
        <translation>Pisanie własnych pytań</translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation>Brak drukarki</translation>
    </message>
    <message>
        <source>1)   Got to Tools .... Create a Question File</source>
        <translation>1)   Narzędzia .... Utwórz/edytuj plik pytań</translation>
    </message>
    <message>
        <source>2)  Type in your questions</source>
        <translation>2)  Proszę wpisać pytania</translation>
    </message>
    <message>
        <source>    - Question goes on the first line</source>
        <translation>    - Pytanie w pierwszym wierszu</translation>
    </message>
    <message>
        <source>    - Correct Answer goes on the second line</source>
        <translation>    - Dobra odpowiedź w drugim wierszu</translation>
    </message>
    <message>
        <source>    - Distractors go on the ramaining lines .. do NOT duplicate the correct answer</source>
        <translation>    - Błędne odpowiedzi w pozostałych wierszach .. NIE powtarzać dobrej odpowiedzi</translation>
    </message>
    <message>
        <source>3)  Choose &apos;New Question&apos; to advance to the next question</source>
        <translation>3)  &apos;Nowe pytanie&apos; przechodzi do następnego pytania</translation>
    </message>
    <message>
        <source>4)  Save the file .. it will automatically be saved as a new Question File</source>
        <translation>4)  Proszę zapisać plik .. zostanie automatycznie zapisany jako nowy plik pytań</translation>
    </message>
    <message>
        <source>    and may be used as a game file</source>
        <translation>    i może służyć jako plik do gry</translation>
    </message>
    <message>
        <source>Making a Test from a question file</source>
        <translation>Tworzenie testu z pliku pytań</translation>
    </message>
    <message>
        <source>Creating a Test</source>
        <translation>Tworzenie testu</translation>
    </message>
    <message>
        <source>1)   Got to Tools ...  Create a Test</source>
        <translation>1)   Narzędzia ...  Utwórz test</translation>
    </message>
    <message>
        <source>2)  Choose File .. Open  and select a question file</source>
        <translation>2)  Wybrać Plik .. Otwórz i wskazać plik pytań</translation>
    </message>
    <message>
        <source>3)  Select questions from the left side and move them to the right side</source>
        <translation>3)  Zaznaczyć pytania po lewej stronie i przenieść je na prawą</translation>
    </message>
    <message>
        <source>4)  Open another file if you would lke to add additional questions</source>
        <translation>4)  Aby dodać kolejne pytania, otworzyć następny plik</translation>
    </message>
    <message>
        <source>5)  Select File .. Print to create a printed copy of the test</source>
        <translation>5)  Wybrać Plik .. Drukuj, aby wydrukować test</translation>
    </message>
    <message>
        <source>6)  To create a question file suitable for use within a game Choose File .. Save</source>
        <translation>6)  Aby utworzyć plik pytań do użycia w grze, wybrać Plik .. Zapisz</translation>
    </message>
    <message>
        <source>Tessarin (4.0) - Master</source>
        <translation>Tessarin (4.0) - Master</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Szybki start</translation>
    </message>
    <message>
        <source>&amp;Start the Game</source>
        <translation>&amp;Rozpocznij grę</translation>
    </message>
    <message>
        <source>Player List</source>
        <translation>Lista graczy</translation>
    </message>
    <message>
        <source>Double Click to delete</source>
        <translation>Dwuklik usuwa</translation>
    </message>
    <message>
        <source>The help file </source>
        <translation>Pliku pomocy </translation>
    </message>
    <message>
        <source> cannot be shown.</source>
        <translation> nie można wyświetlić.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Ch&amp;oose questions</source>
        <translation>&amp;Wybierz pytania</translation>
    </message>
    <message>
        <source>&amp;Start a game</source>
        <translation>&amp;Rozpocznij grę</translation>
    </message>
    <message>
        <source>&amp;Reset Game Files</source>
        <translation>Wy&amp;zeruj pliki gier</translation>
    </message>
    <message>
        <source>Create a &amp;Teacher disk</source>
        <translation>Utwórz &amp;dyskietkę nauczyciela</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Game Play</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Pause the game</source>
        <translation>&amp;Wstrzymaj grę</translation>
    </message>
    <message>
        <source>Continue the game</source>
        <translation>Wznów grę</translation>
    </message>
    <message>
        <source>&amp;Advance One Question</source>
        <translation>&amp;Następne pytanie</translation>
    </message>
    <message>
        <source>&amp;Jump to the last question</source>
        <translation>Przejdź do &amp;ostatniego pytania</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Collect Questions</source>
        <translation>&amp;Zbierz pytania</translation>
    </message>
    <message>
        <source>Create/Edit a Question File</source>
        <translation>Utwórz/edytuj plik pytań</translation>
    </message>
    <message>
        <source>Create a &amp;Test</source>
        <translation>Utwórz &amp;test</translation>
    </message>
    <message>
        <source>&amp;Play as a student</source>
        <translation>Za&amp;graj jako uczeń</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Starting a Game</source>
        <translation>Uruchamianie gry</translation>
    </message>
    <message>
        <source>Making your own questions</source>
        <translation>Pisanie własnych pytań</translation>
    </message>
    <message>
        <source>Create a Test</source>
        <translation>Tworzenie testu</translation>
    </message>
    <message>
        <source>Game files missing</source>
        <translation>Brak plików gry</translation>
    </message>
    <message>
        <source>

That game slot cannot be used. Choose &quot;Reset Game Files&quot; in the File menu to lay out the game files again, or reinstall Tessarin.</source>
        <translation>

Tego miejsca na grę nie można użyć. Proszę wybrać &quot;Wyzeruj pliki gier&quot; w menu Plik, aby utworzyć pliki gier od nowa, albo ponownie zainstalować Tessarin.</translation>
    </message>
    <message>
        <source>There are already two games in progress</source>
        <translation>Trwają już dwie gry</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>You must be a teacher to run the Master Program</source>
        <translation>Program Master może uruchomić tylko nauczyciel</translation>
    </message>
    <message>
        <source>Master passsword</source>
        <translation>Hasło Mastera</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Proszę podać hasło</translation>
    </message>
    <message>
        <source>Results saved as </source>
        <translation>Wyniki zapisano jako </translation>
    </message>
    <message>
        <source>Loading Question Files</source>
        <translation>Wczytywanie plików pytań</translation>
    </message>
    <message>
        <source>Waiting for Players to join</source>
        <translation>Czekanie na dołączenie graczy</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> pyt.</translation>
    </message>
    <message>
        <source>Tessarin - Master ... Game </source>
        <translation>Tessarin - Master ... Gra </translation>
    </message>
    <message>
        <source>Reset game files</source>
        <translation>Zerowanie plików gier</translation>
    </message>
    <message>
        <source>This will reset all games and will cancel any games currently in progress</source>
        <translation>To wyzeruje wszystkie gry i przerwie wszystkie trwające gry</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Trwające gry: </translation>
    </message>
    <message>
        <source> games in progress ..are you sure?</source>
        <translation> .. czy na pewno?</translation>
    </message>
    <message>
        <source>Game files reset</source>
        <translation>Wyzerowano pliki gier</translation>
    </message>
    <message>
        <source>All games have been reset</source>
        <translation>Wszystkie gry zostały wyzerowane</translation>
    </message>
    <message>
        <source>The game files could not be reset:
</source>
        <translation>Nie udało się wyzerować plików gier:
</translation>
    </message>
    <message>
        <source>

Check that the folder gamedata in </source>
        <translation>

Proszę sprawdzić, czy folder gamedata w </translation>
    </message>
    <message>
        <source> may be written, or reinstall Tessarin.</source>
        <translation> jest zapisywalny, albo ponownie zainstalować Tessarin.</translation>
    </message>
    <message>
        <source>Game file error</source>
        <translation>Błąd plików gry</translation>
    </message>
    <message>
        <source>The game files in
</source>
        <translation>Plików gry w
</translation>
    </message>
    <message>
        <source>
could not be emptied (</source>
        <translation>
nie udało się opróżnić (</translation>
    </message>
    <message>
        <source>).
Choose &quot;Reset Game Files&quot; before the next game.</source>
        <translation>).
Przed następną grą proszę wybrać &quot;Wyzeruj pliki gier&quot;.</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Drukuj wyniki</translation>
    </message>
    <message>
        <source>Would you like to view the results of this game?</source>
        <translation>Czy wyświetlić wyniki tej gry?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>All Files (*.que)</source>
        <translation>Wszystkie pliki (*.que)</translation>
    </message>
    <message>
        <source>No creator.exe</source>
        <translation>Brak creator.exe</translation>
    </message>
    <message>
        <source>Could not find the Question Creator</source>
        <translation>Nie znaleziono Kreatora pytań</translation>
    </message>
    <message>
        <source>Missing destination disk</source>
        <translation>Brak dyskietki docelowej</translation>
    </message>
    <message>
        <source>Insert a formatted disk in drive A: and try again</source>
        <translation>Proszę włożyć sformatowaną dyskietkę do napędu A: i spróbować ponownie</translation>
    </message>
    <message>
        <source>Write protected disk</source>
        <translation>Dyskietka zabezpieczona przed zapisem</translation>
    </message>
    <message>
        <source>Disk in drive A: is write protected</source>
        <translation>Dyskietka w napędzie A: jest zabezpieczona przed zapisem</translation>
    </message>
    <message>
        <source>Disk is full</source>
        <translation>Dyskietka jest pełna</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopiowanie nie powiodło się</translation>
    </message>
    <message>
        <source>The Question Creator could not be copied to
</source>
        <translation>Nie udało się skopiować Kreatora pytań do
</translation>
    </message>
    <message>
        <source>Question creator completed</source>
        <translation>Kreator pytań gotowy</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Kopiowanie zakończone</translation>
    </message>
    <message>
        <source>The Question Creator has not been installed</source>
        <translation>Kreator pytań nie jest zainstalowany</translation>
    </message>
    <message>
        <source>The Student program has not been installed</source>
        <translation>Program Student nie jest zainstalowany</translation>
    </message>
    <message>
        <source>New player: %1</source>
        <translation>Nowy gracz: %1</translation>
    </message>
    <message>
        <source>Unfinished Game</source>
        <translation>Niedokończona gra</translation>
    </message>
    <message>
        <source>A game is set up already: end it first.</source>
        <translation>Gra jest już przygotowana: najpierw ją zakończ.</translation>
    </message>
    <message>
        <source>The unfinished game could not be discarded (%1).</source>
        <translation>Nie udało się odrzucić niedokończonej gry (%1).</translation>
    </message>
</context>
<context>
    <name>MoodleExport</name>
    <message>
        <source>1 question was left out, as Moodle would not read it as it is:</source>
        <translation>Pominięto 1 pytanie, bo Moodle nie odczytałby go w tej postaci:</translation>
    </message>
    <message>
        <source> questions were left out, as Moodle would not read them as they are:</source>
        <translation> pyt. pominięto, bo Moodle nie odczytałby ich w tej postaci:</translation>
    </message>
    <message>
        <source>question </source>
        <translation>pytanie </translation>
    </message>
    <message>
        <source>and </source>
        <translation>i </translation>
    </message>
    <message>
        <source> more</source>
        <translation> innych</translation>
    </message>
</context>
<context>
    <name>NameFilter</name>
    <message>
        <source>A name has 3 to 15 characters. Please choose another name.</source>
        <translation>Imię ma od 3 do 15 znaków. Wybierz inne imię.</translation>
    </message>
    <message>
        <source>A name cannot hold * or /. Please choose another name.</source>
        <translation>Imię nie może zawierać * ani /. Wybierz inne imię.</translation>
    </message>
    <message>
        <source>This name holds a character that cannot be used. Please choose another name.</source>
        <translation>To imię zawiera znak, którego nie można użyć. Wybierz inne imię.</translation>
    </message>
    <message>
        <source>This name cannot be used. Please choose another name.</source>
        <translation>Tego imienia nie można użyć. Wybierz inne imię.</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>pytanie</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Przygotuj</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Get Ready</comment>
        <translation>się!</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Na miejsca</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Gotowi</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>The question list %1 cannot be read (%2).</source>
        <translation>Nie można odczytać listy pytań %1 (%2).</translation>
    </message>
    <message>
        <source>The question list %1 holds no questions.</source>
        <translation>Lista pytań %1 nie zawiera pytań.</translation>
    </message>
    <message>
        <source>The answer time %1 cannot be read (%2).</source>
        <translation>Nie można odczytać czasu na odpowiedź %1 (%2).</translation>
    </message>
    <message>
        <source>empty file</source>
        <translation>pusty plik</translation>
    </message>
    <message>
        <source>Question # </source>
        <translation>Pytanie nr </translation>
    </message>
    <message>
        <source> of </source>
        <translation> z </translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>runda</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>odliczania</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Tabela wyników</translation>
    </message>
    <message>
        <source>You were correct</source>
        <translation>Dobrze!</translation>
    </message>
    <message>
        <source>YOU</source>
        <translation>TY</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Pytanie %1 z %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Gra się skończyła.</translation>
    </message>
    <message>
        <source>Press any key to close the game.</source>
        <translation>Naciśnij dowolny klawisz, aby zamknąć grę.</translation>
    </message>
    <message>
        <source>Game paused: waiting for the teacher (%1 s)</source>
        <translation>Gra wstrzymana: czekamy na nauczyciela (%1 s)</translation>
    </message>
    <message>
        <source>Back in the game</source>
        <translation>Z powrotem w grze</translation>
    </message>
</context>
<context>
    <name>PlayerServer</name>
    <message>
        <source> has joined the game</source>
        <translation> dołącza do gry</translation>
    </message>
    <message>
        <source>Answer from </source>
        <translation>Odpowiedź od </translation>
    </message>
    <message>
        <source> ignored: </source>
        <translation> pominięta: </translation>
    </message>
    <message>
        <source>Received answer from </source>
        <translation>Otrzymano odpowiedź od </translation>
    </message>
    <message>
        <source>Answer received from </source>
        <translation>Nadeszła odpowiedź od </translation>
    </message>
    <message>
        <source>no question was sent yet</source>
        <translation>nie wysłano jeszcze żadnego pytania</translation>
    </message>
    <message>
        <source>question %1 was answered already</source>
        <translation>pytanie %1 ma już odpowiedź</translation>
    </message>
    <message>
        <source>%1 points are not within %2 to %3</source>
        <translation>punkty %1 nie mieszczą się w zakresie od %2 do %3</translation>
    </message>
    <message>
        <source>the total %1 is not %2 + %3</source>
        <translation>suma %1 to nie %2 + %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Players connected</source>
        <translation>
            <numerusform>%n połączony gracz</numerusform>
            <numerusform>%n połączonych graczy</numerusform>
            <numerusform>%n połączonych graczy</numerusform>
        </translation>
    </message>
    <message>
        <source>a name has 3 to 15 characters</source>
        <translation>imię ma od 3 do 15 znaków</translation>
    </message>
    <message>
        <source>a name cannot hold * or /</source>
        <translation>imię nie może zawierać * ani /</translation>
    </message>
    <message>
        <source>the name holds a character that cannot be used</source>
        <translation>imię zawiera znak, którego nie można użyć</translation>
    </message>
    <message>
        <source>the name cannot be used</source>
        <translation>tego imienia nie można użyć</translation>
    </message>
    <message>
        <source>the game is over</source>
        <translation>gra się skończyła</translation>
    </message>
    <message>
        <source>the game is full</source>
        <translation>gra jest pełna</translation>
    </message>
    <message>
        <source>the name is taken in this game</source>
        <translation>to imię jest już zajęte w tej grze</translation>
    </message>
    <message>
        <source>%1 was turned away: %2</source>
        <translation>Nie przyjęto gracza %1: %2</translation>
    </message>
    <message>
        <source>Socket </source>
        <translation>Gniazdo </translation>
    </message>
    <message>
        <source> is back: </source>
        <translation> wróciło: </translation>
    </message>
    <message>
        <source> is back in the game</source>
        <translation> wraca do gry</translation>
    </message>
</context>
<context>
    <name>Playercomm</name>
    <message>
        <source>Player Message</source>
        <translation>Wiadomość do gracza</translation>
    </message>
    <message>
        <source>Socket #</source>
        <translation>Gniazdo nr </translation>
    </message>
    <message>
        <source>Remove Player from the game</source>
        <translation>Usuń gracza z gry</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Wyślij wiadomość</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>This player is no longer in the game</source>
        <translation>Tego gracza nie ma już w grze</translation>
    </message>
    <message>
        <source>Message sent to %1, who is removed from the game.</source>
        <translation>Wysłano wiadomość do gracza %1, który zostaje usunięty z gry.</translation>
    </message>
    <message>
        <source>Message sent to %1.</source>
        <translation>Wysłano wiadomość do gracza %1.</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Quit the game</source>
        <translation>Zakończ grę</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Na pewno chcesz skończyć?</translation>
    </message>
</context>
<context>
    <name>PracticeList</name>
    <message>
        <source>Input past end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Plik </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> jest uszkodzony</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> pyt.</translation>
    </message>
</context>
<context>
    <name>PracticeQuestions</name>
    <message>
        <source>How many questions</source>
        <translation>Ile pytań</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Plik </translation>
    </message>
    <message>
        <source> could not be opened</source>
        <translation> nie dał się otworzyć</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> jest uszkodzony</translation>
    </message>
    <message>
        <source>No questions</source>
        <translation>Brak pytań</translation>
    </message>
    <message>
        <source> has no questions</source>
        <translation> nie zawiera pytań</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Ćwiczenie</translation>
    </message>
    <message>
        <source>This file appears to be corrupt</source>
        <translation>Ten plik wygląda na uszkodzony</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Liczba pytań: </translation>
    </message>
    <message>
        <source> questions.  
How many would you like to use</source>
        <translation>.  
Ile z nich chcesz wykorzystać?</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>Question # </source>
        <translation>Pytanie nr </translation>
    </message>
    <message>
        <source>Wake up</source>
        <translation>Obudź się!</translation>
    </message>
    <message>
        <source>You were correct</source>
        <translation>Dobrze!</translation>
    </message>
</context>
<context>
    <name>PracticeSummary</name>
    <message>
        <source>Points:</source>
        <translation>Punkty:</translation>
    </message>
    <message>
        <source>Your score was </source>
        <translation>Twój wynik to </translation>
    </message>
    <message>
        <source> out of </source>
        <translation> na </translation>
    </message>
    <message>
        <source>Number of Questions: </source>
        <translation>Liczba pytań:        </translation>
    </message>
    <message>
        <source>Correct Answers    : </source>
        <translation>Dobre odpowiedzi:    </translation>
    </message>
    <message>
        <source>Test Result        : </source>
        <translation>Wynik testu:         </translation>
    </message>
    <message>
        <source>Questions answered incorrectly</source>
        <translation>Pytania z błędną odpowiedzią</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>QuestionCatalog</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
</context>
<context>
    <name>QuestionClock</name>
    <message>
        <source>Waiting for DO or Die</source>
        <translation>Czekanie na WSZYSTKO ALBO NIC</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pytanie </translation>
    </message>
    <message>
        <source>Question Number </source>
        <translation>Pytanie numer </translation>
    </message>
    <message>
        <source> has been sent</source>
        <translation> zostało wysłane</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Delaying for last question</source>
        <translation>Pauza przed ostatnim pytaniem</translation>
    </message>
    <message>
        <source>Sending Question</source>
        <translation>Wysyłanie pytania</translation>
    </message>
    <message>
        <source> seconds left</source>
        <translation> s do końca</translation>
    </message>
    <message>
        <source>Waiting for the game to end</source>
        <translation>Czekanie na koniec gry</translation>
    </message>
    <message>
        <source>Gathering TCP standings</source>
        <translation>Zbieranie tabeli wyników TCP</translation>
    </message>
    <message>
        <source>Next queston will be #</source>
        <translation>Następne pytanie to nr </translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Gra wstrzymana</translation>
    </message>
    <message>
        <source>Waiting for the last question</source>
        <translation>Czekanie na ostatnie pytanie</translation>
    </message>
    <message>
        <source>Waiting for game to end</source>
        <translation>Czekanie na koniec gry</translation>
    </message>
</context>
<context>
    <name>QuestionDocument</name>
    <message>
        <source>Page </source>
        <translation>Strona </translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>the file ends inside question %1</source>
        <translation>plik kończy się w środku pytania %1</translation>
    </message>
</context>
<context>
    <name>QuestionImport</name>
    <message>
        <source>more than five answers</source>
        <translation>więcej niż pięć odpowiedzi</translation>
    </message>
    <message>
        <source>no wrong answer</source>
        <translation>brak złej odpowiedzi</translation>
    </message>
    <message>
        <source>more than one right answer</source>
        <translation>więcej niż jedna dobra odpowiedź</translation>
    </message>
    <message>
        <source>not a multiple-choice question</source>
        <translation>to nie jest pytanie wielokrotnego wyboru</translation>
    </message>
    <message>
        <source>an empty question or answer</source>
        <translation>puste pytanie lub pusta odpowiedź</translation>
    </message>
    <message>
        <source>an answer ending with *</source>
        <translation>odpowiedź zakończona znakiem *</translation>
    </message>
    <message>
        <source>characters a question file cannot hold</source>
        <translation>znaki, których plik pytań nie może przechować</translation>
    </message>
    <message>
        <source>no ANSWER line before the end of the file</source>
        <translation>brak wiersza ANSWER przed końcem pliku</translation>
    </message>
    <message>
        <source>a picture, which would be lost</source>
        <translation>obrazek, który by przepadł</translation>
    </message>
    <message>
        <source>answers in more than one place</source>
        <translation>odpowiedzi w więcej niż jednym miejscu</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>plik ma więcej niż %1 MB</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>to nie jest plik tekstowy</translation>
    </message>
</context>
<context>
    <name>QuestionMaker</name>
    <message>
        <source>Too many Questions</source>
        <translation>Za dużo pytań</translation>
    </message>
    <message>
        <source>You have reched the maximum number of questions in a file</source>
        <translation>Osiągnięto największą liczbę pytań w jednym pliku</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> pyt.</translation>
    </message>
</context>
<context>
    <name>QuestionSource</name>
    <message>
        <source> question</source>
        <translation> pyt.</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> pyt.</translation>
    </message>
    <message>
        <source>line </source>
        <translation>wiersz </translation>
    </message>
    <message>
        <source>and </source>
        <translation>i </translation>
    </message>
    <message>
        <source> more</source>
        <translation> innych</translation>
    </message>
    <message>
        <source>Badly structured file</source>
        <translation>Błędna budowa pliku</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Plik </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> jest uszkodzony</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source> cannot be read (</source>
        <translation> nie daje się odczytać (</translation>
    </message>
    <message>
        <source> is not a valid </source>
        <translation> nie jest prawidłowym plikiem </translation>
    </message>
    <message>
        <source> file: line </source>
        <translation>: wiersz </translation>
    </message>
    <message>
        <source> holds no questions</source>
        <translation> nie zawiera pytań</translation>
    </message>
    <message>
        <source>No question of the file </source>
        <translation>Żadne pytanie z pliku </translation>
    </message>
    <message>
        <source> fits a question file:
</source>
        <translation> nie pasuje do pliku pytań:
</translation>
    </message>
    <message>
        <source> read from </source>
        <translation> odczytano z </translation>
    </message>
    <message>
        <source> was</source>
        <translation> pominięto</translation>
    </message>
    <message>
        <source> were</source>
        <translation> pominięto</translation>
    </message>
    <message>
        <source> skipped because a question file cannot hold </source>
        <translation>, bo plik pytań nie może </translation>
    </message>
    <message>
        <source>it</source>
        <translation>go przechować</translation>
    </message>
    <message>
        <source>them</source>
        <translation>ich przechować</translation>
    </message>
</context>
<context>
    <name>QuestionText</name>
    <message>
        <source>The character &quot;</source>
        <translation>Znaku &quot;</translation>
    </message>
    <message>
        <source>&quot; cannot be kept in a question file. Please write it another way.</source>
        <translation>&quot; nie można zapisać w pliku pytań. Napisz to inaczej.</translation>
    </message>
    <message>
        <source>This question will not fit the game screen at 1024x768 without scrolling. Please make it shorter.</source>
        <translation>To pytanie nie zmieści się na ekranie gry przy 1024x768 bez przewijania. Skróć je.</translation>
    </message>
</context>
<context>
    <name>Question_Editor</name>
    <message>
        <source>Question Editor</source>
        <translation>Edycja pytania</translation>
    </message>
    <message>
        <source>Question Number </source>
        <translation>Pytanie numer </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Dobra odpowiedź</translation>
    </message>
    <message>
        <source>Other Answers</source>
        <translation>Inne odpowiedzi</translation>
    </message>
    <message>
        <source>Other Answer %1</source>
        <translation>Inna odpowiedź %1</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Some of these characters cannot be kept in a question file. Please replace them.</source>
        <translation>Niektórych z tych znaków nie można zapisać w pliku pytań. Proszę je zastąpić.</translation>
    </message>
</context>
<context>
    <name>Reception</name>
    <message>
        <source>You are being removed from the game</source>
        <translation>Usunięto cię z gry</translation>
    </message>
    <message>
        <source>Sorry, this game is full</source>
        <translation>Niestety, ta gra jest pełna</translation>
    </message>
    <message>
        <source>Sorry, this game is over</source>
        <translation>Niestety, ta gra już się skończyła</translation>
    </message>
    <message>
        <source>The name %1 is taken in this game</source>
        <translation>Imię %1 jest już zajęte w tej grze</translation>
    </message>
</context>
<context>
    <name>ResultsPrintForm</name>
    <message>
        <source>Final Standings</source>
        <translation>Końcowa tabela wyników</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Results by question</source>
        <translation>Wyniki według pytań</translation>
    </message>
    <message>
        <source>Print the questions on a second page</source>
        <translation>Pytania na drugiej stronie</translation>
    </message>
    <message>
        <source>&amp;By Question</source>
        <translation>&amp;Według pytań</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Eksport &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Final Standings  -  </source>
        <translation>Końcowa tabela wyników  -  </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Questions, hardest first  -  </source>
        <translation>Pytania, od najtrudniejszego  -  </translation>
    </message>
    <message>
        <source>Results saved as </source>
        <translation>Wyniki zapisano jako </translation>
    </message>
    <message>
        <source>The results could not be saved (</source>
        <translation>Nie udało się zapisać wyników (</translation>
    </message>
    <message>
        <source>&amp;Standings</source>
        <translation>&amp;Ranking</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Zapisz jako CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All Files (*.*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Results not saved</source>
        <translation>Nie zapisano wyników</translation>
    </message>
    <message>
        <source>The results could not be saved as
</source>
        <translation>Nie udało się zapisać wyników jako
</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Printing completed</source>
        <translation>Drukowanie zakończone</translation>
    </message>
    <message>
        <source>The results have been sent to the printer</source>
        <translation>Wyniki zostały wysłane do drukarki</translation>
    </message>
    <message>
        <source>(left after question %1)</source>
        <translation>(odejście po pytaniu %1)</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Game Setup</source>
        <translation>Przygotowanie gry</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Liczba pytań</translation>
    </message>
    <message>
        <source>Answer Time</source>
        <translation>Czas na odpowiedź</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Teacher Verification</source>
        <translation>Potwierdzenie nauczyciela</translation>
    </message>
    <message>
        <source>Enter your name please</source>
        <translation>Proszę wpisać swoje nazwisko</translation>
    </message>
    <message>
        <source>Too few questions</source>
        <translation>Za mało pytań</translation>
    </message>
    <message>
        <source>A game needs at least %1 questions, and this file has %2. Please choose another file.</source>
        <translation>Gra wymaga co najmniej %1 pytań, a ten plik ma ich %2. Proszę wybrać inny plik.</translation>
    </message>
</context>
<context>
    <name>SetupList</name>
    <message>
        <source>it is an absolute path</source>
        <translation>jest to ścieżka bezwzględna</translation>
    </message>
    <message>
        <source>it names a drive</source>
        <translation>wskazuje dysk</translation>
    </message>
    <message>
        <source>it leads out of its folder</source>
        <translation>wychodzi poza swój folder</translation>
    </message>
    <message>
        <source>it has an empty folder or file name</source>
        <translation>ma pustą nazwę folderu lub pliku</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>zawiera znak sterujący</translation>
    </message>
    <message>
        <source>it names a device or a name of dots and blanks only</source>
        <translation>wskazuje urządzenie lub nazwę złożoną tylko z kropek i spacji</translation>
    </message>
</context>
<context>
    <name>ShareBar</name>
    <message>
        <source>%1% right</source>
        <translation>%1% dobrze</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Odsetek dobrych</translation>
    </message>
</context>
<context>
    <name>SlotBoard</name>
    <message>
        <source>There is no game in progress</source>
        <translation>Nie trwa żadna gra</translation>
    </message>
    <message>
        <source>There is a game in progress</source>
        <translation>Trwa jedna gra</translation>
    </message>
    <message>
        <source>There are two games in progress</source>
        <translation>Trwają dwie gry</translation>
    </message>
    <message>
        <source>Join </source>
        <translation>Dołącz: </translation>
    </message>
</context>
<context>
    <name>SlotChoice</name>
    <message>
        <source>    Games in Progress
</source>
        <translation>    Trwające gry
</translation>
    </message>
</context>
<context>
    <name>SpreadPanel</name>
    <message>
        <source>Hide (F8)</source>
        <translation>Ukryj (F8)</translation>
    </message>
    <message>
        <source>Show (F8)</source>
        <translation>Pokaż (F8)</translation>
    </message>
    <message>
        <source>How the class answered is hidden</source>
        <translation>Odpowiedzi klasy są ukryte</translation>
    </message>
    <message>
        <source>How the class answered shows here after each question.</source>
        <translation>Tu po każdym pytaniu widać, jak odpowiadała klasa.</translation>
    </message>
    <message>
        <source>Hardest so far (double-click one to see it whole)</source>
        <translation>Najtrudniejsze dotąd (dwuklik pokazuje całe pytanie)</translation>
    </message>
    <message>
        <source>Hardest so far</source>
        <translation>Najtrudniejsze dotąd</translation>
    </message>
    <message>
        <source>Question %1: %2 right, %3 wrong, %4 no answer</source>
        <translation>Pytanie %1: dobrze %2, źle %3, bez odpowiedzi %4</translation>
    </message>
    <message>
        <source>No browser player played this question: which answer a player chose is known for browser players only.</source>
        <translation>Żaden gracz z przeglądarki nie odpowiadał na to pytanie: wybraną odpowiedź znamy tylko u graczy z przeglądarki.</translation>
    </message>
    <message>
        <source>Right, wrong and no answer count every player (%1).</source>
        <translation>Dobrze, źle i bez odpowiedzi liczą wszystkich graczy (%1).</translation>
    </message>
    <message>
        <source>Chosen in a browser:</source>
        <translation>Wybrane w przeglądarce:</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 dobra</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>bez odpowiedzi</translation>
    </message>
    <message>
        <source>Right, wrong and no answer count every player (%1). Which answer was chosen is known for browser players only (%2 here): desktop students do not send it.</source>
        <translation>Dobrze, źle i bez odpowiedzi liczą wszystkich graczy (%1). Wybraną odpowiedź znamy tylko u graczy z przeglądarki (tu %2): program ucznia jej nie wysyła.</translation>
    </message>
    <message>
        <source>%1

Right answer: %2

%3</source>
        <translation>%1

Dobra odpowiedź: %2

%3</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pytanie %1</translation>
    </message>
    <message>
        <source>Show how the class answered</source>
        <translation>Pokaż, jak odpowiadała klasa</translation>
    </message>
    <message>
        <source>Hide how the class answered</source>
        <translation>Ukryj, jak odpowiadała klasa</translation>
    </message>
    <message>
        <source>Question %1:  %2% right  %3</source>
        <translation>Pytanie %1:  %2% dobrze  %3</translation>
    </message>
</context>
<context>
    <name>StandingsBox</name>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Standings - Top 20! ( %1 players)</source>
        <translation>Ranking – top 20! (graczy: %1)</translation>
    </message>
</context>
<context>
    <name>TestLayout</name>
    <message>
        <source>Name __________________</source>
        <translation>Imię i nazwisko __________________</translation>
    </message>
    <message>
        <source>Answer = </source>
        <translation>Odpowiedź = </translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Strona </translation>
    </message>
    <message>
        <source>(The picture </source>
        <translation>(Obrazka </translation>
    </message>
    <message>
        <source> cannot be printed.)</source>
        <translation> nie można wydrukować.)</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Klucz odpowiedzi</translation>
    </message>
</context>
<context>
    <name>Unattended</name>
    <message>
        <source>Installs Tessarin from this folder. Without options it opens the installation window.</source>
        <translation>Instaluje Tessarin z tego folderu. Bez opcji otwiera okno instalacji.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <source>Installs into FOLDER without windows, asking nothing.</source>
        <translation>Instaluje do FOLDERU bez okien i bez pytań.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>FOLDER</translation>
    </message>
</context>
<context>
    <name>UnfinishedGame</name>
    <message>
        <source>The game &quot;%1&quot; of %2 did not end: %3 of its %4 questions were played, with %5 players.</source>
        <translation>Gra &quot;%1&quot; (%2) nie zakończyła się: zagrano %3 z %4 pytań, graczy: %5.</translation>
    </message>
</context>
<context>
    <name>UnfinishedWindow</name>
    <message>
        <source>Unfinished Game</source>
        <translation>Niedokończona gra</translation>
    </message>
    <message>
        <source>

Another game uses its game slot now: it cannot be resumed, but its results so far can be seen.</source>
        <translation>

Inna gra zajmuje teraz jej miejsce: nie można jej wznowić, ale można zobaczyć dotychczasowe wyniki.</translation>
    </message>
    <message>
        <source>

Resume plays on from the question that was running, from its start; the players come back with their totals.</source>
        <translation>

Wznowienie gra dalej od pytania, które trwało, od jego początku; gracze wracają ze swoimi wynikami.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Wznów</translation>
    </message>
    <message>
        <source>Results so &amp;far</source>
        <translation>&amp;Dotychczasowe wyniki</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Później</translation>
    </message>
    <message>
        <source>Discard the unfinished game? Its answers are lost.</source>
        <translation>Odrzucić niedokończoną grę? Jej odpowiedzi zostaną utracone.</translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Enter Your Wager</source>
        <translation>Podaj swoją stawkę</translation>
    </message>
    <message>
        <source>You do not have enough points</source>
        <translation>Masz za mało punktów</translation>
    </message>
    <message>
        <source>This is the last question.</source>
        <translation>To jest ostatnie pytanie.</translation>
    </message>
    <message>
        <source>Your total is %1 points.</source>
        <translation>Twoja suma punktów: %1.</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>Pozostało sekund: %1</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Join the game</source>
        <translation>Dołącz do gry</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>This is the last Question!</source>
        <translation>To jest ostatnie pytanie!</translation>
    </message>
    <message>
        <source>The game cannot be reached</source>
        <translation>Nie można połączyć się z grą</translation>
    </message>
    <message>
        <source>Connection lost - reconnecting</source>
        <translation>Utracono połączenie - łączenie ponownie</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>You are playing in another window</source>
        <translation>Grasz w innym oknie</translation>
    </message>
    <message>
        <source>Waiting for the next question
</source>
        <translation>Czekaj na następne pytanie
</translation>
    </message>
    <message>
        <source>Please join the game again</source>
        <translation>Dołącz do gry ponownie</translation>
    </message>
    <message>
        <source>You have been removed from the game</source>
        <translation>Usunięto cię z gry</translation>
    </message>
    <message>
        <source>Rejoining the game</source>
        <translation>Ponowne dołączanie do gry</translation>
    </message>
    <message>
        <source>Your rank: %1 of %2</source>
        <translation>Twoje miejsce: %1 z %2</translation>
    </message>
    <message>
        <source>Correct answer: %1, %2. Total Points: %3</source>
        <translation>Poprawna odpowiedź: %1, %2. Suma punktów: %3</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About creator</source>
        <translation>O programie creator</translation>
    </message>
    <message>
        <source>Use this package to create questions to be used in Network Tessarin</source>
        <translation>Ten program służy do tworzenia pytań dla Network Tessarin</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;System...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są teraz niedostępne</translation>
    </message>
</context>
<context>
    <name>frmDocument</name>
    <message>
        <source>Insert a picture</source>
        <translation>Wstaw obrazek</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Zmień obrazek</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Dobra odpowiedź</translation>
    </message>
    <message>
        <source>Incorrect Answers</source>
        <translation>Złe odpowiedzi</translation>
    </message>
    <message>
        <source>Incorrect Answer %1</source>
        <translation>Zła odpowiedź %1</translation>
    </message>
    <message>
        <source>Fi&amp;rst</source>
        <translation>Pie&amp;rwsze</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Os&amp;tatnie</translation>
    </message>
    <message>
        <source>Make a Ne&amp;w Question</source>
        <translation>&amp;Nowe pytanie</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pytanie </translation>
    </message>
    <message>
        <source> of </source>
        <translation> z </translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Zmień obrazek</translation>
    </message>
    <message>
        <source>Start a new file first</source>
        <translation>Najpierw utwórz nowy plik</translation>
    </message>
    <message>
        <source>You are at the last question</source>
        <translation>To jest ostatnie pytanie</translation>
    </message>
    <message>
        <source>This question has not been completed</source>
        <translation>To pytanie nie jest skończone</translation>
    </message>
    <message>
        <source>The last question has not been completed</source>
        <translation>Ostatnie pytanie nie jest skończone</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Usuń pytanie</translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Usunąć </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;Pictures (*.bmp *.ico)</source>
        <translation>Obrazki (*.jpg *.jpeg *.png *.bmp *.gif);;Obrazki (*.bmp *.ico)</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Plik </translation>
    </message>
    <message>
        <source> is not a picture that can be shown. Choose a BMP, JPEG, PNG, GIF or ICO picture.</source>
        <translation> nie jest obrazkiem, który da się wyświetlić. Wybierz obrazek BMP, JPEG, PNG, GIF lub ICO.</translation>
    </message>
    <message>
        <source>Picture description</source>
        <translation>Opis obrazka</translation>
    </message>
    <message>
        <source>Picture description, said to players who cannot see the picture</source>
        <translation>Opis obrazka, odczytywany graczom, którzy nie widzą obrazka</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This file has not been saved <byte value="xd"/>
Save it first?</source>
        <translation>Ten plik nie został zapisany <byte value="xd"/>
Zapisać go najpierw?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Convert to Lower case</source>
        <translation>Zamień na &amp;małe litery</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>W&amp;staw</translation>
    </message>
    <message>
        <source>&amp;Symbol</source>
        <translation>&amp;Symbol</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Wyszukaj w pomocy...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>h:mm AP</source>
        <translation>H:mm</translation>
    </message>
    <message>
        <source>This file needs to be converted to the new format</source>
        <translation>Ten plik trzeba przekształcić do nowego formatu</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Convert </source>
        <translation>Przekształcić </translation>
    </message>
    <message>
        <source>The file format has been converted to include pictures</source>
        <translation>Format pliku został przekształcony i może teraz zawierać obrazki</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Plik </translation>
    </message>
    <message>
        <source> could not be converted (</source>
        <translation> nie dał się przekształcić (</translation>
    </message>
    <message>
        <source>Badly structured file</source>
        <translation>Błędna budowa pliku</translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> jest uszkodzony</translation>
    </message>
    <message>
        <source>Incorrect filename or path</source>
        <translation>Błędna nazwa pliku lub ścieżka</translation>
    </message>
    <message>
        <source> cannot be read</source>
        <translation> nie daje się odczytać</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <source>This file has not been saved .. save it?</source>
        <translation>Ten plik nie został zapisany .. zapisać go?</translation>
    </message>
    <message>
        <source>Delete question file</source>
        <translation>Usuń plik pytań</translation>
    </message>
    <message>
        <source>This question file has not been opened or saved, so there is no file to delete</source>
        <translation>Ten plik pytań nie został otwarty ani zapisany, więc nie ma pliku do usunięcia</translation>
    </message>
    <message>
        <source>This will permanently delete the file </source>
        <translation>Plik zostanie usunięty na zawsze: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
Are you sure?</source>
        <translation><byte value="xd"/>
Na pewno?</translation>
    </message>
    <message>
        <source> could not be deleted</source>
        <translation> nie dał się usunąć</translation>
    </message>
    <message>
        <source>Bad Path</source>
        <translation>Błędna ścieżka</translation>
    </message>
    <message>
        <source>The class file </source>
        <translation>Plik klasy </translation>
    </message>
    <message>
        <source> or its picture folder is a link, not a real place in the Commonfiles folder, so nothing was saved.
Check with your system administrator.</source>
        <translation> albo jego folder obrazków jest dowiązaniem, a nie prawdziwym miejscem w folderze Commonfiles, dlatego nic nie zapisano.
Zapytaj administratora systemu.</translation>
    </message>
    <message>
        <source>Save Tessarin File</source>
        <translation>Zapisz plik Tessarina</translation>
    </message>
    <message>
        <source>Question Files (*.que);;All Files (*)</source>
        <translation>Pliki pytań (*.que);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>That file exists .. overwrite</source>
        <translation>Ten plik już istnieje .. zastąpić go?</translation>
    </message>
    <message>
        <source>Enter a Title for this set of questions</source>
        <translation>Podaj tytuł tego zestawu pytań</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Nazwa kategorii</translation>
    </message>
    <message>
        <source>File and images saved</source>
        <translation>Zapisano plik i obrazki</translation>
    </message>
    <message>
        <source>The file was saved, but these pictures could not be copied into its picture folder: </source>
        <translation>Plik został zapisany, ale tych obrazków nie udało się skopiować do jego folderu obrazków: </translation>
    </message>
    <message>
        <source>. Insert them again from where they are now, then save.</source>
        <translation>. Wstaw je ponownie z miejsca, w którym są teraz, i zapisz.</translation>
    </message>
    <message>
        <source>Something has gone wrong <byte value="xd"/>
 Check with your sytem adminisitrator to be sure the Commonfiles folder exists and that you have access to it</source>
        <translation>Coś poszło nie tak <byte value="xd"/>
 Zapytaj administratora systemu, czy folder Commonfiles istnieje i czy masz do niego dostęp</translation>
    </message>
    <message>
        <source>Invalid path name</source>
        <translation>Nieprawidłowa ścieżka</translation>
    </message>
    <message>
        <source>You can not save to this location</source>
        <translation>W tym miejscu nie możesz zapisywać</translation>
    </message>
    <message>
        <source>

Your questions are still here. Ask your teacher to let students write into the CommonFiles folder, or save them as a file in a folder of your own.</source>
        <translation>

Twoje pytania nadal tu są. Poproś nauczyciela, żeby pozwolił uczniom zapisywać w folderze CommonFiles, albo zapisz je jako plik we własnym folderze.</translation>
    </message>
    <message>
        <source>

Your questions are still here. Save them again with &quot;Save as part of a class file&quot; for your teacher, or as a file in a folder of your own, such as your Documents folder.</source>
        <translation>

Twoje pytania nadal tu są. Zapisz je ponownie przez &quot;Zapisz jako część pliku klasy&quot; dla nauczyciela albo jako plik we własnym folderze, na przykład w folderze Dokumenty.</translation>
    </message>
    <message>
        <source>Your file has been sent to the Printer</source>
        <translation>Twój plik został wysłany do drukarki</translation>
    </message>
    <message>
        <source>The file could not be printed</source>
        <translation>Nie udało się wydrukować pliku</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Zakończ bez zapisywania</translation>
    </message>
    <message>
        <source>File Conversion</source>
        <translation>Przekształcanie pliku</translation>
    </message>
    <message>
        <source>Convert this entire file to lowercase?</source>
        <translation>Zamienić cały plik na małe litery?</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Nie można wyświetlić spisu treści pomocy. Ten projekt nie ma pomocy.</translation>
    </message>
    <message>
        <source>The help file </source>
        <translation>Pliku pomocy </translation>
    </message>
    <message>
        <source> cannot be shown.</source>
        <translation> nie można wyświetlić.</translation>
    </message>
    <message>
        <source>A game needs at least %1 questions, and this file has %2. Add more before a class plays it.</source>
        <translation>Gra wymaga co najmniej %1 pytań, a ten plik ma ich %2. Dodaj więcej, zanim klasa w niego zagra.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Question Creator</source>
        <translation>Kreator pytań</translation>
    </message>
</context>
<context>
    <name>lastquestion</name>
    <message>
        <source>                     This is the last Question!</source>
        <translation>                To jest ostatnie pytanie!</translation>
    </message>
    <message>
        <source>Do - OR - Die</source>
        <translation>Wszystko - ALBO - nic</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>Zostało %1 s</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Master passsword</source>
        <translation>Hasło Mastera</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Type the new password again</source>
        <translation>Proszę wpisać nowe hasło jeszcze raz</translation>
    </message>
    <message>
        <source>The two passwords differ; nothing was changed.</source>
        <translation>Hasła się różnią; nic nie zmieniono.</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>Hasło zostało zmienione.</translation>
    </message>
    <message>
        <source>The Tessarin student program could not be started:
</source>
        <translation>Nie udało się uruchomić programu ucznia Tessarin:
</translation>
    </message>
    <message>
        <source>

Check that Tessarin is installed completely in this folder, or reinstall it.</source>
        <translation>

Proszę sprawdzić, czy Tessarin jest w całości zainstalowany w tym folderze, albo zainstalować go ponownie.</translation>
    </message>
</context>
<context>
    <name>mainform</name>
    <message>
        <source>Question Maker</source>
        <translation>Tworzenie testów</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nowy plik</translation>
    </message>
    <message>
        <source>Double Click to Add a question</source>
        <translation>Dwuklik dodaje pytanie</translation>
    </message>
    <message>
        <source>Double Click to Remove a question</source>
        <translation>Dwuklik usuwa pytanie</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Add one question</source>
        <translation>Dodaj jedno pytanie</translation>
    </message>
    <message>
        <source>Remove one question</source>
        <translation>Usuń jedno pytanie</translation>
    </message>
    <message>
        <source>Add ALL questions</source>
        <translation>Dodaj WSZYSTKIE pytania</translation>
    </message>
    <message>
        <source>Remove ALL questions</source>
        <translation>Usuń WSZYSTKIE pytania</translation>
    </message>
    <message>
        <source>&amp;Show Complete Questions and Answers</source>
        <translation>Pokaż &amp;całe pytania i odpowiedzi</translation>
    </message>
    <message>
        <source>&amp;Open a file</source>
        <translation>&amp;Otwórz plik</translation>
    </message>
    <message>
        <source>Return/E&amp;xit</source>
        <translation>Powrót/Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open a Moodle &amp;file...</source>
        <translation>Otwórz &amp;plik Moodle...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>S&amp;ave as a text file</source>
        <translation>Zapisz jako plik &amp;tekstowy</translation>
    </message>
    <message>
        <source>Save for &amp;Moodle...</source>
        <translation>Zapisz dla &amp;Moodle...</translation>
    </message>
    <message>
        <source>&amp;Print/Create Test</source>
        <translation>&amp;Drukuj/utwórz test</translation>
    </message>
    <message>
        <source>Open a Moodle file</source>
        <translation>Otwórz plik Moodle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>All Files (*.*) (*.que)</source>
        <translation>Wszystkie pliki (*.*) (*.que)</translation>
    </message>
    <message>
        <source>Give your questions a category name</source>
        <translation>Proszę nadać pytaniom nazwę kategorii</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Nie zapisano pliku</translation>
    </message>
    <message>
        <source>The category name holds characters that a question file cannot store</source>
        <translation>Nazwa kategorii zawiera znaki, których plik pytań nie może przechować</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Zapisano plik</translation>
    </message>
    <message>
        <source>Your file has been saved as </source>
        <translation>Plik został zapisany jako </translation>
    </message>
    <message>
        <source>All Files (*.*) (*.txt)</source>
        <translation>Wszystkie pliki (*.*) (*.txt)</translation>
    </message>
    <message>
        <source>You have no questions</source>
        <translation>Brak pytań</translation>
    </message>
    <message>
        <source>Save for Moodle</source>
        <translation>Zapisz dla Moodle</translation>
    </message>
    <message>
        <source>Nothing was saved. </source>
        <translation>Nic nie zapisano. </translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Plik </translation>
    </message>
    <message>
        <source> could not be saved (</source>
        <translation> nie dał się zapisać (</translation>
    </message>
    <message>
        <source>File has not been saved</source>
        <translation>Plik nie został zapisany</translation>
    </message>
    <message>
        <source>Would you like to save this file before exiting?</source>
        <translation>Czy zapisać ten plik przed zakończeniem?</translation>
    </message>
</context>
<context>
    <name>preprint</name>
    <message>
        <source>Print Controls</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Use Today&apos;s Date</source>
        <translation>Dzisiejsza data</translation>
    </message>
    <message>
        <source>Custom Date</source>
        <translation>Własna data</translation>
    </message>
    <message>
        <source>Today&apos;s Date</source>
        <translation>Dzisiejsza data</translation>
    </message>
    <message>
        <source>Randomly scramble the questions</source>
        <translation>Wymieszaj pytania losowo</translation>
    </message>
    <message>
        <source>&amp;Print / Preview</source>
        <translation>&amp;Drukuj / podgląd</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Enter a title</source>
        <translation>Podaj tytuł</translation>
    </message>
    <message>
        <source>You need to enter a title for these questions</source>
        <translation>Proszę podać tytuł dla tych pytań</translation>
    </message>
</context>
<context>
    <name>rcvmessage</name>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>savetype</name>
    <message>
        <source>Choose Saving Option</source>
        <translation>Wybierz sposób zapisu</translation>
    </message>
    <message>
        <source>Save as a stand alone file</source>
        <translation>Osobny plik</translation>
    </message>
    <message>
        <source>If you are creating the entire file</source>
        <translation>Jeśli tworzysz cały plik</translation>
    </message>
    <message>
        <source>Save as part of a class file</source>
        <translation>Część pliku klasy</translation>
    </message>
    <message>
        <source>If you are part of a class</source>
        <translation>Jeśli należysz do klasy</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>showtessfiles</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Question Files(*.que)</source>
        <translation>Pliki pytań(*.que)</translation>
    </message>
    <message>
        <source>Tessarin Files List</source>
        <translation>Lista plików Tessarina</translation>
    </message>
    <message>
        <source>Existing Tessarin Game Files</source>
        <translation>Istniejące pliki gier Tessarina</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>C&amp;hoose from another location</source>
        <translation>Wybierz z &amp;innego miejsca</translation>
    </message>
    <message>
        <source>Choose a location for questions files</source>
        <translation>Proszę wybrać miejsce na pliki pytań</translation>
    </message>
</context>
<context>
    <name>student</name>
    <message>
        <source>Correct answer</source>
        <translation>Dobra odpowiedź</translation>
    </message>
    <message>
        <source>Point Counter</source>
        <translation>Licznik punktów</translation>
    </message>
    <message>
        <source>Possible Points</source>
        <translation>Możliwe punkty</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Razem punktów</translation>
    </message>
    <message>
        <source>Game keys</source>
        <translation>Klawisze gry</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Zakończ grę</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Na pewno chcesz skończyć?</translation>
    </message>
</context>
<context>
    <name>theprintform</name>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Print answers</source>
        <translation>Drukuj odpowiedzi</translation>
    </message>
    <message>
        <source>Would you like the answer key printed as well?</source>
        <translation>Czy wydrukować też klucz odpowiedzi?</translation>
    </message>
    <message>
        <source>The printer could not print the test</source>
        <translation>Drukarka nie mogła wydrukować testu</translation>
    </message>
    <message>
        <source>Your test has been sent to the Printer</source>
        <translation>Test został wysłany do drukarki</translation>
    </message>
    <message>
        <source>The printer could not print the answer key</source>
        <translation>Drukarka nie mogła wydrukować klucza odpowiedzi</translation>
    </message>
    <message>
        <source>Answer Key has been printed</source>
        <translation>Klucz odpowiedzi został wydrukowany</translation>
    </message>
</context>
<context>
    <name>wrong</name>
    <message>
        <source>Summary Data</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Your anwsers to these questions were incorrect </source>
        <translation>Błędne odpowiedzi na te pytania </translation>
    </message>
    <message>
        <source>&amp;Print Test Result</source>
        <translation>&amp;Drukuj wynik testu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Print Test Result</source>
        <translation>Drukuj wynik testu</translation>
    </message>
    <message>
        <source>The test result could not be printed</source>
        <translation>Nie udało się wydrukować wyniku testu</translation>
    </message>
    <message>
        <source>Results Printed</source>
        <translation>Wydrukowano wyniki</translation>
    </message>
    <message>
        <source>Your results have been printed
End the game?</source>
        <translation>Twoje wyniki zostały wydrukowane
Zakończyć grę?</translation>
    </message>
</context>
</TS>
