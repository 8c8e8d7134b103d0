<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Nuvel</name>
        <message>
            <source> Date or Time out of Range!</source>
            <extracomment>string 290</extracomment>
            <translation> Datum oder Uhrzeit außerhalb des Bereichs!</translation>
        </message>
        <message>
            <source> Please insert new password</source>
            <extracomment>string 6126</extracomment>
            <translation> Bitte neues Passwort eingeben</translation>
        </message>
        <message>
            <source>%d Blocks Used</source>
            <extracomment>string 313</extracomment>
            <translation>%d Bausteine belegt</translation>
        </message>
        <message>
            <source>&amp;About Kavo Wexl</source>
            <translation>&amp;Über Kavo Wexl</translation>
        </message>
        <message>
            <source>&amp;Accessorise Toolbar</source>
            <translation>&amp;Zubehörleiste</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>&amp;Symbole anordnen</translation>
        </message>
        <message>
            <source>&amp;Bottom-&gt;Right</source>
            <translation>&amp;Unten-&gt;Rechts</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>Ü&amp;berlappend</translation>
        </message>
        <message>
            <source>&amp;Close	Ctrl+F4</source>
            <translation>&amp;Schließen	Ctrl+F4</translation>
        </message>
        <message>
            <source>&amp;Configuration</source>
            <translation>&amp;Konfiguration</translation>
        </message>
        <message>
            <source>&amp;Controller</source>
            <translation>&amp;Steuerung</translation>
        </message>
        <message>
            <source>&amp;Controller Toolbar</source>
            <translation>S&amp;teuerungsleiste</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <source>&amp;Copy	Ctrl+C</source>
            <translation>&amp;Kopieren	Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>&amp;Delete	Del</source>
            <translation>&amp;Löschen	Del</translation>
        </message>
        <message>
            <source>&amp;Diagnosis of Kavo Wexl</source>
            <translation>&amp;Diagnose der Kavo Wexl</translation>
        </message>
        <message>
            <source>&amp;Disconnect Line</source>
            <translation>Verbindung &amp;trennen</translation>
        </message>
        <message>
            <source>&amp;Display front</source>
            <translation>&amp;Nach vorne</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Fill gradual color</source>
            <translation>&amp;Farbverlauf füllen</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Suchen</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>S&amp;prache</translation>
        </message>
        <message>
            <source>&amp;Left-&gt;Bottom</source>
            <translation>&amp;Links-&gt;Unten</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Verbindung</translation>
        </message>
        <message>
            <source>&amp;Modify Output Status</source>
            <translation>Ausgangszustand ä&amp;ndern</translation>
        </message>
        <message>
            <source>&amp;New	Ctrl+N</source>
            <translation>&amp;Neu	Ctrl+N</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <translation>Ö&amp;ffnen...	Ctrl+O</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <translation>&amp;Einfügen	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Print...	Ctrl+P</source>
            <translation>&amp;Drucken...	Ctrl+P</translation>
        </message>
        <message>
            <source>&amp;Read from Controller</source>
            <translation>Aus Steuerung &amp;lesen</translation>
        </message>
        <message>
            <source>&amp;Restore	Ctrl+Y</source>
            <translation>&amp;Wiederherstellen	Ctrl+Y</translation>
        </message>
        <message>
            <source>&amp;Right-&gt;Top</source>
            <translation>&amp;Rechts-&gt;Oben</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>&amp;Start</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <translation>&amp;Speichern	Ctrl+S</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>&amp;Statusleiste</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation>&amp;Nebeneinander</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>&amp;Symbolleiste</translation>
        </message>
        <message>
            <source>&amp;Top-&gt;Left</source>
            <translation>&amp;Oben-&gt;Links</translation>
        </message>
        <message>
            <source>&amp;Undo	Ctrl+Z</source>
            <translation>&amp;Rückgängig	Ctrl+Z</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;Voice Module</source>
            <translation>&amp;Sprachmodul</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Fenster</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoomen</translation>
        </message>
        <message>
            <source>12 Input and 8 Output</source>
            <translation>12 Eingänge und 8 Ausgänge</translation>
        </message>
        <message>
            <source>6 Input and 4 Output</source>
            <translation>6 Eingänge und 4 Ausgänge</translation>
        </message>
        <message>
            <source>[%d Frames Complete]</source>
            <extracomment>string 6118</extracomment>
            <translation>[%d Rahmen fertig]</translation>
        </message>
        <message>
            <source>A file error occurred while accessing %s.</source>
            <extracomment>string 6129</extracomment>
            <translation>Beim Zugriff auf %s ist ein Dateifehler aufgetreten.</translation>
        </message>
        <message>
            <source>A program is being written to the controller. Closing now leaves it with an incomplete program. Close anyway?</source>
            <translation>Ein Programm wird in die Steuerung geschrieben. Wenn Sie jetzt schließen, bleibt dort ein unvollständiges Programm. Trotzdem schließen?</translation>
        </message>
        <message>
            <source>About Nuvel</source>
            <translation>Über Nuvel</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Analog comperator</source>
            <extracomment>string 819</extracomment>
            <translation>Analogkomparator</translation>
        </message>
        <message>
            <source>Analog Data</source>
            <translation>Analogwert</translation>
        </message>
        <message>
            <source>Analog data</source>
            <translation>Analogwert</translation>
        </message>
        <message>
            <source>Analog Input</source>
            <translation>Analogeingang</translation>
        </message>
        <message>
            <source>AND</source>
            <extracomment>string 800</extracomment>
            <translation>UND</translation>
        </message>
        <message>
            <source>Animation file not found: </source>
            <translation>Animationsdatei nicht gefunden: </translation>
        </message>
        <message>
            <source>Aqua</source>
            <translation>Aqua</translation>
        </message>
        <message>
            <source>At least %1 x %2 %3, so that every block stays on the page</source>
            <translation>Mindestens %1 x %2 %3, damit jeder Baustein auf der Seite bleibt</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>Avi</source>
            <translation>Avi</translation>
        </message>
        <message>
            <source>Avi Files (*.avi)</source>
            <translation>Avi-Dateien (*.avi)</translation>
        </message>
        <message>
            <source>B1~B127</source>
            <translation>B1~B127</translation>
        </message>
        <message>
            <source>Bitmap</source>
            <translation>Bitmap</translation>
        </message>
        <message>
            <source>Bitmap Files (*.bmp)</source>
            <translation>Bitmap-Dateien (*.bmp)</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>Blinker</source>
            <extracomment>string 814</extracomment>
            <translation>Taktgeber</translation>
        </message>
        <message>
            <source>Block without Input can not be written</source>
            <extracomment>string 340</extracomment>
            <translation>Ein Baustein ohne Eingang kann nicht geschrieben werden</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>brush color</source>
            <translation>Pinselfarbe</translation>
        </message>
        <message>
            <source>brush style</source>
            <translation>Pinselart</translation>
        </message>
        <message>
            <source>By &amp;Block Number	Ctrl+Shift+F</source>
            <translation>Nach &amp;Bausteinnummer	Ctrl+Shift+F</translation>
        </message>
        <message>
            <source>By &amp;Name	Ctrl+F</source>
            <translation>Nach &amp;Name	Ctrl+F</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Cannot open "</source>
            <translation>Kann nicht öffnen: "</translation>
        </message>
        <message>
            <source>Cannot save "</source>
            <translation>Kann nicht speichern: "</translation>
        </message>
        <message>
            <source>Cannot write the settings file </source>
            <translation>Die Einstellungsdatei kann nicht geschrieben werden: </translation>
        </message>
        <message>
            <source>Canvas</source>
            <translation>Zeichenfläche</translation>
        </message>
        <message>
            <source>Change Block Number</source>
            <translation>Bausteinnummer ändern</translation>
        </message>
        <message>
            <source>Change Block Number...</source>
            <translation>Bausteinnummer ändern...</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Addr</source>
            <translation>Kavo-Wexl-Adresse ändern</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Address</source>
            <translation>Kavo Wexl-Adresse ändern</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Time</source>
            <translation>Kavo-Wexl-Uhrzeit ändern</translation>
        </message>
        <message>
            <source>Change Line No</source>
            <translation>Liniennummer ändern</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Passwort ändern</translation>
        </message>
        <message>
            <source>Characters the text code page cannot hold were replaced by "?".</source>
            <translation>Zeichen, die die Textcodepage nicht enthält, wurden durch "?" ersetzt.</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Chinesisch (vereinfacht)</translation>
        </message>
        <message>
            <source>Chinese Traditional</source>
            <translation>Chinesisch (traditionell)</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Kreis</translation>
        </message>
        <message>
            <source>Clock Setup</source>
            <translation>Uhreinstellung</translation>
        </message>
        <message>
            <source>Close Emulation View</source>
            <translation>Emulationsansicht schließen</translation>
        </message>
        <message>
            <source>Close Logic View</source>
            <translation>Logikansicht schließen</translation>
        </message>
        <message>
            <source>Color of FB Window</source>
            <translation>Farbe des FB-Fensters</translation>
        </message>
        <message>
            <source>Comment</source>
            <translation>Kommentar</translation>
        </message>
        <message>
            <source>Communication Error. May be caused by bad line or wrong Address. 
