<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AppMain</name>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>auroscope: a window of this user on this display is running but did not answer within %1 s; no second window was opened
</source>
        <extracomment>%1 how long it waited in seconds, as 20</extracomment>
        <translation>auroscope: ett fönster för den här användaren på den här skärmen körs men svarade inte inom %1 s; inget andra fönster öppnades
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
        <translation>%1 i natt: %2 rakt ovanför (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 overhead (%3)</source>
        <comment>%1 the place, %2 the verdict (likely, possible…), %3 the chance</comment>
        <translation>%1 i natt: sydsken %2 rakt ovanför (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: %2 low in the north (%3)</source>
        <comment>%1 the place, %2 the verdict (likely, possible…), %3 the chance</comment>
        <translation>%1 i natt: %2 lågt i norr (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 low in the south (%3)</source>
        <comment>%1 the place, %2 the verdict (likely, possible…), %3 the chance</comment>
        <translation>%1 i natt: sydsken %2 lågt i söder (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: %2 overhead</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 i natt: %2 rakt ovanför</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 overhead</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 i natt: sydsken %2 rakt ovanför</translation>
    </message>
    <message>
        <source>%1 tonight: %2 low in the north</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 i natt: %2 lågt i norr</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 low in the south</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 i natt: sydsken %2 lågt i söder</translation>
    </message>
    <message>
        <source>all night</source>
        <translation>hela natten</translation>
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
        <translation>%1 i natt: inget mörker (ljus sommarnatt)</translation>
    </message>
    <message>
        <source>%1 tonight: unknown (no forecast for the dark hours)</source>
        <comment>%1 the place</comment>
        <translation>%1 i natt: okänt (ingen prognos för de mörka timmarna)</translation>
    </message>
    <message>
        <source>dark %1</source>
        <comment>%1 the dark hours</comment>
        <translation>mörkt %1</translation>
    </message>
    <message>
        <source>Tonight at your place: no darkness (light summer night)</source>
        <translation>I natt hos dig: inget mörker (ljus sommarnatt)</translation>
    </message>
    <message>
        <source>Tonight at your place: unknown (no forecast for the dark hours)</source>
        <translation>I natt hos dig: okänt (ingen prognos för de mörka timmarna)</translation>
    </message>
    <message>
        <source>dark all night</source>
        <comment>the dark hours</comment>
        <translation>mörkt hela natten</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 overhead (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>I natt hos dig: %1 rakt ovanför (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 overhead (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>I natt hos dig: sydsken %1 rakt ovanför (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 low in the north (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>I natt hos dig: %1 lågt i norr (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 low in the south (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>I natt hos dig: sydsken %1 lågt i söder (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 overhead</source>
        <comment>%1 the verdict</comment>
        <translation>I natt hos dig: %1 rakt ovanför</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 overhead</source>
        <comment>%1 the verdict</comment>
        <translation>I natt hos dig: sydsken %1 rakt ovanför</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 low in the north</source>
        <comment>%1 the verdict</comment>
        <translation>I natt hos dig: %1 lågt i norr</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 low in the south</source>
        <comment>%1 the verdict</comment>
        <translation>I natt hos dig: sydsken %1 lågt i söder</translation>
    </message>
    <message>
        <source>overhead beyond Kp 9</source>
        <comment>aurora overhead needs more than Kp 9</comment>
        <translation>rakt ovanför först över Kp 9</translation>
    </message>
    <message>
        <source>low in the north beyond Kp 9</source>
        <comment>aurora low on the northern horizon needs more than Kp 9</comment>
        <translation>lågt i norr först över Kp 9</translation>
    </message>
    <message>
        <source>low in the south beyond Kp 9</source>
        <comment>aurora low on the southern horizon needs more than Kp 9</comment>
        <translation>lågt i söder först över Kp 9</translation>
    </message>
    <message>
        <source>Kp %1 needed overhead</source>
        <comment>the Kp a level needs</comment>
        <extracomment>%1 the Kp at which aurora can be seen overhead at the place, as 7-</extracomment>
        <translation>Kp %1 behövs rakt ovanför</translation>
    </message>
    <message>
        <source>Kp %1 needed low in the north</source>
        <comment>the Kp a level needs</comment>
        <extracomment>%1 the Kp at which aurora can be seen low on the northern horizon, as 5-</extracomment>
        <translation>Kp %1 behövs lågt i norr</translation>
    </message>
    <message>
        <source>Kp %1 needed low in the south</source>
        <comment>the Kp a level needs</comment>
        <translation>Kp %1 behövs lågt i söder</translation>
    </message>
    <message>
        <source>daylight</source>
        <comment>in place of the aurora&apos;s chance: the sun is up at the place</comment>
        <translation>dagsljus</translation>
    </message>
    <message>
        <source>twilight</source>
        <comment>in place of the aurora&apos;s chance: the sun is down, but less than 12 degrees, so the sky is not yet dark</comment>
        <translation>skymning</translation>
    </message>
    <message>
        <source>likely</source>
        <comment>aurora level: the forecast or the aurora grid&apos;s chance (50% or more) makes aurora at this level likely tonight</comment>
        <translation>troligt</translation>
    </message>
    <message>
        <source>possible</source>
        <comment>aurora level: the forecast Kp reaches what this level needs, or the aurora grid gives 10% or more</comment>
        <translation>möjligt</translation>
    </message>
    <message>
        <source>unlikely</source>
        <comment>aurora level: the forecast Kp stays below what this level needs, or there are no dark hours</comment>
        <translation>osannolikt</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>aurora level: no forecast reaches tonight&apos;s dark hours</comment>
        <translation>okänt</translation>
    </message>
    <message>
        <source>overhead %1</source>
        <comment>%1 the level (likely, possible…)</comment>
        <translation>rakt ovanför %1</translation>
    </message>
    <message>
        <source>overhead %1 (%2)</source>
        <comment>%1 the level (likely, possible…), %2 the chance, as 23%</comment>
        <translation>rakt ovanför %1 (%2)</translation>
    </message>
    <message>
        <source>daylight now</source>
        <comment>why the aurora grid&apos;s chance is not told: the sun is up at the place</comment>
        <translation>dagsljus nu</translation>
    </message>
    <message>
        <source>twilight now</source>
        <comment>why the aurora grid&apos;s chance is not told: the sun is down, but the sky is not yet dark</comment>
        <translation>skymning nu</translation>
    </message>
    <message>
        <source>Kp %1 now, %2</source>
        <comment>the present Kp, the Kp needed</comment>
        <translation>Kp %1 nu, %2</translation>
    </message>
    <message>
        <source>low in the north %1 (%2)</source>
        <comment>%1 the level (likely, possible…), %2 the chance, as 23%</comment>
        <translation>lågt i norr %1 (%2)</translation>
    </message>
    <message>
        <source>low in the south %1 (%2)</source>
        <comment>%1 the level (likely, possible…), %2 the chance, as 23%</comment>
        <translation>lågt i söder %1 (%2)</translation>
    </message>
    <message>
        <source>27-day outlook: Kp %1</source>
        <comment>the outlook&apos;s daily maximum</comment>
        <extracomment>The Kp a night beyond the three-day forecast is judged by, as 4: the 27-day outlook&apos;s highest Kp of the day</extracomment>
        <translation>27-dygnsprognos: Kp %1</translation>
    </message>
    <message>
        <source>north %1</source>
        <comment>the direction to look, then the level</comment>
        <extracomment>Where to look tonight, for a panel: low toward the north. %1 the level, as likely</extracomment>
        <translation>norr %1</translation>
    </message>
    <message>
        <source>south %1</source>
        <comment>the direction to look, then the level</comment>
        <extracomment>Where to look tonight, for a panel: low toward the south. %1 the level, as likely</extracomment>
        <translation>söder %1</translation>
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
        <translation>oläslig (%1)</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>the last forecast hour, local</comment>
        <extracomment>%1 the local date and time of its last hour, as 11 Oct 12:00</extracomment>
        <translation>fram till %1</translation>
    </message>
    <message>
        <source>; last download failed: %1</source>
        <comment>the reason</comment>
        <extracomment>%1 why, as HTTP 404</extracomment>
        <translation>; senaste nedladdning misslyckades: %1</translation>
    </message>
    <message>
        <source>Cloud forecast (MET Norway): %1</source>
        <comment>its state</comment>
        <extracomment>%1 its state: none, unreadable (…) or until 11 Oct 12:00</extracomment>
        <translation>Molnprognos (MET Norway): %1</translation>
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
        <source>Unknown argument &apos;%1&apos;.</source>
        <extracomment>%1 the argument as the user wrote it</extracomment>
        <translation>Okänt argument ”%1”.</translation>
    </message>
    <message>
        <source>Now (%1): Kp %2, %3
</source>
        <comment>slot, value, kind</comment>
        <extracomment>%1 the present UTC slot, as 12-15 UTC; %2 the value, as 6.33 (6+); %3 observed, estimated or predicted</extracomment>
        <translation>Nu (%1): Kp %2, %3
</translation>
    </message>
    <message>
        <source>Now (%1): no value stored
</source>
        <extracomment>%1 the present UTC slot, as 12-15 UTC</extracomment>
        <translation>Nu (%1): inget värde sparat
</translation>
    </message>
    <message>
        <source>Next 24 hours: up to Kp %1, %2
</source>
        <comment>value, slot</comment>
        <extracomment>%1 the highest value, as 6.33 (6+); %2 its UTC slot and day</extracomment>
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
        <extracomment>%n the forecast&apos;s age in days</extracomment>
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
        <extracomment>%1 the system&apos;s reason, as No space left on device</extracomment>
        <translation>auroscope: utdata kunde inte skrivas: %1
</translation>
    </message>
    <message>
        <source>Print one JSON line for waybar&apos;s custom module (return-type json), then end.</source>
        <translation>Skriv ut en JSON-rad för waybars anpassade modul (return-type json) och avsluta.</translation>
    </message>
    <message>
        <source>Print i3blocks&apos; three lines (full text, short text, colour), then end.</source>
        <translation>Skriv ut i3blocks tre rader (fullständig text, kort text, färg) och avsluta.</translation>
    </message>
    <message>
        <source>Print the template with its fields filled in ({kp}, {notation}, …), then end.</source>
        <translation>Skriv ut mallen med fälten ifyllda ({kp}, {notation}, …) och avsluta.</translation>
    </message>
    <message>
        <source>template</source>
        <translation>mall</translation>
    </message>
    <message>
        <source>With --waybar, --format or --json: print again whenever the output changes.</source>
        <translation>Med --waybar, --format eller --json: skriv ut igen varje gång utdata ändras.</translation>
    </message>
    <message>
        <source>Choose one of --print, --json, --waybar, --i3blocks and --format.</source>
        <translation>Välj en av --print, --json, --waybar, --i3blocks och --format.</translation>
    </message>
    <message>
        <source>--follow goes with --waybar, --format or --json.</source>
        <translation>--follow används med --waybar, --format eller --json.</translation>
    </message>
    <message>
        <source>--follow prints the stored data and never downloads: leave out --download.</source>
        <translation>--follow skriver ut sparade data och laddar aldrig ned: utelämna --download.</translation>
    </message>
    <message>
        <source>auroscope: --download is not available here
</source>
        <translation>auroscope: --download är inte tillgängligt här
</translation>
    </message>
    <message>
        <source>auroscope: no display to show the window on; without one, use --print, --json or --download
</source>
        <extracomment>One line on the terminal; the options are not translated</extracomment>
        <translation>auroscope: ingen skärm att visa fönstret på; utan skärm, använd --print, --json eller --download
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
        <translation>Användning: auroscope [flaggor]
Visar det planetära Kp-indexet: observerat, prognos och stormlarm.

Flaggor:
  -h, --help     Visa den här hjälpen och avsluta.
  -v, --version  Visa versionen och avsluta.
  --print        Skriv ut aktuellt Kp och de kommande 24 timmarna från sparade data
                 och avsluta.
  --json         Skriv ut sparade data som ett JSON-objekt och avsluta.
  --waybar       Skriv ut en JSON-rad för waybars anpassade modul och avsluta.
  --i3blocks     Skriv ut i3blocks tre rader (fullständig text, kort text, färg)
                 och avsluta.
  --format MALL
                 Skriv ut MALL med fälten ifyllda och avsluta; {{ och }} är
                 klamrar. Fält:
%1  --follow       Med --waybar, --format eller --json: fortsätt köra och skriv ut
                 igen varje gång utdata ändras (från sparade data; ingen nedladdning).
  --download     Ladda ned först; med en utskriftsflagga, skriv sedan ut. Ensamt:
                 öppna fönstret (eller ta fram det som körs) och ladda ned direkt.

Slutkoder: 0 alla dokument lästa (och nedladdade, med --download), 1 ett dokument
misslyckades (det som är sparat skrivs ändå ut), 2 felaktig kommandorad;
--i3blocks: 33 medan aktuellt Kp når larmets tröskel.
</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <source>ddd d mmm</source>
        <comment>date pattern</comment>
        <extracomment>A date with its weekday, as &quot;Mon 5 Jan&quot; (chart labels). Pattern letters: d day, dd two-digit day, ddd short weekday, m month number, mm two-digit month, mmm short month name; text in &quot;double quotes&quot; is copied; other characters stay as they are.</extracomment>
        <translation>ddd d mmm</translation>
    </message>
    <message>
        <source>ddd d mmm hh:nn</source>
        <comment>date and time pattern</comment>
        <extracomment>A date with its weekday and a time, as &quot;Mon 5 Jan 14:30&quot;. Pattern letters: d day, ddd short weekday, m month number, mmm short month name, hh hour (24 h), nn minute, &quot;:&quot; the language&apos;s time separator; text in &quot;double quotes&quot; is copied.</extracomment>
        <translation>ddd d mmm &quot;kl.&quot; hh:nn</translation>
    </message>
    <message>
        <source>d mmm hh:nn</source>
        <comment>date and time pattern</comment>
        <extracomment>A date and a time, as &quot;5 Jan 14:30&quot;. Pattern letters: d day, m month number, mmm short month name, hh hour (24 h), nn minute, &quot;:&quot; the language&apos;s time separator; text in &quot;double quotes&quot; is copied.</extracomment>
        <translation>d mmm hh:nn</translation>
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
    <name>Main::TAuroraMapView</name>
    <message>
        <source>No aurora forecast stored: press Forecast</source>
        <translation>Ingen norrskensprognos sparad: tryck på Prognos</translation>
    </message>
    <message>
        <source>Aurora forecast unreadable: %1</source>
        <comment>the reason</comment>
        <translation>Norrskensprognosen är oläslig: %1</translation>
    </message>
    <message>
        <source>Observed %1, forecast for %2 (%3)</source>
        <comment>the aurora grid&apos;s times; zone</comment>
        <translation>Observerad %1, prognos för %2 (%3)</translation>
    </message>
    <message>
        <source>Aurora map of the northern hemisphere</source>
        <translation>Norrskenskarta över norra halvklotet</translation>
    </message>
    <message>
        <source>Aurora map of the southern hemisphere</source>
        <translation>Sydskenskarta över södra halvklotet</translation>
    </message>
    <message>
        <source>no aurora in the forecast</source>
        <translation>inget norrsken i prognosen</translation>
    </message>
    <message>
        <source>strongest %1% near %2 %3</source>
        <comment>value; latitude longitude</comment>
        <translation>starkast %1&#xa0;% nära %2 %3</translation>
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
        <translation>Ö</translation>
    </message>
    <message>
        <source>W</source>
        <comment>west</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>At your place: %1% overhead, %2% on the horizon.</source>
        <extracomment>%1 the chance of aurora overhead at the user&apos;s place in percent; %2 on its horizon</extracomment>
        <translation>På din plats: %1&#xa0;% rakt ovanför, %2&#xa0;% vid horisonten.</translation>
    </message>
    <message>
        <source>Aurora map</source>
        <translation>Norrskenskarta</translation>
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
        <translation>%1 gammal</translation>
    </message>
    <message>
        <source>View line at %1° %2.</source>
        <comment>latitude</comment>
        <extracomment>For screen readers: SWPC&apos;s view line, from which aurora may be seen low on the horizon. %1 and %2 its lowest and highest latitude in whole degrees; %3 N or S</extracomment>
        <translation>Synlinje vid %1° %2.</translation>
    </message>
    <message>
        <source>View line from %1° to %2° %3.</source>
        <comment>latitudes</comment>
        <translation>Synlinje från %1° till %2° %3.</translation>
    </message>
    <message>
        <source>Your place lies on the view line or poleward of it.</source>
        <translation>Din plats ligger på synlinjen eller närmare polen.</translation>
    </message>
    <message>
        <source>Your place lies equatorward of the view line.</source>
        <translation>Din plats ligger närmare ekvatorn än synlinjen.</translation>
    </message>
    <message>
        <source>Aurora overhead</source>
        <comment>the map&apos;s key: the title of its colour scale</comment>
        <translation>Norrsken rakt ovanför</translation>
    </message>
    <message>
        <source>View line</source>
        <comment>the map&apos;s key: SWPC&apos;s line from which aurora may be seen low on the horizon</comment>
        <translation>Synlinje</translation>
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
        <translation>%1 och mer</translation>
    </message>
    <message>
        <source>Colours from %1 to %2 and more.</source>
        <comment>the scale</comment>
        <extracomment>For screen readers: the map&apos;s key. %1 the lowest chance drawn, as 5%; %2 the highest colour&apos;s, as 70%</extracomment>
        <translation>Färger från %1 till %2 och mer.</translation>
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
        <extracomment>%1 the bar&apos;s Kp, as 6.33 (6+); %2 SWPC&apos;s class, as STORM G2</extracomment>
        <translation>Kp: %1, %2</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>inget värde</translation>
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
        <translation>%1 (UTC-dygn): %2</translation>
    </message>
    <message>
        <source>%1, %2 (%3%4%5 local): %6</source>
        <comment>day, UTC slot, local start, dash, local end, value</comment>
        <extracomment>A slot&apos;s bar for screen readers. %1 the UTC day, as Saturday, 7 October 2023; %2 the UTC slot, as 09-12 UTC; %3 its local start, as 11:00; %4 a dash; %5 its local end; %6 its value</extracomment>
        <translation>%1, %2 (%3%4%5 lokal tid): %6</translation>
    </message>
    <message>
        <source>Kp chart, Detailed Forecast</source>
        <translation>Kp-diagram, detaljerad prognos</translation>
    </message>
    <message>
        <source>Kp chart, Long Outlook</source>
        <translation>Kp-diagram, långtidsprognos</translation>
    </message>
    <message>
        <source>Dashed line: %1</source>
        <extracomment>%1 what the line means at the user&apos;s place, as aurora overhead possible here from Kp 4.33 (4+)</extracomment>
        <translation>Streckad linje: %1</translation>
    </message>
    <message>
        <source>Plain bars: observed · outlined: estimated · hatched: predicted</source>
        <translation>Fyllda staplar: observerade · med kontur: uppskattade · skrafferade: prognostiserade</translation>
    </message>
    <message>
        <source>; no forecast; the outlook gives Kp %1 for the day</source>
        <comment>%1 is the day&apos;s value, 4.00</comment>
        <translation>; ingen prognos; långtidsprognosen ger Kp %1 för dygnet</translation>
    </message>
    <message>
        <source>no forecast; the outlook gives Kp %1 for the day</source>
        <comment>%1 is the day&apos;s value, 4.00</comment>
        <translation>ingen prognos; långtidsprognosen ger Kp %1 för dygnet</translation>
    </message>
    <message>
        <source>UTC day: %1  %2</source>
        <comment>read-out</comment>
        <extracomment>The read-out of a day&apos;s bar. %1 the UTC day, as Saturday, 7 October 2023; %2 its value and what it means, as Kp: 4.00 (4o), UNSETTLED, predicted, daily maximum</extracomment>
        <translation>UTC-dygn: %1  %2</translation>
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
        <translation>Tunn linje: %1</translation>
    </message>
    <message>
        <source>GFZ definitive</source>
        <comment>a value of GFZ Potsdam&apos;s official, final Kp</comment>
        <translation>GFZ slutgiltigt</translation>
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
        <translation>Ingen prognos</translation>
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
        <translation>inget</translation>
    </message>
    <message>
        <source>issued %1</source>
        <translation>utfärdad %1</translation>
    </message>
    <message>
        <source>SWPC issues the next forecast at about %1</source>
        <extracomment>%1 the local date and time, as 10 Oct 02:30</extracomment>
        <translation>SWPC utfärdar nästa prognos omkring %1</translation>
    </message>
    <message>
        <source>No download yet</source>
        <translation>Ingen nedladdning än</translation>
    </message>
    <message>
        <source>Last download: %1</source>
        <extracomment>%1 the local date and time of the last download, as 9 Oct 12:39</extracomment>
        <translation>Senaste nedladdning: %1</translation>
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
        <translation>oläslig (%1)</translation>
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
        <translation>; senaste nedladdning misslyckades: %1</translation>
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
        <translation>Prognos utfärdad %1</translation>
    </message>
    <message numerus="yes">
        <source>%n in force</source>
        <comment>watches, warnings and alerts</comment>
        <extracomment>%n how many watches, warnings and alerts are in force</extracomment>
        <translation>
            <numerusform>%n gällande</numerusform>
            <numerusform>%n gällande</numerusform>
        </translation>
    </message>
    <message>
        <source>; newest issued %1 (%2)</source>
        <comment>its time (its age)</comment>
        <extracomment>%1 the local date and time the newest message was issued, as 25 Apr 02:55; %2 how long ago, as 3 h ago</extracomment>
        <translation>; det senaste utfärdat %1 (%2)</translation>
    </message>
    <message>
        <source>Watches and alerts</source>
        <translation>Bevakningar och larm</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no aurora grid</comment>
        <translation>inget</translation>
    </message>
    <message>
        <source>forecast for %1, observation %2</source>
        <comment>%1 the grid&apos;s forecast time, %2 the observation&apos;s age (&quot;20 min old&quot;)</comment>
        <extracomment>%1 the local date and time the grid forecasts, as 17 Dec 21:30; %2 how long ago its observation was made, as 20 min ago</extracomment>
        <translation>prognos för %1, observation %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the aurora grid: its state</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aurora grid</source>
        <translation>Norrskensrutnät</translation>
    </message>
    <message>
        <source>Forecast issued %1</source>
        <comment>how long ago</comment>
        <translation>Prognos utfärdad %1</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n minutes, as 20 min ago; said of a forecast, an observation, a message or the solar wind alike</extracomment>
        <translation>
            <numerusform>för %n min sedan</numerusform>
            <numerusform>för %n min sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n hours, as 23 h ago</extracomment>
        <translation>
            <numerusform>för %n h sedan</numerusform>
            <numerusform>för %n h sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n days, as 4 days ago</extracomment>
        <translation>
            <numerusform>för %n dag sedan</numerusform>
            <numerusform>för %n dagar sedan</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <comment>no watches or alerts</comment>
        <translation>inga</translation>
    </message>
    <message>
        <source>; old, not used for tonight</source>
        <extracomment>After the aurora grid&apos;s times: observed over 90 minutes ago, so no verdict uses it</extracomment>
        <translation>; inaktuellt, används inte för i natt</translation>
    </message>
    <message>
        <source>No forecast: %1</source>
        <comment>why</comment>
        <translation>Ingen prognos: %1</translation>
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
        <translation>Långtidspr&amp;ognos</translation>
    </message>
    <message>
        <source>Get NOAA forecast and history data...</source>
        <translation>Hämtar NOAA-prognos och historik...</translation>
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
        <translation>Långtidsprognos</translation>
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
        <translation>Det planetära Kp-indexet från NOAA:s Space Weather Prediction Center: de dagliga geomagnetiska indexen, tredygnsprognosen och 27-dygnsprognosen.

Datamapp: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: why it failed</comment>
        <extracomment>%1 the documents&apos; names, as 3-day forecast, 27-day outlook; %2 why they failed</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to get Internet data, will use stored data</source>
        <translation>Kunde inte hämta data från Internet, använder sparade data</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <comment>%1 is the host, %2 the reason</comment>
        <extracomment>%1 the HTTP host&apos;s name, as services.swpc.noaa.gov; %2 why the download failed</extracomment>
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
        <source>&amp;Watches</source>
        <comment>button: SWPC&apos;s watches, warnings and alerts</comment>
        <translation>&amp;Bevakningar</translation>
    </message>
    <message>
        <source>Aurora map</source>
        <comment>menu</comment>
        <translation>Norrskenskarta</translation>
    </message>
    <message>
        <source>Watches, warnings and alerts…</source>
        <comment>menu</comment>
        <translation>Bevakningar, varningar och larm…</translation>
    </message>
    <message>
        <source>Au&amp;rora map</source>
        <comment>tab</comment>
        <translation>&amp;Norrskenskarta</translation>
    </message>
    <message>
        <source>Forecast issued %1: press %2</source>
        <comment>how long ago; the Forecast button</comment>
        <extracomment>%1 how long ago the forecast was issued, as 4 days ago; %2 the Forecast button with its key, as Forecast (Alt+F)</extracomment>
        <translation>Prognos utfärdad %1: tryck på %2</translation>
    </message>
    <message>
        <source>The settings file could not be written; the theme is unchanged.</source>
        <translation>Inställningsfilen kunde inte skrivas; temat är oförändrat.</translation>
    </message>
    <message>
        <source>Download the forecast and SWPC&apos;s real-time data now (Alt+F)</source>
        <translation>Ladda ned prognosen och SWPC:s realtidsdata nu (Alt+P)</translation>
    </message>
    <message>
        <source>Set your place…</source>
        <comment>status bar: opens My place</comment>
        <translation>Ange din plats…</translation>
    </message>
    <message>
        <source>Set your place to learn tonight&apos;s chance of aurora there and where to look</source>
        <translation>Ange din plats för att få veta chansen för norrsken där i natt och var du ska titta</translation>
    </message>
    <message>
        <source>Forecast</source>
        <comment>menu: download the documents now, as the Forecast button</comment>
        <translation>Prognos</translation>
    </message>
    <message>
        <source>Next hour</source>
        <comment>menu</comment>
        <translation>Nästa timme</translation>
    </message>
    <message>
        <source>&amp;Next hour</source>
        <comment>tab</comment>
        <translation>Nästa &amp;timme</translation>
    </message>
    <message>
        <source>Kp and Hp30: GFZ Potsdam, CC BY 4.0</source>
        <comment>the credit the licence of GFZ&apos;s data asks for</comment>
        <translation>Kp och Hp30: GFZ Potsdam, CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>Main::TMessagesDialog</name>
    <message>
        <source>Watches, warnings and alerts</source>
        <translation>Bevakningar, varningar och larm</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Issued</source>
        <comment>local time</comment>
        <translation>Utfärdad</translation>
    </message>
    <message>
        <source>Valid</source>
        <comment>local times, from and to</comment>
        <translation>Giltig</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>code/serial</comment>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>&amp;Text of the selected message:</source>
        <translation>&amp;Text för det valda meddelandet:</translation>
    </message>
    <message>
        <source>Text of the selected message</source>
        <translation>Text för det valda meddelandet</translation>
    </message>
    <message>
        <source>No messages from SWPC stored yet.</source>
        <translation>Inga meddelanden från SWPC sparade än.</translation>
    </message>
    <message numerus="yes">
        <source>%n in force of %1 listed.</source>
        <comment>watches, warnings and alerts</comment>
        <translation>
            <numerusform>%n av %1 listade gäller.</numerusform>
            <numerusform>%n av %1 listade gäller.</numerusform>
        </translation>
    </message>
    <message>
        <source>No watches, warnings or alerts in force.</source>
        <translation>Inga bevakningar, varningar eller larm gäller.</translation>
    </message>
</context>
<context>
    <name>Main::TNextHourView</name>
    <message>
        <source>Next hour</source>
        <extracomment>The next hour&apos;s tab for screen readers</extracomment>
        <translation>Nästa timme</translation>
    </message>
    <message>
        <source>Trend at %1</source>
        <extracomment>For screen readers: %1 a point of the trend, as 21:48: Bz −12.0 nT, 600 km/s, coupling 26.7 (high)</extracomment>
        <translation>Förlopp, %1</translation>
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
        <translation>koppling</translation>
    </message>
    <message>
        <source>No propagated solar wind stored yet: press Forecast (Alt+F)</source>
        <extracomment>The Forecast button with its key also fetches the real-time products</extracomment>
        <translation>Ingen framräknad solvind sparad ännu: tryck på Prognos (Alt+P)</translation>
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
        <extracomment>%1 a whole Kp, 1 to 9</extracomment>
        <translation>Från Kp %1</translation>
    </message>
    <message>
        <source>For my place, only when it is dar&amp;k there</source>
        <translation>För min plats, bara när det är mör&amp;kt där</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Larm</translation>
    </message>
    <message>
        <source>&amp;Notify:</source>
        <translation>Me&amp;ddela:</translation>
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
        <translation>Ladda &amp;ned var:</translation>
    </message>
    <message>
        <source>&amp;Real-time Kp and solar wind every:</source>
        <translation>&amp;Realtids-Kp och solvind var:</translation>
    </message>
    <message>
        <source>&amp;HTTP host:</source>
        <translation>&amp;HTTP-värd:</translation>
    </message>
    <message>
        <source>&amp;FTP host:</source>
        <translation>FTP-&amp;värd:</translation>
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
    <message>
        <source>Cloud for&amp;ecast from MET Norway</source>
        <translation>Moln&amp;prognos från MET Norway</translation>
    </message>
    <message>
        <source>Sends your place&apos;s coordinates, rounded to two decimals, to api.met.no.</source>
        <translation>Skickar din plats koordinater, avrundade till två decimaler, till api.met.no.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Väder</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;ongitud:</translation>
    </message>
    <message>
        <source>Kp forecast</source>
        <comment>notify of</comment>
        <extracomment>A box under &quot;Notify of:&quot;: the Kp forecast and the present Kp reaching the threshold</extracomment>
        <translation>Kp-prognos</translation>
    </message>
    <message>
        <source>Watches</source>
        <comment>notify of SWPC&apos;s</comment>
        <extracomment>A box under &quot;Notify of:&quot;: SWPC&apos;s geomagnetic storm watches</extracomment>
        <translation>Bevakningar</translation>
    </message>
    <message>
        <source>Warnings</source>
        <comment>notify of SWPC&apos;s</comment>
        <extracomment>A box under &quot;Notify of:&quot;: SWPC&apos;s K-index warnings</extracomment>
        <translation>Varningar</translation>
    </message>
    <message>
        <source>Alerts</source>
        <comment>notify of SWPC&apos;s</comment>
        <extracomment>A box under &quot;Notify of:&quot;: SWPC&apos;s K-index alerts (the K-index reached)</extracomment>
        <translation>Larm</translation>
    </message>
    <message>
        <source>Pop-ups with the night and red themes</source>
        <extracomment>A box: notifications pop up on the screen also while the Night or Red theme is on</extracomment>
        <translation>Popup-fönster även med temana Natt och Röd</translation>
    </message>
    <message>
        <source>Notify of:</source>
        <extracomment>The label before the kinds of news that notify (Kp forecast, watches, warnings, alerts)</extracomment>
        <translation>Meddela om:</translation>
    </message>
    <message>
        <source>Look no&amp;w when the coupling reaches</source>
        <extracomment>A box before a level: a notification when the solar wind about to reach Earth couples at least that strongly for a quarter of an hour in the dark hours at the user&apos;s place</extracomment>
        <translation>Titta nu från koppl&amp;ingsnivå</translation>
    </message>
    <message>
        <source>X-ray flares (M5+)</source>
        <comment>notify of</comment>
        <extracomment>A box under &quot;Notify of:&quot;: an X-ray flare of class M5 or above (NOAA&apos;s R2 radio blackout)</extracomment>
        <translation>Röntgenflarer (M5+)</translation>
    </message>
    <message>
        <source>Radiation storms (S1+)</source>
        <comment>notify of</comment>
        <extracomment>A box under &quot;Notify of:&quot;: a solar radiation storm of NOAA&apos;s level S1 or above</extracomment>
        <translation>Strålningsstormar (S1+)</translation>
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
        <translation>Aktuellt Kp %1 (%2), aktivitetsklass %3</translation>
    </message>
    <message>
        <source>Present Kp: none</source>
        <comment>no value</comment>
        <translation>Aktuellt Kp: inget</translation>
    </message>
</context>
<context>
    <name>Main::TSolarWindPanel</name>
    <message>
        <source>Bz %1 nT southward</source>
        <extracomment>%1 the field&apos;s north-south part in nanotesla, as −11.2</extracomment>
        <translation>Bz %1 nT söderut</translation>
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
        <translation>Uppmätt %1 lokal tid</translation>
    </message>
    <message>
        <source>Bz %1 nT south</source>
        <comment>compact; %1 the southward field, as −11.2</comment>
        <translation>Bz %1 nT syd</translation>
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
        <translation>Solvind (gammal, %1): </translation>
    </message>
    <message>
        <source>old (%1)</source>
        <comment>the solar wind&apos;s age</comment>
        <extracomment>The solar wind&apos;s age at the end of its compact item; %1 as 40 min ago</extracomment>
        <translation>gammal (%1)</translation>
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
        <source>Error processing data</source>
        <translation>Fel vid bearbetning av data</translation>
    </message>
    <message>
        <source>Not downloaded yet: %1</source>
        <comment>the documents never stored</comment>
        <extracomment>%1 the names of the documents never stored, as 3-day forecast, 27-day outlook</extracomment>
        <translation>Inte hämtat ännu: %1</translation>
    </message>
    <message>
        <source>Error processing data: %1</source>
        <extracomment>%1 the file names of the stored documents that cannot be read, as GMForecast.txt</extracomment>
        <translation>Fel vid bearbetning av data: %1</translation>
    </message>
</context>
<context>
    <name>MessageNotice</name>
    <message>
        <source>Geomagnetic storm watch: %1</source>
        <comment>the watch, G2 watch</comment>
        <extracomment>%1 the watch&apos;s level in words, as G2 watch</extracomment>
        <translation>Bevakning för geomagnetisk storm: %1</translation>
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
        <translation>%1 (UTC-dygn)</translation>
    </message>
    <message>
        <source>Geomagnetic %1 warning</source>
        <comment>K5 (G1)</comment>
        <translation>Geomagnetisk varning %1</translation>
    </message>
    <message>
        <source>Geomagnetic %1 warning extended</source>
        <comment>K5 (G1)</comment>
        <extracomment>%1 the K-index level with its G level, as K5 (G1)</extracomment>
        <translation>Geomagnetisk varning %1 förlängd</translation>
    </message>
    <message>
        <source>K-index %1 expected %2 – %3 local</source>
        <comment>level, from, to</comment>
        <extracomment>%1 the K-index, 4 to 9; %2 and %3 the local start and end, as Mon 5 Jan 14:30</extracomment>
        <translation>K-index %1 väntas %2 – %3 lokal tid</translation>
    </message>
    <message>
        <source>Geomagnetic %1 alert</source>
        <comment>K5 (G1)</comment>
        <extracomment>%1 the K-index level with its G level, as K5 (G1)</extracomment>
        <translation>Geomagnetiskt larm %1</translation>
    </message>
    <message>
        <source>K-index %1 reached %2 – %3 local</source>
        <comment>level, from, to</comment>
        <extracomment>%1 the K-index, 4 to 9; %2 and %3 the local start and end, as Mon 5 Jan 14:30</extracomment>
        <translation>K-index %1 nåddes %2 – %3 lokal tid</translation>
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
        <translation>G%1-bevakning</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Bevakning</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Extended warning</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Förlängd varning</translation>
    </message>
    <message>
        <source>Alert</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Larm</translation>
    </message>
    <message>
        <source>Continued alert</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Fortsatt larm</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>in force</source>
        <comment>a watch, warning or alert</comment>
        <translation>gällande</translation>
    </message>
    <message>
        <source>not yet issued</source>
        <comment>a watch, warning or alert</comment>
        <translation>ännu inte utfärdad</translation>
    </message>
    <message>
        <source>expired</source>
        <comment>a watch, warning or alert</comment>
        <translation>utgången</translation>
    </message>
    <message>
        <source>cancelled by %1</source>
        <comment>the cancelling message&apos;s code/serial</comment>
        <translation>återkallad av %1</translation>
    </message>
    <message>
        <source>superseded by %1</source>
        <comment>the newer watch&apos;s code/serial</comment>
        <translation>ersatt av %1</translation>
    </message>
    <message>
        <source>extended by %1</source>
        <comment>the extension&apos;s code/serial</comment>
        <translation>förlängd av %1</translation>
    </message>
    <message>
        <source>K%1 warning</source>
        <comment>a K-index warning of that level</comment>
        <translation>K%1-varning</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>a watch, its first day</comment>
        <translation>%1 från %2</translation>
    </message>
    <message>
        <source>K%1 alert</source>
        <comment>a K-index alert of that level</comment>
        <extracomment>%1 the K-index reached, 4 to 9: SWPC&apos;s alert, as K6 alert</extracomment>
        <translation>K%1-larm</translation>
    </message>
    <message>
        <source>low in the north</source>
        <comment>where aurora is seen: low on the northern horizon</comment>
        <translation>lågt i norr</translation>
    </message>
    <message>
        <source>low in the south</source>
        <comment>where aurora is seen: low on the southern horizon</comment>
        <translation>lågt i söder</translation>
    </message>
    <message>
        <source>%1 means Kp %2, aurora possible %3 on your nights %4</source>
        <extracomment>%1 the message&apos;s level, as G2; %2 the Kp it means, as 6; %3 low in the north or low in the south; %4 the UTC days the watch names at that level, as Fri, Sat</extracomment>
        <translation>%1 betyder Kp %2, norrsken möjligt %3 dina nätter %4</translation>
    </message>
    <message>
        <source>%1 means Kp %2, aurora possible %3</source>
        <extracomment>%1 the message&apos;s level, as K6; %2 the Kp it means, as 6; %3 low in the north or low in the south</extracomment>
        <translation>%1 betyder Kp %2, norrsken möjligt %3</translation>
    </message>
    <message>
        <source>%1 means Kp %2, below the Kp %3 needed %4</source>
        <extracomment>%1 the message&apos;s level, as G1; %2 the Kp it means, as 5; %3 the Kp the place needs, as 5+; %4 low in the north or low in the south</extracomment>
        <translation>%1 betyder Kp %2, under de Kp %3 som krävs %4</translation>
    </message>
    <message>
        <source>At your place: %1</source>
        <extracomment>What a message means at the user&apos;s place without a name. %1 the meaning, as: G2 means Kp 6, aurora possible low in the north on your nights Fri, Sat</extracomment>
        <translation>Där du är: %1</translation>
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
        <translation>måttlig</translation>
    </message>
    <message>
        <source>high</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: about Kp 5 to 6, a G1–G2 storm</extracomment>
        <translation>hög</translation>
    </message>
    <message>
        <source>very high</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: about Kp 7 or more, a G3 storm</extracomment>
        <translation>mycket hög</translation>
    </message>
    <message>
        <source>low</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: below about Kp 3</extracomment>
        <translation>låg</translation>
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
        <translation>By %1 nT · Bz %2 nT · %3 km/s · uppmätt %4</translation>
    </message>
    <message>
        <source>old</source>
        <extracomment>Said after the spacecraft data&apos;s age when it is older than half an hour</extracomment>
        <translation>gammal</translation>
    </message>
    <message>
        <source>Coupling %1</source>
        <extracomment>%1 the coupling in thousands and its level, as 26.7 (very high)</extracomment>
        <translation>Koppling %1</translation>
    </message>
    <message>
        <source>%1 GW north</source>
        <extracomment>%1 the auroral power of the northern hemisphere in gigawatts, as 52</extracomment>
        <translation>%1 GW norr</translation>
    </message>
    <message>
        <source>%1 GW south</source>
        <extracomment>%1 the auroral power of the southern hemisphere in gigawatts, as 40</extracomment>
        <translation>%1 GW söder</translation>
    </message>
    <message>
        <source>Auroral power %1 · %2 (%3)</source>
        <extracomment>%1 the user&apos;s hemisphere&apos;s power, as 52 GW north; %2 the other&apos;s; %3 the local time it was observed, as 19:50</extracomment>
        <translation>Norrskenseffekt %1 · %2 (%3)</translation>
    </message>
    <message>
        <source>%1 GW</source>
        <extracomment>%1 the auroral power in gigawatts, as 52</extracomment>
        <translation>%1 GW</translation>
    </message>
    <message>
        <source>%1: Bz %2 nT, %3 km/s, coupling %4</source>
        <extracomment>%1 the local time the wind reaches Earth, as 21:48; %2 Bz in nT, as −12.0; %3 the speed in km/s, as 600; %4 the coupling and its level, as 26.7 (very high)</extracomment>
        <translation>%1: Bz %2 nT, %3 km/s, koppling %4</translation>
    </message>
    <message>
        <source>Look now: %1 coupling is reaching Earth</source>
        <extracomment>A notification&apos;s headline: %1 the coupling&apos;s level, as high</extracomment>
        <translation>Titta nu: %1 koppling når jorden nu</translation>
    </message>
    <message>
        <source>Look now: %1 coupling reaches Earth at %2, %3</source>
        <extracomment>A notification&apos;s headline: %1 the coupling&apos;s level, as high; %2 the local time, as 21:48; %3 how long until then, as in 37 min</extracomment>
        <translation>Titta nu: %1 koppling når jorden kl. %2, %3</translation>
    </message>
    <message>
        <source>Coupling %1 · Bz %2 nT · %3 km/s, arriving %4–%5. Go where the sky is dark and look toward the pole.</source>
        <extracomment>A notification&apos;s text: %1 the coupling and its level, as 26.7 (very high); %2 Bz in nT, as −12.0; %3 the speed in km/s, as 600; %4 and %5 the local times the strong wind arrives from and to, as 21:48 and 22:10</extracomment>
        <translation>Koppling %1 · Bz %2 nT · %3 km/s, ankommer %4–%5. Gå dit där himlen är mörk och titta mot polen.</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>--format: a lone &apos;}&apos; (write &apos;}}&apos; for a brace)</source>
        <translation>--format: en ensam ”}” (skriv ”}}” för en klammer)</translation>
    </message>
    <message>
        <source>--format: a &apos;{&apos; without its &apos;}&apos; (write &apos;{{&apos; for a brace)</source>
        <translation>--format: en ”{” utan sin ”}” (skriv ”{{” för en klammer)</translation>
    </message>
    <message>
        <source>--format: unknown field {%1}; the fields are %2</source>
        <extracomment>%1 the unknown field&apos;s name as written; %2 the list of fields, as {kp} {notation} …</extracomment>
        <translation>--format: okänt fält {%1}; fälten är %2</translation>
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
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>age</comment>
        <extracomment>An age in days, as 4 days</extracomment>
        <translation>
            <numerusform>%n dygn</numerusform>
            <numerusform>%n dygn</numerusform>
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
        <translation>Kp: inget värde sparat för %1</translation>
    </message>
    <message>
        <source>No forecast stored</source>
        <translation>Ingen prognos sparad</translation>
    </message>
    <message>
        <source>Forecast issued %1 ago</source>
        <comment>its age</comment>
        <translation>Prognosen utfärdades för %1 sedan</translation>
    </message>
    <message>
        <source>Running estimate from %1 ago</source>
        <comment>its age</comment>
        <extracomment>SWPC&apos;s running Kp estimate: %1 its age, as 3 min</extracomment>
        <translation>Löpande uppskattat Kp, gjort för %1 sedan</translation>
    </message>
    <message>
        <source>Running estimate old: from %1 ago</source>
        <comment>its age</comment>
        <extracomment>SWPC&apos;s running Kp estimate, no longer current: %1 its age, as 2 h</extracomment>
        <translation>Löpande uppskattat Kp inaktuellt: gjort för %1 sedan</translation>
    </message>
    <message>
        <source>Solar wind: %1 (%2 ago)</source>
        <comment>values, age</comment>
        <extracomment>%1 the solar wind&apos;s values, as Bz -11.2 nT · Bt 14.1 nT · 612 km/s; %2 their age, as 4 min</extracomment>
        <translation>Solvind: %1 (för %2 sedan)</translation>
    </message>
    <message>
        <source>Solar wind old: %1 (%2 ago)</source>
        <comment>values, age</comment>
        <extracomment>The solar wind&apos;s values, no longer current: %1 the values, as Bz -11.2 nT · Bt 14.1 nT · 612 km/s; %2 their age, as 2 h</extracomment>
        <translation>Solvind inaktuell: %1 (för %2 sedan)</translation>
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
        <translation>Tolkat: %1, %2</translation>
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
        <translation>Solflöde %1 (27-dygnsprognosens för i dag)</translation>
    </message>
    <message>
        <source>A %1</source>
        <extracomment>The planetary A index, in short; %1 its value, as 12</extracomment>
        <translation>A %1</translation>
    </message>
    <message>
        <source>A index %1 (%2)</source>
        <extracomment>%1 the planetary A index, as 12; %2 the UTC day it is of, as Sat 7 Oct</extracomment>
        <translation>A-index %1 (%2)</translation>
    </message>
    <message>
        <source>X-ray %1 (peak %2 at %3)</source>
        <extracomment>The GOES X-ray flux&apos;s flare class; %1 as C9.9; %2 the six hours&apos; highest class, as X1.0; %3 its local time, as 18:02</extracomment>
        <translation>Röntgen %1 (topp %2 kl. %3)</translation>
    </message>
    <message>
        <source>X-ray %1 (peak %2)</source>
        <extracomment>%1 the present class, as C9.9; %2 the six hours&apos; highest, as X1.0</extracomment>
        <translation>Röntgen %1 (topp %2)</translation>
    </message>
    <message>
        <source>old</source>
        <comment>an X-ray value</comment>
        <extracomment>Stands after the X-ray class when its last minute is more than 30 minutes old</extracomment>
        <translation>inaktuellt</translation>
    </message>
    <message>
        <source>X-ray %1, %2, peak %3 at %4 in the last six hours</source>
        <extracomment>%1 the present class, as C9.9; %2 how long ago it was measured, as 2 min ago; %3 the six hours&apos; highest class, as X1.0; %4 its local time, as 18:02</extracomment>
        <translation>Röntgen %1, %2, topp %3 kl. %4 de senaste sex timmarna</translation>
    </message>
    <message>
        <source>NOAA scales %1, %2</source>
        <extracomment>%1 the levels, as R1 S0 G2; %2 how long ago SWPC issued them, as 3 min ago</extracomment>
        <translation>NOAA-skalor %1, %2</translation>
    </message>
    <message>
        <source>%1 radio blackout on the day side</source>
        <extracomment>HF radio fades out on the sunlit side of the Earth; %1 NOAA&apos;s level, as R2</extracomment>
        <translation>%1 radioavbrott på dagsidan</translation>
    </message>
    <message>
        <source>10.7 cm flux: %1 sfu at the scale lines</source>
        <extracomment>The legend of the Long Outlook&apos;s thin line: the 27-day outlook&apos;s 10.7 cm solar radio flux (sfu, solar flux units) on its own scale; %1 the flux at the chart&apos;s horizontal scale lines, as 100 · 150 · 200 · 250</extracomment>
        <translation>Flöde vid 10,7 cm: %1 sfu vid skallinjerna</translation>
    </message>
    <message>
        <source>A index %1</source>
        <extracomment>The day&apos;s observed planetary A index; %1 as 12</extracomment>
        <translation>A-index %1</translation>
    </message>
    <message>
        <source>outlook: 10.7 cm flux %1, Ap %2</source>
        <extracomment>What the 27-day outlook gives for the day; %1 the 10.7 cm radio flux, as 150; %2 the planetary A forecast, as 25</extracomment>
        <translation>27-dygnsprognos: flöde vid 10,7 cm %1, Ap %2</translation>
    </message>
    <message>
        <source>HF blackout</source>
        <extracomment>The radio blackout on the day side in the radio row&apos;s short forms, after R1 S0 G2</extracomment>
        <translation>HF-avbrott</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>Kp too low</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>för lågt Kp</translation>
    </message>
    <message>
        <source>no Kp forecast</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>ingen Kp-prognos</translation>
    </message>
    <message>
        <source>aurora low on the horizon at most</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>som mest norrsken lågt vid horisonten</translation>
    </message>
    <message>
        <source>overcast all night</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>mulet hela natten</translation>
    </message>
    <message>
        <source>clouds %1%</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the mean cloud cover of the dark hours in percent, 0 to 100</extracomment>
        <translation>moln %1&#xa0;%</translation>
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
        <translation>ljus måne uppe större delen av natten</translation>
    </message>
    <message>
        <source>moon %1%, down all night</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, 0 to 100</extracomment>
        <translation>månen %1&#xa0;%, nere hela natten</translation>
    </message>
    <message>
        <source>moon %1%, up all night</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent</extracomment>
        <translation>månen %1&#xa0;%, uppe hela natten</translation>
    </message>
    <message>
        <source>moon %1%, down after %2</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, %2 the local time it sets, as 21:40</extracomment>
        <translation>månen %1&#xa0;%, nere efter %2</translation>
    </message>
    <message>
        <source>moon %1%, up from %2</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, %2 the local time it rises, as 03:15</extracomment>
        <translation>månen %1&#xa0;%, uppe från %2</translation>
    </message>
    <message>
        <source>moon %1%, up %2% of the dark hours</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, %2 the share of the dark hours it is up, 0 to 100</extracomment>
        <translation>månen %1&#xa0;%, uppe %2&#xa0;% av de mörka timmarna</translation>
    </message>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Väderdata från MET Norway</translation>
    </message>
    <message>
        <source>no dark hours</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>inga mörka timmar</translation>
    </message>
    <message>
        <source>low aurora chance</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>liten chans till norrsken</translation>
    </message>
    <message>
        <source>Kp high enough for aurora overhead</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>Kp högt nog för norrsken rakt ovanför</translation>
    </message>
    <message>
        <source>Worth going out</source>
        <comment>sky verdict: dark, clear enough, Kp high enough</comment>
        <translation>Värt att gå ut</translation>
    </message>
    <message>
        <source>Perhaps</source>
        <comment>sky verdict: worth a look, but something stands in the way</comment>
        <translation>Kanske</translation>
    </message>
    <message>
        <source>Not tonight</source>
        <comment>sky verdict: no aurora to be seen tonight</comment>
        <translation>Inte i natt</translation>
    </message>
    <message>
        <source>Worth going out: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: aurora worth going out for tonight. %1 its reasons, as: clear 19:00–02:00 · moon 12%, down after 21:40</extracomment>
        <translation>Värt att gå ut: %1</translation>
    </message>
    <message>
        <source>Perhaps: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: worth a look, but something stands in the way. %1 its reasons, as: clouds 60% · bright moon up most of the night</extracomment>
        <translation>Kanske: %1</translation>
    </message>
    <message>
        <source>Not tonight: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: no aurora to be seen tonight. %1 its reasons, as: Kp too low · overcast all night</extracomment>
        <translation>Inte i natt: %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>%1 the sky verdict for tonight with its first reason, as: Worth going out: clear 19:00–02:00; %2 the aurora answer, as: Edinburgh tonight: possible low in the north (23%)</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>sky verdict: no forecast tells of tonight&apos;s aurora</comment>
        <translation>Okänt</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: nothing tells of tonight&apos;s aurora. %1 its reasons, as: no Kp forecast · clear 19:00–02:00</extracomment>
        <translation>Okänt: %1</translation>
    </message>
</context>
<context>
    <name>SkyLayer</name>
    <message>
        <source>clouds %1%</source>
        <comment>a bar&apos;s sky</comment>
        <extracomment>%1 is the mean cloud cover in the slot&apos;s dark part, in percent</extracomment>
        <translation>moln %1&#xa0;%</translation>
    </message>
    <message>
        <source>moon up</source>
        <comment>a bar&apos;s sky</comment>
        <translation>månen uppe</translation>
    </message>
</context>
<context>
    <name>SolarNotice</name>
    <message>
        <source>X-ray flare %1 · R%2 radio blackout on the day side</source>
        <extracomment>%1 the flare&apos;s class, as M7.2; %2 NOAA&apos;s radio blackout level, as R2</extracomment>
        <translation>Röntgenflare %1 · R%2 radioavbrott på dagsidan</translation>
    </message>
    <message>
        <source>GOES X-ray flux at %1 at %2 local: HF radio fades on the sunlit side of the Earth.</source>
        <extracomment>%1 the flare&apos;s class, as M7.2; %2 the local time of its peak so far, as 18:02</extracomment>
        <translation>Röntgenflöde från GOES på %1 kl. %2 lokal tid: HF-radio försvagas på jordens solsida.</translation>
    </message>
    <message>
        <source>S%1 solar radiation storm</source>
        <extracomment>%1 NOAA&apos;s solar radiation storm level, as 1</extracomment>
        <translation>S%1 solär strålningsstorm</translation>
    </message>
    <message>
        <source>NOAA scales now %1: HF radio may fade across the polar caps.</source>
        <extracomment>%1 NOAA&apos;s levels now, as R1 S1 G2</extracomment>
        <translation>NOAA-skalor nu %1: HF-radio kan falla bort över polarområdena.</translation>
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
        <translation>kommande %1 h upp till %2</translation>
    </message>
    <message>
        <source>next %1 h: no forecast</source>
        <extracomment>%1 the hours looked ahead, as 24</extracomment>
        <translation>kommande %1 h: ingen prognos</translation>
    </message>
    <message>
        <source>Kp %1 estimated now: %2</source>
        <comment>value, class</comment>
        <extracomment>%1 the estimated Kp, as 5.33 (5+); %2 SWPC&apos;s class, with the user&apos;s word beside it in another language, as STORM G1</extracomment>
        <translation>Kp %1 uppskattat nu: %2</translation>
    </message>
    <message>
        <source>Kp %1 %2 %3–%4 local</source>
        <comment>value, kind, from, to</comment>
        <extracomment>%1 the Kp, as 5.33 (5+); %2 observed, estimated or predicted; %3 the slot&apos;s local start with its day, as Mon 5 Jan 21:00; %4 its local end, as 00:00</extracomment>
        <translation>Kp %1 %2 %3–%4 lokal tid</translation>
    </message>
    <message>
        <source>; dark %1 local</source>
        <translation>; mörkt %1 lokal tid</translation>
    </message>
    <message>
        <source>Aurora possible overhead at your place</source>
        <translation>Norrsken möjligt rakt ovanför dig</translation>
    </message>
    <message>
        <source>Aurora possible overhead at %1</source>
        <comment>a named place</comment>
        <translation>Norrsken möjligt ovanför %1</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 now</source>
        <comment>%1 the G level, 1 to 5</comment>
        <translation>Geomagnetisk storm G%1 pågår</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 expected</source>
        <comment>%1 the G level, 1 to 5</comment>
        <translation>Geomagnetisk storm G%1 väntas</translation>
    </message>
    <message>
        <source>Kp %1 now</source>
        <comment>%1 the whole Kp, 1 to 4</comment>
        <translation>Kp %1 nu</translation>
    </message>
    <message>
        <source>Kp %1 expected</source>
        <comment>%1 the whole Kp, 1 to 4</comment>
        <translation>Kp %1 väntas</translation>
    </message>
    <message>
        <source>; dark all night</source>
        <comment>the place&apos;s dark hours</comment>
        <translation>; mörkt hela natten</translation>
    </message>
    <message>
        <source>Kp %1 now</source>
        <comment>the present Kp</comment>
        <extracomment>%1 the present Kp in SWPC&apos;s notation, as 6+</extracomment>
        <translation>Kp %1 nu</translation>
    </message>
</context>
<context>
    <name>Tonight</name>
    <message>
        <source>all night</source>
        <translation>hela natten</translation>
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
        <extracomment>%1 the Kp at which aurora can be overhead at the place, as 4.33 (4+)</extracomment>
        <translation>norrsken ovanför dig möjligt här från Kp %1</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the place line&apos;s label without a name</comment>
        <translation>Du</translation>
    </message>
    <message>
        <source>aurora overhead possible here from Kp %1, at this Kp</source>
        <extracomment>%1 the Kp at which aurora can be overhead at the place, as 4.33 (4+); the bar&apos;s Kp reaches it</extracomment>
        <translation>norrsken ovanför dig möjligt här från Kp %1 – detta Kp räcker</translation>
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
        <extracomment>%1 how long no data came, as 5 s</extracomment>
        <translation>inga data på %1</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <extracomment>%1 the size limit in kibibytes, as 512</extracomment>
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
        <extracomment>%1 the time limit of the whole transfer, as 60 s</extracomment>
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
        <translation>inte en 27-dygnsprognos</translation>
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
        <translation>27-dygnsprognos</translation>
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
    <message>
        <source>dated ahead of this computer&apos;s clock</source>
        <comment>a downloaded aurora forecast whose time lies in the future</comment>
        <translation>daterad senare än datorns klocka</translation>
    </message>
    <message>
        <source>more than a day old</source>
        <comment>a downloaded aurora forecast observed over a day ago</comment>
        <translation>mer än ett dygn gammal</translation>
    </message>
    <message>
        <source>every row dated ahead of the clock</source>
        <translation>alla rader är daterade framåt i tiden</translation>
    </message>
    <message>
        <source>forecast for another place</source>
        <comment>the weather service answered for a place other than the one asked for</comment>
        <translation>prognos för en annan plats</translation>
    </message>
    <message>
        <source>redirected to another host</source>
        <comment>the server sent the request to another host, or from https to http</comment>
        <translation>omdirigerad till en annan värd</translation>
    </message>
    <message>
        <source>download library %1 not available</source>
        <comment>the library is missing or damaged; %1 its file name</comment>
        <extracomment>%1 the file name of the library that downloads, as libcurl.so.4</extracomment>
        <translation>nedladdningsbiblioteket %1 är inte tillgängligt</translation>
    </message>
</context>
</TS>
