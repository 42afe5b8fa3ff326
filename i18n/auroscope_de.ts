<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppMain</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <source>Kp chart</source>
        <translation>Kp-Diagramm</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the present Kp and the coming 24 hours from the stored data, then end.</source>
        <translation>Den aktuellen Kp und die nächsten 24 Stunden aus den gespeicherten Daten ausgeben, dann beenden.</translation>
    </message>
    <message>
        <source>Print the stored data as one JSON object (see the README), then end.</source>
        <translation>Die gespeicherten Daten als ein JSON-Objekt ausgeben (siehe README), dann beenden.</translation>
    </message>
    <message>
        <source>Download first; with --print or --json, then print. Alone: start the window (or the running one) and download at once.</source>
        <translation>Zuerst herunterladen; mit --print oder --json danach ausgeben. Allein: das Fenster (oder das laufende) öffnen und sofort herunterladen.</translation>
    </message>
    <message>
        <source>Usage: auroscope [options]
Shows the planetary Kp index: observed, forecast, and storm alerts.

Options:
  -h, --help     Show this help and end.
  -v, --version  Show the version and end.
  --print        Print the present Kp and the coming 24 hours from the stored data,
                 then end.
  --json         Print the stored data as one JSON object, then end.
  --download     Download first; with --print or --json, then print. Alone: start
                 the window (or bring up the running one) and download at once.

Exit codes: 0 every document read (and downloaded, with --download), 1 a document
failed (what is stored is still printed), 2 a bad command line.
</source>
        <translation>Aufruf: auroscope [Optionen]
Zeigt den planetaren Kp-Index: beobachtet, vorhergesagt, und Sturmwarnungen.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version zeigen und beenden.
  --print        Den aktuellen Kp und die nächsten 24 Stunden aus den gespeicherten
                 Daten ausgeben, dann beenden.
  --json         Die gespeicherten Daten als ein JSON-Objekt ausgeben, dann beenden.
  --download     Zuerst herunterladen; mit --print oder --json danach ausgeben.
                 Allein: das Fenster öffnen (oder das laufende nach vorn holen) und
                 sofort herunterladen.

Exit-Codes: 0 jedes Dokument gelesen (und mit --download heruntergeladen), 1 ein
Dokument fehlgeschlagen (das Gespeicherte wird trotzdem ausgegeben), 2 eine falsche
Befehlszeile.
</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Unbekanntes Argument „%1“.</translation>
    </message>
    <message>
        <source>Now (%1): Kp %2, %3
</source>
        <comment>slot, value, kind</comment>
        <translation>Jetzt (%1): Kp %2, %3
</translation>
    </message>
    <message>
        <source>Now (%1): no value stored
</source>
        <translation>Jetzt (%1): kein Wert gespeichert
</translation>
    </message>
    <message>
        <source>Next 24 hours: up to Kp %1, %2
</source>
        <comment>value, slot</comment>
        <translation>Nächste 24 Stunden: bis Kp %1, %2
</translation>
    </message>
    <message>
        <source>Next 24 hours: no forecast stored
</source>
        <translation>Nächste 24 Stunden: keine Vorhersage gespeichert
</translation>
    </message>
    <message>
        <source>No forecast stored
</source>
        <translation>Keine Vorhersage gespeichert
</translation>
    </message>
    <message>
        <source>Forecast issued %1
</source>
        <translation>Vorhersage ausgegeben %1
</translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n h old; download again
</source>
        <translation>
            <numerusform>Nächste 24 Stunden: die gespeicherte Vorhersage ist %n Stunde alt; bitte neu abrufen
</numerusform>
            <numerusform>Nächste 24 Stunden: die gespeicherte Vorhersage ist %n Stunden alt; bitte neu abrufen
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n days old; download again
</source>
        <translation>
            <numerusform>Nächste 24 Stunden: die gespeicherte Vorhersage ist %n Tag alt; bitte neu abrufen
</numerusform>
            <numerusform>Nächste 24 Stunden: die gespeicherte Vorhersage ist %n Tage alt; bitte neu abrufen
</numerusform>
        </translation>
    </message>
    <message>
        <source>auroscope: the output could not be written: %1
</source>
        <translation>auroscope: die Ausgabe konnte nicht geschrieben werden: %1
</translation>
    </message>
</context>
<context>
    <name>HelpUI::THelpUIForm</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Help - Auroscope</source>
        <translation>Hilfe - Auroscope</translation>
    </message>
