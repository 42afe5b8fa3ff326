<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AppMain</name>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <source>Kp chart</source>
        <translation>Kp-diagram</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>Print the present Kp and the coming 24 hours from the stored data, then end.</source>
        <translation>Skriv ut aktuellt Kp och de kommande 24 timmarna från sparade data och avsluta.</translation>
    </message>
    <message>
        <source>Print the stored data as one JSON object (see the README), then end.</source>
        <translation>Skriv ut sparade data som ett JSON-objekt (se README) och avsluta.</translation>
    </message>
    <message>
        <source>Download first; with --print or --json, then print. Alone: start the window (or the running one) and download at once.</source>
        <translation>Ladda ned först; med --print eller --json, skriv sedan ut. Ensamt: öppna fönstret (eller det som körs) och ladda ned direkt.</translation>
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
        <translation>Användning: auroscope [flaggor]
Visar det planetära Kp-indexet: observerat, prognos och stormvarningar.

Flaggor:
  -h, --help     Visa den här hjälpen och avsluta.
  -v, --version  Visa versionen och avsluta.
  --print        Skriv ut aktuellt Kp och de kommande 24 timmarna från sparade
                 data och avsluta.
  --json         Skriv ut sparade data som ett JSON-objekt och avsluta.
  --download     Ladda ned först; med --print eller --json, skriv sedan ut.
                 Ensamt: öppna fönstret (eller ta fram det som körs) och ladda ned
                 direkt.

Slutkoder: 0 alla dokument lästa (och nedladdade, med --download), 1 ett dokument
misslyckades (det som är sparat skrivs ändå ut), 2 fel kommandorad.
</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Okänt argument ”%1”.</translation>
    </message>
    <message>
        <source>Now (%1): Kp %2, %3
</source>
        <comment>slot, value, kind</comment>
        <translation>Nu (%1): Kp %2, %3
</translation>
    </message>
    <message>
        <source>Now (%1): no value stored
</source>
        <translation>Nu (%1): inget värde sparat
</translation>
    </message>
    <message>
        <source>Next 24 hours: up to Kp %1, %2
</source>
        <comment>value, slot</comment>
        <translation>Kommande 24 timmar: upp till Kp %1, %2
</translation>
    </message>
    <message>
        <source>Next 24 hours: no forecast stored
</source>
        <translation>Kommande 24 timmar: ingen prognos sparad
</translation>
    </message>
    <message>
        <source>No forecast stored
</source>
        <translation>Ingen prognos sparad
</translation>
    </message>
    <message>
        <source>Forecast issued %1
</source>
        <translation>Prognos utfärdad %1
</translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n h old; download again
</source>
        <translation>
            <numerusform>Kommande 24 timmar: den sparade prognosen är %n timme gammal; hämta igen
</numerusform>
            <numerusform>Kommande 24 timmar: den sparade prognosen är %n timmar gammal; hämta igen
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n days old; download again
</source>
        <translation>
            <numerusform>Kommande 24 timmar: den sparade prognosen är %n dag gammal; hämta igen
</numerusform>
            <numerusform>Kommande 24 timmar: den sparade prognosen är %n dagar gammal; hämta igen
</numerusform>
        </translation>
    </message>
    <message>
        <source>auroscope: the output could not be written: %1
</source>
        <translation>auroscope: utdata kunde inte skrivas: %1
</translation>
    </message>
</context>
<context>
    <name>HelpUI::THelpUIForm</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan inte öppna filen ”%1”. %2</translation>
    </message>
    <message>
        <source>Help - Auroscope</source>
        <translation>Hjälp - Auroscope</translation>
    </message>
</context>
<context>
    <name>KpText</name>
    <message>
        <source>quiet</source>
        <comment>the activity class QUIET in the user&apos;s language</comment>
        <translation>lugnt</translation>
    </message>
    <message>
        <source>unsettled</source>
        <comment>the activity class UNSETTLED in the user&apos;s language</comment>
        <translation>oroligt</translation>
    </message>
    <message>
        <source>storm</source>
        <comment>the activity class STORM in the user&apos;s language</comment>
        <translation>storm</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>prognostiserat</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>uppskattat</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>observerat</translation>
    </message>
