<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>AppMain</name>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
    </message>
    <message>
        <source>auroscope: a window of this user on this display is running but did not answer within %1 s; no second window was opened
</source>
        <extracomment>%1 how long it waited in seconds, as 20</extracomment>
        <translation>auroscope: et vindu for denne brukeren på denne skjermen kjører, men svarte ikke innen %1 s; det ble ikke åpnet et nytt vindu
</translation>
    </message>
</context>
<context>
    <name>AuroraTonight</name>
    <message>
        <source>%1%</source>
        <comment>a chance in percent; %1 the whole number</comment>
        <extracomment>Write the percent sign as the language does, with a no-break space where it takes one</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 tonight: %2 overhead (%3)</source>
        <comment>%1 the place, %2 the verdict (likely, possible…), %3 the chance</comment>
        <translation>%1 i natt: %2 rett over deg (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 overhead (%3)</source>
        <comment>%1 the place, %2 the verdict (likely, possible…), %3 the chance</comment>
        <translation>%1 i natt: sørlys %2 rett over deg (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: %2 low in the north (%3)</source>
        <comment>%1 the place, %2 the verdict (likely, possible…), %3 the chance</comment>
        <translation>%1 i natt: %2 lavt i nord (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 low in the south (%3)</source>
        <comment>%1 the place, %2 the verdict (likely, possible…), %3 the chance</comment>
        <translation>%1 i natt: sørlys %2 lavt i sør (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: %2 overhead</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 i natt: %2 rett over deg</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 overhead</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 i natt: sørlys %2 rett over deg</translation>
    </message>
    <message>
        <source>%1 tonight: %2 low in the north</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 i natt: %2 lavt i nord</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 low in the south</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 i natt: sørlys %2 lavt i sør</translation>
    </message>
    <message>
        <source>all night</source>
        <translation>hele natten</translation>
    </message>
    <message>
        <source>%1–%2 %3</source>
        <comment>dark hours: from, to, the time zone</comment>
        <extracomment>%1 and %2 the local start and end of the dark hours, as 21:40; %3 the time zone, as CET</extracomment>
        <translation>%1–%2 %3</translation>
    </message>
    <message>
        <source>%1 %2–%3 %4</source>
        <comment>dark hours across a zone change: from, its zone, to, its zone</comment>
        <extracomment>%1 the local start, as 01:40; %2 its zone, as CEST; %3 the local end; %4 its zone, as CET</extracomment>
        <translation>%1 %2–%3 %4</translation>
    </message>
    <message>
        <source>%1 tonight: no darkness (light summer night)</source>
        <comment>%1 the place</comment>
        <translation>%1 i natt: ikke mørkt (lys sommernatt)</translation>
    </message>
    <message>
        <source>%1 tonight: unknown (no forecast for the dark hours)</source>
        <comment>%1 the place</comment>
        <translation>%1 i natt: ukjent (ingen prognose for de mørke timene)</translation>
    </message>
    <message>
        <source>dark %1</source>
        <comment>%1 the dark hours</comment>
        <translation>mørkt %1</translation>
    </message>
    <message>
        <source>Tonight at your place: no darkness (light summer night)</source>
        <translation>I natt hos deg: ikke mørkt (lys sommernatt)</translation>
    </message>
    <message>
        <source>Tonight at your place: unknown (no forecast for the dark hours)</source>
        <translation>I natt hos deg: ukjent (ingen prognose for de mørke timene)</translation>
    </message>
    <message>
        <source>dark all night</source>
        <comment>the dark hours</comment>
        <translation>mørkt hele natten</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 overhead (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>I natt hos deg: %1 rett over deg (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 overhead (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>I natt hos deg: sørlys %1 rett over deg (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 low in the north (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>I natt hos deg: %1 lavt i nord (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 low in the south (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>I natt hos deg: sørlys %1 lavt i sør (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 overhead</source>
        <comment>%1 the verdict</comment>
        <translation>I natt hos deg: %1 rett over deg</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 overhead</source>
        <comment>%1 the verdict</comment>
        <translation>I natt hos deg: sørlys %1 rett over deg</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 low in the north</source>
        <comment>%1 the verdict</comment>
        <translation>I natt hos deg: %1 lavt i nord</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 low in the south</source>
        <comment>%1 the verdict</comment>
        <translation>I natt hos deg: sørlys %1 lavt i sør</translation>
    </message>
    <message>
        <source>overhead beyond Kp 9</source>
        <comment>aurora overhead needs more than Kp 9</comment>
        <translation>rett over deg først over Kp 9</translation>
    </message>
    <message>
        <source>low in the north beyond Kp 9</source>
        <comment>aurora low on the northern horizon needs more than Kp 9</comment>
        <translation>lavt i nord først over Kp 9</translation>
    </message>
    <message>
        <source>low in the south beyond Kp 9</source>
        <comment>aurora low on the southern horizon needs more than Kp 9</comment>
        <translation>lavt i sør først over Kp 9</translation>
    </message>
    <message>
        <source>Kp %1 needed overhead</source>
        <comment>the Kp a level needs</comment>
        <extracomment>%1 the Kp at which aurora can be seen overhead at the place, as 7-</extracomment>
        <translation>Kp %1 trengs rett over deg</translation>
    </message>
    <message>
        <source>Kp %1 needed low in the north</source>
        <comment>the Kp a level needs</comment>
        <extracomment>%1 the Kp at which aurora can be seen low on the northern horizon, as 5-</extracomment>
        <translation>Kp %1 trengs lavt i nord</translation>
    </message>
    <message>
        <source>Kp %1 needed low in the south</source>
        <comment>the Kp a level needs</comment>
        <translation>Kp %1 trengs lavt i sør</translation>
    </message>
    <message>
        <source>daylight</source>
        <comment>in place of the aurora&apos;s chance: the sun is up at the place</comment>
        <translation>dagslys</translation>
    </message>
    <message>
        <source>twilight</source>
        <comment>in place of the aurora&apos;s chance: the sun is down, but less than 12 degrees, so the sky is not yet dark</comment>
        <translation>skumring</translation>
    </message>
    <message>
        <source>likely</source>
        <comment>aurora level: the forecast or the aurora grid&apos;s chance (50% or more) makes aurora at this level likely tonight</comment>
        <translation>sannsynlig</translation>
    </message>
    <message>
        <source>possible</source>
        <comment>aurora level: the forecast Kp reaches what this level needs, or the aurora grid gives 10% or more</comment>
        <translation>mulig</translation>
    </message>
    <message>
        <source>unlikely</source>
        <comment>aurora level: the forecast Kp stays below what this level needs, or there are no dark hours</comment>
        <translation>usannsynlig</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>aurora level: no forecast reaches tonight&apos;s dark hours</comment>
        <translation>ukjent</translation>
    </message>
    <message>
        <source>overhead %1</source>
        <comment>%1 the level (likely, possible…)</comment>
        <translation>rett over deg %1</translation>
    </message>
    <message>
        <source>overhead %1 (%2)</source>
        <comment>%1 the level (likely, possible…), %2 the chance, as 23%</comment>
        <translation>rett over deg %1 (%2)</translation>
    </message>
    <message>
        <source>daylight now</source>
        <comment>why the aurora grid&apos;s chance is not told: the sun is up at the place</comment>
        <translation>dagslys nå</translation>
    </message>
    <message>
        <source>twilight now</source>
        <comment>why the aurora grid&apos;s chance is not told: the sun is down, but the sky is not yet dark</comment>
        <translation>skumring nå</translation>
    </message>
    <message>
        <source>Kp %1 now, %2</source>
        <comment>the present Kp, the Kp needed</comment>
        <translation>Kp %1 nå, %2</translation>
    </message>
    <message>
        <source>low in the north %1 (%2)</source>
        <comment>%1 the level (likely, possible…), %2 the chance, as 23%</comment>
        <translation>lavt i nord %1 (%2)</translation>
    </message>
    <message>
        <source>low in the south %1 (%2)</source>
        <comment>%1 the level (likely, possible…), %2 the chance, as 23%</comment>
        <translation>lavt i sør %1 (%2)</translation>
    </message>
    <message>
        <source>27-day outlook: Kp %1</source>
        <comment>the outlook&apos;s daily maximum</comment>
        <extracomment>The Kp a night beyond the three-day forecast is judged by, as 4: the 27-day outlook&apos;s highest Kp of the day</extracomment>
        <translation>27-døgns utsikt: Kp %1</translation>
    </message>
    <message>
        <source>north %1</source>
        <comment>the direction to look, then the level</comment>
        <extracomment>Where to look tonight, for a panel: low toward the north. %1 the level, as likely</extracomment>
        <translation>nord %1</translation>
    </message>
    <message>
        <source>south %1</source>
        <comment>the direction to look, then the level</comment>
        <extracomment>Where to look tonight, for a panel: low toward the south. %1 the level, as likely</extracomment>
        <translation>sør %1</translation>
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
    <name>CloudsStatus</name>
    <message>
        <source>none</source>
        <comment>no cloud forecast</comment>
        <translation>ingen</translation>
    </message>
    <message>
        <source>unreadable (%1)</source>
        <comment>the reason</comment>
        <extracomment>%1 why the stored cloud forecast cannot be read</extracomment>
        <translation>uleselig (%1)</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>the last forecast hour, local</comment>
        <extracomment>%1 the local date and time of its last hour, as 11 Oct 12:00</extracomment>
        <translation>fram til %1</translation>
    </message>
    <message>
        <source>; last download failed: %1</source>
        <comment>the reason</comment>
        <extracomment>%1 why, as HTTP 404</extracomment>
        <translation>; siste nedlasting feilet: %1</translation>
    </message>
    <message>
        <source>Cloud forecast (MET Norway): %1</source>
        <comment>its state</comment>
        <extracomment>%1 its state: none, unreadable (…) or until 11 Oct 12:00</extracomment>
        <translation>Skyprognose (Meteorologisk institutt): %1</translation>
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
        <source>Unknown argument &apos;%1&apos;.</source>
        <extracomment>%1 the argument as the user wrote it</extracomment>
        <translation>Ukjent argument «%1».</translation>
    </message>
    <message>
        <source>Now (%1): Kp %2, %3
</source>
        <comment>slot, value, kind</comment>
        <extracomment>%1 the present UTC slot, as 12-15 UTC; %2 the value, as 6.33 (6+); %3 observed, estimated or predicted</extracomment>
        <translation>Nå (%1): Kp %2, %3
</translation>
    </message>
    <message>
        <source>Now (%1): no value stored
</source>
        <extracomment>%1 the present UTC slot, as 12-15 UTC</extracomment>
        <translation>Nå (%1): ingen verdi lagret
</translation>
    </message>
    <message>
        <source>Next 24 hours: up to Kp %1, %2
</source>
        <comment>value, slot</comment>
        <extracomment>%1 the highest value, as 6.33 (6+); %2 its UTC slot and day</extracomment>
        <translation>Neste 24 timer: opptil Kp %1, %2
</translation>
    </message>
    <message>
        <source>Next 24 hours: no forecast stored
</source>
        <translation>Neste 24 timer: ingen prognose lagret
</translation>
    </message>
    <message>
        <source>No forecast stored
</source>
        <translation>Ingen prognose lagret
</translation>
    </message>
    <message>
        <source>Forecast issued %1
</source>
        <translation>Prognose utstedt %1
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
        <extracomment>%n the forecast&apos;s age in days</extracomment>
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
        <extracomment>%1 the system&apos;s reason, as No space left on device</extracomment>
        <translation>auroscope: utdataene kunne ikke skrives: %1
</translation>
    </message>
    <message>
        <source>Print one JSON line for waybar&apos;s custom module (return-type json), then end.</source>
        <translation>Skriv ut én JSON-linje for waybars egendefinerte modul (return-type json), og avslutt.</translation>
    </message>
    <message>
        <source>Print i3blocks&apos; three lines (full text, short text, colour), then end.</source>
        <translation>Skriv ut de tre linjene for i3blocks (full tekst, kort tekst, farge), og avslutt.</translation>
    </message>
    <message>
        <source>Print the template with its fields filled in ({kp}, {notation}, …), then end.</source>
        <translation>Skriv ut malen med feltene fylt ut ({kp}, {notation}, …), og avslutt.</translation>
    </message>
    <message>
        <source>template</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>With --waybar, --format or --json: print again whenever the output changes.</source>
        <translation>Med --waybar, --format eller --json: skriv ut på nytt hver gang utdataene endres.</translation>
    </message>
    <message>
        <source>Choose one of --print, --json, --waybar, --i3blocks and --format.</source>
        <translation>Velg én av --print, --json, --waybar, --i3blocks og --format.</translation>
    </message>
    <message>
        <source>--follow goes with --waybar, --format or --json.</source>
        <translation>--follow brukes sammen med --waybar, --format eller --json.</translation>
    </message>
    <message>
        <source>--follow prints the stored data and never downloads: leave out --download.</source>
        <translation>--follow skriver ut lagrede data og laster aldri ned: utelat --download.</translation>
    </message>
    <message>
        <source>auroscope: --download is not available here
</source>
        <translation>auroscope: --download er ikke tilgjengelig her
</translation>
    </message>
    <message>
        <source>auroscope: no display to show the window on; without one, use --print, --json or --download
</source>
        <extracomment>One line on the terminal; the options are not translated</extracomment>
        <translation>auroscope: ingen skjerm å vise vinduet på; uten skjerm, bruk --print, --json eller --download
</translation>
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
  --waybar       Print one JSON line for waybar&apos;s custom module, then end.
  --i3blocks     Print i3blocks&apos; three lines (full text, short text, colour), then end.
  --format TEMPLATE
                 Print TEMPLATE with its fields filled in, then end; {{ and }} are
                 braces. Fields:
%1  --follow       With --waybar, --format or --json: keep running and print again
                 whenever the output changes (from the stored data; no download).
  --download     Download first; with a printing option, then print. Alone: start
                 the window (or bring up the running one) and download at once.

Exit codes: 0 every document read (and downloaded, with --download), 1 a document
failed (what is stored is still printed), 2 a bad command line; --i3blocks: 33 while
the present Kp reaches the alert&apos;s threshold.
</source>
        <extracomment>%1 the --format fields, filled in by the program on lines of their own (keep it where the list belongs, at the start of a line)</extracomment>
        <translation>Bruk: auroscope [valg]
Viser den planetariske Kp-indeksen: observasjoner, prognoser og stormvarsler.

Valg:
  -h, --help     Vis denne hjelpen og avslutt.
  -v, --version  Vis versjonen og avslutt.
  --print        Skriv ut nåværende Kp og de neste 24 timene fra lagrede data,
                 og avslutt.
  --json         Skriv ut lagrede data som ett JSON-objekt, og avslutt.
  --waybar       Skriv ut én JSON-linje for waybars egendefinerte modul, og
                 avslutt.
  --i3blocks     Skriv ut de tre linjene for i3blocks (full tekst, kort tekst,
                 farge), og avslutt.
  --format MAL
                 Skriv ut MAL med feltene fylt ut, og avslutt; {{ og }} er
                 klammeparenteser. Felter:
%1  --follow       Med --waybar, --format eller --json: fortsett å kjøre og skriv ut
                 på nytt hver gang utdataene endres (fra lagrede data; ingen
                 nedlasting).
  --download     Last ned først; med et utskriftsvalg, skriv deretter ut. Alene:
                 åpne vinduet (eller hent fram det som kjører) og last ned med en
                 gang.

Avslutningskoder: 0 alle dokumenter lest (og lastet ned, med --download), 1 et
dokument feilet (det som er lagret, skrives likevel ut), 2 feil kommandolinje;
--i3blocks: 33 så lenge nåværende Kp når varslingsterskelen.
</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <source>ddd d mmm</source>
        <comment>date pattern</comment>
        <extracomment>A date with its weekday, as &quot;Mon 5 Jan&quot; (chart labels). Pattern letters: d day, dd two-digit day, ddd short weekday, m month number, mm two-digit month, mmm short month name; text in &quot;double quotes&quot; is copied; other characters stay as they are.</extracomment>
        <translation>ddd d. mmm</translation>
    </message>
    <message>
        <source>ddd d mmm hh:nn</source>
        <comment>date and time pattern</comment>
        <extracomment>A date with its weekday and a time, as &quot;Mon 5 Jan 14:30&quot;. Pattern letters: d day, ddd short weekday, m month number, mmm short month name, hh hour (24 h), nn minute, &quot;:&quot; the language&apos;s time separator; text in &quot;double quotes&quot; is copied.</extracomment>
        <translation>ddd d. mmm &quot;kl.&quot; hh:nn</translation>
    </message>
    <message>
        <source>d mmm hh:nn</source>
        <comment>date and time pattern</comment>
        <extracomment>A date and a time, as &quot;5 Jan 14:30&quot;. Pattern letters: d day, m month number, mmm short month name, hh hour (24 h), nn minute, &quot;:&quot; the language&apos;s time separator; text in &quot;double quotes&quot; is copied.</extracomment>
        <translation>d. mmm hh:nn</translation>
    </message>
</context>
<context>
    <name>EpisodeNotice</name>
    <message>
        <source>%1: %2</source>
        <comment>a watch and its days</comment>
        <extracomment>%1 the watch, as G2 watch; %2 its days, as Sat 25 Apr G2, Sun 26 Apr G1 (UTC days)</extracomment>
        <translation>%1: %2</translation>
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
        <translation>prognostisert</translation>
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
    <name>Main::TAuroraMapView</name>
    <message>
        <source>No aurora forecast stored: press Forecast</source>
        <translation>Ingen nordlysprognose lagret: trykk Prognose</translation>
    </message>
    <message>
        <source>Aurora forecast unreadable: %1</source>
        <comment>the reason</comment>
        <translation>Nordlysprognosen er uleselig: %1</translation>
    </message>
    <message>
        <source>Observed %1, forecast for %2 (%3)</source>
        <comment>the aurora grid&apos;s times; zone</comment>
        <translation>Observert %1, prognose for %2 (%3)</translation>
    </message>
    <message>
        <source>Aurora map of the northern hemisphere</source>
        <translation>Nordlyskart over den nordlige halvkule</translation>
    </message>
    <message>
        <source>Aurora map of the southern hemisphere</source>
        <translation>Sørlyskart over den sørlige halvkule</translation>
    </message>
    <message>
        <source>no aurora in the forecast</source>
        <translation>ingen nordlys i prognosen</translation>
    </message>
    <message>
        <source>strongest %1% near %2 %3</source>
        <comment>value; latitude longitude</comment>
        <translation>sterkest %1&#xa0;% nær %2 %3</translation>
    </message>
    <message>
        <source>N</source>
        <comment>north</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <comment>south</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <comment>east</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <comment>west</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>At your place: %1% overhead, %2% on the horizon.</source>
        <extracomment>%1 the chance of aurora overhead at the user&apos;s place in percent; %2 on its horizon</extracomment>
        <translation>På stedet ditt: %1&#xa0;% rett over deg, %2&#xa0;% ved horisonten.</translation>
    </message>
    <message>
        <source>Aurora map</source>
        <translation>Nordlyskart</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the map&apos;s title, then why it is empty</comment>
        <extracomment>The map for screen readers without a forecast. %1 its title, as Aurora map of the northern hemisphere; %2 why there is none, as No aurora forecast stored: press Forecast</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>the map&apos;s title, then what it shows</comment>
        <extracomment>The map for screen readers. %1 its title, as Aurora map of the northern hemisphere; %2 what it shows, as strongest 60% near 67° N 20° E</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 old</source>
        <comment>the aurora forecast&apos;s age</comment>
        <extracomment>An old aurora forecast: %1 its age, as 4 days</extracomment>
        <translation>%1 gammel</translation>
    </message>
    <message>
        <source>View line at %1° %2.</source>
        <comment>latitude</comment>
        <extracomment>For screen readers: SWPC&apos;s view line, from which aurora may be seen low on the horizon. %1 and %2 its lowest and highest latitude in whole degrees; %3 N or S</extracomment>
        <translation>Synslinje ved %1° %2.</translation>
    </message>
    <message>
        <source>View line from %1° to %2° %3.</source>
        <comment>latitudes</comment>
        <translation>Synslinje fra %1° til %2° %3.</translation>
    </message>
    <message>
        <source>Your place lies on the view line or poleward of it.</source>
        <translation>Stedet ditt ligger på synslinjen eller nærmere polen.</translation>
    </message>
    <message>
        <source>Your place lies equatorward of the view line.</source>
        <translation>Stedet ditt ligger nærmere ekvator enn synslinjen.</translation>
    </message>
    <message>
        <source>Aurora overhead</source>
        <comment>the map&apos;s key: the title of its colour scale</comment>
        <translation>Nordlys rett over</translation>
    </message>
    <message>
        <source>View line</source>
        <comment>the map&apos;s key: SWPC&apos;s line from which aurora may be seen low on the horizon</comment>
        <translation>Synslinje</translation>
    </message>
    <message>
        <source>Your horizon</source>
        <comment>the map&apos;s key: the circle round the user&apos;s place</comment>
        <translation>Din horisont</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <comment>the scale&apos;s top mark</comment>
        <extracomment>The colour scale&apos;s top mark: 70 percent and more. %1 the percent, as 70%</extracomment>
        <translation>%1 og mer</translation>
    </message>
    <message>
        <source>Colours from %1 to %2 and more.</source>
        <comment>the scale</comment>
        <extracomment>For screen readers: the map&apos;s key. %1 the lowest chance drawn, as 5%; %2 the highest colour&apos;s, as 70%</extracomment>
        <translation>Farger fra %1 til %2 og mer.</translation>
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
        <extracomment>%1 the bar&apos;s Kp, as 6.33 (6+); %2 SWPC&apos;s class, as STORM G2</extracomment>
        <translation>Kp: %1, %2</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>ingen verdi</translation>
    </message>
    <message>
        <source>Kp %1, %2, %3</source>
        <comment>value, class, kind</comment>
        <extracomment>%1 the value, as 6.33 (6+); %2 SWPC&apos;s class with the user&apos;s word beside it in another language; %3 observed, estimated or predicted</extracomment>
        <translation>Kp %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 (UTC day): %2</source>
        <extracomment>A day&apos;s bar for screen readers. %1 the UTC day, as Saturday, 7 October 2023; %2 its value</extracomment>
        <translation>%1 (UTC-døgn): %2</translation>
    </message>
    <message>
        <source>%1, %2 (%3%4%5 local): %6</source>
        <comment>day, UTC slot, local start, dash, local end, value</comment>
        <extracomment>A slot&apos;s bar for screen readers. %1 the UTC day, as Saturday, 7 October 2023; %2 the UTC slot, as 09-12 UTC; %3 its local start, as 11:00; %4 a dash; %5 its local end; %6 its value</extracomment>
        <translation>%1, %2 (%3%4%5 lokal tid): %6</translation>
    </message>
    <message>
        <source>Kp chart, Detailed Forecast</source>
        <translation>Kp-diagram, detaljert prognose</translation>
    </message>
    <message>
        <source>Kp chart, Long Outlook</source>
        <translation>Kp-diagram, langtidsutsikt</translation>
    </message>
    <message>
        <source>Dashed line: %1</source>
        <extracomment>%1 what the line means at the user&apos;s place, as aurora overhead possible here from Kp 4.33 (4+)</extracomment>
        <translation>Stiplet linje: %1</translation>
    </message>
    <message>
        <source>Plain bars: observed · outlined: estimated · hatched: predicted</source>
        <translation>Helfylte søyler: observert · med omriss: estimert · skraverte: prognostisert</translation>
    </message>
    <message>
        <source>; no forecast; the outlook gives Kp %1 for the day</source>
        <comment>%1 is the day&apos;s value, 4.00</comment>
        <translation>; ingen prognose; utsikten gir Kp %1 for døgnet</translation>
    </message>
    <message>
        <source>no forecast; the outlook gives Kp %1 for the day</source>
        <comment>%1 is the day&apos;s value, 4.00</comment>
        <translation>ingen prognose; utsikten gir Kp %1 for døgnet</translation>
    </message>
    <message>
        <source>UTC day: %1  %2</source>
        <comment>read-out</comment>
        <extracomment>The read-out of a day&apos;s bar. %1 the UTC day, as Saturday, 7 October 2023; %2 its value and what it means, as Kp: 4.00 (4o), UNSETTLED, predicted, daily maximum</extracomment>
        <translation>UTC-døgn: %1  %2</translation>
    </message>
    <message>
        <source>Local: %1  %2  %3</source>
        <comment>read-out</comment>
        <extracomment>The read-out of a slot&apos;s bar. %1 the local day, as Saturday, 7 October 2023; %2 the slot&apos;s local hours, as 12:00–15:00; %3 its value and what it means, as Kp: 6.33 (6+), STORM G2, observed, 09-12 UTC</extracomment>
        <translation>Lokal: %1  %2  %3</translation>
    </message>
    <message>
        <source>Thin line: %1</source>
        <extracomment>The Long Outlook&apos;s thin line for screen readers; %1 its legend, as 10.7 cm flux: 100 · 150 · 200 · 250 sfu at the scale lines</extracomment>
        <translation>Tynn linje: %1</translation>
    </message>
    <message>
        <source>GFZ definitive</source>
        <comment>a value of GFZ Potsdam&apos;s official, final Kp</comment>
        <translation>GFZ endelig</translation>
    </message>
    <message>
        <source>GFZ nowcast</source>
        <comment>an estimate from GFZ Potsdam&apos;s preliminary Kp, shown while SWPC&apos;s data are missing</comment>
        <translation>GFZ-nowcast</translation>
    </message>
</context>
<context>
    <name>Main::TDataPanel</name>
    <message>
        <source>No forecast</source>
        <translation>Ingen prognose</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: when it was issued</comment>
        <extracomment>%1 a document&apos;s name, as 3-day forecast; %2 when it was issued, or none</extracomment>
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
        <extracomment>%1 the local date and time, as 10 Oct 02:30</extracomment>
        <translation>SWPC utsteder neste prognose omkring %1</translation>
    </message>
    <message>
        <source>No download yet</source>
        <translation>Ingen nedlasting ennå</translation>
    </message>
    <message>
        <source>Last download: %1</source>
        <extracomment>%1 the local date and time of the last download, as 9 Oct 12:39</extracomment>
        <translation>Siste nedlasting: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>outcome (reason)</comment>
        <extracomment>%1 the download&apos;s outcome, as failed; %2 why, as HTTP 404</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: its download&apos;s outcome</comment>
        <extracomment>%1 a document&apos;s name, as 3-day forecast; %2 its download&apos;s outcome, as new</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no product</comment>
        <translation>ingen</translation>
    </message>
    <message>
        <source>unreadable (%1)</source>
        <extracomment>%1 why the stored product cannot be read, as not JSON</extracomment>
        <translation>uleselig (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a sample&apos;s time (its age)</comment>
        <extracomment>%1 the local date and time of the newest sample, as 9 Oct 12:38; %2 how long ago, as 2 min ago</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; last download failed: %1</source>
        <extracomment>%1 why, as HTTP 404</extracomment>
        <translation>; siste nedlasting feilet: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a product: its state</comment>
        <extracomment>%1 a product&apos;s name, as Solar wind speed or Watches and alerts; %2 its state</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Forecast issued %1</source>
        <comment>when it was issued</comment>
        <extracomment>%1 the local date and time it was issued, as 9 Oct 12:30</extracomment>
        <translation>Prognose utstedt %1</translation>
    </message>
    <message numerus="yes">
        <source>%n in force</source>
        <comment>watches, warnings and alerts</comment>
        <extracomment>%n how many watches, warnings and alerts are in force</extracomment>
        <translation>
            <numerusform>%n gjeldende</numerusform>
            <numerusform>%n gjeldende</numerusform>
        </translation>
    </message>
    <message>
        <source>; newest issued %1 (%2)</source>
        <comment>its time (its age)</comment>
        <extracomment>%1 the local date and time the newest message was issued, as 25 Apr 02:55; %2 how long ago, as 3 h ago</extracomment>
        <translation>; nyeste utstedt %1 (%2)</translation>
    </message>
    <message>
        <source>Watches and alerts</source>
        <translation>Stormvarsler og alarmer</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no aurora grid</comment>
        <translation>ingen</translation>
    </message>
    <message>
        <source>forecast for %1, observation %2</source>
        <comment>%1 the grid&apos;s forecast time, %2 the observation&apos;s age (&quot;20 min old&quot;)</comment>
        <extracomment>%1 the local date and time the grid forecasts, as 17 Dec 21:30; %2 how long ago its observation was made, as 20 min ago</extracomment>
        <translation>prognose for %1, observasjon %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the aurora grid: its state</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aurora grid</source>
        <translation>Nordlysrutenett</translation>
    </message>
    <message>
        <source>Forecast issued %1</source>
        <comment>how long ago</comment>
        <translation>Prognose utstedt %1</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n minutes, as 20 min ago; said of a forecast, an observation, a message or the solar wind alike</extracomment>
        <translation>
            <numerusform>for %n min siden</numerusform>
            <numerusform>for %n min siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n hours, as 23 h ago</extracomment>
        <translation>
            <numerusform>for %n t siden</numerusform>
            <numerusform>for %n t siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n days, as 4 days ago</extracomment>
        <translation>
            <numerusform>for %n dag siden</numerusform>
            <numerusform>for %n dager siden</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <comment>no watches or alerts</comment>
        <translation>ingen</translation>
    </message>
    <message>
        <source>; old, not used for tonight</source>
        <extracomment>After the aurora grid&apos;s times: observed over 90 minutes ago, so no verdict uses it</extracomment>
        <translation>; utdatert, brukes ikke for natten</translation>
    </message>
    <message>
        <source>No forecast: %1</source>
        <comment>why</comment>
        <translation>Ingen prognose: %1</translation>
    </message>
</context>
<context>
    <name>Main::TMainForm</name>
    <message>
        <source>&amp;Forecast</source>
        <comment>button: download the documents now</comment>
        <translation>&amp;Prognose</translation>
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
        <translation>&amp;Detaljert prognose</translation>
    </message>
    <message>
        <source>Long &amp;Outlook</source>
        <comment>tab</comment>
        <translation>Langtids&amp;utsikt</translation>
    </message>
    <message>
        <source>Get NOAA forecast and history data...</source>
        <translation>Henter NOAA-prognose og historikk...</translation>
    </message>
    <message>
        <source>Load stored data</source>
        <comment>menu</comment>
        <translation>Last inn lagrede data</translation>
    </message>
    <message>
        <source>Detailed Forecast</source>
        <comment>menu</comment>
        <translation>Detaljert prognose</translation>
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
        <translation>Den planetariske Kp-indeksen fra NOAAs Space Weather Prediction Center: de daglige geomagnetiske indeksene, tredagersprognosen og 27-dagersutsikten.

Datamappe: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: why it failed</comment>
        <extracomment>%1 the documents&apos; names, as 3-day forecast, 27-day outlook; %2 why they failed</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to get Internet data, will use stored data</source>
        <translation>Fikk ikke data fra Internett, bruker lagrede data</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <comment>%1 is the host, %2 the reason</comment>
        <extracomment>%1 the HTTP host&apos;s name, as services.swpc.noaa.gov; %2 why the download failed</extracomment>
        <translation>Ingen forbindelse til %1: %2</translation>
    </message>
    <message>
        <source>storing failed</source>
        <translation>lagring feilet</translation>
    </message>
    <message>
        <source>No data yet. Connect to the internet and press Forecast (Alt+F).</source>
        <translation>Ingen data ennå. Koble til Internett og trykk Prognose (Alt+P).</translation>
    </message>
    <message>
        <source>No data yet</source>
        <translation>Ingen data ennå</translation>
    </message>
    <message>
        <source>&amp;Watches</source>
        <comment>button: SWPC&apos;s watches, warnings and alerts</comment>
        <translation>&amp;Stormvarsler</translation>
    </message>
    <message>
        <source>Aurora map</source>
        <comment>menu</comment>
        <translation>Nordlyskart</translation>
    </message>
    <message>
        <source>Watches, warnings and alerts…</source>
        <comment>menu</comment>
        <translation>Stormvarsler, advarsler og alarmer…</translation>
    </message>
    <message>
        <source>Au&amp;rora map</source>
        <comment>tab</comment>
        <translation>&amp;Nordlyskart</translation>
    </message>
    <message>
        <source>Forecast issued %1: press %2</source>
        <comment>how long ago; the Forecast button</comment>
        <extracomment>%1 how long ago the forecast was issued, as 4 days ago; %2 the Forecast button with its key, as Forecast (Alt+F)</extracomment>
        <translation>Prognose utstedt %1: trykk %2</translation>
    </message>
    <message>
        <source>The settings file could not be written; the theme is unchanged.</source>
        <translation>Innstillingsfilen kunne ikke skrives; temaet er uendret.</translation>
    </message>
    <message>
        <source>Download the forecast and SWPC&apos;s real-time data now (Alt+F)</source>
        <translation>Last ned prognosen og SWPCs sanntidsdata nå (Alt+P)</translation>
    </message>
    <message>
        <source>Set your place…</source>
        <comment>status bar: opens My place</comment>
        <translation>Angi stedet ditt…</translation>
    </message>
    <message>
        <source>Set your place to learn tonight&apos;s chance of aurora there and where to look</source>
        <translation>Angi stedet ditt for å få vite sjansen for nordlys der i natt og hvor du skal se</translation>
    </message>
    <message>
        <source>Forecast</source>
        <comment>menu: download the documents now, as the Forecast button</comment>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>Next hour</source>
        <comment>menu</comment>
        <translation>Neste time</translation>
    </message>
    <message>
        <source>&amp;Next hour</source>
        <comment>tab</comment>
        <translation>Neste &amp;time</translation>
    </message>
    <message>
        <source>Kp and Hp30: GFZ Potsdam, CC BY 4.0</source>
        <comment>the credit the licence of GFZ&apos;s data asks for</comment>
        <translation>Kp og Hp30: GFZ Potsdam, CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>Main::TMessagesDialog</name>
    <message>
        <source>Watches, warnings and alerts</source>
        <translation>Stormvarsler, advarsler og alarmer</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Issued</source>
        <comment>local time</comment>
        <translation>Utstedt</translation>
    </message>
    <message>
        <source>Valid</source>
        <comment>local times, from and to</comment>
        <translation>Gyldig</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>code/serial</comment>
        <translation>Melding</translation>
    </message>
    <message>
        <source>&amp;Text of the selected message:</source>
        <translation>&amp;Tekst i valgt melding:</translation>
    </message>
    <message>
        <source>Text of the selected message</source>
        <translation>Tekst i valgt melding</translation>
    </message>
    <message>
        <source>No messages from SWPC stored yet.</source>
        <translation>Ingen meldinger fra SWPC lagret ennå.</translation>
    </message>
    <message numerus="yes">
        <source>%n in force of %1 listed.</source>
        <comment>watches, warnings and alerts</comment>
        <translation>
            <numerusform>%n av %1 i listen gjelder nå.</numerusform>
            <numerusform>%n av %1 i listen gjelder nå.</numerusform>
        </translation>
    </message>
    <message>
        <source>No watches, warnings or alerts in force.</source>
        <translation>Ingen stormvarsler, advarsler eller alarmer gjelder.</translation>
    </message>
</context>
<context>
    <name>Main::TNextHourView</name>
    <message>
        <source>Next hour</source>
        <extracomment>The next hour&apos;s tab for screen readers</extracomment>
        <translation>Neste time</translation>
    </message>
    <message>
        <source>Trend at %1</source>
        <extracomment>For screen readers: %1 a point of the trend, as 21:48: Bz −12.0 nT, 600 km/s, coupling 26.7 (high)</extracomment>
        <translation>Forløp, %1</translation>
    </message>
    <message>
        <source>Bz nT</source>
        <comment>plot label</comment>
        <translation>Bz nT</translation>
    </message>
    <message>
        <source>km/s</source>
        <comment>plot label</comment>
        <translation>km/s</translation>
    </message>
    <message>
        <source>coupling</source>
        <comment>plot label</comment>
        <extracomment>The plot&apos;s label for the coupling, in thousands</extracomment>
        <translation>kopling</translation>
    </message>
    <message>
        <source>No propagated solar wind stored yet: press Forecast (Alt+F)</source>
        <extracomment>The Forecast button with its key also fetches the real-time products</extracomment>
        <translation>Ingen beregnet solvind lagret ennå: trykk Prognose (Alt+P)</translation>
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
        <source>Na&amp;me:</source>
        <translation>&amp;Navn:</translation>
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
        <extracomment>%1 a whole Kp, 1 to 9</extracomment>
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
        <translation>Sanntids-Kp og solv&amp;ind hvert:</translation>
    </message>
    <message>
        <source>&amp;HTTP host:</source>
        <translation>&amp;HTTP-vert:</translation>
    </message>
    <message>
        <source>&amp;FTP host:</source>
        <translation>FT&amp;P-vert:</translation>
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
    <message>
        <source>Cloud for&amp;ecast from MET Norway</source>
        <translation>Skyprognos&amp;e fra Meteorologisk institutt</translation>
    </message>
    <message>
        <source>Sends your place&apos;s coordinates, rounded to two decimals, to api.met.no.</source>
        <translation>Sender koordinatene til stedet ditt, avrundet til to desimaler, til api.met.no.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Vær</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>Len&amp;gdegrad:</translation>
    </message>
    <message>
        <source>Kp forecast</source>
        <comment>notify of</comment>
        <extracomment>A box under &quot;Notify of:&quot;: the Kp forecast and the present Kp reaching the threshold</extracomment>
        <translation>Kp-prognose</translation>
    </message>
    <message>
        <source>Watches</source>
        <comment>notify of SWPC&apos;s</comment>
        <extracomment>A box under &quot;Notify of:&quot;: SWPC&apos;s geomagnetic storm watches</extracomment>
        <translation>Stormvarsler</translation>
    </message>
    <message>
        <source>Warnings</source>
        <comment>notify of SWPC&apos;s</comment>
        <extracomment>A box under &quot;Notify of:&quot;: SWPC&apos;s K-index warnings</extracomment>
        <translation>Advarsler</translation>
    </message>
    <message>
        <source>Alerts</source>
        <comment>notify of SWPC&apos;s</comment>
        <extracomment>A box under &quot;Notify of:&quot;: SWPC&apos;s K-index alerts (the K-index reached)</extracomment>
        <translation>Alarmer</translation>
    </message>
    <message>
        <source>Pop-ups with the night and red themes</source>
        <extracomment>A box: notifications pop up on the screen also while the Night or Red theme is on</extracomment>
        <translation>Sprettoppvinduer også med temaene Natt og Rød</translation>
    </message>
    <message>
        <source>Notify of:</source>
        <extracomment>The label before the kinds of news that notify (Kp forecast, watches, warnings, alerts)</extracomment>
        <translation>Varsle om:</translation>
    </message>
    <message>
        <source>Look no&amp;w when the coupling reaches</source>
        <extracomment>A box before a level: a notification when the solar wind about to reach Earth couples at least that strongly for a quarter of an hour in the dark hours at the user&apos;s place</extracomment>
        <translation>Se &amp;opp nå fra koplingsnivå</translation>
    </message>
    <message>
        <source>X-ray flares (M5+)</source>
        <comment>notify of</comment>
        <extracomment>A box under &quot;Notify of:&quot;: an X-ray flare of class M5 or above (NOAA&apos;s R2 radio blackout)</extracomment>
        <translation>Røntgenflarer (M5+)</translation>
    </message>
    <message>
        <source>Radiation storms (S1+)</source>
        <comment>notify of</comment>
        <extracomment>A box under &quot;Notify of:&quot;: a solar radiation storm of NOAA&apos;s level S1 or above</extracomment>
        <translation>Strålingsstormer (S1+)</translation>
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
        <extracomment>%1 the local date and time, as 2023-10-09 14:40; %2 the present Kp, as 6.33 (6+)</extracomment>
        <translation>Lokal: %1,  Kp: %2</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: -</source>
        <translation>Lokal: %1,  Kp: -</translation>
    </message>
    <message>
        <source>Present Kp %1 (%2), activity class %3</source>
        <comment>6+, 6.33, STORM G2</comment>
        <extracomment>%1 the Kp in SWPC&apos;s notation, as 6+; %2 the value, as 6.33; %3 SWPC&apos;s class, with the user&apos;s word beside it in another language, as STORM G2</extracomment>
        <translation>Nåværende Kp %1 (%2), aktivitetsklasse %3</translation>
    </message>
    <message>
        <source>Present Kp: none</source>
        <comment>no value</comment>
        <translation>Nåværende Kp: ingen</translation>
    </message>
</context>
<context>
    <name>Main::TSolarWindPanel</name>
    <message>
        <source>Bz %1 nT southward</source>
        <extracomment>%1 the field&apos;s north-south part in nanotesla, as −11.2</extracomment>
        <translation>Bz %1 nT sørover</translation>
    </message>
    <message>
        <source>Bz %1 nT</source>
        <extracomment>%1 the field&apos;s north-south part in nanotesla, as 3.4</extracomment>
        <translation>Bz %1 nT</translation>
    </message>
    <message>
        <source>Bt %1 nT</source>
        <extracomment>%1 the field&apos;s strength in nanotesla, as 14.1</extracomment>
        <translation>Bt %1 nT</translation>
    </message>
    <message>
        <source>%1 km/s</source>
        <extracomment>%1 the solar wind&apos;s speed, as 612</extracomment>
        <translation>%1 km/s</translation>
    </message>
    <message>
        <source>Solar wind (%1): </source>
        <comment>%1 is its age</comment>
        <extracomment>%1 how long ago it was measured, as 2 min ago</extracomment>
        <translation>Solvind (%1): </translation>
    </message>
    <message>
        <source>Measured %1 local</source>
        <translation>Målt %1 lokal tid</translation>
    </message>
    <message>
        <source>Bz %1 nT south</source>
        <comment>compact; %1 the southward field, as −11.2</comment>
        <translation>Bz %1 nT sør</translation>
    </message>
    <message>
        <source>Bz %1 nT north</source>
        <comment>compact; %1 the northward field, as 3.4</comment>
        <translation>Bz %1 nT nord</translation>
    </message>
    <message>
        <source>Solar wind (old, %1): </source>
        <comment>%1 is its age</comment>
        <extracomment>%1 how long ago it was measured, as 40 min ago</extracomment>
        <translation>Solvind (gammel, %1): </translation>
    </message>
    <message>
        <source>old (%1)</source>
        <comment>the solar wind&apos;s age</comment>
        <extracomment>The solar wind&apos;s age at the end of its compact item; %1 as 40 min ago</extracomment>
        <translation>gammel (%1)</translation>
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
        <translation>Prognose</translation>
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
        <source>Error processing data</source>
        <translation>Feil ved behandling av data</translation>
    </message>
    <message>
        <source>Not downloaded yet: %1</source>
        <comment>the documents never stored</comment>
        <extracomment>%1 the names of the documents never stored, as 3-day forecast, 27-day outlook</extracomment>
        <translation>Ikke lastet ned ennå: %1</translation>
    </message>
    <message>
        <source>Error processing data: %1</source>
        <extracomment>%1 the file names of the stored documents that cannot be read, as GMForecast.txt</extracomment>
        <translation>Feil ved behandling av data: %1</translation>
    </message>
</context>
<context>
    <name>MessageNotice</name>
    <message>
        <source>Geomagnetic storm watch: %1</source>
        <comment>the watch, G2 watch</comment>
        <extracomment>%1 the watch&apos;s level in words, as G2 watch</extracomment>
        <translation>Geomagnetisk stormvarsel: %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>storm level</comment>
        <translation>ingen</translation>
    </message>
    <message>
        <source>%1 (UTC days)</source>
        <comment>the watch&apos;s days and levels</comment>
        <extracomment>%1 the watched UTC days, each with its storm level, as Mon 5 Jan G2, Tue 6 Jan G1</extracomment>
        <translation>%1 (UTC-døgn)</translation>
    </message>
    <message>
        <source>Geomagnetic %1 warning</source>
        <comment>K5 (G1)</comment>
        <translation>Geomagnetisk advarsel %1</translation>
    </message>
    <message>
        <source>Geomagnetic %1 warning extended</source>
        <comment>K5 (G1)</comment>
        <extracomment>%1 the K-index level with its G level, as K5 (G1)</extracomment>
        <translation>Geomagnetisk advarsel %1 forlenget</translation>
    </message>
    <message>
        <source>K-index %1 expected %2 – %3 local</source>
        <comment>level, from, to</comment>
        <extracomment>%1 the K-index, 4 to 9; %2 and %3 the local start and end, as Mon 5 Jan 14:30</extracomment>
        <translation>K-indeks %1 ventet %2 – %3 lokal tid</translation>
    </message>
    <message>
        <source>Geomagnetic %1 alert</source>
        <comment>K5 (G1)</comment>
        <extracomment>%1 the K-index level with its G level, as K5 (G1)</extracomment>
        <translation>Geomagnetisk alarm %1</translation>
    </message>
    <message>
        <source>K-index %1 reached %2 – %3 local</source>
        <comment>level, from, to</comment>
        <extracomment>%1 the K-index, 4 to 9; %2 and %3 the local start and end, as Mon 5 Jan 14:30</extracomment>
        <translation>K-indeks %1 nådd %2 – %3 lokal tid</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a watched day and its storm level</comment>
        <extracomment>%1 a watched UTC day, as Mon 5 Jan; %2 its storm level, as G2, or none</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>MessageWords</name>
    <message>
        <source>G%1 watch</source>
        <comment>a geomagnetic storm watch of that level</comment>
        <translation>G%1-stormvarsel</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Stormvarsel</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Extended warning</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Forlenget advarsel</translation>
    </message>
    <message>
        <source>Alert</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Continued alert</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Fortsatt alarm</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Melding</translation>
    </message>
    <message>
        <source>in force</source>
        <comment>a watch, warning or alert</comment>
        <translation>gjelder</translation>
    </message>
    <message>
        <source>not yet issued</source>
        <comment>a watch, warning or alert</comment>
        <translation>ikke utstedt ennå</translation>
    </message>
    <message>
        <source>expired</source>
        <comment>a watch, warning or alert</comment>
        <translation>utløpt</translation>
    </message>
    <message>
        <source>cancelled by %1</source>
        <comment>the cancelling message&apos;s code/serial</comment>
        <translation>kansellert av %1</translation>
    </message>
    <message>
        <source>superseded by %1</source>
        <comment>the newer watch&apos;s code/serial</comment>
        <translation>erstattet av %1</translation>
    </message>
    <message>
        <source>extended by %1</source>
        <comment>the extension&apos;s code/serial</comment>
        <translation>forlenget av %1</translation>
    </message>
    <message>
        <source>K%1 warning</source>
        <comment>a K-index warning of that level</comment>
        <translation>K%1-advarsel</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>a watch, its first day</comment>
        <translation>%1 fra %2</translation>
    </message>
    <message>
        <source>K%1 alert</source>
        <comment>a K-index alert of that level</comment>
        <extracomment>%1 the K-index reached, 4 to 9: SWPC&apos;s alert, as K6 alert</extracomment>
        <translation>K%1-alarm</translation>
    </message>
    <message>
        <source>low in the north</source>
        <comment>where aurora is seen: low on the northern horizon</comment>
        <translation>lavt i nord</translation>
    </message>
    <message>
        <source>low in the south</source>
        <comment>where aurora is seen: low on the southern horizon</comment>
        <translation>lavt i sør</translation>
    </message>
    <message>
        <source>%1 means Kp %2, aurora possible %3 on your nights %4</source>
        <extracomment>%1 the message&apos;s level, as G2; %2 the Kp it means, as 6; %3 low in the north or low in the south; %4 the UTC days the watch names at that level, as Fri, Sat</extracomment>
        <translation>%1 betyr Kp %2, nordlys mulig %3 nettene dine %4</translation>
    </message>
    <message>
        <source>%1 means Kp %2, aurora possible %3</source>
        <extracomment>%1 the message&apos;s level, as K6; %2 the Kp it means, as 6; %3 low in the north or low in the south</extracomment>
        <translation>%1 betyr Kp %2, nordlys mulig %3</translation>
    </message>
    <message>
        <source>%1 means Kp %2, below the Kp %3 needed %4</source>
        <extracomment>%1 the message&apos;s level, as G1; %2 the Kp it means, as 5; %3 the Kp the place needs, as 5+; %4 low in the north or low in the south</extracomment>
        <translation>%1 betyr Kp %2, under Kp %3 som trengs %4</translation>
    </message>
    <message>
        <source>At your place: %1</source>
        <extracomment>What a message means at the user&apos;s place without a name. %1 the meaning, as: G2 means Kp 6, aurora possible low in the north on your nights Fri, Sat</extracomment>
        <translation>Der du er: %1</translation>
    </message>
    <message>
        <source>At %1: %2</source>
        <comment>a place, what a message means there</comment>
        <extracomment>%1 the place&apos;s name; %2 what a message means there, as: G2 means Kp 6, aurora possible low in the north on your nights Fri, Sat</extracomment>
        <translation>I %1: %2</translation>
    </message>
</context>
<context>
    <name>NextHour</name>
    <message>
        <source>in %1</source>
        <comment>time until arrival</comment>
        <extracomment>%1 how long until the wind arrives, as 37 min</extracomment>
        <translation>om %1</translation>
    </message>
    <message>
        <source>moderate</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: about Kp 3 to 4</extracomment>
        <translation>moderat</translation>
    </message>
    <message>
        <source>high</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: about Kp 5 to 6, a G1–G2 storm</extracomment>
        <translation>høy</translation>
    </message>
    <message>
        <source>very high</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: about Kp 7 or more, a G3 storm</extracomment>
        <translation>svært høy</translation>
    </message>
    <message>
        <source>low</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: below about Kp 3</extracomment>
        <translation>lav</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>coupling and its level</comment>
        <extracomment>%1 the coupling in thousands, as 26.7; %2 its level, as very high</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Bz %1 nT arrived at %2</source>
        <extracomment>%1 the field&apos;s north-south part, as −12.0; %2 the local time it reached Earth, as 21:48</extracomment>
        <translation>Bz %1 nT kom fram kl. %2</translation>
    </message>
    <message>
        <source>Bz %1 nT reaches Earth at %2, %3</source>
        <extracomment>%1 the field&apos;s north-south part, as −12.0; %2 the local time it reaches Earth, as 21:48; %3 how long until then, as in 37 min</extracomment>
        <translation>Bz %1 nT når jorden kl. %2, %3</translation>
    </message>
    <message>
        <source>By %1 nT · Bz %2 nT · %3 km/s · measured %4</source>
        <extracomment>%1 the field&apos;s east-west part in nT, as 8.0; %2 its north-south part, as −12.0; %3 the speed in km/s, as 600; %4 how long ago the spacecraft measured it, as 2 min ago</extracomment>
        <translation>By %1 nT · Bz %2 nT · %3 km/s · målt %4</translation>
    </message>
    <message>
        <source>old</source>
        <extracomment>Said after the spacecraft data&apos;s age when it is older than half an hour</extracomment>
        <translation>gammel</translation>
    </message>
    <message>
        <source>Coupling %1</source>
        <extracomment>%1 the coupling in thousands and its level, as 26.7 (very high)</extracomment>
        <translation>Kopling %1</translation>
    </message>
    <message>
        <source>%1 GW north</source>
        <extracomment>%1 the auroral power of the northern hemisphere in gigawatts, as 52</extracomment>
        <translation>%1 GW nord</translation>
    </message>
    <message>
        <source>%1 GW south</source>
        <extracomment>%1 the auroral power of the southern hemisphere in gigawatts, as 40</extracomment>
        <translation>%1 GW sør</translation>
    </message>
    <message>
        <source>Auroral power %1 · %2 (%3)</source>
        <extracomment>%1 the user&apos;s hemisphere&apos;s power, as 52 GW north; %2 the other&apos;s; %3 the local time it was observed, as 19:50</extracomment>
        <translation>Nordlyseffekt %1 · %2 (%3)</translation>
    </message>
    <message>
        <source>%1 GW</source>
        <extracomment>%1 the auroral power in gigawatts, as 52</extracomment>
        <translation>%1 GW</translation>
    </message>
    <message>
        <source>%1: Bz %2 nT, %3 km/s, coupling %4</source>
        <extracomment>%1 the local time the wind reaches Earth, as 21:48; %2 Bz in nT, as −12.0; %3 the speed in km/s, as 600; %4 the coupling and its level, as 26.7 (very high)</extracomment>
        <translation>%1: Bz %2 nT, %3 km/s, kopling %4</translation>
    </message>
    <message>
        <source>Look now: %1 coupling is reaching Earth</source>
        <extracomment>A notification&apos;s headline: %1 the coupling&apos;s level, as high</extracomment>
        <translation>Se opp nå: %1 kopling når jorden nå</translation>
    </message>
    <message>
        <source>Look now: %1 coupling reaches Earth at %2, %3</source>
        <extracomment>A notification&apos;s headline: %1 the coupling&apos;s level, as high; %2 the local time, as 21:48; %3 how long until then, as in 37 min</extracomment>
        <translation>Se opp nå: %1 kopling når jorden kl. %2, %3</translation>
    </message>
    <message>
        <source>Coupling %1 · Bz %2 nT · %3 km/s, arriving %4–%5. Go where the sky is dark and look toward the pole.</source>
        <extracomment>A notification&apos;s text: %1 the coupling and its level, as 26.7 (very high); %2 Bz in nT, as −12.0; %3 the speed in km/s, as 600; %4 and %5 the local times the strong wind arrives from and to, as 21:48 and 22:10</extracomment>
        <translation>Kopling %1 · Bz %2 nT · %3 km/s, ankommer %4–%5. Gå dit himmelen er mørk, og se mot polen.</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>--format: a lone &apos;}&apos; (write &apos;}}&apos; for a brace)</source>
        <translation>--format: en enslig «}» (skriv «}}» for en klammeparentes)</translation>
    </message>
    <message>
        <source>--format: a &apos;{&apos; without its &apos;}&apos; (write &apos;{{&apos; for a brace)</source>
        <translation>--format: en «{» uten tilhørende «}» (skriv «{{» for en klammeparentes)</translation>
    </message>
    <message>
        <source>--format: unknown field {%1}; the fields are %2</source>
        <extracomment>%1 the unknown field&apos;s name as written; %2 the list of fields, as {kp} {notation} …</extracomment>
        <translation>--format: ukjent felt {%1}; feltene er %2</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>age</comment>
        <extracomment>An age in minutes, as 20 min, in Forecast issued 20 min ago and in --format&apos;s {age}</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>age</comment>
        <extracomment>An age in hours, as 23 h</extracomment>
        <translation>
            <numerusform>%n t</numerusform>
            <numerusform>%n t</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>age</comment>
        <extracomment>An age in days, as 4 days</extracomment>
        <translation>
            <numerusform>%n døgn</numerusform>
            <numerusform>%n døgn</numerusform>
        </translation>
    </message>
    <message>
        <source>Bz %1 nT</source>
        <extracomment>%1 the field&apos;s north-south part in nanotesla, as -11.2</extracomment>
        <translation>Bz %1 nT</translation>
    </message>
    <message>
        <source>Bt %1 nT</source>
        <extracomment>%1 the field&apos;s strength in nanotesla, as 14.1</extracomment>
        <translation>Bt %1 nT</translation>
    </message>
    <message>
        <source>%1 km/s</source>
        <extracomment>%1 the solar wind&apos;s speed, as 612</extracomment>
        <translation>%1 km/s</translation>
    </message>
    <message>
        <source>Kp %1 %2, %3, %4</source>
        <comment>value, class, kind, slot</comment>
        <extracomment>%1 the value, as 6.33 (6+); %2 SWPC&apos;s class, as STORM G2; %3 observed, estimated or predicted; %4 the UTC slot, as 12-15 UTC</extracomment>
        <translation>Kp %1 %2, %3, %4</translation>
    </message>
    <message>
        <source>Kp: no value stored for %1</source>
        <comment>slot</comment>
        <translation>Kp: ingen verdi lagret for %1</translation>
    </message>
    <message>
        <source>No forecast stored</source>
        <translation>Ingen prognose lagret</translation>
    </message>
    <message>
        <source>Forecast issued %1 ago</source>
        <comment>its age</comment>
        <translation>Prognose utstedt for %1 siden</translation>
    </message>
    <message>
        <source>Running estimate from %1 ago</source>
        <comment>its age</comment>
        <extracomment>SWPC&apos;s running Kp estimate: %1 its age, as 3 min</extracomment>
        <translation>Løpende estimert Kp, målt for %1 siden</translation>
    </message>
    <message>
        <source>Running estimate old: from %1 ago</source>
        <comment>its age</comment>
        <extracomment>SWPC&apos;s running Kp estimate, no longer current: %1 its age, as 2 h</extracomment>
        <translation>Løpende estimert Kp utdatert: målt for %1 siden</translation>
    </message>
    <message>
        <source>Solar wind: %1 (%2 ago)</source>
        <comment>values, age</comment>
        <extracomment>%1 the solar wind&apos;s values, as Bz -11.2 nT · Bt 14.1 nT · 612 km/s; %2 their age, as 4 min</extracomment>
        <translation>Solvind: %1 (for %2 siden)</translation>
    </message>
    <message>
        <source>Solar wind old: %1 (%2 ago)</source>
        <comment>values, age</comment>
        <extracomment>The solar wind&apos;s values, no longer current: %1 the values, as Bz -11.2 nT · Bt 14.1 nT · 612 km/s; %2 their age, as 2 h</extracomment>
        <translation>Solvind utdatert: %1 (for %2 siden)</translation>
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
        <extracomment>%1 degrees of latitude, as 42.88</extracomment>
        <translation>%1° S</translation>
    </message>
    <message>
        <source>%1° N</source>
        <comment>degrees north</comment>
        <extracomment>%1 degrees of latitude, as 55.95</extracomment>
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
        <extracomment>%1 degrees of longitude, as 18.9</extracomment>
        <translation>%1° E</translation>
    </message>
    <message>
        <source>Understood: %1, %2</source>
        <comment>latitude, longitude</comment>
        <extracomment>%1 the latitude, as 55.95° N; %2 the longitude, as 3.19° W</extracomment>
        <translation>Forstått: %1, %2</translation>
    </message>
</context>
<context>
    <name>Radio</name>
    <message>
        <source>SFI %1</source>
        <extracomment>The 10.7 cm solar radio flux, as radio amateurs abbreviate it (solar flux index); %1 its value, as 150</extracomment>
        <translation>SFI %1</translation>
    </message>
    <message>
        <source>Solar flux %1 (the 27-day outlook&apos;s for today)</source>
        <extracomment>%1 the 10.7 cm radio flux in solar flux units, as 150</extracomment>
        <translation>Solfluks %1 (27-dagers utsikten for i dag)</translation>
    </message>
    <message>
        <source>A %1</source>
        <extracomment>The planetary A index, in short; %1 its value, as 12</extracomment>
        <translation>A %1</translation>
    </message>
    <message>
        <source>A index %1 (%2)</source>
        <extracomment>%1 the planetary A index, as 12; %2 the UTC day it is of, as Sat 7 Oct</extracomment>
        <translation>A-indeks %1 (%2)</translation>
    </message>
    <message>
        <source>X-ray %1 (peak %2 at %3)</source>
        <extracomment>The GOES X-ray flux&apos;s flare class; %1 as C9.9; %2 the six hours&apos; highest class, as X1.0; %3 its local time, as 18:02</extracomment>
        <translation>Røntgen %1 (topp %2 kl. %3)</translation>
    </message>
    <message>
        <source>X-ray %1 (peak %2)</source>
        <extracomment>%1 the present class, as C9.9; %2 the six hours&apos; highest, as X1.0</extracomment>
        <translation>Røntgen %1 (topp %2)</translation>
    </message>
    <message>
        <source>old</source>
        <comment>an X-ray value</comment>
        <extracomment>Stands after the X-ray class when its last minute is more than 30 minutes old</extracomment>
        <translation>utdatert</translation>
    </message>
    <message>
        <source>X-ray %1, %2, peak %3 at %4 in the last six hours</source>
        <extracomment>%1 the present class, as C9.9; %2 how long ago it was measured, as 2 min ago; %3 the six hours&apos; highest class, as X1.0; %4 its local time, as 18:02</extracomment>
        <translation>Røntgen %1, %2, topp %3 kl. %4 de siste seks timene</translation>
    </message>
    <message>
        <source>NOAA scales %1, %2</source>
        <extracomment>%1 the levels, as R1 S0 G2; %2 how long ago SWPC issued them, as 3 min ago</extracomment>
        <translation>NOAA-skalaer %1, %2</translation>
    </message>
    <message>
        <source>%1 radio blackout on the day side</source>
        <extracomment>HF radio fades out on the sunlit side of the Earth; %1 NOAA&apos;s level, as R2</extracomment>
        <translation>%1 radioutfall på dagsiden</translation>
    </message>
    <message>
        <source>10.7 cm flux: %1 sfu at the scale lines</source>
        <extracomment>The legend of the Long Outlook&apos;s thin line: the 27-day outlook&apos;s 10.7 cm solar radio flux (sfu, solar flux units) on its own scale; %1 the flux at the chart&apos;s horizontal scale lines, as 100 · 150 · 200 · 250</extracomment>
        <translation>Fluks på 10,7 cm: %1 sfu ved skalalinjene</translation>
    </message>
    <message>
        <source>A index %1</source>
        <extracomment>The day&apos;s observed planetary A index; %1 as 12</extracomment>
        <translation>A-indeks %1</translation>
    </message>
    <message>
        <source>outlook: 10.7 cm flux %1, Ap %2</source>
        <extracomment>What the 27-day outlook gives for the day; %1 the 10.7 cm radio flux, as 150; %2 the planetary A forecast, as 25</extracomment>
        <translation>utsikt: fluks på 10,7 cm %1, Ap %2</translation>
    </message>
    <message>
        <source>HF blackout</source>
        <extracomment>The radio blackout on the day side in the radio row&apos;s short forms, after R1 S0 G2</extracomment>
        <translation>HF-utfall</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>Kp too low</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>Kp for lav</translation>
    </message>
    <message>
        <source>no Kp forecast</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>ingen Kp-prognose</translation>
    </message>
    <message>
        <source>aurora low on the horizon at most</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>nordlys høyst lavt over horisonten</translation>
    </message>
    <message>
        <source>overcast all night</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>overskyet hele natten</translation>
    </message>
    <message>
        <source>clouds %1%</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the mean cloud cover of the dark hours in percent, 0 to 100</extracomment>
        <translation>skyer %1&#xa0;%</translation>
    </message>
    <message>
        <source>clear %1–%2</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 and %2 are the local start and end of the longest clear stretch, as 19:00</extracomment>
        <translation>klart %1–%2</translation>
    </message>
    <message>
        <source>bright moon up most of the night</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>lys måne oppe det meste av natten</translation>
    </message>
    <message>
        <source>moon %1%, down all night</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, 0 to 100</extracomment>
        <translation>månen %1&#xa0;%, nede hele natten</translation>
    </message>
    <message>
        <source>moon %1%, up all night</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent</extracomment>
        <translation>månen %1&#xa0;%, oppe hele natten</translation>
    </message>
    <message>
        <source>moon %1%, down after %2</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, %2 the local time it sets, as 21:40</extracomment>
        <translation>månen %1&#xa0;%, nede etter %2</translation>
    </message>
    <message>
        <source>moon %1%, up from %2</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, %2 the local time it rises, as 03:15</extracomment>
        <translation>månen %1&#xa0;%, oppe fra %2</translation>
    </message>
    <message>
        <source>moon %1%, up %2% of the dark hours</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, %2 the share of the dark hours it is up, 0 to 100</extracomment>
        <translation>månen %1&#xa0;%, oppe %2&#xa0;% av de mørke timene</translation>
    </message>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Værdata fra Meteorologisk institutt</translation>
    </message>
    <message>
        <source>no dark hours</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>ingen mørke timer</translation>
    </message>
    <message>
        <source>low aurora chance</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>liten sjanse for nordlys</translation>
    </message>
    <message>
        <source>Kp high enough for aurora overhead</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>Kp høy nok for nordlys rett over deg</translation>
    </message>
    <message>
        <source>Worth going out</source>
        <comment>sky verdict: dark, clear enough, Kp high enough</comment>
        <translation>Verdt å gå ut</translation>
    </message>
    <message>
        <source>Perhaps</source>
        <comment>sky verdict: worth a look, but something stands in the way</comment>
        <translation>Kanskje</translation>
    </message>
    <message>
        <source>Not tonight</source>
        <comment>sky verdict: no aurora to be seen tonight</comment>
        <translation>Ikke i natt</translation>
    </message>
    <message>
        <source>Worth going out: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: aurora worth going out for tonight. %1 its reasons, as: clear 19:00–02:00 · moon 12%, down after 21:40</extracomment>
        <translation>Verdt å gå ut: %1</translation>
    </message>
    <message>
        <source>Perhaps: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: worth a look, but something stands in the way. %1 its reasons, as: clouds 60% · bright moon up most of the night</extracomment>
        <translation>Kanskje: %1</translation>
    </message>
    <message>
        <source>Not tonight: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: no aurora to be seen tonight. %1 its reasons, as: Kp too low · overcast all night</extracomment>
        <translation>Ikke i natt: %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>%1 the sky verdict for tonight with its first reason, as: Worth going out: clear 19:00–02:00; %2 the aurora answer, as: Edinburgh tonight: possible low in the north (23%)</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>sky verdict: no forecast tells of tonight&apos;s aurora</comment>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: nothing tells of tonight&apos;s aurora. %1 its reasons, as: no Kp forecast · clear 19:00–02:00</extracomment>
        <translation>Ukjent: %1</translation>
    </message>
</context>
<context>
    <name>SkyLayer</name>
    <message>
        <source>clouds %1%</source>
        <comment>a bar&apos;s sky</comment>
        <extracomment>%1 is the mean cloud cover in the slot&apos;s dark part, in percent</extracomment>
        <translation>skyer %1&#xa0;%</translation>
    </message>
    <message>
        <source>moon up</source>
        <comment>a bar&apos;s sky</comment>
        <translation>månen oppe</translation>
    </message>
</context>
<context>
    <name>SolarNotice</name>
    <message>
        <source>X-ray flare %1 · R%2 radio blackout on the day side</source>
        <extracomment>%1 the flare&apos;s class, as M7.2; %2 NOAA&apos;s radio blackout level, as R2</extracomment>
        <translation>Røntgenflare %1 · R%2 radioutfall på dagsiden</translation>
    </message>
    <message>
        <source>GOES X-ray flux at %1 at %2 local: HF radio fades on the sunlit side of the Earth.</source>
        <extracomment>%1 the flare&apos;s class, as M7.2; %2 the local time of its peak so far, as 18:02</extracomment>
        <translation>Røntgenfluks fra GOES på %1 kl. %2 lokal tid: HF-radio svinner på jordens solside.</translation>
    </message>
    <message>
        <source>S%1 solar radiation storm</source>
        <extracomment>%1 NOAA&apos;s solar radiation storm level, as 1</extracomment>
        <translation>S%1 solar strålingsstorm</translation>
    </message>
    <message>
        <source>NOAA scales now %1: HF radio may fade across the polar caps.</source>
        <extracomment>%1 NOAA&apos;s levels now, as R1 S1 G2</extracomment>
        <translation>NOAA-skalaer nå %1: HF-radio kan falle ut over polområdene.</translation>
    </message>
</context>
<context>
    <name>StormAlert</name>
    <message>
        <source>Kp %1 %2</source>
        <comment>value, class</comment>
        <extracomment>%1 the present Kp, as 4.67 (5-); %2 SWPC&apos;s class, with the user&apos;s word beside it in another language, as STORM G1</extracomment>
        <translation>Kp %1 %2</translation>
    </message>
    <message>
        <source>Kp -</source>
        <translation>Kp -</translation>
    </message>
    <message>
        <source>next %1 h up to %2</source>
        <extracomment>%1 the hours looked ahead, as 24; %2 the highest Kp in them, as 6.00 (6o)</extracomment>
        <translation>neste %1 t opptil %2</translation>
    </message>
    <message>
        <source>next %1 h: no forecast</source>
        <extracomment>%1 the hours looked ahead, as 24</extracomment>
        <translation>neste %1 t: ingen prognose</translation>
    </message>
    <message>
        <source>Kp %1 estimated now: %2</source>
        <comment>value, class</comment>
        <extracomment>%1 the estimated Kp, as 5.33 (5+); %2 SWPC&apos;s class, with the user&apos;s word beside it in another language, as STORM G1</extracomment>
        <translation>Kp %1 estimert nå: %2</translation>
    </message>
    <message>
        <source>Kp %1 %2 %3–%4 local</source>
        <comment>value, kind, from, to</comment>
        <extracomment>%1 the Kp, as 5.33 (5+); %2 observed, estimated or predicted; %3 the slot&apos;s local start with its day, as Mon 5 Jan 21:00; %4 its local end, as 00:00</extracomment>
        <translation>Kp %1 %2 %3–%4 lokal tid</translation>
    </message>
    <message>
        <source>; dark %1 local</source>
        <translation>; mørkt %1 lokal tid</translation>
    </message>
    <message>
        <source>Aurora possible overhead at your place</source>
        <translation>Nordlys mulig rett over deg</translation>
    </message>
    <message>
        <source>Aurora possible overhead at %1</source>
        <comment>a named place</comment>
        <translation>Nordlys mulig over %1</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 now</source>
        <comment>%1 the G level, 1 to 5</comment>
        <translation>Geomagnetisk storm G%1 nå</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 expected</source>
        <comment>%1 the G level, 1 to 5</comment>
        <translation>Geomagnetisk storm G%1 ventet</translation>
    </message>
    <message>
        <source>Kp %1 now</source>
        <comment>%1 the whole Kp, 1 to 4</comment>
        <translation>Kp %1 nå</translation>
    </message>
    <message>
        <source>Kp %1 expected</source>
        <comment>%1 the whole Kp, 1 to 4</comment>
        <translation>Kp %1 ventet</translation>
    </message>
    <message>
        <source>; dark all night</source>
        <comment>the place&apos;s dark hours</comment>
        <translation>; mørkt hele natten</translation>
    </message>
    <message>
        <source>Kp %1 now</source>
        <comment>the present Kp</comment>
        <extracomment>%1 the present Kp in SWPC&apos;s notation, as 6+</extracomment>
        <translation>Kp %1 nå</translation>
    </message>
</context>
<context>
    <name>Tonight</name>
    <message>
        <source>all night</source>
        <translation>hele natten</translation>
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
        <extracomment>%1 the Kp at which aurora can be overhead at the place, as 4.33 (4+)</extracomment>
        <translation>nordlys over deg mulig her fra Kp %1</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the place line&apos;s label without a name</comment>
        <translation>Du</translation>
    </message>
    <message>
        <source>aurora overhead possible here from Kp %1, at this Kp</source>
        <extracomment>%1 the Kp at which aurora can be overhead at the place, as 4.33 (4+); the bar&apos;s Kp reaches it</extracomment>
        <translation>nordlys over deg mulig her fra Kp %1 – denne Kp er nok</translation>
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
        <extracomment>%1 how long no data came, as 5 s</extracomment>
        <translation>ingen data på %1</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <extracomment>%1 the size limit in kibibytes, as 512</extracomment>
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
        <extracomment>%1 the time limit of the whole transfer, as 60 s</extracomment>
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
        <translation>ikke en 3-dagersprognose</translation>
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
        <extracomment>%1 why the FTP source failed, as host not found</extracomment>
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
        <translation>3-dagersprognose</translation>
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
    <message>
        <source>dated ahead of this computer&apos;s clock</source>
        <comment>a downloaded aurora forecast whose time lies in the future</comment>
        <translation>datert senere enn klokken på denne datamaskinen</translation>
    </message>
    <message>
        <source>more than a day old</source>
        <comment>a downloaded aurora forecast observed over a day ago</comment>
        <translation>mer enn et døgn gammel</translation>
    </message>
    <message>
        <source>every row dated ahead of the clock</source>
        <translation>alle rader er datert fram i tid</translation>
    </message>
    <message>
        <source>forecast for another place</source>
        <comment>the weather service answered for a place other than the one asked for</comment>
        <translation>prognose for et annet sted</translation>
    </message>
    <message>
        <source>redirected to another host</source>
        <comment>the server sent the request to another host, or from https to http</comment>
        <translation>omdirigert til en annen vert</translation>
    </message>
    <message>
        <source>download library %1 not available</source>
        <comment>the library is missing or damaged; %1 its file name</comment>
        <extracomment>%1 the file name of the library that downloads, as libcurl.so.4</extracomment>
        <translation>nedlastingsbiblioteket %1 er ikke tilgjengelig</translation>
    </message>
</context>
</TS>