</context>
<context>
    <name>KpText</name>
    <message>
        <source>quiet</source>
        <comment>the activity class QUIET in the user&apos;s language</comment>
        <translation>ruhig</translation>
    </message>
    <message>
        <source>unsettled</source>
        <comment>the activity class UNSETTLED in the user&apos;s language</comment>
        <translation>unruhig</translation>
    </message>
    <message>
        <source>storm</source>
        <comment>the activity class STORM in the user&apos;s language</comment>
        <translation>Sturm</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>vorhergesagt</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>geschätzt</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>beobachtet</translation>
    </message>
</context>
<context>
    <name>Main::TChartView</name>
    <message>
        <source>My place…</source>
        <comment>menu</comment>
        <translation>Mein Ort…</translation>
    </message>
    <message>
        <source>estimated at %1</source>
        <comment>%1 is the estimate&apos;s minute, 16:39</comment>
        <translation>geschätzt um %1</translation>
    </message>
    <message>
        <source>, daily maximum</source>
        <translation>, Tagesmaximum</translation>
    </message>
    <message>
        <source>Kp: %1, %2</source>
        <translation>Kp: %1, %2</translation>
    </message>
    <message>
        <source>UTC day: </source>
        <translation>UTC-Tag: </translation>
    </message>
    <message>
        <source>Local: </source>
        <translation>Ortszeit: </translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>Kp %1, %2, %3</source>
        <comment>value, class, kind</comment>
        <translation>Kp %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 (UTC day): %2</source>
        <translation>%1 (UTC-Tag): %2</translation>
    </message>
    <message>
        <source>%1, %2 (%3%4%5 local): %6</source>
        <comment>day, UTC slot, local start, dash, local end, value</comment>
        <translation>%1, %2 (%3%4%5 Ortszeit): %6</translation>
    </message>
    <message>
        <source>Kp chart, Detailed Forecast</source>
        <translation>Kp-Diagramm, Detailvorhersage</translation>
    </message>
    <message>
        <source>Kp chart, Long Outlook</source>
        <translation>Kp-Diagramm, Langfristausblick</translation>
    </message>
    <message>
        <source>Dashed line: %1</source>
        <translation>Gestrichelte Linie: %1</translation>
    </message>
    <message>
        <source>Plain bars: observed · outlined: estimated · hatched: predicted</source>
        <translation>Volle Balken: beobachtet · umrandet: geschätzt · schraffiert: vorhergesagt</translation>
    </message>
