<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name></name>
    <message id="Vantrel-Suche">
        <source></source>
        <translation>Vantrel search</translation>
    </message>
    <message id="Vantrel">
        <source></source>
        <translation>Vantrel</translation>
    </message>
    <message id="A* (optimal)">
        <source></source>
        <translation>A* (optimal)</translation>
    </message>
    <message id="A*">
        <source></source>
        <translation>A*</translation>
    </message>
    <message id="Dijkstra">
        <source></source>
        <translation>Dijkstra</translation>
    </message>
    <message id="Breitensuche">
        <source></source>
        <translation>Breadth-first</translation>
    </message>
    <message id="Gierige Suche">
        <source></source>
        <translation>Greedy search</translation>
    </message>
    <message id="gierig">
        <source></source>
        <translation>greedy</translation>
    </message>
    <message id="%1 erweitert">
        <source></source>
        <translation>%1 expanded</translation>
    </message>
    <message id="kein Weg, %1">
        <source></source>
        <translation>no path, %1</translation>
    </message>
    <message id="Kosten %1, %2 Zug, %3">
        <source></source>
        <translation>cost %1, %2 move, %3</translation>
    </message>
    <message id="Kosten %1, %2 Züge, %3">
        <source></source>
        <translation>cost %1, %2 moves, %3</translation>
    </message>
    <message id="noch nicht gelaufen">
        <source></source>
        <translation>not run yet</translation>
    </message>
    <message id="Schritt %1, %2 offen">
        <source></source>
        <translation>step %1, %2 open</translation>
    </message>
    <message id="Vergleich %1: %2">
        <source></source>
        <translation>Comparison %1: %2</translation>
    </message>
    <message id="Zeile %1, Spalte %2">
        <source></source>
        <translation>Row %1, column %2</translation>
    </message>
    <message id="G %1, H %2, F %3">
        <source></source>
        <translation>G %1, H %2, F %3</translation>
    </message>
    <message id="Start und Ziel">
        <source></source>
        <translation>start and goal</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>start</translation>
    </message>
    <message id="Ziel">
        <source></source>
        <translation>goal</translation>
    </message>
    <message id="Wand">
        <source></source>
        <translation>wall</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>free</translation>
    </message>
    <message id="oben">
        <source></source>
        <translation>above</translation>
    </message>
    <message id="unten">
        <source></source>
        <translation>below</translation>
    </message>
    <message id="links">
        <source></source>
        <translation>left</translation>
    </message>
    <message id="rechts">
        <source></source>
        <translation>right</translation>
    </message>
    <message id="%1 %2">
        <source></source>
        <translation>%1 %2</translation>
    </message>
    <message id=", Vorgänger %1">
        <source></source>
        <translation>, parent %1</translation>
    </message>
    <message id="Noch keine Suche. %1: ein Schritt, %2: Ablauf, %3: zu Ende, %4: Suche zeigen, %5: offene Liste">
        <source></source>
        <translation>No search yet. %1: one step, %2: play, %3: to the end, %4: show search, %5: open list</translation>
    </message>
    <message id="Schritt %1: %2 erweitert (%3), %4 offen">
        <source></source>
        <translation>Step %1: %2 expanded (%3), %4 open</translation>
    </message>
    <message id="%1 Zellen erweitert, %2 offen">
        <source></source>
        <translation>%1 cells expanded, %2 open</translation>
    </message>
    <message id="Kein Weg: die offene Liste ist leer, das Ziel wurde nicht erreicht. %1.">
        <source></source>
        <translation>No path: the open list is empty, the goal was not reached. %1.</translation>
    </message>
    <message id="Weg gefunden: Kosten %1, %2, Weg %3 Zellen zwischen Start und Ziel.">
        <source></source>
        <translation>Path found: cost %1, %2, path %3 cells between start and goal.</translation>
    </message>
    <message id=", offen, %1">
        <source></source>
        <translation>, open, %1</translation>
    </message>
    <message id=", geschlossen, %1">
        <source></source>
        <translation>, closed, %1</translation>
    </message>
    <message id="; %1: offen, %2">
        <source></source>
        <translation>; %1: open, %2</translation>
    </message>
    <message id="; %1: geschlossen, %2">
        <source></source>
        <translation>; %1: closed, %2</translation>
    </message>
    <message id="; Zellen im Bild">
        <source></source>
        <translation>; cells in the picture</translation>
    </message>
    <message id="Strg+">
        <source></source>
        <translation>Ctrl+</translation>
    </message>
    <message id="Umschalt+">
        <source></source>
        <translation>Shift+</translation>
    </message>
    <message id="%1 (Taste %2)">
        <source></source>
        <translation>%1 (key %2)</translation>
    </message>
    <message id="Suche zeigen">
        <source></source>
        <translation>Show search</translation>
    </message>
    <message id="ein Schritt">
        <source></source>
        <translation>one step</translation>
    </message>
    <message id="ein Schritt zurück">
        <source></source>
        <translation>one step back</translation>
    </message>
    <message id="Ablauf / Pause">
        <source></source>
        <translation>play / pause</translation>
    </message>
    <message id="Suche zu Ende">
        <source></source>
        <translation>finish the search</translation>
    </message>
    <message id="Offene Liste">
        <source></source>
        <translation>Open list</translation>
    </message>
    <message id="Vergleichssuche wechseln">
        <source></source>
        <translation>change the comparison search</translation>
    </message>
    <message id="ihre Zellen zeigen">
        <source></source>
        <translation>show its cells</translation>
    </message>
    <message id="Brett öffnen (auch: Datei auf das Fenster ziehen)">
        <source></source>
        <translation>open a board (or drop a file on the window)</translation>
    </message>
    <message id="Brett speichern">
        <source></source>
        <translation>save the board</translation>
    </message>
    <message id="speichern unter">
        <source></source>
        <translation>save as</translation>
    </message>
    <message id="Bild als PNG speichern">
        <source></source>
        <translation>save the picture as PNG</translation>
    </message>
    <message id="Bild kopieren">
        <source></source>
        <translation>copy the picture</translation>
    </message>
    <message id="diese Hilfe">
        <source></source>
        <translation>this help</translation>
    </message>
    <message id="Linke Maustaste loslassen: Startpunkt versetzen">
        <source></source>
        <translation>Release the left mouse button: move the start</translation>
    </message>
    <message id="Rechte Maustaste loslassen: Zielpunkt versetzen">
        <source></source>
        <translation>Release the right mouse button: move the goal</translation>
    </message>
    <message id="Mittlere Maustaste halten: Wand zeichnen">
        <source></source>
        <translation>Hold the middle mouse button: draw walls</translation>
    </message>
    <message id="Mittlere Maustaste + Shift beim Drücken: Wand löschen">
        <source></source>
        <translation>Middle mouse button + Shift at the press: erase walls</translation>
    </message>
    <message id="Strg + linke Maustaste halten: Wand zeichnen">
        <source></source>
        <translation>Ctrl + hold the left mouse button: draw walls</translation>
    </message>
    <message id="Strg + Shift + linke Maustaste halten: Wand löschen">
        <source></source>
        <translation>Ctrl + Shift + hold the left mouse button: erase walls</translation>
    </message>
    <message id="Jedes Loslassen und »find Path« suchen den Weg neu.">
        <source></source>
        <translation>Every release and “find Path” search the path again.</translation>
    </message>
    <message id="Leertaste, Eingabe: find Path">
        <source></source>
        <translation>Space, Enter: find Path</translation>
    </message>
    <message id="find Path">
        <source></source>
        <translation>find Path</translation>
    </message>
    <message id="Bedienung:">
        <source></source>
        <translation>Controls:</translation>
    </message>
    <message id="linke Maustaste : Startpunkt versetzen">
        <source></source>
        <translation>left mouse button : move the start</translation>
    </message>
    <message id="rechte Maustaste : Zielpunkt versetzen">
        <source></source>
        <translation>right mouse button : move the goal</translation>
    </message>
    <message id="mittlere Maustaste : Wand zeichnen">
        <source></source>
        <translation>middle mouse button : draw walls</translation>
    </message>
    <message id="mittlere Maustaste + Shift : Wand löschen">
        <source></source>
        <translation>middle mouse button + Shift : erase walls</translation>
    </message>
    <message id="Schritt">
        <source></source>
        <translation>Step</translation>
    </message>
    <message id="Ablauf">
        <source></source>
        <translation>Play</translation>
    </message>
    <message id="Sortiert nach F, das höchste oben. Die markierte letzte Zeile wird als Nächste erweitert; bei gleichem F entscheidet die Reihenfolge, die der Quicksort der Liste hinterlässt.">
        <source></source>
        <translation>Sorted by F, the highest at the top. The marked last row is expanded next; among equal F the order the list&apos;s quicksort leaves decides.</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>Place</translation>
    </message>
    <message id="Zeile">
        <source></source>
        <translation>Row</translation>
    </message>
    <message id="Spalte">
        <source></source>
        <translation>Column</translation>
    </message>
    <message id="Bretter (*.txt);;Alle Dateien (*)">
        <source></source>
        <translation>Boards (*.txt);;All files (*)</translation>
    </message>
    <message id="PNG-Bilder (*.png);;Alle Dateien (*)">
        <source></source>
        <translation>PNG pictures (*.png);;All files (*)</translation>
    </message>
    <message id="Brett öffnen">
        <source></source>
        <translation>Open board</translation>
    </message>
    <message id="Brett speichern unter">
        <source></source>
        <translation>Save board as</translation>
    </message>
    <message id="Bild speichern">
        <source></source>
        <translation>Save picture</translation>
    </message>
    <message id="Das Brett „%1“ wurde geändert. Änderungen speichern?">
        <source></source>
        <translation>The board “%1” has been changed. Save the changes?</translation>
    </message>
    <message id="Speichern">
        <source></source>
        <translation>Save</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>Discard</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="Bedienung">
        <source></source>
        <translation>Controls</translation>
    </message>
    <message id="keine">
        <source></source>
        <translation>none</translation>
    </message>
    <message id="Sucht den Weg vom Start zum Ziel neu (Leertaste, Eingabe)">
        <source></source>
        <translation>Searches the path from the start to the goal again (Space, Enter)</translation>
    </message>
    <message id="Die Maustasten auf dem Brett; F1 zeigt alle Regeln und Tasten">
        <source></source>
        <translation>The mouse buttons on the board; F1 shows every rule and key</translation>
    </message>
    <message id="Geschlossene Zellen grau, offene türkis">
        <source></source>
        <translation>Closed cells gray, open ones teal</translation>
    </message>
    <message id="Ein Schritt der Suche">
        <source></source>
        <translation>One step of the search</translation>
    </message>
    <message id="Schritte nacheinander, noch einmal: Pause">
        <source></source>
        <translation>Steps one after another, again: pause</translation>
    </message>
    <message id="; %1: zu Ende">
        <source></source>
        <translation>; %1: to the end</translation>
    </message>
    <message id="Tempo">
        <source></source>
        <translation>Speed</translation>
    </message>
    <message id="Tempo: Schritte je Sekunde">
        <source></source>
        <translation>Speed: steps a second</translation>
    </message>
    <message id="Schritte je Sekunde">
        <source></source>
        <translation>Steps a second</translation>
    </message>
    <message id="Brett">
        <source></source>
        <translation>Board</translation>
    </message>
    <message id="Das Brett mit Start, Ziel und Wänden; F1 zeigt die Maustasten und Tasten">
        <source></source>
        <translation>The board with start, goal and walls; F1 shows the mouse buttons and keys</translation>
    </message>
    <message id="Das Brett ist leer">
        <source></source>
        <translation>empty board</translation>
    </message>
    <message id="Das Brett hat mehr als %1 Zeilen">
        <source></source>
        <translation>board larger than %1 rows</translation>
    </message>
    <message id="Das Brett hat mehr als %1 Spalten">
        <source></source>
        <translation>board larger than %1 columns</translation>
    </message>
    <message id="leere Zeile">
        <source></source>
        <translation>empty line</translation>
    </message>
    <message id="Wagenrücklauf ohne Zeilenvorschub">
        <source></source>
        <translation>carriage return without a line feed</translation>
    </message>
    <message id="unbekanntes Zeichen „%1“ (ein Brett besteht aus . # S G X s g)">
        <source></source>
        <translation>unknown character &apos;%1&apos; (a board uses . # S G X s g)</translation>
    </message>
    <message id="Steuerzeichen 0x%1">
        <source></source>
        <translation>control character 0x%1</translation>
    </message>
    <message id="Byte 0x%1 außerhalb von ASCII">
        <source></source>
        <translation>non-ASCII byte 0x%1</translation>
    </message>
    <message id="Die Zeile ist %1 Zeichen lang, die erste %2">
        <source></source>
        <translation>row has length %1; the first row has length %2</translation>
    </message>
    <message id="ein zweiter Start (der erste steht bei %1)">
        <source></source>
        <translation>a second start (the first is at %1)</translation>
    </message>
    <message id="ein zweites Ziel (das erste steht bei %1)">
        <source></source>
        <translation>a second goal (the first is at %1)</translation>
    </message>
    <message id="kein Start (S, s oder X)">
        <source></source>
        <translation>no start (S, s or X)</translation>
    </message>
    <message id="kein Ziel (G, g oder X)">
        <source></source>
        <translation>no goal (G, g or X)</translation>
    </message>
    <message id="Das Brett hat %1 × %2 Zellen; hier passen nur Bretter mit %3 × %4 Zellen.">
        <source></source>
        <translation>The board has %1 × %2 cells; only boards of %3 × %4 cells fit.</translation>
    </message>
    <message id="größer als %1 Bytes">
        <source></source>
        <translation>larger than %1 bytes</translation>
    </message>
    <message id="ein Ordner, keine gewöhnliche Datei">
        <source></source>
        <translation>a folder, not a regular file</translation>
    </message>
    <message id="eine benannte Pipe, keine gewöhnliche Datei">
        <source></source>
        <translation>a named pipe, not a regular file</translation>
    </message>
    <message id="ein zeichenorientiertes Gerät, keine gewöhnliche Datei">
        <source></source>
        <translation>a character device, not a regular file</translation>
    </message>
    <message id="ein blockorientiertes Gerät, keine gewöhnliche Datei">
        <source></source>
        <translation>a block device, not a regular file</translation>
    </message>
    <message id="ein Socket, keine gewöhnliche Datei">
        <source></source>
        <translation>a socket, not a regular file</translation>
    </message>
    <message id="etwas anderes, keine gewöhnliche Datei">
        <source></source>
        <translation>something else, not a regular file</translation>
    </message>
    <message id="Datei oder Verzeichnis nicht gefunden">
        <source></source>
        <translation>No such file or directory</translation>
    </message>
    <message id="Keine Berechtigung">
        <source></source>
        <translation>Permission denied</translation>
    </message>
    <message id="Die Operation ist nicht erlaubt">
        <source></source>
        <translation>Operation not permitted</translation>
    </message>
    <message id="Ist ein Verzeichnis">
        <source></source>
        <translation>Is a directory</translation>
    </message>
    <message id="Ist kein Verzeichnis">
        <source></source>
        <translation>Not a directory</translation>
    </message>
    <message id="Auf dem Gerät ist kein Speicherplatz mehr verfügbar">
        <source></source>
        <translation>No space left on device</translation>
    </message>
    <message id="Der zugewiesene Plattenplatz ist überschritten">
        <source></source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message id="Das Dateisystem ist nur lesbar">
        <source></source>
        <translation>Read-only file system</translation>
    </message>
    <message id="Eingabe-/Ausgabefehler">
        <source></source>
        <translation>Input/output error</translation>
    </message>
    <message id="Zu viele Ebenen aus symbolischen Links">
        <source></source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message id="Der Dateiname ist zu lang">
        <source></source>
        <translation>File name too long</translation>
    </message>
    <message id="Die Datei ist zu groß">
        <source></source>
        <translation>File too large</translation>
    </message>
    <message id="Zeile %1, Spalte %2: %3">
        <source></source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message id="Zeile %1: %2">
        <source></source>
        <translation>Row %1: %2</translation>
    </message>
    <message id="Eine Zeile der Bedienung">
        <source></source>
        <translation>A line of the controls</translation>
    </message>
    <message id="Zeile, Spalte und Art der Zelle unter dem Zeiger, mit den Werten der Suche">
        <source></source>
        <translation>Row, column and kind of the cell under the pointer, with the search&apos;s values</translation>
    </message>
    <message id="Die Datei wurde beim Öffnen verändert">
        <source></source>
        <translation>changed while it was being opened</translation>
    </message>
    <message id="In %1 kann keine temporäre Datei angelegt werden">
        <source></source>
        <translation>cannot create a temporary file in %1</translation>
    </message>
    <message id="Die temporäre Datei in %1 kann nicht geschrieben werden">
        <source></source>
        <translation>cannot write the temporary file in %1</translation>
    </message>
    <message id="Die Rechte der temporären Datei in %1 können nicht gesetzt werden">
        <source></source>
        <translation>cannot set the permissions of the temporary file in %1</translation>
    </message>
    <message id="Die temporäre Datei in %1 kann nicht an ihren Platz gebracht werden">
        <source></source>
        <translation>cannot move the temporary file in %1 into place</translation>
    </message>
    <message id="dem aktuellen Ordner">
        <source></source>
        <translation>the current folder</translation>
    </message>
    <message id="Das Brett „%1“ kann nicht geöffnet werden:">
        <source></source>
        <translation>The board “%1” cannot be opened:</translation>
    </message>
    <message id="Das Brett „%1“ kann nicht gespeichert werden:">
        <source></source>
        <translation>The board “%1” cannot be saved:</translation>
    </message>
    <message id="Das Bild „%1“ kann nicht gespeichert werden:">
        <source></source>
        <translation>The picture “%1” cannot be saved:</translation>
    </message>
    <message id="Die Datei lässt sich nicht öffnen">
        <source></source>
        <translation>cannot open</translation>
    </message>
    <message id="Die Datei lässt sich nicht lesen">
        <source></source>
        <translation>cannot read</translation>
    </message>
    <message id="Die Datei lässt sich nicht zum Schreiben öffnen">
        <source></source>
        <translation>cannot open for writing</translation>
    </message>
    <message id="Die Datei lässt sich nicht schreiben">
        <source></source>
        <translation>cannot write</translation>
    </message>
    <message id="Die Datei lässt sich nicht anlegen">
        <source></source>
        <translation>cannot create</translation>
    </message>
    <message id="Sprache: vantrel --language en (Englisch) oder de (Deutsch, die Vorgabe)">
        <source></source>
        <translation>Language: vantrel --language en (English) or de (German, the default)</translation>
    </message>
    <message id="Zelle unter dem Zeiger">
        <source></source>
        <translation>Cell under the pointer</translation>
    </message>
    <message id="Pos1">
        <source></source>
        <translation>Home</translation>
    </message>
    <message id="Tempo ändern">
        <source></source>
        <translation>change the speed</translation>
    </message>
    <message id="Tastaturzeiger bewegen">
        <source></source>
        <translation>move the keyboard cursor</translation>
    </message>
    <message id="zum Start">
        <source></source>
        <translation>to the start</translation>
    </message>
    <message id="Start dorthin">
        <source></source>
        <translation>start there</translation>
    </message>
    <message id="Ziel dorthin">
        <source></source>
        <translation>goal there</translation>
    </message>
    <message id="Wand dort setzen / löschen">
        <source></source>
        <translation>set / clear a wall there</translation>
    </message>
    <message id="rückgängig">
        <source></source>
        <translation>undo</translation>
    </message>
    <message id="wiederherstellen">
        <source></source>
        <translation>redo</translation>
    </message>
    <message id="neues Brett">
        <source></source>
        <translation>new board</translation>
    </message>
    <message id="Fenster vergrößern">
        <source></source>
        <translation>larger window</translation>
    </message>
    <message id="verkleinern">
        <source></source>
        <translation>smaller</translation>
    </message>
    <message id="Originalgröße">
        <source></source>
        <translation>original size</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>Erase</translation>
    </message>
    <message id="Bild als PNG">
        <source></source>
        <translation>Picture as PNG</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pause</translation>
    </message>
    <message id="Rekursive Teilung">
        <source></source>
        <translation>Recursive division</translation>
    </message>
    <message id="Labyrinth">
        <source></source>
        <translation>Maze</translation>
    </message>
    <message id="Zufällige Wände">
        <source></source>
        <translation>Random walls</translation>
    </message>
    <message id="%1, Startwert %2 (%3).">
        <source></source>
        <translation>%1, seed %2 (%3).</translation>
    </message>
    <message id="neues Muster-Brett">
        <source></source>
        <translation>new pattern board</translation>
    </message>
    <message id="nächstes Muster">
        <source></source>
        <translation>next pattern</translation>
    </message>
    <message id="Muster-Brett">
        <source></source>
        <translation>Pattern board</translation>
    </message>
    <message id="Das ist eine Moving-AI-Karte mit %1 × %2 Zellen; hier passen nur Bretter mit %3 × %4 Zellen. vantrel-cli durchsucht und zeichnet Karten: vantrel-cli KARTE --start ZEILE,SPALTE --goal ZEILE,SPALTE --png DATEI">
        <source></source>
        <translation>This is a Moving AI map of %1 × %2 cells; only boards of %3 × %4 cells fit here. vantrel-cli searches and draws maps: vantrel-cli MAP --start ROW,COLUMN --goal ROW,COLUMN --png FILE</translation>
    </message>
    <message id="G %1">
        <source></source>
        <translation>G %1</translation>
    </message>
    <message id="H %1">
        <source></source>
        <translation>H %1</translation>
    </message>
    <message id="%1 Zug">
        <source></source>
        <translation>%1 move</translation>
    </message>
    <message id="%1 Züge">
        <source></source>
        <translation>%1 moves</translation>
    </message>
    <message id="Der A*-Algorithmus Schritt für Schritt auf einem Brett aus 33 × 54 Zellen: Start, Ziel und Wände setzen, der Suche zusehen und sie mit anderen Suchen vergleichen.">
        <source></source>
        <translation>The A* algorithm step by step on a board of 33 × 54 cells: place the start, the goal and walls, watch the search and compare it with other searches.</translation>
    </message>
    <message id="Finger / Stift : Werkzeug wählen, tippen">
        <source></source>
        <translation>finger / pen : choose a tool, tap</translation>
    </message>
    <message id="Schließen">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="English">
        <source></source>
        <translation>Deutsch</translation>
    </message>
    <message id="Das Brett ist zu groß: mehr als %1 Bytes.">
        <source></source>
        <translation>The board is too large: more than %1 bytes.</translation>
    </message>
    <message id="Das Brett ist leer.">
        <source></source>
        <translation>The board is empty.</translation>
    </message>
    <message id="Das Brett hat %1 Zellen; hier passen nur Bretter mit %2 Zellen.">
        <source></source>
        <translation>The board has %1 cells; only boards of %2 cells fit here.</translation>
    </message>
    <message id="Der Link trägt kein Brett: er enthält ein »%«, dem keine zwei Hexziffern folgen.">
        <source></source>
        <translation>The link carries no board: it holds a “%” not followed by two hex digits.</translation>
    </message>
    <message id="Der Link trägt kein Brett: nach »#« fehlt »board=«.">
        <source></source>
        <translation>The link carries no board: “board=” is missing after “#”.</translation>
    </message>
    <message id="Der Link trägt kein Brett: er enthält einen Zeilenumbruch.">
        <source></source>
        <translation>The link carries no board: it holds a line break.</translation>
    </message>
    <message id="Der Link trägt kein gültiges Brett: %1">
        <source></source>
        <translation>The link carries no valid board: %1</translation>
    </message>
    <message id="von Hand gezeichnetes Brett zurückholen">
        <source></source>
        <translation>bring back the board drawn by hand</translation>
    </message>
    <message id="Vollbild ein / aus">
        <source></source>
        <translation>full screen on / off</translation>
    </message>
    <message id="Start mit vantrel --zoom N: das ganze Fenster N-mal so groß (N von 1 bis 4 in Vierteln: 1, 1.25, 1.5, ...)">
        <source></source>
        <translation>Start with vantrel --zoom N: the whole window N times as large (N from 1 to 4 in quarters: 1, 1.25, 1.5, ...)</translation>
    </message>
    <message id="Das von Hand gezeichnete Brett kann nicht aufbewahrt werden:">
        <source></source>
        <translation>The board drawn by hand cannot be kept:</translation>
    </message>
    <message id="Es ist kein von Hand gezeichnetes Brett aufbewahrt.">
        <source></source>
        <translation>No board drawn by hand has been kept.</translation>
    </message>
    <message id="Zoom %1 passt nicht auf den Bildschirm: Zoom %2">
        <source></source>
        <translation>Zoom %1 does not fit the screen: zoom %2</translation>
    </message>
    <message id="Sie hat das niedrigste F der offenen Liste: %1.">
        <source></source>
        <translation>It has the lowest F of the open list: %1.</translation>
    </message>
    <message id="Unter ihnen ließ der Quicksort diese Zelle als letzte in der Liste, und die letzte wird genommen.">
        <source></source>
        <translation>Among them the quicksort left this cell last in the list, and the last one is taken.</translation>
    </message>
    <message id="Sie hat die niedrigste Summe aus Kosten und Schätzung: F %1.">
        <source></source>
        <translation>It has the lowest sum of cost and estimate: F %1.</translation>
    </message>
    <message id="Unter ihnen geht die kleinere Schätzung vor, dann die Zelle weiter oben, dann die weiter links.">
        <source></source>
        <translation>Among them the lower estimate goes first, then the cell nearer the top, then the one further left.</translation>
    </message>
    <message id="Sie hat die niedrigsten Kosten bisher: G %1.">
        <source></source>
        <translation>It has the lowest cost so far: G %1.</translation>
    </message>
    <message id="Unter ihnen geht die Zelle weiter oben vor, dann die weiter links.">
        <source></source>
        <translation>Among them the cell nearer the top goes first, then the one further left.</translation>
    </message>
    <message id="Sie kam als erste in die offene Liste, %1 Züge vom Start.">
        <source></source>
        <translation>It came into the open list first, %1 moves from the start.</translation>
    </message>
    <message id="Unter ihnen geht die vor, die zuerst hineinkam.">
        <source></source>
        <translation>Among them the one that came in first goes first.</translation>
    </message>
    <message id="Sie hat die niedrigste Schätzung: H %1.">
        <source></source>
        <translation>It has the lowest estimate: H %1.</translation>
    </message>
    <message id="neu">
        <source></source>
        <translation>new</translation>
    </message>
    <message id="neu in die offene Liste">
        <source></source>
        <translation>new in the open list</translation>
    </message>
    <message id="besser">
        <source></source>
        <translation>better</translation>
    </message>
    <message id="schon offen, jetzt mindestens so günstig erreicht: neu verknüpft">
        <source></source>
        <translation>already open, now reached at least as cheaply: re-linked</translation>
    </message>
    <message id="bleibt">
        <source></source>
        <translation>kept</translation>
    </message>
    <message id="schon offen, nicht verbessert">
        <source></source>
        <translation>already open, not improved</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>closed</translation>
    </message>
    <message id="übersprungen, schon erweitert">
        <source></source>
        <translation>skipped, expanded before</translation>
    </message>
    <message id="übersprungen, eine Wand">
        <source></source>
        <translation>skipped, a wall</translation>
    </message>
    <message id="gesperrt">
        <source></source>
        <translation>blocked</translation>
    </message>
    <message id="ein Diagonalschritt, den die Zugregel verbietet">
        <source></source>
        <translation>a diagonal step the move rule refuses</translation>
    </message>
    <message id="außerhalb">
        <source></source>
        <translation>outside</translation>
    </message>
    <message id="außerhalb des Bretts">
        <source></source>
        <translation>beyond the board</translation>
    </message>
    <message id="Sie ist der Start, die einzige Zelle der offenen Liste.">
        <source></source>
        <translation>It is the start, the only cell of the open list.</translation>
    </message>
    <message id="Von den %1 offenen Zellen hat nur sie diesen Wert.">
        <source></source>
        <translation>Of the %1 open cells only this one has that value.</translation>
    </message>
    <message id="Von den %1 offenen Zellen haben %2 diesen Wert.">
        <source></source>
        <translation>Of the %1 open cells %2 have that value.</translation>
    </message>
    <message id="(G vorher %1)">
        <source></source>
        <translation>(G was %1)</translation>
    </message>
    <message id="Schritt %1 nimmt die Zelle in Zeile %2, Spalte %3">
        <source></source>
        <translation>Step %1 takes the cell in row %2, column %3</translation>
    </message>
    <message id="Das Ziel kam in die offene Liste.">
        <source></source>
        <translation>The goal entered the open list.</translation>
    </message>
    <message id="genommen">
        <source></source>
        <translation>taken</translation>
    </message>
    <message id="schwarz: freie Zelle, die Linien zwischen den Zellen">
        <source></source>
        <translation>black: a free cell, the lines between the cells</translation>
    </message>
    <message id="grün: Start, und der Rand um das Brett">
        <source></source>
        <translation>green: the start, and the margin around the board</translation>
    </message>
    <message id="rot: Ziel">
        <source></source>
        <translation>red: the goal</translation>
    </message>
    <message id="blau: Wand">
        <source></source>
        <translation>blue: a wall</translation>
    </message>
    <message id="grau: geschlossen, schon erweitert">
        <source></source>
        <translation>gray: closed, expanded before</translation>
    </message>
    <message id="blaugrün: offen, in der offenen Liste">
        <source></source>
        <translation>teal: open, in the open list</translation>
    </message>
    <message id="gelb: beim Schrittweisen die zuletzt erweiterte Zelle">
        <source></source>
        <translation>yellow: while stepping, the cell expanded last</translation>
    </message>
    <message id="hellgrün: der Weg der Vantrel-Suche">
        <source></source>
        <translation>lime: the path of the Vantrel search</translation>
    </message>
    <message id="pink: die Linie der Vergleichssuche">
        <source></source>
        <translation>fuchsia: the line of the comparison search</translation>
    </message>
    <message id="weiß: der Rahmen des Tastaturzeigers">
        <source></source>
        <translation>white: the frame of the keyboard cursor</translation>
    </message>
    <message id="Farben:">
        <source></source>
        <translation>Colours:</translation>
    </message>
    <message id="offen := [Start]; Start.G := 0">
        <source></source>
        <translation>open := [start]; start.G := 0</translation>
    </message>
    <message id="solange offen nicht leer ist:">
        <source></source>
        <translation>while open is not empty:</translation>
    </message>
    <message id="  war Z schon geschlossen: weiter  // ein veralteter Eintrag">
        <source></source>
        <translation>  if C was closed already: go on  // a stale entry</translation>
    </message>
    <message id="  ist Z das Ziel: Weg gefunden, Ende">
        <source></source>
        <translation>  if C is the goal: path found, stop</translation>
    </message>
    <message id="  Z schließen">
        <source></source>
        <translation>  close C</translation>
    </message>
    <message id="  für jeden der 8 Nachbarn N von Z:">
        <source></source>
        <translation>  for each of the 8 neighbours N of C:</translation>
    </message>
    <message id="    außerhalb, Wand oder geschlossen: überspringen">
        <source></source>
        <translation>    outside, wall or closed: skip</translation>
    </message>
    <message id="    diagonal an einer Wandecke vorbei: überspringen">
        <source></source>
        <translation>    diagonal past a wall&apos;s corner: skip</translation>
    </message>
    <message id="    g := Z.G + 10 gerade, 14 diagonal">
        <source></source>
        <translation>    g := C.G + 10 straight, 14 diagonal</translation>
    </message>
    <message id="kein Weg: die offene Liste ist leer">
        <source></source>
        <translation>no path: the open list is empty</translation>
    </message>
    <message id="  Z := letzte Zelle von offen  // das niedrigste F">
        <source></source>
        <translation>  C := last cell of open  // the lowest F</translation>
    </message>
    <message id="    ist N offen und N.G >= g: N.G := g, N.Vorgänger := Z">
        <source></source>
        <translation>    if N is open and N.G &gt;= g: N.G := g, N.parent := C</translation>
    </message>
    <message id="    ist N neu: G, H und F setzen, N.Vorgänger := Z,">
        <source></source>
        <translation>    if N is new: set G, H and F, N.parent := C,</translation>
    </message>
    <message id="      N hinten an offen anhängen">
        <source></source>
        <translation>      append N to open</translation>
    </message>
    <message id="    ist N das Ziel: Weg gefunden, Ende">
        <source></source>
        <translation>    if N is the goal: path found, stop</translation>
    </message>
    <message id="  offen nach F absteigend sortieren  // Quicksort">
        <source></source>
        <translation>  sort open by F, highest first  // quicksort</translation>
    </message>
    <message id="  Z aus offen entfernen">
        <source></source>
        <translation>  remove C from open</translation>
    </message>
    <message id="    ist N neu oder N.G > g: N.G := g, N.Vorgänger := Z,">
        <source></source>
        <translation>    if N is new or N.G &gt; g: N.G := g, N.parent := C,</translation>
    </message>
    <message id="  Z := aus offen die Zelle mit kleinstem F = G + H">
        <source></source>
        <translation>  C := take from open the cell of lowest F = G + H</translation>
    </message>
    <message id="       // gleiches F: kleineres H, dann weiter oben, dann weiter links">
        <source></source>
        <translation>       // equal F: lower H, then nearer the top, then further left</translation>
    </message>
    <message id="      H := Schätzung bis zum Ziel; N mit F := g + H in offen">
        <source></source>
        <translation>      H := estimate to the goal; put N in open with F := g + H</translation>
    </message>
    <message id="  Z := aus offen die Zelle mit kleinstem G">
        <source></source>
        <translation>  C := take from open the cell of lowest G</translation>
    </message>
    <message id="       // gleiches G: weiter oben, dann weiter links">
        <source></source>
        <translation>       // equal G: nearer the top, then further left</translation>
    </message>
    <message id="      N mit G in offen">
        <source></source>
        <translation>      put N in open with G</translation>
    </message>
    <message id="Schlange := [Start]; Start.Züge := 0">
        <source></source>
        <translation>queue := [start]; start.moves := 0</translation>
    </message>
    <message id="solange die Schlange nicht leer ist:">
        <source></source>
        <translation>while the queue is not empty:</translation>
    </message>
    <message id="  Z := vorderste Zelle der Schlange">
        <source></source>
        <translation>  C := take the front cell of the queue</translation>
    </message>
    <message id="       // wer zuerst kam, geht zuerst">
        <source></source>
        <translation>       // first in, first out</translation>
    </message>
    <message id="    außerhalb, Wand oder schon gesehen: überspringen">
        <source></source>
        <translation>    outside, wall or seen before: skip</translation>
    </message>
    <message id="    N.Züge := Z.Züge + 1, N.Vorgänger := Z">
        <source></source>
        <translation>    N.moves := C.moves + 1, N.parent := C</translation>
    </message>
    <message id="    N hinten an die Schlange stellen">
        <source></source>
        <translation>    put N at the back of the queue</translation>
    </message>
    <message id="  // Die Kosten der Schritte zählen nicht, nur ihre Zahl.">
        <source></source>
        <translation>  // The steps&apos; costs do not count, only their number.</translation>
    </message>
    <message id="kein Weg: die Schlange ist leer">
        <source></source>
        <translation>no path: the queue is empty</translation>
    </message>
    <message id="  Z := aus offen die Zelle mit kleinstem H">
        <source></source>
        <translation>  C := take from open the cell of lowest H</translation>
    </message>
    <message id="       // gleiches H: weiter oben, dann weiter links">
        <source></source>
        <translation>       // equal H: nearer the top, then further left</translation>
    </message>
    <message id="    ist N neu: N.Vorgänger := Z  // der erste Vorgänger bleibt">
        <source></source>
        <translation>    if N is new: N.parent := C  // the first parent stays</translation>
    </message>
    <message id="      H := Schätzung bis zum Ziel; N mit H in offen">
        <source></source>
        <translation>      H := estimate to the goal; put N in open with H</translation>
    </message>
    <message id="  // Die Kosten bisher zählen nicht, nur die Schätzung.">
        <source></source>
        <translation>  // The cost so far does not count, only the estimate.</translation>
    </message>
    <message id="Noch kein Schritt zu erklären: die Taste %1 macht einen.">
        <source></source>
        <translation>No step to explain yet: the key %1 makes one.</translation>
    </message>
    <message id="Warum?">
        <source></source>
        <translation>Why?</translation>
    </message>
    <message id="Pfeile zum Vorgänger">
        <source></source>
        <translation>arrows to the parent</translation>
    </message>
    <message id="Schätzung H zum Ziel">
        <source></source>
        <translation>estimate H to the goal</translation>
    </message>
    <message id="F in den Zellen">
        <source></source>
        <translation>F in the cells</translation>
    </message>
    <message id="Tiefensuche">
        <source></source>
        <translation>Depth-first</translation>
    </message>
    <message id="IDA* (optimal)">
        <source></source>
        <translation>IDA* (optimal)</translation>
    </message>
    <message id="IDA*">
        <source></source>
        <translation>IDA*</translation>
    </message>
    <message id="aufgegeben, kein Weg innerhalb der Schranke, %1">
        <source></source>
        <translation>gave up, no path within the bound, %1</translation>
    </message>
    <message id="Sie kam als letzte in die offene Liste, %1 Züge vom Start.">
        <source></source>
        <translation>It came into the open list last, %1 moves from the start.</translation>
    </message>
    <message id="Unter ihnen geht die vor, die zuletzt hineinkam.">
        <source></source>
        <translation>Among them the one that came in last goes first.</translation>
    </message>
    <message id="Sie kam als letzte in die offene Liste, mit F %1 innerhalb der Schranke dieses Durchgangs.">
        <source></source>
        <translation>It came into the open list last, with F %1 within this pass&apos;s bound.</translation>
    </message>
    <message id="über der Schranke">
        <source></source>
        <translation>over the bound</translation>
    </message>
    <message id="übersprungen, Kosten und Schätzung liegen über der Schranke dieses Durchgangs">
        <source></source>
        <translation>skipped, its cost plus estimate is above this pass&apos;s bound</translation>
    </message>
    <message id="Stapel := [Start]; Start.Züge := 0">
        <source></source>
        <translation>stack := [start]; start.moves := 0</translation>
    </message>
    <message id="solange der Stapel nicht leer ist:">
        <source></source>
        <translation>while the stack is not empty:</translation>
    </message>
    <message id="  Z := oberste Zelle des Stapels">
        <source></source>
        <translation>  C := take the top cell of the stack</translation>
    </message>
    <message id="       // wer zuletzt kam, geht zuerst">
        <source></source>
        <translation>       // last in, first out</translation>
    </message>
    <message id="    N oben auf den Stapel legen">
        <source></source>
        <translation>    put N on top of the stack</translation>
    </message>
    <message id="  // Der zuletzt gesehene Nachbar wird als nächster erweitert.">
        <source></source>
        <translation>  // The neighbour seen last is expanded next.</translation>
    </message>
    <message id="kein Weg: der Stapel ist leer">
        <source></source>
        <translation>no path: the stack is empty</translation>
    </message>
    <message id="Schranke := H(Start)">
        <source></source>
        <translation>bound := H(start)</translation>
    </message>
    <message id="wiederhole:">
        <source></source>
        <translation>repeat:</translation>
    </message>
    <message id="  Stapel := [Start]; Start.G := 0; nächste := unendlich">
        <source></source>
        <translation>  stack := [start]; start.G := 0; next := infinity</translation>
    </message>
    <message id="  solange der Stapel nicht leer ist:">
        <source></source>
        <translation>  while the stack is not empty:</translation>
    </message>
    <message id="    Z := oberste Zelle des Stapels  // wer zuletzt kam">
        <source></source>
        <translation>    C := take the top cell of the stack  // last in</translation>
    </message>
    <message id="    war Z schon geschlossen: weiter  // ein veralteter Eintrag">
        <source></source>
        <translation>    if C was closed already: go on  // a stale entry</translation>
    </message>
    <message id="    ist Z das Ziel: Weg gefunden, Ende">
        <source></source>
        <translation>    if C is the goal: path found, end</translation>
    </message>
    <message id="    Z schließen">
        <source></source>
        <translation>    close C</translation>
    </message>
    <message id="    für jeden der 8 Nachbarn N von Z:">
        <source></source>
        <translation>    for each of the 8 neighbours N of C:</translation>
    </message>
    <message id="      außerhalb, Wand oder an einer Wandecke vorbei: überspringen">
        <source></source>
        <translation>      outside, wall or past a wall&apos;s corner: skip</translation>
    </message>
    <message id="      g := Z.G + 10 gerade, 14 diagonal; F := g + H(N)">
        <source></source>
        <translation>      g := C.G + 10 straight, 14 diagonal; F := g + H(N)</translation>
    </message>
    <message id="      ist F größer als die Schranke: nächste := min(nächste, F)">
        <source></source>
        <translation>      if F is above the bound: next := min(next, F)</translation>
    </message>
    <message id="      sonst, ist N neu oder N.G > g: N.G := g, N.Vorgänger := Z,">
        <source></source>
        <translation>      else, if N is new or N.G &gt; g: N.G := g, N.parent := C,</translation>
    </message>
    <message id="        N oben auf den Stapel legen">
        <source></source>
        <translation>        put N on top of the stack</translation>
    </message>
    <message id="  nächste ist unendlich: kein Weg, Ende">
        <source></source>
        <translation>  if next is infinity: no path, end</translation>
    </message>
    <message id="  Schranke := nächste  // nach 2 000 000 Erweiterungen: aufgeben">
        <source></source>
        <translation>  bound := next  // after 2,000,000 expansions: give up</translation>
    </message>
</context>
</TS>
