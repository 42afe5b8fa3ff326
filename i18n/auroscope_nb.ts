<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>AppMain</name>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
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
        <translation>Vis denne hjelpen og avslutt.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Vis versjonen og avslutt.</translation>
    </message>
    <message>
        <source>Print the present Kp and the coming 24 hours from the stored data, then end.</source>
        <translation>Skriv ut nåværende Kp og de neste 24 timene fra lagrede data, og avslutt.</translation>
    </message>
    <message>
        <source>Print the stored data as one JSON object (see the README), then end.</source>
        <translation>Skriv ut lagrede data som ett JSON-objekt (se README), og avslutt.</translation>
    </message>
    <message>
        <source>Download first; with --print or --json, then print. Alone: start the window (or the running one) and download at once.</source>
        <translation>Last ned først; med --print eller --json, skriv deretter ut. Alene: åpne vinduet (eller det som kjører) og last ned med en gang.</translation>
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
        <translation>Bruk: auroscope [valg]
Viser den planetariske Kp-indeksen: observert, varslet, og stormvarsler.

Valg:
  -h, --help     Vis denne hjelpen og avslutt.
  -v, --version  Vis versjonen og avslutt.
  --print        Skriv ut nåværende Kp og de neste 24 timene fra lagrede data,
                 og avslutt.
  --json         Skriv ut lagrede data som ett JSON-objekt, og avslutt.
  --download     Last ned først; med --print eller --json, skriv deretter ut.
                 Alene: åpne vinduet (eller hent fram det som kjører) og last ned
                 med en gang.

Avslutningskoder: 0 alle dokumenter lest (og lastet ned, med --download), 1 et
dokument feilet (det som er lagret, skrives likevel ut), 2 feil kommandolinje.
</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Ukjent argument «%1».</translation>
    </message>
    <message>
        <source>Now (%1): Kp %2, %3
</source>
        <comment>slot, value, kind</comment>
        <translation>Nå (%1): Kp %2, %3
</translation>
    </message>
    <message>
        <source>Now (%1): no value stored
</source>
        <translation>Nå (%1): ingen verdi lagret
</translation>
    </message>
    <message>
        <source>Next 24 hours: up to Kp %1, %2
</source>
        <comment>value, slot</comment>
        <translation>Neste 24 timer: opptil Kp %1, %2
</translation>
    </message>
    <message>
        <source>Next 24 hours: no forecast stored
</source>
        <translation>Neste 24 timer: ingen varsel lagret
</translation>
    </message>
    <message>
        <source>No forecast stored
</source>
        <translation>Ingen varsel lagret
</translation>
    </message>
    <message>
        <source>Forecast issued %1
</source>
        <translation>Varsel utstedt %1
</translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n h old; download again
</source>
        <translation>
            <numerusform>Neste 24 timer: den lagrede prognosen er %n time gammel; last ned på nytt
</numerusform>
            <numerusform>Neste 24 timer: den lagrede prognosen er %n timer gammel; last ned på nytt
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n days old; download again
</source>
        <translation>
            <numerusform>Neste 24 timer: den lagrede prognosen er %n dag gammel; last ned på nytt
</numerusform>
            <numerusform>Neste 24 timer: den lagrede prognosen er %n dager gammel; last ned på nytt
</numerusform>
        </translation>
    </message>
    <message>
        <source>auroscope: the output could not be written: %1
</source>
        <translation>auroscope: utdataene kunne ikke skrives: %1
</translation>
    </message>
</context>
<context>
    <name>HelpUI::THelpUIForm</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan ikke åpne filen «%1». %2</translation>
    </message>
    <message>
        <source>Help - Auroscope</source>
        <translation>Hjelp - Auroscope</translation>
    </message>
</context>
<context>
    <name>KpText</name>
    <message>
        <source>quiet</source>
        <comment>the activity class QUIET in the user&apos;s language</comment>
        <translation>rolig</translation>
    </message>
    <message>
        <source>unsettled</source>
        <comment>the activity class UNSETTLED in the user&apos;s language</comment>
        <translation>urolig</translation>
    </message>
    <message>
        <source>storm</source>
        <comment>the activity class STORM in the user&apos;s language</comment>
        <translation>storm</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>varslet</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimert</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>observert</translation>
    </message>