</context>
<context>
    <name>Main::TChartView</name>
    <message>
        <source>My place…</source>
        <comment>menu</comment>
        <translation>Min plats…</translation>
    </message>
    <message>
        <source>estimated at %1</source>
        <comment>%1 is the estimate&apos;s minute, 16:39</comment>
        <translation>uppskattat kl. %1</translation>
    </message>
    <message>
        <source>, daily maximum</source>
        <translation>, dygnsmaximum</translation>
    </message>
    <message>
        <source>Kp: %1, %2</source>
        <translation>Kp: %1, %2</translation>
    </message>
    <message>
        <source>UTC day: </source>
        <translation>UTC-dygn: </translation>
    </message>
    <message>
        <source>Local: </source>
        <translation>Lokal: </translation>
    </message>
    <message>
        <source>no value</source>
        <translation>inget värde</translation>
    </message>
    <message>
        <source>Kp %1, %2, %3</source>
        <comment>value, class, kind</comment>
        <translation>Kp %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 (UTC day): %2</source>
        <translation>%1 (UTC-dygn): %2</translation>
    </message>
    <message>
        <source>%1, %2 (%3%4%5 local): %6</source>
        <comment>day, UTC slot, local start, dash, local end, value</comment>
        <translation>%1, %2 (%3%4%5 lokal tid): %6</translation>
    </message>
    <message>
        <source>Kp chart, Detailed Forecast</source>
        <translation>Kp-diagram, detaljerad prognos</translation>
    </message>
    <message>
        <source>Kp chart, Long Outlook</source>
        <translation>Kp-diagram, långtidsutsikt</translation>
    </message>
    <message>
        <source>Dashed line: %1</source>
        <translation>Streckad linje: %1</translation>
    </message>
    <message>
        <source>Plain bars: observed · outlined: estimated · hatched: predicted</source>
        <translation>Fyllda staplar: observerade · med kontur: uppskattade · skrafferade: prognostiserade</translation>
    </message>