Please check line or select Option to read current Address
</source>
            <extracomment>string 6102</extracomment>
            <translation>Kommunikationsfehler. Mögliche Ursache: schlechte Leitung oder falsche Adresse. 
Bitte Leitung prüfen oder die Option zum Lesen der aktuellen Adresse wählen
</translation>
        </message>
        <message>
            <source>Communication failure</source>
            <extracomment>string 6116</extracomment>
            <translation>Kommunikationsfehler</translation>
        </message>
        <message>
            <source>Communication Open Aborted</source>
            <extracomment>string 6100</extracomment>
            <translation>Öffnen der Verbindung abgebrochen</translation>
        </message>
        <message>
            <source>Compiling</source>
            <translation>Übersetzen</translation>
        </message>
        <message>
            <source>Compiling. Please wait</source>
            <extracomment>string 920</extracomment>
            <translation>Übersetzen. Bitte warten</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Konfiguration</translation>
        </message>
        <message>
            <source>Confirm</source>
            <extracomment>string 316</extracomment>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>Connect with cut Line</source>
            <translation>Mit unterbrochener Leitung verbinden</translation>
        </message>
        <message>
            <source>Connect with Line</source>
            <translation>Mit Leitung verbinden</translation>
        </message>
        <message>
            <source>Connect without Line</source>
            <translation>Ohne Leitung verbinden</translation>
        </message>
        <message>
            <source>Connection failure. Please check phone number. To dial an extension number add "$" before the extension number and try again.</source>
            <extracomment>string 6134</extracomment>
            <translation>Verbindung fehlgeschlagen. Bitte Telefonnummer prüfen. Für eine Nebenstelle "$" vor die Nebenstellennummer setzen und erneut versuchen.</translation>
        </message>
        <message>
            <source>Connection successful. The system is ready.</source>
            <extracomment>string 6133</extracomment>
            <translation>Verbindung hergestellt. Das System ist bereit.</translation>
        </message>
        <message>
            <source>Controller</source>
            <translation>Steuerung</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>CTRL</source>
            <translation>STRG</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Ausschneiden</translation>
        </message>
        <message>
            <source>Cu&amp;t	Ctrl+X</source>
            <translation>&amp;Ausschneiden	Ctrl+X</translation>
        </message>
        <message>
            <source>Current Address</source>
            <translation>Aktuelle Adresse</translation>
        </message>
        <message>
            <source>Current Block Number</source>
            <translation>Aktuelle Bausteinnummer</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address</source>
            <translation>Aktuelle Kavo-Wexl-Adresse</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address </source>
            <extracomment>string 6111</extracomment>
            <translation>Aktuelle Kavo-Wexl-Adresse </translation>
        </message>
        <message>
            <source>Current Status</source>
            <translation>Aktueller Status</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Dash</source>
            <translation>Strich</translation>
        </message>
        <message>
            <source>Dash Dot</source>
            <translation>Strich Punkt</translation>
        </message>
        <message>
            <source>Dash Dot Dot</source>
            <translation>Strich Punkt Punkt</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Daten</translation>
        </message>
        <message>
            <source>Data transfer with Kavo Wexl. Select cancel to stop</source>
            <translation>Datenübertragung mit der Kavo Wexl. Abbrechen beendet sie</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>string 284, string 941</extracomment>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Date Style</source>
            <translation>Datumsmodus</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Datum:</translation>
        </message>
        <message>
            <source>Designated Bitmap file not found</source>
            <extracomment>string 320</extracomment>
            <translation>Angegebene Bitmap-Datei nicht gefunden</translation>
        </message>
        <message>
            <source>DHK VER :  %2.2f</source>
            <translation>DHK-Version :  %2.2f</translation>
        </message>
        <message>
            <source>Diagnosis</source>
            <translation>Diagnose</translation>
        </message>
        <message>
            <source>Diagnosis Dialog</source>
            <translation>Diagnose</translation>
        </message>
        <message>
            <source>Dialing completed. Modem is called up</source>
            <extracomment>string 6132</extracomment>
            <translation>Wählen beendet. Das Modem wird angerufen</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Digitaleingang</translation>
        </message>
        <message>
            <source>Display Comment</source>
            <translation>Kommentar anzeigen</translation>
        </message>
        <message>
            <source>Display Parameters</source>
            <translation>Parameter anzeigen</translation>
        </message>
        <message>
            <source>display parameters</source>
            <translation>Parameter anzeigen</translation>
        </message>
        <message>
            <source>Display rear</source>
            <translation>Nach hinten</translation>
        </message>
        <message>
            <source>Do not show anymore</source>
            <translation>Nicht mehr anzeigen</translation>
        </message>
        <message>
            <source>Do you want to delete the recording?</source>
            <extracomment>string 281</extracomment>
            <translation>Möchten Sie die Aufzeichnung löschen?</translation>
        </message>
        <message>
            <source>Do you want to delete this recording?</source>
            <extracomment>string 286</extracomment>
            <translation>Möchten Sie diese Aufzeichnung löschen?</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Punkt</translation>
        </message>
        <message>
            <source>Down counter</source>
            <extracomment>string 820</extracomment>
            <translation>Rückwärtszähler</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Übertragen</translation>
        </message>
        <message>
            <source>Download completed</source>
            <extracomment>string 6107</extracomment>
            <translation>Übertragung abgeschlossen</translation>
        </message>
        <message>
            <source>DrawBy</source>
            <extracomment>string 942</extracomment>
            <translation>Gezeichnet</translation>
        </message>
        <message>
            <source>Drawn By:</source>
            <translation>Gezeichnet von:</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Elbow</source>
            <translation>Bogen</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>Emulation</source>
            <extracomment>string 301</extracomment>
            <translation>Emulation</translation>
        </message>
        <message>
            <source>end color</source>
            <translation>Endfarbe</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Englisch</translation>
        </message>
        <message>
            <source>Enter Comment</source>
            <translation>Kommentar eingeben</translation>
        </message>
        <message>
            <source>Enter the Signal Number</source>
            <translation>Signalnummer eingeben</translation>
        </message>
        <message>
            <source>ERROR: Block can not be placed outside the active Window</source>
            <extracomment>string 339</extracomment>
            <translation>FEHLER: Ein Baustein kann nicht außerhalb des aktiven Fensters platziert werden</translation>
        </message>
        <message>
            <source>Error: Middle Relay Number is already being used</source>
            <extracomment>string 317</extracomment>
            <translation>Fehler: Die Merkernummer wird bereits verwendet</translation>
        </message>
        <message>
            <source>Error: Please point inside active Window.</source>
            <extracomment>string 453</extracomment>
            <translation>Fehler: Bitte in das aktive Fenster zeigen.</translation>
        </message>
        <message>
            <source>Everything OK. Program can be downloaded to Kavo Wexl</source>
            <extracomment>string 923</extracomment>
            <translation>Alles in Ordnung. Das Programm kann in die Kavo Wexl übertragen werden</translation>
        </message>
        <message>
            <source>Failed to print</source>
            <extracomment>string 930</extracomment>
            <translation>Drucken fehlgeschlagen</translation>
        </message>
        <message>
            <source>FBD -&gt; LAD</source>
            <translation>FUP -&gt; KOP</translation>
        </message>
        <message>
            <source>File</source>
            <extracomment>string 936</extracomment>
            <translation>Datei</translation>
        </message>
        <message>
            <source>First Message at incoming call</source>
            <translation>Erste Ansage bei eingehendem Anruf</translation>
        </message>
        <message>
            <source>First Message at outgoing call</source>
            <translation>Erste Ansage bei abgehendem Anruf</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>Free Output. Controller OK!</source>
            <extracomment>string 6113</extracomment>
            <translation>Ausgänge freigegeben. Steuerung OK!</translation>
        </message>
        <message>
            <source>Free software under the MIT licence.</source>
            <translation>Freie Software unter der MIT-Lizenz.</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>Fri to Sun</source>
            <extracomment>string 411</extracomment>
            <translation>Fr bis So</translation>
        </message>
        <message>
            <source>Friday</source>
            <extracomment>string 404</extracomment>
            <translation>Freitag</translation>
        </message>
        <message>
            <source>Fuchsia</source>
            <translation>Fuchsia</translation>
        </message>
        <message>
            <source>Fun</source>
            <translation>Fkt</translation>
        </message>
        <message>
            <source>Further Recordings can only be added behind the last Recording.</source>
            <extracomment>string 275</extracomment>
            <translation>Weitere Aufzeichnungen können nur hinter der letzten Aufzeichnung angefügt werden.</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Get Kavo Wexl Address</source>
            <translation>Kavo-Wexl-Adresse abfragen</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Grau</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Hardware does not match required configuration in software. 