</context>
<context>
    <name>Main::TDataPanel</name>
    <message>
        <source>No forecast</source>
        <translation>Keine Vorhersage</translation>
    </message>
    <message>
        <source>Forecast %1</source>
        <comment>how old it is</comment>
        <translation>Vorhersage %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: when it was issued</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no document</comment>
        <translation>keines</translation>
    </message>
    <message>
        <source>issued %1</source>
        <translation>ausgegeben %1</translation>
    </message>
    <message>
        <source>SWPC issues the next forecast at about %1</source>
        <translation>SWPC gibt die nächste Vorhersage gegen %1 aus</translation>
    </message>
    <message>
        <source>No download yet</source>
        <translation>Noch kein Download</translation>
    </message>
    <message>
        <source>Last download: %1</source>
        <translation>Letzter Download: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>outcome (reason)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: its download&apos;s outcome</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no product</comment>
        <translation>keines</translation>
    </message>
    <message>
        <source>unreadable (%1)</source>
        <translation>unlesbar (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a sample&apos;s time (its age)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; last download failed: %1</source>
        <translation>; letzter Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a product: its state</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n min old</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n Min. alt</numerusform>
            <numerusform>%n Min. alt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h old</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n Std. alt</numerusform>
            <numerusform>%n Std. alt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days old</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n Tag alt</numerusform>
            <numerusform>%n Tage alt</numerusform>
        </translation>
    </message>
    <message>
        <source>Forecast issued %1</source>
        <comment>when it was issued</comment>
        <translation>Vorhersage ausgegeben %1</translation>
    </message>
</context>
<context>
    <name>Main::TMainForm</name>
    <message>
        <source>&amp;Forecast</source>
        <comment>button: download the documents now</comment>
        <translation>&amp;Abruf</translation>
    </message>
    <message>
        <source>&amp;Load Data</source>
        <comment>button: draw the stored documents again</comment>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>button</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <comment>button</comment>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Detailed Forecast</source>
        <comment>tab</comment>
        <translation>&amp;Detailvorhersage</translation>
    </message>
    <message>
        <source>Long &amp;Outlook</source>
        <comment>tab</comment>
        <translation>Langfristaus&amp;blick</translation>
    </message>
    <message>
        <source>Get NOAA forecast and history data...</source>
        <translation>NOAA-Vorhersage und Verlaufsdaten werden geholt...</translation>
    </message>
    <message>
        <source>Download now</source>
        <comment>menu</comment>
        <translation>Jetzt herunterladen</translation>
    </message>
    <message>
        <source>Load stored data</source>
        <comment>menu</comment>
        <translation>Gespeicherte Daten laden</translation>
    </message>
    <message>
        <source>Detailed Forecast</source>
        <comment>menu</comment>
        <translation>Detailvorhersage</translation>
    </message>
    <message>
        <source>Long Outlook</source>
        <comment>menu</comment>
        <translation>Langfristausblick</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>menu</comment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>My place…</source>
        <comment>menu</comment>
        <translation>Mein Ort…</translation>
    </message>
    <message>
        <source>Night theme</source>
        <comment>menu</comment>
        <translation>Nachtdesign</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Auroscope</source>
        <comment>menu</comment>
        <translation>Über Auroscope</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>menu</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About Auroscope</source>
        <translation>Über Auroscope</translation>
    </message>
    <message>
        <source>The planetary Kp index from NOAA&apos;s Space Weather Prediction Center: the daily geomagnetic indices, the three-day forecast and the 27-day outlook.

Data folder: %1</source>
        <translation>Der planetare Kp-Index vom Space Weather Prediction Center der NOAA: die täglichen geomagnetischen Indizes, die Dreitagesvorhersage und der 27-Tage-Ausblick.

Datenordner: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: why it failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to get Internet data, will use stored data</source>
        <translation>Keine Daten aus dem Internet, gespeicherte Daten werden verwendet</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <comment>%1 is the host, %2 the reason</comment>
        <translation>Keine Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>storing failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>No data yet. Connect to the internet and press Forecast (Alt+F).</source>
        <translation>Noch keine Daten. Mit dem Internet verbinden und Abruf (Alt+A) drücken.</translation>
    </message>
    <message>
        <source>No data yet</source>
        <translation>Noch keine Daten</translation>
    </message>
    <message>
        <source>Forecast %1: press %2</source>
        <comment>its age; the Forecast button with its key</comment>
        <translation>Vorhersage %1: %2 drücken</translation>
    </message>
</context>
<context>
    <name>Main::TPlaceDialog</name>
    <message>
        <source>My place</source>
        <translation>Mein Ort</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;änge:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden; sie ist unverändert.</translation>
    </message>
    <message>
        <source>Degrees as 55.95, 42.88 S or 42° 52′ 48″ S. Leave both empty for no place.</source>
        <translation>Grad als 55,95, 42,88 S oder 42° 52′ 48″ S. Beide leer lassen für keinen Ort.</translation>
    </message>
</context>
<context>
    <name>Main::TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>My place</source>
        <translation>Mein Ort</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>Lo&amp;ngitude:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Systemfarben</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Standard (grün, gelb, rot)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Farbenblind-sicher (blau, gelb, zinnober)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Design:</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Farben:</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Show an icon in the s&amp;ystem tray</source>
        <translation>Symbol im S&amp;ystembereich zeigen</translation>
    </message>
    <message>
        <source>When aurora can reach my place</source>
        <translation>Wenn Polarlicht meinen Ort erreichen kann</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>From Kp %1</source>
        <translation>Ab Kp %1</translation>
    </message>
    <message>
        <source>For my place, only when it is dar&amp;k there</source>
        <translation>Für meinen Ort nur, wenn es dort dun&amp;kel ist</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>&amp;Notify:</source>
        <translation>&amp;Benachrichtigen:</translation>
    </message>
    <message>
        <source>Look &amp;ahead:</source>
        <translation>&amp;Vorausschau:</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>empty: HTTP only</source>
        <translation>leer: nur HTTP</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>&amp;Download every:</source>
        <translation>&amp;Herunterladen alle:</translation>
    </message>
    <message>
        <source>&amp;Real-time Kp and solar wind every:</source>
        <translation>&amp;Echtzeit-Kp und Sonnenwind alle:</translation>
    </message>
    <message>
        <source>&amp;HTTP host:</source>
        <translation>&amp;HTTP-Host:</translation>
    </message>
    <message>
        <source>&amp;FTP host:</source>
        <translation>&amp;FTP-Host:</translation>
    </message>
    <message>
        <source>The HTTP host is needed: the documents come from it.</source>
        <translation>Der HTTP-Host wird gebraucht: Von ihm kommen die Dokumente.</translation>
    </message>
    <message>
        <source>A host has no spaces.</source>
        <translation>Ein Host enthält keine Leerzeichen.</translation>
    </message>
    <message>
        <source>The HTTP host begins with http:// or https://, or with its name.</source>
        <translation>Der HTTP-Host beginnt mit http:// oder https:// oder mit seinem Namen.</translation>
    </message>
    <message>
        <source>The FTP host is a name (and a port), without a scheme.</source>
        <translation>Der FTP-Host ist ein Name (und ein Port), ohne Schema.</translation>
    </message>
    <message>
        <source>The HTTP host needs a name.</source>
        <translation>Der HTTP-Host braucht einen Namen.</translation>
    </message>
    <message>
        <source>At least 15 minutes, or 0 for never: SWPC&apos;s servers are not asked more often.</source>
        <translation>Mindestens 15 Minuten, oder 0 für nie: Die Server des SWPC werden nicht öfter gefragt.</translation>
    </message>
    <message>
        <source>At least 5 minutes, or 0 for never.</source>
        <translation>Mindestens 5 Minuten, oder 0 für nie.</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden; sie ist unverändert.</translation>
    </message>
</context>
<context>
    <name>Main::TPresentKp</name>
    <message>
        <source>Local: - Kp: -</source>
        <translation>Ortszeit: - Kp: -</translation>
    </message>
    <message>
        <source>Local time and the present Kp</source>
        <translation>Ortszeit und aktueller Kp</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: %2</source>
        <translation>Ortszeit: %1,  Kp: %2</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: -</source>
        <translation>Ortszeit: %1,  Kp: -</translation>
    </message>
    <message>
        <source>Activity class: %1</source>
        <translation>Aktivitätsklasse: %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no activity class</comment>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>Main::TSolarWindPanel</name>
    <message>
        <source>Bz %1 nT southward</source>
        <translation>Bz %1 nT südwärts</translation>
    </message>
    <message>
        <source>Bz %1 nT</source>
        <translation>Bz %1 nT</translation>
    </message>
    <message>
        <source>Bt %1 nT</source>
        <translation>Bt %1 nT</translation>
    </message>
    <message>
        <source>%1 km/s</source>
        <translation>%1 km/s</translation>
    </message>
    <message>
        <source>Solar wind (stale, %1): </source>
        <comment>%1 is its age</comment>
        <translation>Sonnenwind (veraltet, %1): </translation>
    </message>
    <message>
        <source>Solar wind (%1): </source>
        <comment>%1 is its age</comment>
        <translation>Sonnenwind (%1): </translation>
    </message>
    <message>
        <source>Measured %1 local</source>
        <translation>Gemessen %1 Ortszeit</translation>
    </message>
</context>
<context>
    <name>Main::TTrayController</name>
    <message>
        <source>Show</source>
        <comment>tray menu</comment>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Forecast</source>
        <comment>tray menu</comment>
        <translation>Abruf</translation>
    </message>
    <message>
        <source>Load Data</source>
        <comment>tray menu</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>My place…</source>
        <comment>tray menu</comment>
        <translation>Mein Ort…</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu</comment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MainDisplay</name>
    <message>
        <source>Error processing data: </source>
        <translation>Fehler beim Verarbeiten der Daten: </translation>
    </message>
    <message>
        <source>Error processing data</source>
        <translation>Fehler beim Verarbeiten der Daten</translation>
    </message>
    <message>
        <source>Not downloaded yet: %1</source>
        <comment>the documents never stored</comment>
        <translation>Noch nicht heruntergeladen: %1</translation>
    </message>
</context>
<context>
    <name>PlaceFields</name>
    <message>
        <source>55.95 (north positive)</source>
        <translation>55,95 (Nord positiv)</translation>
    </message>
    <message>
        <source>-3.19 (east positive)</source>
        <translation>-3,19 (Ost positiv)</translation>
    </message>
    <message>
        <source>Edinburgh (optional)</source>
        <translation>Edinburgh (optional)</translation>
    </message>
    <message>
        <source>Latitude must be a number from -90 to 90 (degrees, north positive).</source>
        <translation>Die Breite muss eine Zahl von -90 bis 90 sein (Grad, Nord positiv).</translation>
    </message>
    <message>
        <source>Longitude must be a number from -180 to 180 (degrees, east positive).</source>
        <translation>Die Länge muss eine Zahl von -180 bis 180 sein (Grad, Ost positiv).</translation>
    </message>
    <message>
        <source>%1° S</source>
        <comment>degrees south</comment>
        <translation>%1° S</translation>
    </message>
    <message>
        <source>%1° N</source>
        <comment>degrees north</comment>
        <translation>%1° N</translation>
    </message>
    <message>
        <source>%1° W</source>
        <comment>degrees west</comment>
        <translation>%1° W</translation>
    </message>
    <message>
        <source>%1° E</source>
        <comment>degrees east</comment>
        <translation>%1° E</translation>
    </message>
    <message>
        <source>Understood: %1, %2</source>
        <comment>latitude, longitude</comment>
        <translation>Verstanden: %1, %2</translation>
    </message>
</context>
<context>
    <name>StormAlert</name>
    <message>
        <source>Kp %1 %2</source>
        <comment>value, class</comment>
        <translation>Kp %1 %2</translation>
    </message>
    <message>
        <source>Kp -</source>
        <translation>Kp -</translation>
    </message>
    <message>
        <source>next %1 h up to %2</source>
        <translation>nächste %1 h bis %2</translation>
    </message>
    <message>
        <source>next %1 h: no forecast</source>
        <translation>nächste %1 h: keine Vorhersage</translation>
    </message>
    <message>
        <source>now</source>
        <comment>a storm</comment>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>expected</source>
        <comment>a storm</comment>
        <translation>erwartet</translation>
    </message>
    <message>
        <source>Aurora possible overhead at %1</source>
        <translation>Polarlicht über %1 möglich</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>Ihr Ort</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 %2</source>
        <comment>level, now or expected</comment>
        <translation>Geomagnetischer Sturm G%1 %2</translation>
    </message>
    <message>
        <source>Kp %1 %2</source>
        <comment>level, now or expected</comment>
        <translation>Kp %1 %2</translation>
    </message>
    <message>
        <source>Kp %1 estimated now: %2</source>
        <comment>value, class</comment>
        <translation>Kp %1 jetzt geschätzt: %2</translation>
    </message>
    <message>
        <source>Kp %1 %2 %3–%4 local</source>
        <comment>value, kind, from, to</comment>
        <translation>Kp %1 %2 %3–%4 Ortszeit</translation>
    </message>
    <message>
        <source>; dark %1 local</source>
        <translation>; dunkel %1 Ortszeit</translation>
    </message>
</context>
<context>
    <name>Tonight</name>
    <message>
        <source>all night</source>
        <translation>die ganze Nacht</translation>
    </message>
    <message>
        <source>possible</source>
        <comment>aurora tonight</comment>
        <translation>möglich</translation>
    </message>
    <message>
        <source>not expected</source>
        <comment>aurora tonight</comment>
        <translation>nicht erwartet</translation>
    </message>
    <message>
        <source>no darkness</source>
        <comment>aurora tonight</comment>
        <translation>keine Dunkelheit</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>Ihr Ort</translation>
    </message>
    <message>
        <source>Tonight at %1: </source>
        <translation>Heute Nacht in %1: </translation>
    </message>
    <message>
        <source>no darkness tonight (light summer night)</source>
        <translation>heute Nacht keine Dunkelheit (helle Sommernacht)</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>dunkel %1</translation>
    </message>
    <message>
        <source>highest forecast Kp %1 at %2%3%4</source>
        <comment>value, from, dash, to</comment>
        <translation>höchster vorhergesagter Kp %1 um %2%3%4</translation>
    </message>
    <message>
        <source>no forecast for the dark hours</source>
        <translation>keine Vorhersage für die dunklen Stunden</translation>
    </message>
    <message>
        <source>overhead needs %1</source>
        <comment>aurora overhead needs a Kp</comment>
        <translation>über Ihnen ab %1</translation>
    </message>
    <message>
        <source>overhead needs more than Kp 9</source>
        <translation>über Ihnen erst über Kp 9</translation>
    </message>
    <message>
        <source>: %1</source>
        <comment>before the verdict</comment>
        <translation>: %1</translation>
    </message>
</context>
<context>
    <name>UserPlace</name>
    <message>
        <source>aurora overhead beyond Kp 9 here</source>
        <translation>Polarlicht über Ihnen hier erst jenseits von Kp 9</translation>
    </message>
    <message>
        <source>aurora overhead possible here from Kp %1</source>
        <translation>Polarlicht über Ihnen hier möglich ab Kp %1</translation>
    </message>
    <message>
        <source>, at this Kp</source>
        <translation>, bei diesem Kp</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the place line&apos;s label without a name</comment>
        <translation>Sie</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1 s</source>
        <comment>seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>milliseconds</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>connection timed out</source>
        <translation>Zeitüberschreitung beim Verbinden</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>keine Antwort vom Server</translation>
    </message>
    <message>
        <source>no data for %1</source>
        <translation>keine Daten seit %1</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>größer als %1 KiB</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <comment>an HTTP status code such as 404</comment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>cannot connect</source>
        <translation>keine Verbindung möglich</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>not complete within %1</source>
        <translation>nicht vollständig innerhalb von %1</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>Zertifikat nicht vertrauenswürdig</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>sichere Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>FTP login refused</source>
        <translation>FTP-Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>nicht unterstützte Adresse</translation>
    </message>
    <message>
        <source>transfer cut off</source>
        <translation>Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>bad compressed data</source>
        <translation>fehlerhafte komprimierte Daten</translation>
    </message>
    <message>
        <source>answer headers too large</source>
        <translation>Antwortkopf zu groß</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr</translation>
    </message>
    <message>
        <source>time limit reached</source>
        <translation>Zeitlimit erreicht</translation>
    </message>
    <message>
        <source>server said unchanged, but no stored copy</source>
        <translation>Server meldet unverändert, aber keine gespeicherte Kopie</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <comment>%1 is a file name</comment>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>not a daily geomagnetic indices document</source>
        <translation>kein Dokument der täglichen geomagnetischen Indizes</translation>
    </message>
    <message>
        <source>not a 3-day forecast</source>
        <translation>keine 3-Tage-Vorhersage</translation>
    </message>
    <message>
        <source>not a 27-day outlook</source>
        <translation>kein 27-Tage-Ausblick</translation>
    </message>
    <message>
        <source>%1: NUL bytes</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: NUL-Bytes</translation>
    </message>
    <message>
        <source>%1: markup</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: Markup</translation>
    </message>
    <message>
        <source>%1: Kp table incomplete</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: Kp-Tabelle unvollständig</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a downloaded product with nothing in it</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>an HTML page, not JSON</source>
        <translation>eine HTML-Seite, kein JSON</translation>
    </message>
    <message>
        <source>truncated JSON</source>
        <translation>abgeschnittenes JSON</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>kein JSON</translation>
    </message>
    <message>
        <source>unexpected shape</source>
        <comment>a JSON product laid out in an unknown way</comment>
        <translation>unerwarteter Aufbau</translation>
    </message>
    <message>
        <source>no readable values</source>
        <translation>keine lesbaren Werte</translation>
    </message>
    <message>
        <source>FTP: %1</source>
        <translation>FTP: %1</translation>
    </message>
    <message>
        <source>new</source>
        <comment>a download&apos;s outcome</comment>
        <translation>neu</translation>
    </message>
    <message>
        <source>unchanged</source>
        <comment>a download&apos;s outcome</comment>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a download&apos;s outcome</comment>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>not tried</source>
        <comment>a download&apos;s outcome</comment>
        <translation>nicht versucht</translation>
    </message>
    <message>
        <source>Daily indices</source>
        <translation>Tägliche Indizes</translation>
    </message>
    <message>
        <source>3-day forecast</source>
        <translation>3-Tage-Vorhersage</translation>
    </message>
    <message>
        <source>27-day outlook</source>
        <translation>27-Tage-Ausblick</translation>
    </message>
    <message>
        <source>Real-time Kp</source>
        <translation>Echtzeit-Kp</translation>
    </message>
    <message>
        <source>3-hour Kp</source>
        <translation>3-Stunden-Kp</translation>
    </message>
    <message>
        <source>Solar wind field</source>
        <translation>Sonnenwind-Magnetfeld</translation>
    </message>
    <message>
        <source>Solar wind speed</source>
        <translation>Sonnenwind-Geschwindigkeit</translation>
    </message>
    <message>
        <source>stored file too large</source>
        <translation>gespeicherte Datei zu groß</translation>
    </message>
    <message>
        <source>HTTP: %1</source>
        <comment>a source: why it failed</comment>
        <translation>HTTP: %1</translation>
    </message>
</context>
</TS>