</context>
<context>
    <name>Main::TDataPanel</name>
    <message>
        <source>No forecast</source>
        <translation>Ingen prognos</translation>
    </message>
    <message>
        <source>Forecast %1</source>
        <comment>how old it is</comment>
        <translation>Prognos %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: when it was issued</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no document</comment>
        <translation>inget</translation>
    </message>
    <message>
        <source>issued %1</source>
        <translation>utfärdad %1</translation>
    </message>
    <message>
        <source>SWPC issues the next forecast at about %1</source>
        <translation>SWPC utfärdar nästa prognos omkring %1</translation>
    </message>
    <message>
        <source>No download yet</source>
        <translation>Ingen nedladdning än</translation>
    </message>
    <message>
        <source>Last download: %1</source>
        <translation>Senaste nedladdning: %1</translation>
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
        <translation>ingen</translation>
    </message>
    <message>
        <source>unreadable (%1)</source>
        <translation>oläslig (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a sample&apos;s time (its age)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; last download failed: %1</source>
        <translation>; senaste nedladdning misslyckades: %1</translation>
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
            <numerusform>%n min gammal</numerusform>
            <numerusform>%n min gammal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h old</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n h gammal</numerusform>
            <numerusform>%n h gammal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days old</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n dygn gammal</numerusform>
            <numerusform>%n dygn gammal</numerusform>
        </translation>
    </message>
    <message>
        <source>Forecast issued %1</source>
        <comment>when it was issued</comment>
        <translation>Prognos utfärdad %1</translation>
    </message>
</context>
<context>
    <name>Main::TMainForm</name>
    <message>
        <source>&amp;Forecast</source>
        <comment>button: download the documents now</comment>
        <translation>&amp;Prognos</translation>
    </message>
    <message>
        <source>&amp;Load Data</source>
        <comment>button: draw the stored documents again</comment>
        <translation>&amp;Läs in</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>button</comment>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <comment>button</comment>
        <translation>&amp;Meny</translation>
    </message>
    <message>
        <source>&amp;Detailed Forecast</source>
        <comment>tab</comment>
        <translation>&amp;Detaljerad prognos</translation>
    </message>
    <message>
        <source>Long &amp;Outlook</source>
        <comment>tab</comment>
        <translation>Långtids&amp;utsikt</translation>
    </message>
    <message>
        <source>Get NOAA forecast and history data...</source>
        <translation>Hämtar NOAA-prognos och historik...</translation>
    </message>
    <message>
        <source>Download now</source>
        <comment>menu</comment>
        <translation>Ladda ned nu</translation>
    </message>
    <message>
        <source>Load stored data</source>
        <comment>menu</comment>
        <translation>Läs in sparade data</translation>
    </message>
    <message>
        <source>Detailed Forecast</source>
        <comment>menu</comment>
        <translation>Detaljerad prognos</translation>
    </message>
    <message>
        <source>Long Outlook</source>
        <comment>menu</comment>
        <translation>Långtidsutsikt</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>menu</comment>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>My place…</source>
        <comment>menu</comment>
        <translation>Min plats…</translation>
    </message>
    <message>
        <source>Night theme</source>
        <comment>menu</comment>
        <translation>Nattema</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>About Auroscope</source>
        <comment>menu</comment>
        <translation>Om Auroscope</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>menu</comment>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>About Auroscope</source>
        <translation>Om Auroscope</translation>
    </message>
    <message>
        <source>The planetary Kp index from NOAA&apos;s Space Weather Prediction Center: the daily geomagnetic indices, the three-day forecast and the 27-day outlook.

Data folder: %1</source>
        <translation>Det planetära Kp-indexet från NOAA:s Space Weather Prediction Center: de dagliga geomagnetiska indexen, tredygnsprognosen och 27-dygnsutsikten.

Datamapp: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: why it failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to get Internet data, will use stored data</source>
        <translation>Kunde inte hämta data från Internet, använder sparade data</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <comment>%1 is the host, %2 the reason</comment>
        <translation>Ingen anslutning till %1: %2</translation>
    </message>
    <message>
        <source>storing failed</source>
        <translation>sparandet misslyckades</translation>
    </message>
    <message>
        <source>No data yet. Connect to the internet and press Forecast (Alt+F).</source>
        <translation>Inga data än. Anslut till Internet och tryck på Prognos (Alt+P).</translation>
    </message>
    <message>
        <source>No data yet</source>
        <translation>Inga data än</translation>
    </message>
    <message>
        <source>Forecast %1: press %2</source>
        <comment>its age; the Forecast button with its key</comment>
        <translation>Prognos %1: tryck på %2</translation>
    </message>
</context>
<context>
    <name>Main::TPlaceDialog</name>
    <message>
        <source>My place</source>
        <translation>Min plats</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Latitud:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;ongitud:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Namn:</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Inställningsfilen kunde inte skrivas; den är oförändrad.</translation>
    </message>
    <message>
        <source>Degrees as 55.95, 42.88 S or 42° 52′ 48″ S. Leave both empty for no place.</source>
        <translation>Grader som 55,95, 42,88 S eller 42° 52′ 48″ S. Lämna båda tomma för ingen plats.</translation>
    </message>
</context>
<context>
    <name>Main::TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>My place</source>
        <translation>Min plats</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Latitud:</translation>
    </message>
    <message>
        <source>Lo&amp;ngitude:</source>
        <translation>Lo&amp;ngitud:</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>Na&amp;mn:</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Systemfärger</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Natt</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Standard (grön, gul, röd)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Färgblindsäker (blå, gul, cinnoberröd)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemspråk</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>Ett nytt språk gäller från nästa start.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Färger:</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>Show an icon in the s&amp;ystem tray</source>
        <translation>Visa en ikon i s&amp;ystemfältet</translation>
    </message>
    <message>
        <source>When aurora can reach my place</source>
        <translation>När norrskenet kan nå min plats</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>From Kp %1</source>
        <translation>Från Kp %1</translation>
    </message>
    <message>
        <source>For my place, only when it is dar&amp;k there</source>
        <translation>För min plats, bara när det är mör&amp;kt där</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Varningar</translation>
    </message>
    <message>
        <source>&amp;Notify:</source>
        <translation>&amp;Meddela:</translation>
    </message>
    <message>
        <source>Look &amp;ahead:</source>
        <translation>Se fr&amp;amåt:</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aldrig</translation>
    </message>
    <message>
        <source>empty: HTTP only</source>
        <translation>tom: bara HTTP</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>&amp;Download every:</source>
        <translation>&amp;Ladda ned var:</translation>
    </message>
    <message>
        <source>&amp;Real-time Kp and solar wind every:</source>
        <translation>Realtids-Kp och solvind v&amp;ar:</translation>
    </message>
    <message>
        <source>&amp;HTTP host:</source>
        <translation>&amp;HTTP-värd:</translation>
    </message>
    <message>
        <source>&amp;FTP host:</source>
        <translation>&amp;FTP-värd:</translation>
    </message>
    <message>
        <source>The HTTP host is needed: the documents come from it.</source>
        <translation>HTTP-värden behövs: dokumenten kommer därifrån.</translation>
    </message>
    <message>
        <source>A host has no spaces.</source>
        <translation>En värd har inga mellanslag.</translation>
    </message>
    <message>
        <source>The HTTP host begins with http:// or https://, or with its name.</source>
        <translation>HTTP-värden börjar med http:// eller https://, eller med sitt namn.</translation>
    </message>
    <message>
        <source>The FTP host is a name (and a port), without a scheme.</source>
        <translation>FTP-värden är ett namn (och en port), utan schema.</translation>
    </message>
    <message>
        <source>The HTTP host needs a name.</source>
        <translation>HTTP-värden behöver ett namn.</translation>
    </message>
    <message>
        <source>At least 15 minutes, or 0 for never: SWPC&apos;s servers are not asked more often.</source>
        <translation>Minst 15 minuter, eller 0 för aldrig: SWPC:s servrar tillfrågas inte oftare.</translation>
    </message>
    <message>
        <source>At least 5 minutes, or 0 for never.</source>
        <translation>Minst 5 minuter, eller 0 för aldrig.</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Inställningsfilen kunde inte skrivas; den är oförändrad.</translation>
    </message>
</context>
<context>
    <name>Main::TPresentKp</name>
    <message>
        <source>Local: - Kp: -</source>
        <translation>Lokal: - Kp: -</translation>
    </message>
    <message>
        <source>Local time and the present Kp</source>
        <translation>Lokal tid och aktuellt Kp</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: %2</source>
        <translation>Lokal: %1,  Kp: %2</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: -</source>
        <translation>Lokal: %1,  Kp: -</translation>
    </message>
    <message>
        <source>Activity class: %1</source>
        <translation>Aktivitetsklass: %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no activity class</comment>
        <translation>ingen</translation>
    </message>
</context>
<context>
    <name>Main::TSolarWindPanel</name>
    <message>
        <source>Bz %1 nT southward</source>
        <translation>Bz %1 nT söderut</translation>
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
        <translation>Solvind (inaktuell, %1): </translation>
    </message>
    <message>
        <source>Solar wind (%1): </source>
        <comment>%1 is its age</comment>
        <translation>Solvind (%1): </translation>
    </message>
    <message>
        <source>Measured %1 local</source>
        <translation>Uppmätt %1 lokal tid</translation>
    </message>
</context>
<context>
    <name>Main::TTrayController</name>
    <message>
        <source>Show</source>
        <comment>tray menu</comment>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Forecast</source>
        <comment>tray menu</comment>
        <translation>Prognos</translation>
    </message>
    <message>
        <source>Load Data</source>
        <comment>tray menu</comment>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>My place…</source>
        <comment>tray menu</comment>
        <translation>Min plats…</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu</comment>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>MainDisplay</name>
    <message>
        <source>Error processing data: </source>
        <translation>Fel vid bearbetning av data: </translation>
    </message>
    <message>
        <source>Error processing data</source>
        <translation>Fel vid bearbetning av data</translation>
    </message>
    <message>
        <source>Not downloaded yet: %1</source>
        <comment>the documents never stored</comment>
        <translation>Inte hämtat ännu: %1</translation>
    </message>
</context>
<context>
    <name>PlaceFields</name>
    <message>
        <source>55.95 (north positive)</source>
        <translation>55,95 (norr positiv)</translation>
    </message>
    <message>
        <source>-3.19 (east positive)</source>
        <translation>-3,19 (öster positiv)</translation>
    </message>
    <message>
        <source>Edinburgh (optional)</source>
        <translation>Edinburgh (valfritt)</translation>
    </message>
    <message>
        <source>Latitude must be a number from -90 to 90 (degrees, north positive).</source>
        <translation>Latituden måste vara ett tal från -90 till 90 (grader, norr positiv).</translation>
    </message>
    <message>
        <source>Longitude must be a number from -180 to 180 (degrees, east positive).</source>
        <translation>Longituden måste vara ett tal från -180 till 180 (grader, öster positiv).</translation>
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
        <translation>Tolkat: %1, %2</translation>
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
        <translation>kommande %1 h upp till %2</translation>
    </message>
    <message>
        <source>next %1 h: no forecast</source>
        <translation>kommande %1 h: ingen prognos</translation>
    </message>
    <message>
        <source>now</source>
        <comment>a storm</comment>
        <translation>nu</translation>
    </message>
    <message>
        <source>expected</source>
        <comment>a storm</comment>
        <translation>väntad</translation>
    </message>
    <message>
        <source>Aurora possible overhead at %1</source>
        <translation>Norrsken möjligt ovanför %1</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>din plats</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 %2</source>
        <comment>level, now or expected</comment>
        <translation>Geomagnetisk storm G%1 %2</translation>
    </message>
    <message>
        <source>Kp %1 %2</source>
        <comment>level, now or expected</comment>
        <translation>Kp %1 %2</translation>
    </message>
    <message>
        <source>Kp %1 estimated now: %2</source>
        <comment>value, class</comment>
        <translation>Kp %1 uppskattat nu: %2</translation>
    </message>
    <message>
        <source>Kp %1 %2 %3–%4 local</source>
        <comment>value, kind, from, to</comment>
        <translation>Kp %1 %2 %3–%4 lokal tid</translation>
    </message>
    <message>
        <source>; dark %1 local</source>
        <translation>; mörkt %1 lokal tid</translation>
    </message>
</context>
<context>
    <name>Tonight</name>
    <message>
        <source>all night</source>
        <translation>hela natten</translation>
    </message>
    <message>
        <source>possible</source>
        <comment>aurora tonight</comment>
        <translation>möjligt</translation>
    </message>
    <message>
        <source>not expected</source>
        <comment>aurora tonight</comment>
        <translation>inte väntat</translation>
    </message>
    <message>
        <source>no darkness</source>
        <comment>aurora tonight</comment>
        <translation>inget mörker</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>din plats</translation>
    </message>
    <message>
        <source>Tonight at %1: </source>
        <translation>I natt i %1: </translation>
    </message>
    <message>
        <source>no darkness tonight (light summer night)</source>
        <translation>inget mörker i natt (ljus sommarnatt)</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>mörkt %1</translation>
    </message>
    <message>
        <source>highest forecast Kp %1 at %2%3%4</source>
        <comment>value, from, dash, to</comment>
        <translation>högsta prognostiserade Kp %1 kl. %2%3%4</translation>
    </message>
    <message>
        <source>no forecast for the dark hours</source>
        <translation>ingen prognos för de mörka timmarna</translation>
    </message>
    <message>
        <source>overhead needs %1</source>
        <comment>aurora overhead needs a Kp</comment>
        <translation>ovanför dig från %1</translation>
    </message>
    <message>
        <source>overhead needs more than Kp 9</source>
        <translation>ovanför dig först över Kp 9</translation>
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
        <translation>norrsken ovanför dig här först över Kp 9</translation>
    </message>
    <message>
        <source>aurora overhead possible here from Kp %1</source>
        <translation>norrsken ovanför dig möjligt här från Kp %1</translation>
    </message>
    <message>
        <source>, at this Kp</source>
        <translation>, vid detta Kp</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the place line&apos;s label without a name</comment>
        <translation>Du</translation>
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
        <translation>avbrutet</translation>
    </message>
    <message>
        <source>connection timed out</source>
        <translation>tidsgräns för anslutning</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>inget svar från servern</translation>
    </message>
    <message>
        <source>no data for %1</source>
        <translation>inga data på %1</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>större än %1 KiB</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <comment>an HTTP status code such as 404</comment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>anslutning nekad</translation>
    </message>
    <message>
        <source>cannot connect</source>
        <translation>kan inte ansluta</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>värden hittades inte</translation>
    </message>
    <message>
        <source>not complete within %1</source>
        <translation>inte klar inom %1</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>certifikatet är inte betrott</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>säker anslutning misslyckades</translation>
    </message>
    <message>
        <source>FTP login refused</source>
        <translation>FTP-inloggning nekad</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>filen hittades inte</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>mappen hittades inte</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>för många omdirigeringar</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>adressen stöds inte</translation>
    </message>
    <message>
        <source>transfer cut off</source>
        <translation>överföringen avbröts</translation>
    </message>
    <message>
        <source>bad compressed data</source>
        <translation>felaktiga komprimerade data</translation>
    </message>
    <message>
        <source>answer headers too large</source>
        <translation>svarshuvudena är för stora</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>slut på minne</translation>
    </message>
    <message>
        <source>time limit reached</source>
        <translation>tidsgränsen nådd</translation>
    </message>
    <message>
        <source>server said unchanged, but no stored copy</source>
        <translation>servern sa oförändrad, men ingen sparad kopia</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <comment>%1 is a file name</comment>
        <translation>kan inte spara %1</translation>
    </message>
    <message>
        <source>not a daily geomagnetic indices document</source>
        <translation>inte ett dokument med dagliga geomagnetiska index</translation>
    </message>
    <message>
        <source>not a 3-day forecast</source>
        <translation>inte en 3-dygnsprognos</translation>
    </message>
    <message>
        <source>not a 27-day outlook</source>
        <translation>inte en 27-dygnsutsikt</translation>
    </message>
    <message>
        <source>%1: NUL bytes</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: NUL-byte</translation>
    </message>
    <message>
        <source>%1: markup</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: märkspråk</translation>
    </message>
    <message>
        <source>%1: Kp table incomplete</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: Kp-tabellen är ofullständig</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a downloaded product with nothing in it</comment>
        <translation>tom</translation>
    </message>
    <message>
        <source>an HTML page, not JSON</source>
        <translation>en HTML-sida, inte JSON</translation>
    </message>
    <message>
        <source>truncated JSON</source>
        <translation>avkortad JSON</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>inte JSON</translation>
    </message>
    <message>
        <source>unexpected shape</source>
        <comment>a JSON product laid out in an unknown way</comment>
        <translation>oväntad uppbyggnad</translation>
    </message>
    <message>
        <source>no readable values</source>
        <translation>inga läsbara värden</translation>
    </message>
    <message>
        <source>FTP: %1</source>
        <translation>FTP: %1</translation>
    </message>
    <message>
        <source>new</source>
        <comment>a download&apos;s outcome</comment>
        <translation>ny</translation>
    </message>
    <message>
        <source>unchanged</source>
        <comment>a download&apos;s outcome</comment>
        <translation>oförändrad</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a download&apos;s outcome</comment>
        <translation>misslyckades</translation>
    </message>
    <message>
        <source>not tried</source>
        <comment>a download&apos;s outcome</comment>
        <translation>inte försökt</translation>
    </message>
    <message>
        <source>Daily indices</source>
        <translation>Dagliga index</translation>
    </message>
    <message>
        <source>3-day forecast</source>
        <translation>3-dygnsprognos</translation>
    </message>
    <message>
        <source>27-day outlook</source>
        <translation>27-dygnsutsikt</translation>
    </message>
    <message>
        <source>Real-time Kp</source>
        <translation>Realtids-Kp</translation>
    </message>
    <message>
        <source>3-hour Kp</source>
        <translation>3-timmars-Kp</translation>
    </message>
    <message>
        <source>Solar wind field</source>
        <translation>Solvindens magnetfält</translation>
    </message>
    <message>
        <source>Solar wind speed</source>
        <translation>Solvindens hastighet</translation>
    </message>
    <message>
        <source>stored file too large</source>
        <translation>sparad fil för stor</translation>
    </message>
    <message>
        <source>HTTP: %1</source>
        <comment>a source: why it failed</comment>
        <translation>HTTP: %1</translation>
    </message>
</context>
</TS>