Do you want to continue?   

</source>
            <extracomment>string 6122</extracomment>
            <translation>Die Hardware entspricht nicht der in der Software verlangten Konfiguration. 

Möchten Sie fortfahren?   

</translation>
        </message>
        <message>
            <source>Hollow</source>
            <translation>Hohl</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Stunde</translation>
        </message>
        <message>
            <source>In</source>
            <extracomment>string 854</extracomment>
            <translation>Ein</translation>
        </message>
        <message>
            <source>In1</source>
            <extracomment>string 850</extracomment>
            <translation>Ein1</translation>
        </message>
        <message>
            <source>In2</source>
            <extracomment>string 851</extracomment>
            <translation>Ein2</translation>
        </message>
        <message>
            <source>In3</source>
            <extracomment>string 852</extracomment>
            <translation>Ein3</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>inches</source>
            <extracomment>string 881</extracomment>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>Incoming Calls</source>
            <translation>Eingehende Anrufe</translation>
        </message>
        <message>
            <source>Incoming calls</source>
            <translation>Eingehende Anrufe</translation>
        </message>
        <message>
            <source>Incoming calls accepted</source>
            <translation>Eingehende Anrufe annehmen</translation>
        </message>
        <message>
            <source>Input Icon must be placed in Input Rectangle</source>
            <extracomment>string 329</extracomment>
            <translation>Ein Eingangssymbol muss im Eingangsfeld liegen</translation>
        </message>
        <message>
            <source>Input not connected</source>
            <extracomment>string 922</extracomment>
            <translation>Eingang nicht verbunden</translation>
        </message>
        <message>
            <source>Input or Output Numbers can not be smaller then 1</source>
            <extracomment>string 901</extracomment>
            <translation>Ein- oder Ausgangsnummern können nicht kleiner als 1 sein</translation>
        </message>
        <message>
            <source>Input Type</source>
            <translation>Eingangsart</translation>
        </message>
        <message>
            <source>Input Wexl Password</source>
            <translation>Wexl-Passwort eingeben</translation>
        </message>
        <message>
            <source>Inside Frame</source>
            <translation>Innerhalb des Rahmens</translation>
        </message>
        <message>
            <source>Invalid link</source>
            <extracomment>string 327</extracomment>
            <translation>Ungültige Verbindung</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <extracomment>string 900</extracomment>
            <translation>Ungültige Nummer</translation>
        </message>
        <message>
            <source>Invalid Password</source>
            <extracomment>string 6125</extracomment>
            <translation>Ungültiges Passwort</translation>
        </message>
        <message>
            <source>irregular</source>
            <translation>unregelmäßig</translation>
        </message>
        <message>
            <source>Kavo Wexl</source>
            <translation>Kavo Wexl</translation>
        </message>
        <message>
            <source>Kavo Wexl is processing. Please wait</source>
            <extracomment>string 6105</extracomment>
            <translation>Die Kavo Wexl arbeitet. Bitte warten</translation>
        </message>
        <message>
            <source>Kavo Wexl Type</source>
            <translation>Kavo-Wexl-Typ</translation>
        </message>
        <message>
            <source>Kavo Wexl-&gt;PC</source>
            <translation>Kavo Wexl -&gt; PC</translation>
        </message>
        <message>
            <source>LAD -&gt; FBD</source>
            <translation>KOP -&gt; FUP</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>Hellgrün</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Linie</translation>
        </message>
        <message>
            <source>Line Error</source>
            <extracomment>string 201</extracomment>
            <translation>Leitungsfehler</translation>
        </message>
        <message>
            <source>Link</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Log</source>
            <translation>Logik</translation>
        </message>
        <message>
            <source>Logic</source>
            <extracomment>string 300</extracomment>
            <translation>Logik</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manuell</translation>
        </message>
        <message>
            <source>Maroon</source>
            <translation>Kastanienbraun</translation>
        </message>
        <message>
            <source>Max. 25 Digits</source>
            <translation>Max. 25 Ziffern</translation>
        </message>
        <message>
            <source>Max. Number of 127 Function Blocks exceeded. It is not possible to add more Function Blocks</source>
            <extracomment>string 336</extracomment>
            <translation>Höchstzahl von 127 Funktionsbausteinen überschritten. Weitere Funktionsbausteine können nicht hinzugefügt werden</translation>
        </message>
        <message>
            <source>Maximal 100 indirect connections</source>
            <extracomment>string 932</extracomment>
            <translation>Höchstens 100 indirekte Verbindungen</translation>
        </message>
        <message>
            <source>Maximal window size reached</source>
            <extracomment>string 933</extracomment>
            <translation>Maximale Fenstergröße erreicht</translation>
        </message>
        <message>
            <source>Memory Allocation Error. Please Close this menu and try again</source>
            <extracomment>string 221</extracomment>
            <translation>Fehler bei der Speicherbelegung. Bitte dieses Menü schließen und erneut versuchen</translation>
        </message>
        <message>
            <source>middle color</source>
            <translation>Mittelfarbe</translation>
        </message>
        <message>
            <source>Middle Relay</source>
            <translation>Merker</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Millimeter</translation>
        </message>
        <message>
            <source>millimeters</source>
            <extracomment>string 880</extracomment>
            <translation>Millimeter</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Minute</source>
            <translation>Minute</translation>
        </message>
        <message>
            <source>Modem</source>
            <translation>Modem</translation>
        </message>
        <message>
            <source>Modem is dialing.  Please wait for a moment......</source>
            <extracomment>string 6131</extracomment>
            <translation>Das Modem wählt. Bitte einen Moment warten......</translation>
        </message>
        <message>
            <source>Modem is receiving information</source>
            <extracomment>string 6130</extracomment>
            <translation>Das Modem empfängt Daten</translation>
        </message>
        <message>
            <source>Modify Number</source>
            <translation>Nummer ändern</translation>
        </message>
        <message>
            <source>Modify Output</source>
            <translation>Ausgang ändern</translation>
        </message>
        <message>
            <source>Mon to Fri</source>
            <extracomment>string 408</extracomment>
            <translation>Mo bis Fr</translation>
        </message>
        <message>
            <source>Mon to Sat</source>
            <extracomment>string 409</extracomment>
            <translation>Mo bis Sa</translation>
        </message>
        <message>
            <source>Mon to Sun</source>
            <extracomment>string 410</extracomment>
            <translation>Mo bis So</translation>
        </message>
        <message>
            <source>Mon to Thurs</source>
            <extracomment>string 407</extracomment>
            <translation>Mo bis Do</translation>
        </message>
        <message>
            <source>Monday</source>
            <extracomment>string 400</extracomment>
            <translation>Montag</translation>
        </message>
        <message>
            <source>Monitor</source>
            <translation>Beobachten</translation>
        </message>
        <message>
            <source>NAND</source>
            <extracomment>string 805</extracomment>
            <translation>NAND</translation>
        </message>
        <message>
            <source>Navy</source>
            <translation>Marineblau</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>New Address</source>
            <translation>Neue Adresse</translation>
        </message>
        <message>
            <source>New Block Number</source>
            <translation>Neue Bausteinnummer</translation>
        </message>
        <message>
            <source>New Number</source>
            <translation>Neue Nummer</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Neues Passwort</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>Neues Passwort</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>No Block found with this comment</source>
            <extracomment>string 331, string 332</extracomment>
            <translation>Kein Baustein mit diesem Kommentar gefunden</translation>
        </message>
        <message>
            <source>No Block Used</source>
            <translation>Kein Baustein belegt</translation>
        </message>
        <message>
            <source>No Fill</source>
            <translation>Keine Füllung</translation>
        </message>
        <message>
            <source>No Kavo Wexl  Program available. Please enter Program</source>
            <extracomment>string 6121</extracomment>
            <translation>Kein Kavo-Wexl-Programm vorhanden. Bitte ein Programm eingeben</translation>
        </message>
        <message>
            <source>No online-recording component is installed.</source>
            <translation>Es ist keine Komponente für die Online-Aufnahme installiert.</translation>
        </message>
        <message>
            <source>No program to show "</source>
            <translation>Kein Programm zum Anzeigen: "</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>NOR</source>
            <extracomment>string 807</extracomment>
            <translation>NOR</translation>
        </message>
        <message>
            <source>NOT</source>
            <extracomment>string 803</extracomment>
            <translation>NICHT</translation>
        </message>
        <message>
            <source>Not possible to delete Input/Output Block</source>
            <extracomment>string 334</extracomment>
            <translation>Ein Ein-/Ausgangsbaustein kann nicht gelöscht werden</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Note:M0--M126</source>
            <translation>Hinweis:M0--M126</translation>
        </message>
        <message>
            <source>Number</source>
            <extracomment>string 282, string 939</extracomment>
            <translation>Nummer</translation>
        </message>
        <message>
            <source>Number of Counts</source>
            <translation>Anzahl der Zählungen</translation>
        </message>
        <message>
            <source>Number:</source>
            <translation>Nummer:</translation>
        </message>
        <message>
            <source>Nuvel</source>
            <extracomment>string 57344, string 6135</extracomment>
            <translation>Nuvel</translation>
        </message>
        <message>
            <source>Nuvel &amp;Help	F1</source>
            <translation>Nuvel-&amp;Hilfe	F1</translation>
        </message>
        <message>
            <source>O K !</source>
            <extracomment>string 6120</extracomment>
            <translation>O K !</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>AUS</translation>
        </message>
        <message>
            <source>Off</source>
            <extracomment>string 944</extracomment>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Off Delay</source>
            <extracomment>string 811</extracomment>
            <translation>Ausschaltverzögerung</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Old  Password</source>
            <translation>Altes Passwort</translation>
        </message>
        <message>
            <source>Old Number</source>
            <translation>Alte Nummer</translation>
        </message>
        <message>
            <source>Old password</source>
            <translation>Altes Passwort</translation>
        </message>
        <message>
            <source>Old version of Wexl or DHK or no communication.</source>
            <extracomment>string 6115</extracomment>
            <translation>Alte Version der Wexl oder des DHK oder keine Verbindung.</translation>
        </message>
        <message>
            <source>Olive</source>
            <translation>Oliv</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>EIN</translation>
        </message>
        <message>
            <source>On</source>
            <extracomment>string 943</extracomment>
            <translation>Ein</translation>
        </message>
        <message>
            <source>On Delay</source>
            <extracomment>string 810</extracomment>
            <translation>Einschaltverzögerung</translation>
        </message>
        <message>
            <source>On delay</source>
            <extracomment>string 815</extracomment>
            <translation>Einschaltverzögerung</translation>
        </message>
        <message>
            <source>Online Record</source>
            <translation>Online-Aufzeichnung</translation>
        </message>
        <message>
            <source>Only free Outputs can be set to ON or OFF</source>
            <translation>Nur freie Ausgänge können ein- oder ausgeschaltet werden</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Open Emulation View</source>
            <translation>Emulationsansicht öffnen</translation>
        </message>
        <message>
            <source>Open Logic View</source>
            <translation>Logikansicht öffnen</translation>
        </message>
        <message>
            <source>OR</source>
            <extracomment>string 802</extracomment>
            <translation>ODER</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Andere</translation>
        </message>
        <message>
            <source>Out</source>
            <extracomment>string 855</extracomment>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Out off maximum recording number! A function block has max. 255 recordings</source>
            <extracomment>string 277</extracomment>
            <translation>Höchstzahl der Aufzeichnungen überschritten! Ein Funktionsbaustein hat höchstens 255 Aufzeichnungen</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Ausgang</translation>
        </message>
        <message>
            <source>Output Icon must be placed in Output Rectangle</source>
            <extracomment>string 330</extracomment>
            <translation>Ein Ausgangssymbol muss im Ausgangsfeld liegen</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Drucker&amp;einrichtung...</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Seite</translation>
        </message>
        <message>
            <source>Page  Set&amp;up...</source>
            <translation>Seite ein&amp;richten...</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Seite einrichten</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Password for outcoming calls</source>
            <translation>Passwort für abgehende Anrufe</translation>
        </message>
        <message>
            <source>Password Voice Module</source>
            <translation>Passwort des Sprachmoduls</translation>
        </message>
        <message>
            <source>Password voice Module</source>
            <translation>Passwort Sprachmodul</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>PC-&gt;Kavo Wexl	Ctrl+W</source>
            <translation>Schreiben PC -&gt; Kavo Wexl	Ctrl+W</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>PDF-Dateien (*.pdf)</translation>
        </message>
        <message>
            <source>pen color</source>
            <translation>Stiftfarbe</translation>
        </message>
        <message>
            <source>pen style</source>
            <translation>Stiftart</translation>
        </message>
        <message>
            <source>pen width</source>
            <translation>Stiftbreite</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <translation>Telefonnummer</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>Telefonnummer</translation>
        </message>
        <message>
            <source>Play</source>
            <extracomment>string 865</extracomment>
            <translation>Wiedergabe</translation>
        </message>
        <message>
            <source>Playing Block</source>
            <extracomment>string 834</extracomment>
            <translation>Wiedergabebaustein</translation>
        </message>
        <message>
            <source>Please enter a number between %s and %s.</source>
            <extracomment>string 1962</extracomment>
            <translation>Bitte eine Zahl zwischen %s und %s eingeben.</translation>
        </message>
        <message>
            <source>Please enter a number between 0.0 and 10.0.</source>
            <translation>Bitte geben Sie eine Zahl zwischen 0,0 und 10,0 ein.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Bitte geben Sie eine Zahl ein.</translation>
        </message>
        <message>
            <source>Please enter an integer between %s and %s.</source>
            <extracomment>string 1963</extracomment>
            <translation>Bitte eine ganze Zahl zwischen %s und %s eingeben.</translation>
        </message>
        <message>
            <source>Please install Chinese char sets to view Chinese language !</source>
            <translation>Bitte chinesische Zeichensätze installieren, um Chinesisch anzuzeigen!</translation>
        </message>
        <message>
            <source>Please install Russian char sets to view Russian language !</source>
            <translation>Bitte kyrillische Zeichensätze installieren, um Russisch anzuzeigen!</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.</source>
            <translation>Bitte Nuvel neu starten.</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.