</context>
<context>
    <name>Main::TChartView</name>
    <message>
        <source>My place…</source>
        <comment>menu</comment>
        <translation>Mitt sted…</translation>
    </message>
    <message>
        <source>estimated at %1</source>
        <comment>%1 is the estimate&apos;s minute, 16:39</comment>
        <translation>estimert kl. %1</translation>
    </message>
    <message>
        <source>, daily maximum</source>
        <translation>, døgnmaksimum</translation>
    </message>
    <message>
        <source>Kp: %1, %2</source>
        <translation>Kp: %1, %2</translation>
    </message>
    <message>
        <source>UTC day: </source>
        <translation>UTC-døgn: </translation>
    </message>
    <message>
        <source>Local: </source>
        <translation>Lokal: </translation>
    </message>
    <message>
        <source>no value</source>
        <translation>ingen verdi</translation>
    </message>
    <message>
        <source>Kp %1, %2, %3</source>
        <comment>value, class, kind</comment>
        <translation>Kp %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 (UTC day): %2</source>
        <translation>%1 (UTC-døgn): %2</translation>
    </message>
    <message>
        <source>%1, %2 (%3%4%5 local): %6</source>
        <comment>day, UTC slot, local start, dash, local end, value</comment>
        <translation>%1, %2 (%3%4%5 lokal tid): %6</translation>
    </message>
    <message>
        <source>Kp chart, Detailed Forecast</source>
        <translation>Kp-diagram, detaljert varsel</translation>
    </message>
    <message>
        <source>Kp chart, Long Outlook</source>
        <translation>Kp-diagram, langtidsutsikt</translation>
    </message>
    <message>
        <source>Dashed line: %1</source>
        <translation>Stiplet linje: %1</translation>
    </message>
    <message>
        <source>Plain bars: observed · outlined: estimated · hatched: predicted</source>
        <translation>Helfylte søyler: observert · med omriss: estimert · skraverte: varslet</translation>
    </message>