Nuvel will now close. When you start it again, it shows the chosen language.</source>
            <translation>Bitte Nuvel neu starten.
Nuvel wird jetzt beendet. Beim nächsten Start erscheint es in der gewählten Sprache.</translation>
        </message>
        <message>
            <source>Please select</source>
            <extracomment>string 947</extracomment>
            <translation>Bitte auswählen</translation>
        </message>
        <message>
            <source>Please select a Recording. The new Recording will be inserted before the selected Record</source>
            <extracomment>string 276</extracomment>
            <translation>Bitte eine Aufzeichnung wählen. Die neue Aufzeichnung wird vor der gewählten eingefügt</translation>
        </message>
        <message>
            <source>Please select recording to delete.</source>
            <extracomment>string 279</extracomment>
            <translation>Bitte die zu löschende Aufzeichnung wählen.</translation>
        </message>
        <message>
            <source>Please select recording to modify.</source>
            <extracomment>string 287</extracomment>
            <translation>Bitte die zu ändernde Aufzeichnung wählen.</translation>
        </message>
        <message>
            <source>Please select Year between 2000 ~ 3000</source>
            <extracomment>string 6114</extracomment>
            <translation>Bitte ein Jahr zwischen 2000 und 3000 wählen</translation>
        </message>
        <message>
            <source>Please use Pelmo2004 for LAD Software!</source>
            <translation>Bitte Pelmo2004 für KOP-Programme verwenden!</translation>
        </message>
        <message>
            <source>Please wait. Kavo Wexl is dialing or processing</source>
            <extracomment>string 6104</extracomment>
            <translation>Bitte warten. Die Kavo Wexl wählt oder arbeitet</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Polygon</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Anschluss</translation>
        </message>
        <message>
            <source>PORT %d </source>
            <extracomment>string 6101</extracomment>
            <translation>ANSCHLUSS %d </translation>
        </message>
        <message>
            <source>Pr&amp;operties...</source>
            <translation>&amp;Eigenschaften...</translation>
        </message>
        <message>
            <source>Preview  failed</source>
            <extracomment>string 931</extracomment>
            <translation>Vorschau fehlgeschlagen</translation>
        </message>
        <message>
            <source>Print</source>
            <extracomment>string 945</extracomment>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Print on several pages</source>
            <translation>Auf mehrere Seiten drucken</translation>
        </message>
        <message>
            <source>Print pre&amp;view</source>
            <translation>Druck&amp;vorschau</translation>
        </message>
        <message>
            <source>Print preview</source>
            <extracomment>string 946</extracomment>
            <translation>Druckvorschau</translation>
        </message>
        <message>
            <source>Print to PDF file</source>
            <translation>In PDF-Datei drucken</translation>
        </message>
        <message>
            <source>Printer Paper Size:</source>
            <translation>Papierformat des Druckers:</translation>
        </message>
        <message>
            <source>Printer Setup</source>
            <translation>Druckereinrichtung</translation>
        </message>
        <message>
            <source>Printer:</source>
            <translation>Drucker:</translation>
        </message>
        <message>
            <source>Program failure. Continue?</source>
            <extracomment>string 6124</extracomment>
            <translation>Programmfehler. Fortfahren?</translation>
        </message>
        <message>
            <source>Program Rules</source>
            <translation>Programmregeln</translation>
        </message>
        <message>
            <source>Proper&amp;ties...</source>
            <translation>&amp;Eigenschaften...</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Eigenschaften</translation>
        </message>
        <message>
            <source>Puls length</source>
            <translation>Impulslänge</translation>
        </message>
        <message>
            <source>Puls Shaping</source>
            <extracomment>string 812</extracomment>
            <translation>Impulsformer</translation>
        </message>
        <message>
            <source>Pulse In</source>
            <extracomment>string 861</extracomment>
            <translation>Impulseingang</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Violett</translation>
        </message>
        <message>
            <source>Qt %1 (built with Qt %2)</source>
            <translation>Qt %1 (erstellt mit Qt %2)</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Lesen</translation>
        </message>
        <message>
            <source>Reading Error. Please try again</source>
            <extracomment>string 6127</extracomment>
            <translation>Lesefehler. Bitte erneut versuchen</translation>
        </message>
        <message>
            <source>Reading. Please wait</source>
            <extracomment>string 6117</extracomment>
            <translation>Lesen. Bitte warten</translation>
        </message>
        <message>
            <source>Reading. Please wait </source>
            <translation>Lesen. Bitte warten </translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>Zuletzt geöffnete Datei</translation>
        </message>
        <message>
            <source>Record</source>
            <extracomment>string 862</extracomment>
            <translation>Aufnahme</translation>
        </message>
        <message>
            <source>Recording Block</source>
            <extracomment>string 835</extracomment>
            <translation>Aufnahmebaustein</translation>
        </message>
        <message>
            <source>Recording time 4 minutes (best sound quality)</source>
            <translation>Aufnahmezeit 4 Minuten (beste Tonqualität)</translation>
        </message>
        <message>
            <source>Recording time 6 minutes (improved sound quality)</source>
            <translation>Aufnahmezeit 6 Minuten (verbesserte Tonqualität)</translation>
        </message>
        <message>
            <source>Recording time 8 minutes (ordinary sound quality)</source>
            <translation>Aufnahmezeit 8 Minuten (normale Tonqualität)</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Rechteck</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Relation</source>
            <translation>Vergleich</translation>
        </message>
        <message>
            <source>Relation Value</source>
            <translation>Vergleichswert</translation>
        </message>
        <message>
            <source>Replace current settings with special Inputs?</source>
            <extracomment>string 315</extracomment>
            <translation>Aktuelle Einstellungen durch Sondereingänge ersetzen?</translation>
        </message>
        <message>
            <source>Reset</source>
            <extracomment>string 858</extracomment>
            <translation>Rücksetzen</translation>
        </message>
        <message>
            <source>Revision</source>
            <extracomment>string 940</extracomment>
            <translation>Revision</translation>
        </message>
        <message>
            <source>Revision:</source>
            <translation>Revision:</translation>
        </message>
        <message>
            <source>RS relay</source>
            <extracomment>string 816</extracomment>
            <translation>RS-Relais</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Run after read</source>
            <translation>Nach dem Lesen starten</translation>
        </message>
        <message>
            <source>Run after write</source>
            <translation>Nach dem Schreiben starten</translation>
        </message>
        <message>
            <source>Run Wexl OK!</source>
            <extracomment>string 6108</extracomment>
            <translation>Wexl gestartet!</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russisch</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>S&amp;topp</translation>
        </message>
        <message>
            <source>Sat to Sun</source>
            <extracomment>string 412</extracomment>
            <translation>Sa bis So</translation>
        </message>
        <message>
            <source>Saturday</source>
            <extracomment>string 405</extracomment>
            <translation>Samstag</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Maßstab</translation>
        </message>
        <message>
            <source>Scale to paper size</source>
            <translation>An Papiergröße anpassen</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>Schematic Page Size</source>
            <translation>Seitengröße des Schaltplans</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Search By Comment</source>
            <translation>Nach Kommentar suchen</translation>
        </message>
        <message>
            <source>Search By Signal Number</source>
            <translation>Nach Signalnummer suchen</translation>
        </message>
        <message>
            <source>Sec</source>
            <translation>Sek</translation>
        </message>
        <message>
            <source>Second</source>
            <translation>Sekunde</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Auswählen</translation>
        </message>
        <message>
            <source>Select &amp;All	Ctrl+A</source>
            <translation>&amp;Alles markieren	Ctrl+A</translation>
        </message>
        <message>
            <source>Select OK to open Com Port or for dialing</source>
            <translation>OK öffnet die serielle Schnittstelle oder wählt</translation>
        </message>
        <message>
            <source>Select Wexl Type</source>
            <translation>Wexl-Typ wählen</translation>
        </message>
        <message>
            <source>Select wire Color</source>
            <extracomment>string 305</extracomment>
            <translation>Leitungsfarbe wählen</translation>
        </message>
        <message>
            <source>Set</source>
            <extracomment>string 860</extracomment>
            <translation>Setzen</translation>
        </message>
        <message>
            <source>Set &amp;Password</source>
            <translation>&amp;Passwort festlegen</translation>
        </message>
        <message>
            <source>Set Color of library Window</source>
            <translation>Farbe des Bibliotheksfensters festlegen</translation>
        </message>
        <message>
            <source>Set Date</source>
            <translation>Datum einstellen</translation>
        </message>
        <message>
            <source>Set Fill Color</source>
            <translation>Füllfarbe</translation>
        </message>
        <message>
            <source>Set Fill Style</source>
            <translation>Füllart</translation>
        </message>
        <message>
            <source>Set first  voice message</source>
            <translation>Erste Sprachmeldung festlegen</translation>
        </message>
        <message>
            <source>Set Frame Color</source>
            <translation>Rahmenfarbe festlegen</translation>
        </message>
        <message>
            <source>Set Frame Window BK-Color</source>
            <translation>Hintergrundfarbe des Rahmenfensters festlegen</translation>
        </message>
        <message>
            <source>Set Grid Color</source>
            <extracomment>string 304</extracomment>
            <translation>Rasterfarbe festlegen</translation>
        </message>
        <message>
            <source>Set Kavo Wexl Type [12I /8Q]</source>
            <translation>Kavo-Wexl-Typ festlegen [12E /8A]</translation>
        </message>
        <message>
            <source>Set Pin Number</source>
            <translation>Pinnummer setzen</translation>
        </message>
        <message>
            <source>Set Print Label Data</source>
            <translation>Daten des Schriftfelds festlegen</translation>
        </message>
        <message>
            <source>Set printing Parameters</source>
            <translation>Druckparameter festlegen</translation>
        </message>
        <message>
            <source>Set Ring Times</source>
            <translation>Klingelzeiten festlegen</translation>
        </message>
        <message>
            <source>Set Schematic Page Size</source>
            <translation>Seitengröße des Schaltplans festlegen</translation>
        </message>
        <message>
            <source>Set the voice password </source>
            <translation>Sprachpasswort festlegen </translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Uhrzeit stellen</translation>
        </message>
        <message>
            <source>Set Voice Module Recording Time.</source>
            <translation>Aufnahmezeit des Sprachmoduls einstellen.</translation>
        </message>
        <message>
            <source>Set Voice Module Type</source>
            <translation>Typ des Sprachmoduls festlegen</translation>
        </message>
        <message>
            <source>Set Window Color</source>
            <translation>Fensterfarbe festlegen</translation>
        </message>
        <message>
            <source>Set Window Color of Function Blocks</source>
            <extracomment>string 303</extracomment>
            <translation>Fensterfarbe der Funktionsbausteine festlegen</translation>
        </message>
        <message>
            <source>Set Window Color of Logic Blocks</source>
            <extracomment>string 302</extracomment>
            <translation>Fensterfarbe der Logikbausteine festlegen</translation>
        </message>
        <message>
            <source>Set Wire Color</source>
            <translation>Leitungsfarbe festlegen</translation>
        </message>
        <message>
            <source>Setting Output</source>
            <translation>Ausgabeeinstellung</translation>
        </message>
        <message>
            <source>Setting ring times</source>
            <translation>Anzahl der Klingelzeichen</translation>
        </message>
        <message>
            <source>SHIFT</source>
            <translation>UMSCH</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>Silber</translation>
        </message>
        <message>
            <source>Simple</source>
            <translation>Einfach</translation>
        </message>
        <message>
            <source>Simulation</source>
            <translation>Simulation</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>string 938</extracomment>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Größe:</translation>
        </message>
        <message>
            <source>Solid</source>
            <translation>Durchgehend</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>Special Input</source>
            <translation>Sondereingang</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Start Color</source>
            <translation>Startfarbe</translation>
        </message>
        <message>
            <source>Status</source>
            <extracomment>string 283</extracomment>
            <translation>Zustand</translation>
        </message>
        <message>
            <source>Step On/ Step Off Relays</source>
            <extracomment>string 813</extracomment>
            <translation>Stromstoßrelais</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>string 866</extracomment>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Stop Wexl OK!</source>
            <extracomment>string 6109</extracomment>
            <translation>Wexl angehalten!</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>Sunday</source>
            <extracomment>string 406</extracomment>
            <translation>Sonntag</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>Blaugrün</translation>
        </message>
        <message>
            <source>Telephone Generator</source>
            <extracomment>string 833</extracomment>
            <translation>Telefongeber</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Text:</translation>
        </message>
        <message>
            <source>Thanks to use Nuvel!</source>
            <translation>Danke, dass Sie Nuvel verwenden!</translation>
        </message>
        <message>
            <source>The animation file holds no frames: </source>
            <translation>Die Animationsdatei enthält keine Einzelbilder: </translation>
        </message>
        <message>
            <source>The animation file holds no pictures: </source>
            <translation>Die Animationsdatei enthält keine Bilder: </translation>
        </message>
        <message>
            <source>The animation file is damaged: </source>
            <translation>Die Animationsdatei ist beschädigt: </translation>
        </message>
        <message>
            <source>The animation is compressed in a way that cannot be played (uncompressed and RLE animations can be): </source>
            <translation>Die Animation ist so komprimiert, dass sie nicht abgespielt werden kann (unkomprimierte und RLE-Animationen können abgespielt werden): </translation>
        </message>
        <message>
            <source>The animation is too large to be played: </source>
            <translation>Die Animation ist zu groß, um abgespielt zu werden: </translation>
        </message>
        <message>
            <source>The animations of this view would take more than 256 MB; this one is not played: </source>
            <translation>Die Animationen dieser Ansicht würden mehr als 256 MB belegen; diese wird nicht abgespielt: </translation>
        </message>
        <message>
            <source>The block property dialog is not available yet.</source>
            <extracomment>string 1961</extracomment>
            <translation>Der Eigenschaftendialog des Bausteins ist noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>The clipboard holds a damaged diagram: </source>
            <translation>Die Zwischenablage enthält einen beschädigten Schaltplan: </translation>
        </message>
        <message>
            <source>The controller now holds an incomplete program. Write the program again.</source>
            <extracomment>string 6136</extracomment>
            <translation>Die Steuerung enthält jetzt ein unvollständiges Programm. Bitte das Programm erneut schreiben.</translation>
        </message>
        <message>
            <source>The current setting is outside the active widow frame B%d</source>
            <extracomment>string 314</extracomment>
            <translation>Die aktuelle Einstellung liegt außerhalb des aktiven Fensterrahmens B%d</translation>
        </message>
        <message>
            <source>The designated file is not a bitmap file</source>
            <extracomment>string 322</extracomment>
            <translation>Die angegebene Datei ist keine Bitmap-Datei</translation>
        </message>
        <message>
            <source>The designated file is not an animation file: </source>
            <translation>Die angegebene Datei ist keine Animationsdatei: </translation>
        </message>
        <message>
            <source>The help file "%1" is not installed.</source>
            <translation>Die Hilfedatei "%1" ist nicht installiert.</translation>
        </message>
        <message>
            <source>The input had been connected.</source>
            <extracomment>string 352</extracomment>
            <translation>Der Eingang ist bereits verbunden.</translation>
        </message>
        <message>
            <source>The numbering of the Function Blocks should be in accordance with the processing sequence of the program</source>
            <translation>Die Nummerierung der Funktionsblöcke sollte der Abarbeitungsreihenfolge des Programms entsprechen</translation>
        </message>
        <message>
            <source>The page cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1970</extracomment>
            <translation>Die Seite kann nicht so klein werden: ein Baustein läge außerhalb.</translation>
        </message>
        <message>
            <source>The phone number is too long (at most 99 characters).</source>
            <translation>Die Telefonnummer ist zu lang (höchstens 99 Zeichen).</translation>
        </message>
        <message>
            <source>The program is running,will now restore it</source>
            <translation>Das Programm läuft bereits und wird jetzt wiederhergestellt</translation>
        </message>
        <message>
            <source>The program was written, but reading it back for the check failed.</source>
            <extracomment>string 6138</extracomment>
            <translation>Das Programm wurde geschrieben, aber das Zurücklesen zur Prüfung ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>The programming tool of the Kavo Wexl logic relay.</source>
            <translation>Das Programmierwerkzeug für das Logikrelais Kavo Wexl.</translation>
        </message>
        <message>
            <source>The window cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1960</extracomment>
            <translation>Das Fenster kann nicht so klein werden: ein Baustein läge außerhalb.</translation>
        </message>
        <message>
            <source>There is only one recording. Deleting not possible</source>
            <extracomment>string 280</extracomment>
            <translation>Es gibt nur eine Aufzeichnung. Löschen ist nicht möglich</translation>
        </message>
        <message>
            <source>This simulation calculation is not allowed</source>
            <extracomment>string 328</extracomment>
            <translation>Diese Simulationsberechnung ist nicht erlaubt</translation>
        </message>
        <message>
            <source>Thursday</source>
            <extracomment>string 403</extracomment>
            <translation>Donnerstag</translation>
        </message>
        <message>
            <source>Time</source>
            <extracomment>string 285</extracomment>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>Time Clock</source>
            <extracomment>string 818</extracomment>
            <translation>Zeitschaltuhr</translation>
        </message>
        <message>
            <source>Time type</source>
            <translation>Zeiteinheit</translation>
        </message>
        <message>
            <source>Time value less than 0.07sec. may be to low for processing by Kavo Wexl</source>
            <extracomment>string 924</extracomment>
            <translation>Zeitwerte unter 0,07 s sind für die Kavo Wexl möglicherweise zu kurz</translation>
        </message>
        <message>
            <source>Times( 3 - 6 )</source>
            <translation>Anzahl( 3 - 6 )</translation>
        </message>
        <message>
            <source>Title</source>
            <extracomment>string 937</extracomment>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Title:</source>
            <translation>Titel:</translation>
        </message>
        <message>
            <source>Trigger</source>
            <extracomment>string 857</extracomment>
            <translation>Auslöser</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <extracomment>string 401</extracomment>
            <translation>Dienstag</translation>
        </message>
        <message>
            <source>Type A</source>
            <translation>Typ A</translation>
        </message>
        <message>
            <source>Type B</source>
            <translation>Typ B</translation>
        </message>
        <message>
            <source>Type of Simulation</source>
            <translation>Art der Simulation</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Einheiten</translation>
        </message>
        <message>
            <source>Unlinked Blocks can not be written</source>
            <extracomment>string 333</extracomment>
            <translation>Nicht verbundene Bausteine können nicht geschrieben werden</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>string 337</extracomment>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>Up counter</source>
            <extracomment>string 817</extracomment>
            <translation>Vorwärtszähler</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Update Date</source>
            <translation>Datum ändern</translation>
        </message>
        <message>
            <source>Update Week</source>
            <translation>Woche ändern</translation>
        </message>
        <message>
            <source>Value of middle relay is out of range. Please enter a number between 0 and 126</source>
            <extracomment>string 335</extracomment>
            <translation>Die Merkernummer liegt außerhalb des Bereichs. Bitte eine Zahl zwischen 0 und 126 eingeben</translation>
        </message>
        <message>
            <source>Verify after write</source>
            <translation>Nach dem Schreiben prüfen</translation>
        </message>
        <message>
            <source>Verify after write failed: the controller's memory at 0x%04X holds 0x%02X where 0x%02X was written. The program in the controller is not the one written; write it again.</source>
            <extracomment>string 6137</extracomment>
            <translation>Prüfung nach dem Schreiben fehlgeschlagen: Der Speicher der Steuerung enthält an 0x%04X den Wert 0x%02X, geschrieben wurde 0x%02X. Das Programm in der Steuerung ist nicht das geschriebene; bitte erneut schreiben.</translation>
        </message>
        <message>
            <source>Version 6.3.4 </source>
            <translation>Version 6.3.4 </translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertikal</translation>
        </message>
        <message>
            <source>Warning</source>
            <extracomment>string 6123</extracomment>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <extracomment>string 402</extracomment>
            <translation>Mittwoch</translation>
        </message>
        <message>
            <source>Week</source>
            <extracomment>string 288</extracomment>
            <translation>Woche</translation>
        </message>
        <message>
            <source>Week Style</source>
            <translation>Wochenmodus</translation>
        </message>
        <message>
            <source>Wexl Address successful!</source>
            <extracomment>string 6110</extracomment>
            <translation>Wexl-Adresse gesetzt!</translation>
        </message>
        <message>
            <source>Wexl Files (*.wex)</source>
            <translation>Wexl-Dateien (*.wex)</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Weiß</translation>
        </message>
        <message>
            <source>Winter - Summer Time</source>
            <translation>Winter- / Sommerzeit</translation>
        </message>
        <message>
            <source>Without connection to other Blocks</source>
            <extracomment>string 921</extracomment>
            <translation>Ohne Verbindung zu anderen Bausteinen</translation>
        </message>
        <message>
            <source>WorkBox</source>
            <translation>Werkzeugkasten</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>Schreiben</translation>
        </message>
        <message>
            <source>Writing Error. Please try again</source>
            <extracomment>string 6128</extracomment>
            <translation>Schreibfehler. Bitte erneut versuchen</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait</source>
            <extracomment>string 6119</extracomment>
            <translation>Schreiben läuft. Bitte warten</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait </source>
            <translation>Schreiben läuft. Bitte warten </translation>
        </message>
        <message>
            <source>Wrong frame Title</source>
            <extracomment>string 318</extracomment>
            <translation>Falscher Fenstertitel</translation>
        </message>
        <message>
            <source>Wrong information of Bitmaps</source>
            <extracomment>string 323</extracomment>
            <translation>Falsche Bitmap-Angaben</translation>
        </message>
        <message>
            <source>Wrong Kavo Wexl Address</source>
            <extracomment>string 6103</extracomment>
            <translation>Falsche Kavo-Wexl-Adresse</translation>
        </message>
        <message>
            <source>Wrong length of Bitmap file</source>
            <extracomment>string 321</extracomment>
            <translation>Falsche Länge der Bitmap-Datei</translation>
        </message>
        <message>
            <source>Wrong Password. Please try again.</source>
            <extracomment>string 6106</extracomment>
            <translation>Falsches Passwort. Bitte erneut versuchen.</translation>
        </message>
        <message>
            <source>XOR</source>
            <extracomment>string 804</extracomment>
            <translation>XOR</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
    </context>
</TS>