</context>
<context>
    <name>Main::TDataPanel</name>
    <message>
        <source>No forecast</source>
        <translation>Ingen varsel</translation>
    </message>
    <message>
        <source>Forecast %1</source>
        <comment>how old it is</comment>
        <translation>Varsel %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: when it was issued</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no document</comment>
        <translation>ingen</translation>
    </message>
    <message>
        <source>issued %1</source>
        <translation>utstedt %1</translation>
    </message>
    <message>
        <source>SWPC issues the next forecast at about %1</source>
        <translation>SWPC utsteder neste varsel omkring %1</translation>
    </message>
    <message>
        <source>No download yet</source>
        <translation>Ingen nedlasting ennå</translation>
    </message>
    <message>
        <source>Last download: %1</source>
        <translation>Siste nedlasting: %1</translation>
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
        <translation>uleselig (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a sample&apos;s time (its age)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; last download failed: %1</source>
        <translation>; siste nedlasting feilet: %1</translation>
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
            <numerusform>%n min gammel</numerusform>
            <numerusform>%n min gammel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h old</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n t gammel</numerusform>
            <numerusform>%n t gammel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days old</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n døgn gammel</numerusform>
            <numerusform>%n døgn gammel</numerusform>
        </translation>
    </message>
    <message>
        <source>Forecast issued %1</source>
        <comment>when it was issued</comment>
        <translation>Varsel utstedt %1</translation>
    </message>
</context>
<context>
    <name>Main::TMainForm</name>
    <message>
        <source>&amp;Forecast</source>
        <comment>button: download the documents now</comment>
        <translation>&amp;Varsel</translation>
    </message>
    <message>
        <source>&amp;Load Data</source>
        <comment>button: draw the stored documents again</comment>
        <translation>&amp;Last inn</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>button</comment>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <comment>button</comment>
        <translation>&amp;Meny</translation>
    </message>
    <message>
        <source>&amp;Detailed Forecast</source>
        <comment>tab</comment>
        <translation>&amp;Detaljert varsel</translation>
    </message>
    <message>
        <source>Long &amp;Outlook</source>
        <comment>tab</comment>
        <translation>Langtids&amp;utsikt</translation>
    </message>
    <message>
        <source>Get NOAA forecast and history data...</source>
        <translation>Henter NOAA-varsel og historikk...</translation>
    </message>
    <message>
        <source>Download now</source>
        <comment>menu</comment>
        <translation>Last ned nå</translation>
    </message>
    <message>
        <source>Load stored data</source>
        <comment>menu</comment>
        <translation>Last inn lagrede data</translation>
    </message>
    <message>
        <source>Detailed Forecast</source>
        <comment>menu</comment>
        <translation>Detaljert varsel</translation>
    </message>
    <message>
        <source>Long Outlook</source>
        <comment>menu</comment>
        <translation>Langtidsutsikt</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>menu</comment>
        <translation>Innstillinger…</translation>
    </message>
    <message>
        <source>My place…</source>
        <comment>menu</comment>
        <translation>Mitt sted…</translation>
    </message>
    <message>
        <source>Night theme</source>
        <comment>menu</comment>
        <translation>Nattema</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>About Auroscope</source>
        <comment>menu</comment>
        <translation>Om Auroscope</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>menu</comment>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>About Auroscope</source>
        <translation>Om Auroscope</translation>
    </message>
    <message>
        <source>The planetary Kp index from NOAA&apos;s Space Weather Prediction Center: the daily geomagnetic indices, the three-day forecast and the 27-day outlook.

Data folder: %1</source>
        <translation>Den planetariske Kp-indeksen fra NOAAs Space Weather Prediction Center: de daglige geomagnetiske indeksene, tredagersvarselet og 27-dagersutsikten.

Datamappe: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: why it failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to get Internet data, will use stored data</source>
        <translation>Fikk ikke data fra Internett, bruker lagrede data</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <comment>%1 is the host, %2 the reason</comment>
        <translation>Ingen forbindelse til %1: %2</translation>
    </message>
    <message>
        <source>storing failed</source>
        <translation>lagring feilet</translation>
    </message>
    <message>
        <source>No data yet. Connect to the internet and press Forecast (Alt+F).</source>
        <translation>Ingen data ennå. Koble til Internett og trykk Varsel (Alt+V).</translation>
    </message>
    <message>
        <source>No data yet</source>
        <translation>Ingen data ennå</translation>
    </message>
    <message>
        <source>Forecast %1: press %2</source>
        <comment>its age; the Forecast button with its key</comment>
        <translation>Varsel %1: trykk %2</translation>
    </message>
</context>
<context>
    <name>Main::TPlaceDialog</name>
    <message>
        <source>My place</source>
        <translation>Mitt sted</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Breddegrad:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;engdegrad:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Navn:</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Innstillingsfilen kunne ikke skrives; den er uendret.</translation>
    </message>
    <message>
        <source>Degrees as 55.95, 42.88 S or 42° 52′ 48″ S. Leave both empty for no place.</source>
        <translation>Grader som 55,95, 42,88 S eller 42° 52′ 48″ S. La begge stå tomme for ikke noe sted.</translation>
    </message>
</context>
<context>
    <name>Main::TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>My place</source>
        <translation>Mitt sted</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Breddegrad:</translation>
    </message>
    <message>
        <source>Lo&amp;ngitude:</source>
        <translation>&amp;Lengdegrad:</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>Na&amp;vn:</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Systemfarger</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lyst</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Natt</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Standard (grønn, gul, rød)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Fargeblindvennlig (blå, gul, sinoberrød)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemspråk</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>Et nytt språk gjelder fra neste oppstart.</translation>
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
        <translation>&amp;Farger:</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>Show an icon in the s&amp;ystem tray</source>
        <translation>Vis et ikon i s&amp;ystemkurven</translation>
    </message>
    <message>
        <source>When aurora can reach my place</source>
        <translation>Når nordlyset kan nå stedet mitt</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldri</translation>
    </message>
    <message>
        <source>From Kp %1</source>
        <translation>Fra Kp %1</translation>
    </message>
    <message>
        <source>For my place, only when it is dar&amp;k there</source>
        <translation>For stedet mitt, bare når det er mør&amp;kt der</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Varsler</translation>
    </message>
    <message>
        <source>&amp;Notify:</source>
        <translation>&amp;Varsle:</translation>
    </message>
    <message>
        <source>Look &amp;ahead:</source>
        <translation>Se fr&amp;amover:</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aldri</translation>
    </message>
    <message>
        <source>empty: HTTP only</source>
        <translation>tom: bare HTTP</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>&amp;Download every:</source>
        <translation>&amp;Last ned hvert:</translation>
    </message>
    <message>
        <source>&amp;Real-time Kp and solar wind every:</source>
        <translation>Sanntids-Kp og solvind &amp;hvert:</translation>
    </message>
    <message>
        <source>&amp;HTTP host:</source>
        <translation>&amp;HTTP-vert:</translation>
    </message>
    <message>
        <source>&amp;FTP host:</source>
        <translation>&amp;FTP-vert:</translation>
    </message>
    <message>
        <source>The HTTP host is needed: the documents come from it.</source>
        <translation>HTTP-verten trengs: dokumentene kommer derfra.</translation>
    </message>
    <message>
        <source>A host has no spaces.</source>
        <translation>En vert har ingen mellomrom.</translation>
    </message>
    <message>
        <source>The HTTP host begins with http:// or https://, or with its name.</source>
        <translation>HTTP-verten begynner med http:// eller https://, eller med navnet.</translation>
    </message>
    <message>
        <source>The FTP host is a name (and a port), without a scheme.</source>
        <translation>FTP-verten er et navn (og en port), uten skjema.</translation>
    </message>
    <message>
        <source>The HTTP host needs a name.</source>
        <translation>HTTP-verten trenger et navn.</translation>
    </message>
    <message>
        <source>At least 15 minutes, or 0 for never: SWPC&apos;s servers are not asked more often.</source>
        <translation>Minst 15 minutter, eller 0 for aldri: SWPCs servere spørres ikke oftere.</translation>
    </message>
    <message>
        <source>At least 5 minutes, or 0 for never.</source>
        <translation>Minst 5 minutter, eller 0 for aldri.</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Innstillingsfilen kunne ikke skrives; den er uendret.</translation>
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
        <translation>Lokal tid og nåværende Kp</translation>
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
        <translation>Aktivitetsklasse: %1</translation>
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
        <translation>Bz %1 nT sørover</translation>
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
        <translation>Solvind (utdatert, %1): </translation>
    </message>
    <message>
        <source>Solar wind (%1): </source>
        <comment>%1 is its age</comment>
        <translation>Solvind (%1): </translation>
    </message>
    <message>
        <source>Measured %1 local</source>
        <translation>Målt %1 lokal tid</translation>
    </message>
</context>
<context>
    <name>Main::TTrayController</name>
    <message>
        <source>Show</source>
        <comment>tray menu</comment>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Forecast</source>
        <comment>tray menu</comment>
        <translation>Varsel</translation>
    </message>
    <message>
        <source>Load Data</source>
        <comment>tray menu</comment>
        <translation>Last inn</translation>
    </message>
    <message>
        <source>My place…</source>
        <comment>tray menu</comment>
        <translation>Mitt sted…</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu</comment>
        <translation>Avslutt</translation>
    </message>
</context>
<context>
    <name>MainDisplay</name>
    <message>
        <source>Error processing data: </source>
        <translation>Feil ved behandling av data: </translation>
    </message>
    <message>
        <source>Error processing data</source>
        <translation>Feil ved behandling av data</translation>
    </message>
    <message>
        <source>Not downloaded yet: %1</source>
        <comment>the documents never stored</comment>
        <translation>Ikke lastet ned ennå: %1</translation>
    </message>
</context>
<context>
    <name>PlaceFields</name>
    <message>
        <source>55.95 (north positive)</source>
        <translation>55,95 (nord positiv)</translation>
    </message>
    <message>
        <source>-3.19 (east positive)</source>
        <translation>-3,19 (øst positiv)</translation>
    </message>
    <message>
        <source>Edinburgh (optional)</source>
        <translation>Edinburgh (valgfritt)</translation>
    </message>
    <message>
        <source>Latitude must be a number from -90 to 90 (degrees, north positive).</source>
        <translation>Breddegraden må være et tall fra -90 til 90 (grader, nord positiv).</translation>
    </message>
    <message>
        <source>Longitude must be a number from -180 to 180 (degrees, east positive).</source>
        <translation>Lengdegraden må være et tall fra -180 til 180 (grader, øst positiv).</translation>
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
        <translation>Forstått: %1, %2</translation>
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
        <translation>neste %1 t opptil %2</translation>
    </message>
    <message>
        <source>next %1 h: no forecast</source>
        <translation>neste %1 t: ingen varsel</translation>
    </message>
    <message>
        <source>now</source>
        <comment>a storm</comment>
        <translation>nå</translation>
    </message>
    <message>
        <source>expected</source>
        <comment>a storm</comment>
        <translation>ventet</translation>
    </message>
    <message>
        <source>Aurora possible overhead at %1</source>
        <translation>Nordlys mulig over %1</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>stedet ditt</translation>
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
        <translation>Kp %1 estimert nå: %2</translation>
    </message>
    <message>
        <source>Kp %1 %2 %3–%4 local</source>
        <comment>value, kind, from, to</comment>
        <translation>Kp %1 %2 %3–%4 lokal tid</translation>
    </message>
    <message>
        <source>; dark %1 local</source>
        <translation>; mørkt %1 lokal tid</translation>
    </message>
</context>
<context>
    <name>Tonight</name>
    <message>
        <source>all night</source>
        <translation>hele natten</translation>
    </message>
    <message>
        <source>possible</source>
        <comment>aurora tonight</comment>
        <translation>mulig</translation>
    </message>
    <message>
        <source>not expected</source>
        <comment>aurora tonight</comment>
        <translation>ikke ventet</translation>
    </message>
    <message>
        <source>no darkness</source>
        <comment>aurora tonight</comment>
        <translation>ikke mørkt</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>stedet ditt</translation>
    </message>
    <message>
        <source>Tonight at %1: </source>
        <translation>I natt i %1: </translation>
    </message>
    <message>
        <source>no darkness tonight (light summer night)</source>
        <translation>ikke mørkt i natt (lys sommernatt)</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>mørkt %1</translation>
    </message>
    <message>
        <source>highest forecast Kp %1 at %2%3%4</source>
        <comment>value, from, dash, to</comment>
        <translation>høyeste varslede Kp %1 kl. %2%3%4</translation>
    </message>
    <message>
        <source>no forecast for the dark hours</source>
        <translation>ingen varsel for de mørke timene</translation>
    </message>
    <message>
        <source>overhead needs %1</source>
        <comment>aurora overhead needs a Kp</comment>
        <translation>over deg fra %1</translation>
    </message>
    <message>
        <source>overhead needs more than Kp 9</source>
        <translation>over deg først over Kp 9</translation>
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
        <translation>nordlys over deg her først over Kp 9</translation>
    </message>
    <message>
        <source>aurora overhead possible here from Kp %1</source>
        <translation>nordlys over deg mulig her fra Kp %1</translation>
    </message>
    <message>
        <source>, at this Kp</source>
        <translation>, ved denne Kp</translation>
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
        <translation>avbrutt</translation>
    </message>
    <message>
        <source>connection timed out</source>
        <translation>tidsavbrudd ved tilkobling</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>ikke svar fra serveren</translation>
    </message>
    <message>
        <source>no data for %1</source>
        <translation>ingen data på %1</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>større enn %1 KiB</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <comment>an HTTP status code such as 404</comment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>tilkobling avvist</translation>
    </message>
    <message>
        <source>cannot connect</source>
        <translation>kan ikke koble til</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>fant ikke verten</translation>
    </message>
    <message>
        <source>not complete within %1</source>
        <translation>ikke fullført innen %1</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>sertifikatet er ikke klarert</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>sikker tilkobling feilet</translation>
    </message>
    <message>
        <source>FTP login refused</source>
        <translation>FTP-innlogging avvist</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fant ikke filen</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>fant ikke mappen</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>for mange omdirigeringer</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>adressen støttes ikke</translation>
    </message>
    <message>
        <source>transfer cut off</source>
        <translation>overføringen ble brutt</translation>
    </message>
    <message>
        <source>bad compressed data</source>
        <translation>ugyldige komprimerte data</translation>
    </message>
    <message>
        <source>answer headers too large</source>
        <translation>svarhodene er for store</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>tom for minne</translation>
    </message>
    <message>
        <source>time limit reached</source>
        <translation>tidsgrensen er nådd</translation>
    </message>
    <message>
        <source>server said unchanged, but no stored copy</source>
        <translation>serveren sa uendret, men ingen lagret kopi</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <comment>%1 is a file name</comment>
        <translation>kan ikke lagre %1</translation>
    </message>
    <message>
        <source>not a daily geomagnetic indices document</source>
        <translation>ikke et dokument med daglige geomagnetiske indekser</translation>
    </message>
    <message>
        <source>not a 3-day forecast</source>
        <translation>ikke et 3-dagersvarsel</translation>
    </message>
    <message>
        <source>not a 27-day outlook</source>
        <translation>ikke en 27-dagersutsikt</translation>
    </message>
    <message>
        <source>%1: NUL bytes</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: NUL-byte</translation>
    </message>
    <message>
        <source>%1: markup</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: markering</translation>
    </message>
    <message>
        <source>%1: Kp table incomplete</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: Kp-tabellen er ufullstendig</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a downloaded product with nothing in it</comment>
        <translation>tom</translation>
    </message>
    <message>
        <source>an HTML page, not JSON</source>
        <translation>en HTML-side, ikke JSON</translation>
    </message>
    <message>
        <source>truncated JSON</source>
        <translation>avkuttet JSON</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>ikke JSON</translation>
    </message>
    <message>
        <source>unexpected shape</source>
        <comment>a JSON product laid out in an unknown way</comment>
        <translation>uventet oppbygning</translation>
    </message>
    <message>
        <source>no readable values</source>
        <translation>ingen lesbare verdier</translation>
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
        <translation>uendret</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a download&apos;s outcome</comment>
        <translation>feilet</translation>
    </message>
    <message>
        <source>not tried</source>
        <comment>a download&apos;s outcome</comment>
        <translation>ikke forsøkt</translation>
    </message>
    <message>
        <source>Daily indices</source>
        <translation>Daglige indekser</translation>
    </message>
    <message>
        <source>3-day forecast</source>
        <translation>3-dagersvarsel</translation>
    </message>
    <message>
        <source>27-day outlook</source>
        <translation>27-dagersutsikt</translation>
    </message>
    <message>
        <source>Real-time Kp</source>
        <translation>Sanntids-Kp</translation>
    </message>
    <message>
        <source>3-hour Kp</source>
        <translation>3-timers Kp</translation>
    </message>
    <message>
        <source>Solar wind field</source>
        <translation>Solvindens magnetfelt</translation>
    </message>
    <message>
        <source>Solar wind speed</source>
        <translation>Solvindens fart</translation>
    </message>
    <message>
        <source>stored file too large</source>
        <translation>lagret fil for stor</translation>
    </message>
    <message>
        <source>HTTP: %1</source>
        <comment>a source: why it failed</comment>
        <translation>HTTP: %1</translation>
    </message>
</context>
</TS>
