<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppMain</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>auroscope: a window of this user on this display is running but did not answer within %1 s; no second window was opened
</source>
        <extracomment>%1 how long it waited in seconds, as 20</extracomment>
        <translation>auroscope&#xa0;: une fenêtre de cet utilisateur est ouverte sur cet écran mais n’a pas répondu en %1 s&#xa0;; aucune seconde fenêtre n’a été ouverte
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
        <translation>%1 cette nuit&#xa0;: %2 au zénith (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 overhead (%3)</source>
        <comment>%1 the place, %2 the verdict (likely, possible…), %3 the chance</comment>
        <translation>%1 cette nuit&#xa0;: aurore australe %2 au zénith (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: %2 low in the north (%3)</source>
        <comment>%1 the place, %2 the verdict (likely, possible…), %3 the chance</comment>
        <translation>%1 cette nuit&#xa0;: %2 bas vers le nord (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 low in the south (%3)</source>
        <comment>%1 the place, %2 the verdict (likely, possible…), %3 the chance</comment>
        <translation>%1 cette nuit&#xa0;: aurore australe %2 bas vers le sud (%3)</translation>
    </message>
    <message>
        <source>%1 tonight: %2 overhead</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 cette nuit&#xa0;: %2 au zénith</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 overhead</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 cette nuit&#xa0;: aurore australe %2 au zénith</translation>
    </message>
    <message>
        <source>%1 tonight: %2 low in the north</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 cette nuit&#xa0;: %2 bas vers le nord</translation>
    </message>
    <message>
        <source>%1 tonight: aurora australis %2 low in the south</source>
        <comment>%1 the place, %2 the verdict</comment>
        <translation>%1 cette nuit&#xa0;: aurore australe %2 bas vers le sud</translation>
    </message>
    <message>
        <source>all night</source>
        <translation>toute la nuit</translation>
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
        <translation>%1 cette nuit&#xa0;: pas d’obscurité (nuit d’été claire)</translation>
    </message>
    <message>
        <source>%1 tonight: unknown (no forecast for the dark hours)</source>
        <comment>%1 the place</comment>
        <translation>%1 cette nuit&#xa0;: inconnu (pas de prévision pour les heures d’obscurité)</translation>
    </message>
    <message>
        <source>dark %1</source>
        <comment>%1 the dark hours</comment>
        <translation>nuit %1</translation>
    </message>
    <message>
        <source>Tonight at your place: no darkness (light summer night)</source>
        <translation>Cette nuit chez vous&#xa0;: pas d’obscurité (nuit d’été claire)</translation>
    </message>
    <message>
        <source>Tonight at your place: unknown (no forecast for the dark hours)</source>
        <translation>Cette nuit chez vous&#xa0;: inconnu (pas de prévision pour les heures d’obscurité)</translation>
    </message>
    <message>
        <source>dark all night</source>
        <comment>the dark hours</comment>
        <translation>obscurité toute la nuit</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 overhead (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>Cette nuit chez vous&#xa0;: %1 au zénith (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 overhead (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>Cette nuit chez vous&#xa0;: aurore australe %1 au zénith (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 low in the north (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>Cette nuit chez vous&#xa0;: %1 bas vers le nord (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 low in the south (%2)</source>
        <comment>%1 the verdict, %2 the chance</comment>
        <translation>Cette nuit chez vous&#xa0;: aurore australe %1 bas vers le sud (%2)</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 overhead</source>
        <comment>%1 the verdict</comment>
        <translation>Cette nuit chez vous&#xa0;: %1 au zénith</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 overhead</source>
        <comment>%1 the verdict</comment>
        <translation>Cette nuit chez vous&#xa0;: aurore australe %1 au zénith</translation>
    </message>
    <message>
        <source>Tonight at your place: %1 low in the north</source>
        <comment>%1 the verdict</comment>
        <translation>Cette nuit chez vous&#xa0;: %1 bas vers le nord</translation>
    </message>
    <message>
        <source>Tonight at your place: aurora australis %1 low in the south</source>
        <comment>%1 the verdict</comment>
        <translation>Cette nuit chez vous&#xa0;: aurore australe %1 bas vers le sud</translation>
    </message>
    <message>
        <source>overhead beyond Kp 9</source>
        <comment>aurora overhead needs more than Kp 9</comment>
        <translation>au zénith au-delà de Kp 9</translation>
    </message>
    <message>
        <source>low in the north beyond Kp 9</source>
        <comment>aurora low on the northern horizon needs more than Kp 9</comment>
        <translation>bas vers le nord au-delà de Kp 9</translation>
    </message>
    <message>
        <source>low in the south beyond Kp 9</source>
        <comment>aurora low on the southern horizon needs more than Kp 9</comment>
        <translation>bas vers le sud au-delà de Kp 9</translation>
    </message>
    <message>
        <source>Kp %1 needed overhead</source>
        <comment>the Kp a level needs</comment>
        <extracomment>%1 the Kp at which aurora can be seen overhead at the place, as 7-</extracomment>
        <translation>Kp %1 nécessaire au zénith</translation>
    </message>
    <message>
        <source>Kp %1 needed low in the north</source>
        <comment>the Kp a level needs</comment>
        <extracomment>%1 the Kp at which aurora can be seen low on the northern horizon, as 5-</extracomment>
        <translation>Kp %1 nécessaire bas vers le nord</translation>
    </message>
    <message>
        <source>Kp %1 needed low in the south</source>
        <comment>the Kp a level needs</comment>
        <translation>Kp %1 nécessaire bas vers le sud</translation>
    </message>
    <message>
        <source>daylight</source>
        <comment>in place of the aurora&apos;s chance: the sun is up at the place</comment>
        <translation>jour</translation>
    </message>
    <message>
        <source>twilight</source>
        <comment>in place of the aurora&apos;s chance: the sun is down, but less than 12 degrees, so the sky is not yet dark</comment>
        <translation>crépuscule</translation>
    </message>
    <message>
        <source>likely</source>
        <comment>aurora level: the forecast or the aurora grid&apos;s chance (50% or more) makes aurora at this level likely tonight</comment>
        <translation>probable</translation>
    </message>
    <message>
        <source>possible</source>
        <comment>aurora level: the forecast Kp reaches what this level needs, or the aurora grid gives 10% or more</comment>
        <translation>possible</translation>
    </message>
    <message>
        <source>unlikely</source>
        <comment>aurora level: the forecast Kp stays below what this level needs, or there are no dark hours</comment>
        <translation>improbable</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>aurora level: no forecast reaches tonight&apos;s dark hours</comment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>overhead %1</source>
        <comment>%1 the level (likely, possible…)</comment>
        <translation>au zénith %1</translation>
    </message>
    <message>
        <source>overhead %1 (%2)</source>
        <comment>%1 the level (likely, possible…), %2 the chance, as 23%</comment>
        <translation>au zénith %1 (%2)</translation>
    </message>
    <message>
        <source>daylight now</source>
        <comment>why the aurora grid&apos;s chance is not told: the sun is up at the place</comment>
        <translation>il fait jour</translation>
    </message>
    <message>
        <source>twilight now</source>
        <comment>why the aurora grid&apos;s chance is not told: the sun is down, but the sky is not yet dark</comment>
        <translation>c’est le crépuscule</translation>
    </message>
    <message>
        <source>Kp %1 now, %2</source>
        <comment>the present Kp, the Kp needed</comment>
        <translation>Kp %1 maintenant, %2</translation>
    </message>
    <message>
        <source>low in the north %1 (%2)</source>
        <comment>%1 the level (likely, possible…), %2 the chance, as 23%</comment>
        <translation>bas vers le nord %1 (%2)</translation>
    </message>
    <message>
        <source>low in the south %1 (%2)</source>
        <comment>%1 the level (likely, possible…), %2 the chance, as 23%</comment>
        <translation>bas vers le sud %1 (%2)</translation>
    </message>
    <message>
        <source>27-day outlook: Kp %1</source>
        <comment>the outlook&apos;s daily maximum</comment>
        <extracomment>The Kp a night beyond the three-day forecast is judged by, as 4: the 27-day outlook&apos;s highest Kp of the day</extracomment>
        <translation>Perspective à 27 jours&#xa0;: Kp %1</translation>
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
        <translation>sud %1</translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <source>Kp chart</source>
        <translation>Graphique Kp</translation>
    </message>
</context>
<context>
    <name>CloudsStatus</name>
    <message>
        <source>none</source>
        <comment>no cloud forecast</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>unreadable (%1)</source>
        <comment>the reason</comment>
        <extracomment>%1 why the stored cloud forecast cannot be read</extracomment>
        <translation>illisible (%1)</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>the last forecast hour, local</comment>
        <extracomment>%1 the local date and time of its last hour, as 11 Oct 12:00</extracomment>
        <translation>jusqu’à %1</translation>
    </message>
    <message>
        <source>; last download failed: %1</source>
        <comment>the reason</comment>
        <extracomment>%1 why, as HTTP 404</extracomment>
        <translation>&#xa0;; dernier téléchargement en échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cloud forecast (MET Norway): %1</source>
        <comment>its state</comment>
        <extracomment>%1 its state: none, unreadable (…) or until 11 Oct 12:00</extracomment>
        <translation>Prévision nuageuse (MET Norway)&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Print the present Kp and the coming 24 hours from the stored data, then end.</source>
        <translation>Afficher le Kp actuel et les 24 prochaines heures d’après les données enregistrées, puis quitter.</translation>
    </message>
    <message>
        <source>Print the stored data as one JSON object (see the README), then end.</source>
        <translation>Afficher les données enregistrées en un objet JSON (voir le README), puis quitter.</translation>
    </message>
    <message>
        <source>Download first; with --print or --json, then print. Alone: start the window (or the running one) and download at once.</source>
        <translation>Télécharger d’abord&#xa0;; avec --print ou --json, afficher ensuite. Seul&#xa0;: ouvrir la fenêtre (ou celle en cours) et télécharger aussitôt.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <extracomment>%1 the argument as the user wrote it</extracomment>
        <translation>Argument inconnu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Now (%1): Kp %2, %3
</source>
        <comment>slot, value, kind</comment>
        <extracomment>%1 the present UTC slot, as 12-15 UTC; %2 the value, as 6.33 (6+); %3 observed, estimated or predicted</extracomment>
        <translation>Maintenant (%1)&#xa0;: Kp %2, %3
</translation>
    </message>
    <message>
        <source>Now (%1): no value stored
</source>
        <extracomment>%1 the present UTC slot, as 12-15 UTC</extracomment>
        <translation>Maintenant (%1)&#xa0;: aucune valeur enregistrée
</translation>
    </message>
    <message>
        <source>Next 24 hours: up to Kp %1, %2
</source>
        <comment>value, slot</comment>
        <extracomment>%1 the highest value, as 6.33 (6+); %2 its UTC slot and day</extracomment>
        <translation>24 prochaines heures&#xa0;: jusqu’à Kp %1, %2
</translation>
    </message>
    <message>
        <source>Next 24 hours: no forecast stored
</source>
        <translation>24 prochaines heures&#xa0;: aucune prévision enregistrée
</translation>
    </message>
    <message>
        <source>No forecast stored
</source>
        <translation>Aucune prévision enregistrée
</translation>
    </message>
    <message>
        <source>Forecast issued %1
</source>
        <translation>Prévision émise %1
</translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n h old; download again
</source>
        <translation>
            <numerusform>24 prochaines heures&#xa0;: la prévision enregistrée date de %n heure&#xa0;; téléchargez à nouveau
</numerusform>
            <numerusform>24 prochaines heures&#xa0;: la prévision enregistrée date de %n heures&#xa0;; téléchargez à nouveau
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n days old; download again
</source>
        <extracomment>%n the forecast&apos;s age in days</extracomment>
        <translation>
            <numerusform>24 prochaines heures&#xa0;: la prévision enregistrée date de %n jour&#xa0;; téléchargez à nouveau
</numerusform>
            <numerusform>24 prochaines heures&#xa0;: la prévision enregistrée date de %n jours&#xa0;; téléchargez à nouveau
</numerusform>
        </translation>
    </message>
    <message>
        <source>auroscope: the output could not be written: %1
</source>
        <extracomment>%1 the system&apos;s reason, as No space left on device</extracomment>
        <translation>auroscope&#xa0;: impossible d’écrire la sortie&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Print one JSON line for waybar&apos;s custom module (return-type json), then end.</source>
        <translation>Afficher une ligne JSON pour le module personnalisé de waybar (return-type json), puis quitter.</translation>
    </message>
    <message>
        <source>Print i3blocks&apos; three lines (full text, short text, colour), then end.</source>
        <translation>Afficher les trois lignes d’i3blocks (texte complet, texte court, couleur), puis quitter.</translation>
    </message>
    <message>
        <source>Print the template with its fields filled in ({kp}, {notation}, …), then end.</source>
        <translation>Afficher le modèle avec ses champs remplis ({kp}, {notation}, …), puis quitter.</translation>
    </message>
    <message>
        <source>template</source>
        <translation>modèle</translation>
    </message>
    <message>
        <source>With --waybar, --format or --json: print again whenever the output changes.</source>
        <translation>Avec --waybar, --format ou --json&#xa0;: afficher à nouveau dès que la sortie change.</translation>
    </message>
    <message>
        <source>Choose one of --print, --json, --waybar, --i3blocks and --format.</source>
        <translation>Choisissez une seule option parmi --print, --json, --waybar, --i3blocks et --format.</translation>
    </message>
    <message>
        <source>--follow goes with --waybar, --format or --json.</source>
        <translation>--follow s’utilise avec --waybar, --format ou --json.</translation>
    </message>
    <message>
        <source>--follow prints the stored data and never downloads: leave out --download.</source>
        <translation>--follow affiche les données enregistrées et ne télécharge jamais&#xa0;: retirez --download.</translation>
    </message>
    <message>
        <source>auroscope: --download is not available here
</source>
        <translation>auroscope&#xa0;: --download n’est pas disponible ici
</translation>
    </message>
    <message>
        <source>auroscope: no display to show the window on; without one, use --print, --json or --download
</source>
        <extracomment>One line on the terminal; the options are not translated</extracomment>
        <translation>auroscope&#xa0;: aucun écran pour afficher la fenêtre&#xa0;; sans écran, utilisez --print, --json ou --download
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
        <translation>Utilisation&#xa0;: auroscope [options]
Affiche l’indice planétaire Kp&#xa0;: valeurs observées, prévisions et alertes de tempête.

Options&#xa0;:
  -h, --help     Afficher cette aide et quitter.
  -v, --version  Afficher la version et quitter.
  --print        Afficher le Kp actuel et les 24 prochaines heures d’après les
                 données enregistrées, puis quitter.
  --json         Afficher les données enregistrées en un objet JSON, puis quitter.
  --waybar       Afficher une ligne JSON pour le module personnalisé de waybar,
                 puis quitter.
  --i3blocks     Afficher les trois lignes d’i3blocks (texte complet, texte court,
                 couleur), puis quitter.
  --format MODÈLE
                 Afficher MODÈLE avec ses champs remplis, puis quitter&#xa0;; {{ et }}
                 sont des accolades. Champs&#xa0;:
%1  --follow       Avec --waybar, --format ou --json&#xa0;: continuer et afficher à
                 nouveau dès que la sortie change (d’après les données
                 enregistrées&#xa0;; sans téléchargement).
  --download     Télécharger d’abord&#xa0;; avec une option d’affichage, afficher
                 ensuite. Seul&#xa0;: ouvrir la fenêtre (ou ramener celle en cours)
                 et télécharger aussitôt.

Codes de sortie&#xa0;: 0 chaque document lu (et téléchargé, avec --download), 1 un
document en échec (ce qui est enregistré est quand même affiché), 2 une ligne de
commande incorrecte&#xa0;; --i3blocks&#xa0;: 33 tant que le Kp actuel atteint le seuil
de l’alerte.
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
        <translation>ddd d mmm hh:nn</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HelpUI::THelpUIForm</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Help - Auroscope</source>
        <translation>Aide - Auroscope</translation>
    </message>
</context>
<context>
    <name>KpText</name>
    <message>
        <source>quiet</source>
        <comment>the activity class QUIET in the user&apos;s language</comment>
        <translation>calme</translation>
    </message>
    <message>
        <source>unsettled</source>
        <comment>the activity class UNSETTLED in the user&apos;s language</comment>
        <translation>agité</translation>
    </message>
    <message>
        <source>storm</source>
        <comment>the activity class STORM in the user&apos;s language</comment>
        <translation>tempête</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>prévu</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimé</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>observé</translation>
    </message>
</context>
<context>
    <name>Main::TAuroraMapView</name>
    <message>
        <source>No aurora forecast stored: press Forecast</source>
        <translation>Aucune prévision d’aurores polaires enregistrée&#xa0;: appuyez sur Prévision</translation>
    </message>
    <message>
        <source>Aurora forecast unreadable: %1</source>
        <comment>the reason</comment>
        <translation>Prévision d’aurores polaires illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Observed %1, forecast for %2 (%3)</source>
        <comment>the aurora grid&apos;s times; zone</comment>
        <translation>Observation %1, prévision pour %2 (%3)</translation>
    </message>
    <message>
        <source>Aurora map of the northern hemisphere</source>
        <translation>Carte des aurores polaires de l’hémisphère nord</translation>
    </message>
    <message>
        <source>Aurora map of the southern hemisphere</source>
        <translation>Carte des aurores polaires de l’hémisphère sud</translation>
    </message>
    <message>
        <source>no aurora in the forecast</source>
        <translation>aucune aurore polaire dans la prévision</translation>
    </message>
    <message>
        <source>strongest %1% near %2 %3</source>
        <comment>value; latitude longitude</comment>
        <translation>maximum %1&#xa0;% près de %2 %3</translation>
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
        <translation>O</translation>
    </message>
    <message>
        <source>At your place: %1% overhead, %2% on the horizon.</source>
        <extracomment>%1 the chance of aurora overhead at the user&apos;s place in percent; %2 on its horizon</extracomment>
        <translation>Chez vous&#xa0;: %1&#xa0;% au zénith, %2&#xa0;% sur l’horizon.</translation>
    </message>
    <message>
        <source>Aurora map</source>
        <translation>Carte des aurores polaires</translation>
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
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 old</source>
        <comment>the aurora forecast&apos;s age</comment>
        <extracomment>An old aurora forecast: %1 its age, as 4 days</extracomment>
        <translation>vieille de %1</translation>
    </message>
    <message>
        <source>View line at %1° %2.</source>
        <comment>latitude</comment>
        <extracomment>For screen readers: SWPC&apos;s view line, from which aurora may be seen low on the horizon. %1 and %2 its lowest and highest latitude in whole degrees; %3 N or S</extracomment>
        <translation>Ligne de visibilité à %1°&#xa0;%2.</translation>
    </message>
    <message>
        <source>View line from %1° to %2° %3.</source>
        <comment>latitudes</comment>
        <translation>Ligne de visibilité de %1° à %2°&#xa0;%3.</translation>
    </message>
    <message>
        <source>Your place lies on the view line or poleward of it.</source>
        <translation>Votre lieu est sur la ligne de visibilité ou plus près du pôle.</translation>
    </message>
    <message>
        <source>Your place lies equatorward of the view line.</source>
        <translation>Votre lieu est plus près de l’équateur que la ligne de visibilité.</translation>
    </message>
    <message>
        <source>Aurora overhead</source>
        <comment>the map&apos;s key: the title of its colour scale</comment>
        <translation>Aurore polaire au zénith</translation>
    </message>
    <message>
        <source>View line</source>
        <comment>the map&apos;s key: SWPC&apos;s line from which aurora may be seen low on the horizon</comment>
        <translation>Ligne de visibilité</translation>
    </message>
    <message>
        <source>Your horizon</source>
        <comment>the map&apos;s key: the circle round the user&apos;s place</comment>
        <translation>Votre horizon</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <comment>the scale&apos;s top mark</comment>
        <extracomment>The colour scale&apos;s top mark: 70 percent and more. %1 the percent, as 70%</extracomment>
        <translation>%1 et plus</translation>
    </message>
    <message>
        <source>Colours from %1 to %2 and more.</source>
        <comment>the scale</comment>
        <extracomment>For screen readers: the map&apos;s key. %1 the lowest chance drawn, as 5%; %2 the highest colour&apos;s, as 70%</extracomment>
        <translation>Couleurs de %1 à %2 et plus.</translation>
    </message>
</context>
<context>
    <name>Main::TChartView</name>
    <message>
        <source>My place…</source>
        <comment>menu</comment>
        <translation>Mon lieu…</translation>
    </message>
    <message>
        <source>estimated at %1</source>
        <comment>%1 is the estimate&apos;s minute, 16:39</comment>
        <translation>estimé à %1</translation>
    </message>
    <message>
        <source>, daily maximum</source>
        <translation>, maximum du jour</translation>
    </message>
    <message>
        <source>Kp: %1, %2</source>
        <extracomment>%1 the bar&apos;s Kp, as 6.33 (6+); %2 SWPC&apos;s class, as STORM G2</extracomment>
        <translation>Kp&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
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
        <translation>%1 (jour UTC)&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2 (%3%4%5 local): %6</source>
        <comment>day, UTC slot, local start, dash, local end, value</comment>
        <extracomment>A slot&apos;s bar for screen readers. %1 the UTC day, as Saturday, 7 October 2023; %2 the UTC slot, as 09-12 UTC; %3 its local start, as 11:00; %4 a dash; %5 its local end; %6 its value</extracomment>
        <translation>%1, %2 (%3%4%5 heure locale)&#xa0;: %6</translation>
    </message>
    <message>
        <source>Kp chart, Detailed Forecast</source>
        <translation>Graphique Kp, prévision détaillée</translation>
    </message>
    <message>
        <source>Kp chart, Long Outlook</source>
        <translation>Graphique Kp, perspective longue</translation>
    </message>
    <message>
        <source>Dashed line: %1</source>
        <extracomment>%1 what the line means at the user&apos;s place, as aurora overhead possible here from Kp 4.33 (4+)</extracomment>
        <translation>Ligne pointillée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Plain bars: observed · outlined: estimated · hatched: predicted</source>
        <translation>Barres pleines&#xa0;: observées · cernées&#xa0;: estimées · hachurées&#xa0;: prévues</translation>
    </message>
    <message>
        <source>; no forecast; the outlook gives Kp %1 for the day</source>
        <comment>%1 is the day&apos;s value, 4.00</comment>
        <translation>&#xa0;; pas de prévision&#xa0;; la perspective donne Kp %1 pour ce jour</translation>
    </message>
    <message>
        <source>no forecast; the outlook gives Kp %1 for the day</source>
        <comment>%1 is the day&apos;s value, 4.00</comment>
        <translation>pas de prévision&#xa0;; la perspective donne Kp %1 pour ce jour</translation>
    </message>
    <message>
        <source>UTC day: %1  %2</source>
        <comment>read-out</comment>
        <extracomment>The read-out of a day&apos;s bar. %1 the UTC day, as Saturday, 7 October 2023; %2 its value and what it means, as Kp: 4.00 (4o), UNSETTLED, predicted, daily maximum</extracomment>
        <translation>Jour UTC&#xa0;: %1  %2</translation>
    </message>
    <message>
        <source>Local: %1  %2  %3</source>
        <comment>read-out</comment>
        <extracomment>The read-out of a slot&apos;s bar. %1 the local day, as Saturday, 7 October 2023; %2 the slot&apos;s local hours, as 12:00–15:00; %3 its value and what it means, as Kp: 6.33 (6+), STORM G2, observed, 09-12 UTC</extracomment>
        <translation>Local&#xa0;: %1  %2  %3</translation>
    </message>
    <message>
        <source>Thin line: %1</source>
        <extracomment>The Long Outlook&apos;s thin line for screen readers; %1 its legend, as 10.7 cm flux: 100 · 150 · 200 · 250 sfu at the scale lines</extracomment>
        <translation>Ligne fine&#xa0;: %1</translation>
    </message>
    <message>
        <source>GFZ definitive</source>
        <comment>a value of GFZ Potsdam&apos;s official, final Kp</comment>
        <translation>GFZ définitif</translation>
    </message>
    <message>
        <source>GFZ nowcast</source>
        <comment>an estimate from GFZ Potsdam&apos;s preliminary Kp, shown while SWPC&apos;s data are missing</comment>
        <translation>nowcast GFZ</translation>
    </message>
</context>
<context>
    <name>Main::TDataPanel</name>
    <message>
        <source>No forecast</source>
        <translation>Pas de prévision</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: when it was issued</comment>
        <extracomment>%1 a document&apos;s name, as 3-day forecast; %2 when it was issued, or none</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no document</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>issued %1</source>
        <translation>émis %1</translation>
    </message>
    <message>
        <source>SWPC issues the next forecast at about %1</source>
        <extracomment>%1 the local date and time, as 10 Oct 02:30</extracomment>
        <translation>Le SWPC émet la prochaine prévision vers %1</translation>
    </message>
    <message>
        <source>No download yet</source>
        <translation>Aucun téléchargement encore</translation>
    </message>
    <message>
        <source>Last download: %1</source>
        <extracomment>%1 the local date and time of the last download, as 9 Oct 12:39</extracomment>
        <translation>Dernier téléchargement&#xa0;: %1</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no product</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>unreadable (%1)</source>
        <extracomment>%1 why the stored product cannot be read, as not JSON</extracomment>
        <translation>illisible (%1)</translation>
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
        <translation>&#xa0;; dernier téléchargement en échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a product: its state</comment>
        <extracomment>%1 a product&apos;s name, as Solar wind speed or Watches and alerts; %2 its state</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Forecast issued %1</source>
        <comment>when it was issued</comment>
        <extracomment>%1 the local date and time it was issued, as 9 Oct 12:30</extracomment>
        <translation>Prévision émise %1</translation>
    </message>
    <message numerus="yes">
        <source>%n in force</source>
        <comment>watches, warnings and alerts</comment>
        <extracomment>%n how many watches, warnings and alerts are in force</extracomment>
        <translation>
            <numerusform>%n en vigueur</numerusform>
            <numerusform>%n en vigueur</numerusform>
        </translation>
    </message>
    <message>
        <source>; newest issued %1 (%2)</source>
        <comment>its time (its age)</comment>
        <extracomment>%1 the local date and time the newest message was issued, as 25 Apr 02:55; %2 how long ago, as 3 h ago</extracomment>
        <translation>&#xa0;; le plus récent émis %1 (%2)</translation>
    </message>
    <message>
        <source>Watches and alerts</source>
        <translation>Veilles et alertes</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no aurora grid</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>forecast for %1, observation %2</source>
        <comment>%1 the grid&apos;s forecast time, %2 the observation&apos;s age (&quot;20 min old&quot;)</comment>
        <extracomment>%1 the local date and time the grid forecasts, as 17 Dec 21:30; %2 how long ago its observation was made, as 20 min ago</extracomment>
        <translation>prévision pour %1, observation %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the aurora grid: its state</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Aurora grid</source>
        <translation>Grille des aurores polaires</translation>
    </message>
    <message>
        <source>Forecast issued %1</source>
        <comment>how long ago</comment>
        <translation>Prévision émise %1</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n minutes, as 20 min ago; said of a forecast, an observation, a message or the solar wind alike</extracomment>
        <translation>
            <numerusform>il y a %n min</numerusform>
            <numerusform>il y a %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n hours, as 23 h ago</extracomment>
        <translation>
            <numerusform>il y a %n h</numerusform>
            <numerusform>il y a %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n days, as 4 days ago</extracomment>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <comment>no watches or alerts</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>; old, not used for tonight</source>
        <extracomment>After the aurora grid&apos;s times: observed over 90 minutes ago, so no verdict uses it</extracomment>
        <translation>&#xa0;; périmée, non utilisée pour cette nuit</translation>
    </message>
    <message>
        <source>No forecast: %1</source>
        <comment>why</comment>
        <translation>Pas de prévision&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Main::TMainForm</name>
    <message>
        <source>&amp;Forecast</source>
        <comment>button: download the documents now</comment>
        <translation>&amp;Prévision</translation>
    </message>
    <message>
        <source>&amp;Load Data</source>
        <comment>button: draw the stored documents again</comment>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>button</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <comment>button</comment>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Detailed Forecast</source>
        <comment>tab</comment>
        <translation>Prévision &amp;détaillée</translation>
    </message>
    <message>
        <source>Long &amp;Outlook</source>
        <comment>tab</comment>
        <translation>Perspective &amp;longue</translation>
    </message>
    <message>
        <source>Get NOAA forecast and history data...</source>
        <translation>Récupération de la prévision et de l’historique NOAA...</translation>
    </message>
    <message>
        <source>Load stored data</source>
        <comment>menu</comment>
        <translation>Charger les données enregistrées</translation>
    </message>
    <message>
        <source>Detailed Forecast</source>
        <comment>menu</comment>
        <translation>Prévision détaillée</translation>
    </message>
    <message>
        <source>Long Outlook</source>
        <comment>menu</comment>
        <translation>Perspective longue</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>menu</comment>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>My place…</source>
        <comment>menu</comment>
        <translation>Mon lieu…</translation>
    </message>
    <message>
        <source>Night theme</source>
        <comment>menu</comment>
        <translation>Thème de nuit</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Auroscope</source>
        <comment>menu</comment>
        <translation>À propos d’Auroscope</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>menu</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About Auroscope</source>
        <translation>À propos d’Auroscope</translation>
    </message>
    <message>
        <source>The planetary Kp index from NOAA&apos;s Space Weather Prediction Center: the daily geomagnetic indices, the three-day forecast and the 27-day outlook.

Data folder: %1</source>
        <translation>L’indice planétaire Kp du Space Weather Prediction Center de la NOAA&#xa0;: les indices géomagnétiques quotidiens, la prévision à trois jours et la perspective à 27 jours.

Dossier des données&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: why it failed</comment>
        <extracomment>%1 the documents&apos; names, as 3-day forecast, 27-day outlook; %2 why they failed</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to get Internet data, will use stored data</source>
        <translation>Impossible d’obtenir les données d’Internet, les données enregistrées seront utilisées</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <comment>%1 is the host, %2 the reason</comment>
        <extracomment>%1 the HTTP host&apos;s name, as services.swpc.noaa.gov; %2 why the download failed</extracomment>
        <translation>Pas de connexion à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>storing failed</source>
        <translation>échec de l’enregistrement</translation>
    </message>
    <message>
        <source>No data yet. Connect to the internet and press Forecast (Alt+F).</source>
        <translation>Pas encore de données. Connectez-vous à Internet et appuyez sur Prévision (Alt+P).</translation>
    </message>
    <message>
        <source>No data yet</source>
        <translation>Pas encore de données</translation>
    </message>
    <message>
        <source>&amp;Watches</source>
        <comment>button: SWPC&apos;s watches, warnings and alerts</comment>
        <translation>&amp;Veilles</translation>
    </message>
    <message>
        <source>Aurora map</source>
        <comment>menu</comment>
        <translation>Carte des aurores polaires</translation>
    </message>
    <message>
        <source>Watches, warnings and alerts…</source>
        <comment>menu</comment>
        <translation>Veilles, avertissements et alertes…</translation>
    </message>
    <message>
        <source>Au&amp;rora map</source>
        <comment>tab</comment>
        <translation>Carte des &amp;aurores polaires</translation>
    </message>
    <message>
        <source>Forecast issued %1: press %2</source>
        <comment>how long ago; the Forecast button</comment>
        <extracomment>%1 how long ago the forecast was issued, as 4 days ago; %2 the Forecast button with its key, as Forecast (Alt+F)</extracomment>
        <translation>Prévision émise %1&#xa0;: appuyez sur %2</translation>
    </message>
    <message>
        <source>The settings file could not be written; the theme is unchanged.</source>
        <translation>Le fichier de réglages n’a pas pu être écrit&#xa0;; le thème est inchangé.</translation>
    </message>
    <message>
        <source>Download the forecast and SWPC&apos;s real-time data now (Alt+F)</source>
        <translation>Télécharger maintenant la prévision et les données en temps réel du SWPC (Alt+P)</translation>
    </message>
    <message>
        <source>Set your place…</source>
        <comment>status bar: opens My place</comment>
        <translation>Définir votre lieu…</translation>
    </message>
    <message>
        <source>Set your place to learn tonight&apos;s chance of aurora there and where to look</source>
        <translation>Définissez votre lieu pour connaître la probabilité d’aurore polaire cette nuit chez vous et où regarder</translation>
    </message>
    <message>
        <source>Forecast</source>
        <comment>menu: download the documents now, as the Forecast button</comment>
        <translation>Prévision</translation>
    </message>
    <message>
        <source>Next hour</source>
        <comment>menu</comment>
        <translation>Heure suivante</translation>
    </message>
    <message>
        <source>&amp;Next hour</source>
        <comment>tab</comment>
        <translation>Heure &amp;suivante</translation>
    </message>
    <message>
        <source>Kp and Hp30: GFZ Potsdam, CC BY 4.0</source>
        <comment>the credit the licence of GFZ&apos;s data asks for</comment>
        <translation>Kp et Hp30 : GFZ Potsdam, CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>Main::TMessagesDialog</name>
    <message>
        <source>Watches, warnings and alerts</source>
        <translation>Veilles, avertissements et alertes</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Issued</source>
        <comment>local time</comment>
        <translation>Émis</translation>
    </message>
    <message>
        <source>Valid</source>
        <comment>local times, from and to</comment>
        <translation>Validité</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>code/serial</comment>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Text of the selected message:</source>
        <translation>&amp;Texte du message sélectionné&#xa0;:</translation>
    </message>
    <message>
        <source>Text of the selected message</source>
        <translation>Texte du message sélectionné</translation>
    </message>
    <message>
        <source>No messages from SWPC stored yet.</source>
        <translation>Aucun message du SWPC enregistré pour l’instant.</translation>
    </message>
    <message numerus="yes">
        <source>%n in force of %1 listed.</source>
        <comment>watches, warnings and alerts</comment>
        <translation>
            <numerusform>En vigueur&#xa0;: %n sur %1.</numerusform>
            <numerusform>En vigueur&#xa0;: %n sur %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No watches, warnings or alerts in force.</source>
        <translation>Aucune veille, aucun avertissement ni aucune alerte en vigueur.</translation>
    </message>
</context>
<context>
    <name>Main::TNextHourView</name>
    <message>
        <source>Next hour</source>
        <extracomment>The next hour&apos;s tab for screen readers</extracomment>
        <translation>Heure suivante</translation>
    </message>
    <message>
        <source>Trend at %1</source>
        <extracomment>For screen readers: %1 a point of the trend, as 21:48: Bz −12.0 nT, 600 km/s, coupling 26.7 (high)</extracomment>
        <translation>Tendance, %1</translation>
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
        <translation>couplage</translation>
    </message>
    <message>
        <source>No propagated solar wind stored yet: press Forecast (Alt+F)</source>
        <extracomment>The Forecast button with its key also fetches the real-time products</extracomment>
        <translation>Pas encore de vent solaire propagé enregistré : appuyez sur Prévision (Alt+P)</translation>
    </message>
</context>
<context>
    <name>Main::TPlaceDialog</name>
    <message>
        <source>My place</source>
        <translation>Mon lieu</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Latitude&#xa0;:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;ongitude&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Le fichier de réglages n’a pas pu être écrit&#xa0;; il est inchangé.</translation>
    </message>
    <message>
        <source>Degrees as 55.95, 42.88 S or 42° 52′ 48″ S. Leave both empty for no place.</source>
        <translation>Degrés sous la forme 55,95, 42,88 S ou 42° 52′ 48″ S. Laisser les deux vides pour aucun lieu.</translation>
    </message>
</context>
<context>
    <name>Main::TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>My place</source>
        <translation>Mon lieu</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Latitude&#xa0;:</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>No&amp;m&#xa0;:</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Couleurs du système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Standard (vert, jaune, rouge)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Adapté au daltonisme (bleu, jaune, vermillon)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>Une nouvelle langue prend effet au prochain démarrage.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Thème&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>Lan&amp;gue&#xa0;:</translation>
    </message>
    <message>
        <source>Show an icon in the s&amp;ystem tray</source>
        <translation>Afficher une icône dans la zone de notification (&amp;y)</translation>
    </message>
    <message>
        <source>When aurora can reach my place</source>
        <translation>Quand des aurores polaires peuvent atteindre mon lieu</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>From Kp %1</source>
        <extracomment>%1 a whole Kp, 1 to 9</extracomment>
        <translation>À partir de Kp %1</translation>
    </message>
    <message>
        <source>For my place, only when it is dar&amp;k there</source>
        <translation>Pour mon lieu, seulement quand il y fait nuit (&amp;k)</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>&amp;Notify:</source>
        <translation>&amp;Notifier&#xa0;:</translation>
    </message>
    <message>
        <source>Look &amp;ahead:</source>
        <translation>&amp;Anticipation&#xa0;:</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>empty: HTTP only</source>
        <translation>vide&#xa0;: HTTP seulement</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>&amp;Download every:</source>
        <translation>Télécharger to&amp;utes les&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Real-time Kp and solar wind every:</source>
        <translation>Kp en temps &amp;réel et vent solaire toutes les&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;HTTP host:</source>
        <translation>Hôte &amp;HTTP&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;FTP host:</source>
        <translation>Hôte &amp;FTP&#xa0;:</translation>
    </message>
    <message>
        <source>The HTTP host is needed: the documents come from it.</source>
        <translation>L’hôte HTTP est nécessaire&#xa0;: les documents en proviennent.</translation>
    </message>
    <message>
        <source>A host has no spaces.</source>
        <translation>Un hôte ne contient pas d’espaces.</translation>
    </message>
    <message>
        <source>The HTTP host begins with http:// or https://, or with its name.</source>
        <translation>L’hôte HTTP commence par http:// ou https://, ou par son nom.</translation>
    </message>
    <message>
        <source>The FTP host is a name (and a port), without a scheme.</source>
        <translation>L’hôte FTP est un nom (et un port), sans schéma.</translation>
    </message>
    <message>
        <source>The HTTP host needs a name.</source>
        <translation>L’hôte HTTP a besoin d’un nom.</translation>
    </message>
    <message>
        <source>At least 15 minutes, or 0 for never: SWPC&apos;s servers are not asked more often.</source>
        <translation>Au moins 15 minutes, ou 0 pour jamais&#xa0;: les serveurs du SWPC ne sont pas interrogés plus souvent.</translation>
    </message>
    <message>
        <source>At least 5 minutes, or 0 for never.</source>
        <translation>Au moins 5 minutes, ou 0 pour jamais.</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Le fichier de réglages n’a pas pu être écrit&#xa0;; il est inchangé.</translation>
    </message>
    <message>
        <source>Cloud for&amp;ecast from MET Norway</source>
        <translation>&amp;Prévision nuageuse de MET Norway</translation>
    </message>
    <message>
        <source>Sends your place&apos;s coordinates, rounded to two decimals, to api.met.no.</source>
        <translation>Envoie les coordonnées de votre lieu, arrondies à deux décimales, à api.met.no.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;ongitude&#xa0;:</translation>
    </message>
    <message>
        <source>Kp forecast</source>
        <comment>notify of</comment>
        <extracomment>A box under &quot;Notify of:&quot;: the Kp forecast and the present Kp reaching the threshold</extracomment>
        <translation>Prévision du Kp</translation>
    </message>
    <message>
        <source>Watches</source>
        <comment>notify of SWPC&apos;s</comment>
        <extracomment>A box under &quot;Notify of:&quot;: SWPC&apos;s geomagnetic storm watches</extracomment>
        <translation>Veilles</translation>
    </message>
    <message>
        <source>Warnings</source>
        <comment>notify of SWPC&apos;s</comment>
        <extracomment>A box under &quot;Notify of:&quot;: SWPC&apos;s K-index warnings</extracomment>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Alerts</source>
        <comment>notify of SWPC&apos;s</comment>
        <extracomment>A box under &quot;Notify of:&quot;: SWPC&apos;s K-index alerts (the K-index reached)</extracomment>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Pop-ups with the night and red themes</source>
        <extracomment>A box: notifications pop up on the screen also while the Night or Red theme is on</extracomment>
        <translation>Fenêtres surgissantes aussi avec les thèmes Nuit et Rouge</translation>
    </message>
    <message>
        <source>Notify of:</source>
        <extracomment>The label before the kinds of news that notify (Kp forecast, watches, warnings, alerts)</extracomment>
        <translation>Notifier pour&#xa0;:</translation>
    </message>
    <message>
        <source>Look no&amp;w when the coupling reaches</source>
        <extracomment>A box before a level: a notification when the solar wind about to reach Earth couples at least that strongly for a quarter of an hour in the dark hours at the user&apos;s place</extracomment>
        <translation>Regarder maintenant &amp;dès un couplage</translation>
    </message>
    <message>
        <source>X-ray flares (M5+)</source>
        <comment>notify of</comment>
        <extracomment>A box under &quot;Notify of:&quot;: an X-ray flare of class M5 or above (NOAA&apos;s R2 radio blackout)</extracomment>
        <translation>Éruptions X (M5+)</translation>
    </message>
    <message>
        <source>Radiation storms (S1+)</source>
        <comment>notify of</comment>
        <extracomment>A box under &quot;Notify of:&quot;: a solar radiation storm of NOAA&apos;s level S1 or above</extracomment>
        <translation>Tempêtes de radiation (S1+)</translation>
    </message>
</context>
<context>
    <name>Main::TPresentKp</name>
    <message>
        <source>Local: - Kp: -</source>
        <translation>Local&#xa0;: - Kp&#xa0;: -</translation>
    </message>
    <message>
        <source>Local time and the present Kp</source>
        <translation>Heure locale et Kp actuel</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: %2</source>
        <extracomment>%1 the local date and time, as 2023-10-09 14:40; %2 the present Kp, as 6.33 (6+)</extracomment>
        <translation>Local&#xa0;: %1,  Kp&#xa0;: %2</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: -</source>
        <translation>Local&#xa0;: %1,  Kp&#xa0;: -</translation>
    </message>
    <message>
        <source>Present Kp %1 (%2), activity class %3</source>
        <comment>6+, 6.33, STORM G2</comment>
        <extracomment>%1 the Kp in SWPC&apos;s notation, as 6+; %2 the value, as 6.33; %3 SWPC&apos;s class, with the user&apos;s word beside it in another language, as STORM G2</extracomment>
        <translation>Kp actuel %1 (%2), classe d’activité %3</translation>
    </message>
    <message>
        <source>Present Kp: none</source>
        <comment>no value</comment>
        <translation>Kp actuel&#xa0;: aucun</translation>
    </message>
</context>
<context>
    <name>Main::TSolarWindPanel</name>
    <message>
        <source>Bz %1 nT southward</source>
        <extracomment>%1 the field&apos;s north-south part in nanotesla, as −11.2</extracomment>
        <translation>Bz %1 nT vers le sud</translation>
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
        <translation>Vent solaire (%1)&#xa0;: </translation>
    </message>
    <message>
        <source>Measured %1 local</source>
        <translation>Mesuré %1 heure locale</translation>
    </message>
    <message>
        <source>Bz %1 nT south</source>
        <comment>compact; %1 the southward field, as −11.2</comment>
        <translation>Bz %1 nT sud</translation>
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
        <translation>Vent solaire (ancien, %1)&#xa0;: </translation>
    </message>
    <message>
        <source>old (%1)</source>
        <comment>the solar wind&apos;s age</comment>
        <extracomment>The solar wind&apos;s age at the end of its compact item; %1 as 40 min ago</extracomment>
        <translation>ancien (%1)</translation>
    </message>
</context>
<context>
    <name>Main::TTrayController</name>
    <message>
        <source>Show</source>
        <comment>tray menu</comment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Forecast</source>
        <comment>tray menu</comment>
        <translation>Prévision</translation>
    </message>
    <message>
        <source>Load Data</source>
        <comment>tray menu</comment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>My place…</source>
        <comment>tray menu</comment>
        <translation>Mon lieu…</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu</comment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MainDisplay</name>
    <message>
        <source>Error processing data</source>
        <translation>Erreur de traitement des données</translation>
    </message>
    <message>
        <source>Not downloaded yet: %1</source>
        <comment>the documents never stored</comment>
        <extracomment>%1 the names of the documents never stored, as 3-day forecast, 27-day outlook</extracomment>
        <translation>Pas encore téléchargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error processing data: %1</source>
        <extracomment>%1 the file names of the stored documents that cannot be read, as GMForecast.txt</extracomment>
        <translation>Erreur de traitement des données&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MessageNotice</name>
    <message>
        <source>Geomagnetic storm watch: %1</source>
        <comment>the watch, G2 watch</comment>
        <extracomment>%1 the watch&apos;s level in words, as G2 watch</extracomment>
        <translation>Veille de tempête géomagnétique&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>storm level</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 (UTC days)</source>
        <comment>the watch&apos;s days and levels</comment>
        <extracomment>%1 the watched UTC days, each with its storm level, as Mon 5 Jan G2, Tue 6 Jan G1</extracomment>
        <translation>%1 (jours UTC)</translation>
    </message>
    <message>
        <source>Geomagnetic %1 warning</source>
        <comment>K5 (G1)</comment>
        <translation>Avertissement géomagnétique %1</translation>
    </message>
    <message>
        <source>Geomagnetic %1 warning extended</source>
        <comment>K5 (G1)</comment>
        <extracomment>%1 the K-index level with its G level, as K5 (G1)</extracomment>
        <translation>Avertissement géomagnétique %1 prolongé</translation>
    </message>
    <message>
        <source>K-index %1 expected %2 – %3 local</source>
        <comment>level, from, to</comment>
        <extracomment>%1 the K-index, 4 to 9; %2 and %3 the local start and end, as Mon 5 Jan 14:30</extracomment>
        <translation>Indice K %1 attendu %2 – %3 heure locale</translation>
    </message>
    <message>
        <source>Geomagnetic %1 alert</source>
        <comment>K5 (G1)</comment>
        <extracomment>%1 the K-index level with its G level, as K5 (G1)</extracomment>
        <translation>Alerte géomagnétique %1</translation>
    </message>
    <message>
        <source>K-index %1 reached %2 – %3 local</source>
        <comment>level, from, to</comment>
        <extracomment>%1 the K-index, 4 to 9; %2 and %3 the local start and end, as Mon 5 Jan 14:30</extracomment>
        <translation>Indice K %1 atteint %2 – %3 heure locale</translation>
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
        <translation>veille G%1</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Extended warning</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Avertissement prolongé</translation>
    </message>
    <message>
        <source>Alert</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Continued alert</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Alerte maintenue</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>SWPC&apos;s message</comment>
        <translation>Message</translation>
    </message>
    <message>
        <source>in force</source>
        <comment>a watch, warning or alert</comment>
        <translation>en vigueur</translation>
    </message>
    <message>
        <source>not yet issued</source>
        <comment>a watch, warning or alert</comment>
        <translation>pas encore émis</translation>
    </message>
    <message>
        <source>expired</source>
        <comment>a watch, warning or alert</comment>
        <translation>expiré</translation>
    </message>
    <message>
        <source>cancelled by %1</source>
        <comment>the cancelling message&apos;s code/serial</comment>
        <translation>annulé par %1</translation>
    </message>
    <message>
        <source>superseded by %1</source>
        <comment>the newer watch&apos;s code/serial</comment>
        <translation>remplacé par %1</translation>
    </message>
    <message>
        <source>extended by %1</source>
        <comment>the extension&apos;s code/serial</comment>
        <translation>prolongé par %1</translation>
    </message>
    <message>
        <source>K%1 warning</source>
        <comment>a K-index warning of that level</comment>
        <translation>avertissement K%1</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>a watch, its first day</comment>
        <translation>%1 à partir de %2</translation>
    </message>
    <message>
        <source>K%1 alert</source>
        <comment>a K-index alert of that level</comment>
        <extracomment>%1 the K-index reached, 4 to 9: SWPC&apos;s alert, as K6 alert</extracomment>
        <translation>alerte K%1</translation>
    </message>
    <message>
        <source>low in the north</source>
        <comment>where aurora is seen: low on the northern horizon</comment>
        <translation>bas vers le nord</translation>
    </message>
    <message>
        <source>low in the south</source>
        <comment>where aurora is seen: low on the southern horizon</comment>
        <translation>bas vers le sud</translation>
    </message>
    <message>
        <source>%1 means Kp %2, aurora possible %3 on your nights %4</source>
        <extracomment>%1 the message&apos;s level, as G2; %2 the Kp it means, as 6; %3 low in the north or low in the south; %4 the UTC days the watch names at that level, as Fri, Sat</extracomment>
        <translation>%1 signifie Kp %2, aurore polaire possible %3 vos nuits %4</translation>
    </message>
    <message>
        <source>%1 means Kp %2, aurora possible %3</source>
        <extracomment>%1 the message&apos;s level, as K6; %2 the Kp it means, as 6; %3 low in the north or low in the south</extracomment>
        <translation>%1 signifie Kp %2, aurore polaire possible %3</translation>
    </message>
    <message>
        <source>%1 means Kp %2, below the Kp %3 needed %4</source>
        <extracomment>%1 the message&apos;s level, as G1; %2 the Kp it means, as 5; %3 the Kp the place needs, as 5+; %4 low in the north or low in the south</extracomment>
        <translation>%1 signifie Kp %2, sous le Kp %3 nécessaire %4</translation>
    </message>
    <message>
        <source>At your place: %1</source>
        <extracomment>What a message means at the user&apos;s place without a name. %1 the meaning, as: G2 means Kp 6, aurora possible low in the north on your nights Fri, Sat</extracomment>
        <translation>Chez vous&#xa0;: %1</translation>
    </message>
    <message>
        <source>At %1: %2</source>
        <comment>a place, what a message means there</comment>
        <extracomment>%1 the place&apos;s name; %2 what a message means there, as: G2 means Kp 6, aurora possible low in the north on your nights Fri, Sat</extracomment>
        <translation>À %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>NextHour</name>
    <message>
        <source>in %1</source>
        <comment>time until arrival</comment>
        <extracomment>%1 how long until the wind arrives, as 37 min</extracomment>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>moderate</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: about Kp 3 to 4</extracomment>
        <translation>modéré</translation>
    </message>
    <message>
        <source>high</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: about Kp 5 to 6, a G1–G2 storm</extracomment>
        <translation>fort</translation>
    </message>
    <message>
        <source>very high</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: about Kp 7 or more, a G3 storm</extracomment>
        <translation>très fort</translation>
    </message>
    <message>
        <source>low</source>
        <comment>coupling</comment>
        <extracomment>The solar wind&apos;s coupling to the magnetosphere: below about Kp 3</extracomment>
        <translation>faible</translation>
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
        <translation>Bz %1 nT arrivé à %2</translation>
    </message>
    <message>
        <source>Bz %1 nT reaches Earth at %2, %3</source>
        <extracomment>%1 the field&apos;s north-south part, as −12.0; %2 the local time it reaches Earth, as 21:48; %3 how long until then, as in 37 min</extracomment>
        <translation>Bz %1 nT atteint la Terre à %2, %3</translation>
    </message>
    <message>
        <source>By %1 nT · Bz %2 nT · %3 km/s · measured %4</source>
        <extracomment>%1 the field&apos;s east-west part in nT, as 8.0; %2 its north-south part, as −12.0; %3 the speed in km/s, as 600; %4 how long ago the spacecraft measured it, as 2 min ago</extracomment>
        <translation>By %1 nT · Bz %2 nT · %3 km/s · mesuré %4</translation>
    </message>
    <message>
        <source>old</source>
        <extracomment>Said after the spacecraft data&apos;s age when it is older than half an hour</extracomment>
        <translation>ancien</translation>
    </message>
    <message>
        <source>Coupling %1</source>
        <extracomment>%1 the coupling in thousands and its level, as 26.7 (very high)</extracomment>
        <translation>Couplage %1</translation>
    </message>
    <message>
        <source>%1 GW north</source>
        <extracomment>%1 the auroral power of the northern hemisphere in gigawatts, as 52</extracomment>
        <translation>%1 GW au nord</translation>
    </message>
    <message>
        <source>%1 GW south</source>
        <extracomment>%1 the auroral power of the southern hemisphere in gigawatts, as 40</extracomment>
        <translation>%1 GW au sud</translation>
    </message>
    <message>
        <source>Auroral power %1 · %2 (%3)</source>
        <extracomment>%1 the user&apos;s hemisphere&apos;s power, as 52 GW north; %2 the other&apos;s; %3 the local time it was observed, as 19:50</extracomment>
        <translation>Puissance aurorale %1 · %2 (%3)</translation>
    </message>
    <message>
        <source>%1 GW</source>
        <extracomment>%1 the auroral power in gigawatts, as 52</extracomment>
        <translation>%1 GW</translation>
    </message>
    <message>
        <source>%1: Bz %2 nT, %3 km/s, coupling %4</source>
        <extracomment>%1 the local time the wind reaches Earth, as 21:48; %2 Bz in nT, as −12.0; %3 the speed in km/s, as 600; %4 the coupling and its level, as 26.7 (very high)</extracomment>
        <translation>%1 : Bz %2 nT, %3 km/s, couplage %4</translation>
    </message>
    <message>
        <source>Look now: %1 coupling is reaching Earth</source>
        <extracomment>A notification&apos;s headline: %1 the coupling&apos;s level, as high</extracomment>
        <translation>Regardez maintenant : un couplage %1 atteint la Terre</translation>
    </message>
    <message>
        <source>Look now: %1 coupling reaches Earth at %2, %3</source>
        <extracomment>A notification&apos;s headline: %1 the coupling&apos;s level, as high; %2 the local time, as 21:48; %3 how long until then, as in 37 min</extracomment>
        <translation>Regardez maintenant : un couplage %1 atteint la Terre à %2, %3</translation>
    </message>
    <message>
        <source>Coupling %1 · Bz %2 nT · %3 km/s, arriving %4–%5. Go where the sky is dark and look toward the pole.</source>
        <extracomment>A notification&apos;s text: %1 the coupling and its level, as 26.7 (very high); %2 Bz in nT, as −12.0; %3 the speed in km/s, as 600; %4 and %5 the local times the strong wind arrives from and to, as 21:48 and 22:10</extracomment>
        <translation>Couplage %1 · Bz %2 nT · %3 km/s, arrivée %4–%5. Allez où le ciel est sombre et regardez vers le pôle.</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>--format: a lone &apos;}&apos; (write &apos;}}&apos; for a brace)</source>
        <translation>--format&#xa0;: un «&#xa0;}&#xa0;» isolé (écrivez «&#xa0;}}&#xa0;» pour une accolade)</translation>
    </message>
    <message>
        <source>--format: a &apos;{&apos; without its &apos;}&apos; (write &apos;{{&apos; for a brace)</source>
        <translation>--format&#xa0;: un «&#xa0;{&#xa0;» sans son «&#xa0;}&#xa0;» (écrivez «&#xa0;{{&#xa0;» pour une accolade)</translation>
    </message>
    <message>
        <source>--format: unknown field {%1}; the fields are %2</source>
        <extracomment>%1 the unknown field&apos;s name as written; %2 the list of fields, as {kp} {notation} …</extracomment>
        <translation>--format&#xa0;: champ inconnu {%1}&#xa0;; les champs sont %2</translation>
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
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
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
        <translation>Kp&#xa0;: aucune valeur enregistrée pour %1</translation>
    </message>
    <message>
        <source>No forecast stored</source>
        <translation>Aucune prévision enregistrée</translation>
    </message>
    <message>
        <source>Forecast issued %1 ago</source>
        <comment>its age</comment>
        <translation>Prévision émise il y a %1</translation>
    </message>
    <message>
        <source>Running estimate from %1 ago</source>
        <comment>its age</comment>
        <extracomment>SWPC&apos;s running Kp estimate: %1 its age, as 3 min</extracomment>
        <translation>Estimation en cours datant de %1</translation>
    </message>
    <message>
        <source>Running estimate old: from %1 ago</source>
        <comment>its age</comment>
        <extracomment>SWPC&apos;s running Kp estimate, no longer current: %1 its age, as 2 h</extracomment>
        <translation>Estimation en cours périmée&#xa0;: datant de %1</translation>
    </message>
    <message>
        <source>Solar wind: %1 (%2 ago)</source>
        <comment>values, age</comment>
        <extracomment>%1 the solar wind&apos;s values, as Bz -11.2 nT · Bt 14.1 nT · 612 km/s; %2 their age, as 4 min</extracomment>
        <translation>Vent solaire&#xa0;: %1 (il y a %2)</translation>
    </message>
    <message>
        <source>Solar wind old: %1 (%2 ago)</source>
        <comment>values, age</comment>
        <extracomment>The solar wind&apos;s values, no longer current: %1 the values, as Bz -11.2 nT · Bt 14.1 nT · 612 km/s; %2 their age, as 2 h</extracomment>
        <translation>Vent solaire périmé&#xa0;: %1 (il y a %2)</translation>
    </message>
</context>
<context>
    <name>PlaceFields</name>
    <message>
        <source>55.95 (north positive)</source>
        <translation>55,95 (nord positif)</translation>
    </message>
    <message>
        <source>-3.19 (east positive)</source>
        <translation>-3,19 (est positif)</translation>
    </message>
    <message>
        <source>Edinburgh (optional)</source>
        <translation>Édimbourg (facultatif)</translation>
    </message>
    <message>
        <source>Latitude must be a number from -90 to 90 (degrees, north positive).</source>
        <translation>La latitude doit être un nombre de -90 à 90 (degrés, nord positif).</translation>
    </message>
    <message>
        <source>Longitude must be a number from -180 to 180 (degrees, east positive).</source>
        <translation>La longitude doit être un nombre de -180 à 180 (degrés, est positif).</translation>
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
        <translation>Compris&#xa0;: %1, %2</translation>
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
        <translation>Flux solaire %1 (celui de la perspective à 27 jours pour aujourd’hui)</translation>
    </message>
    <message>
        <source>A %1</source>
        <extracomment>The planetary A index, in short; %1 its value, as 12</extracomment>
        <translation>A %1</translation>
    </message>
    <message>
        <source>A index %1 (%2)</source>
        <extracomment>%1 the planetary A index, as 12; %2 the UTC day it is of, as Sat 7 Oct</extracomment>
        <translation>Indice A %1 (%2)</translation>
    </message>
    <message>
        <source>X-ray %1 (peak %2 at %3)</source>
        <extracomment>The GOES X-ray flux&apos;s flare class; %1 as C9.9; %2 the six hours&apos; highest class, as X1.0; %3 its local time, as 18:02</extracomment>
        <translation>Rayons X %1 (pic %2 à %3)</translation>
    </message>
    <message>
        <source>X-ray %1 (peak %2)</source>
        <extracomment>%1 the present class, as C9.9; %2 the six hours&apos; highest, as X1.0</extracomment>
        <translation>Rayons X %1 (pic %2)</translation>
    </message>
    <message>
        <source>old</source>
        <comment>an X-ray value</comment>
        <extracomment>Stands after the X-ray class when its last minute is more than 30 minutes old</extracomment>
        <translation>ancien</translation>
    </message>
    <message>
        <source>X-ray %1, %2, peak %3 at %4 in the last six hours</source>
        <extracomment>%1 the present class, as C9.9; %2 how long ago it was measured, as 2 min ago; %3 the six hours&apos; highest class, as X1.0; %4 its local time, as 18:02</extracomment>
        <translation>Rayons X %1, %2, pic %3 à %4 sur les six dernières heures</translation>
    </message>
    <message>
        <source>NOAA scales %1, %2</source>
        <extracomment>%1 the levels, as R1 S0 G2; %2 how long ago SWPC issued them, as 3 min ago</extracomment>
        <translation>Échelles NOAA %1, %2</translation>
    </message>
    <message>
        <source>%1 radio blackout on the day side</source>
        <extracomment>HF radio fades out on the sunlit side of the Earth; %1 NOAA&apos;s level, as R2</extracomment>
        <translation>interruption radio %1 côté jour</translation>
    </message>
    <message>
        <source>10.7 cm flux: %1 sfu at the scale lines</source>
        <extracomment>The legend of the Long Outlook&apos;s thin line: the 27-day outlook&apos;s 10.7 cm solar radio flux (sfu, solar flux units) on its own scale; %1 the flux at the chart&apos;s horizontal scale lines, as 100 · 150 · 200 · 250</extracomment>
        <translation>Flux à 10,7 cm&#xa0;: %1 sfu aux lignes d’échelle</translation>
    </message>
    <message>
        <source>A index %1</source>
        <extracomment>The day&apos;s observed planetary A index; %1 as 12</extracomment>
        <translation>indice A %1</translation>
    </message>
    <message>
        <source>outlook: 10.7 cm flux %1, Ap %2</source>
        <extracomment>What the 27-day outlook gives for the day; %1 the 10.7 cm radio flux, as 150; %2 the planetary A forecast, as 25</extracomment>
        <translation>perspective&#xa0;: flux à 10,7 cm %1, Ap %2</translation>
    </message>
    <message>
        <source>HF blackout</source>
        <extracomment>The radio blackout on the day side in the radio row&apos;s short forms, after R1 S0 G2</extracomment>
        <translation>coupure HF</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>Kp too low</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>Kp trop bas</translation>
    </message>
    <message>
        <source>no Kp forecast</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>pas de prévision du Kp</translation>
    </message>
    <message>
        <source>aurora low on the horizon at most</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>aurores polaires au mieux basses sur l’horizon</translation>
    </message>
    <message>
        <source>overcast all night</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>couvert toute la nuit</translation>
    </message>
    <message>
        <source>clouds %1%</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the mean cloud cover of the dark hours in percent, 0 to 100</extracomment>
        <translation>nuages %1&#xa0;%</translation>
    </message>
    <message>
        <source>clear %1–%2</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 and %2 are the local start and end of the longest clear stretch, as 19:00</extracomment>
        <translation>dégagé %1–%2</translation>
    </message>
    <message>
        <source>bright moon up most of the night</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>lune brillante levée presque toute la nuit</translation>
    </message>
    <message>
        <source>moon %1%, down all night</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, 0 to 100</extracomment>
        <translation>lune %1&#xa0;%, couchée toute la nuit</translation>
    </message>
    <message>
        <source>moon %1%, up all night</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent</extracomment>
        <translation>lune %1&#xa0;%, levée toute la nuit</translation>
    </message>
    <message>
        <source>moon %1%, down after %2</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, %2 the local time it sets, as 21:40</extracomment>
        <translation>lune %1&#xa0;%, couchée après %2</translation>
    </message>
    <message>
        <source>moon %1%, up from %2</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, %2 the local time it rises, as 03:15</extracomment>
        <translation>lune %1&#xa0;%, levée dès %2</translation>
    </message>
    <message>
        <source>moon %1%, up %2% of the dark hours</source>
        <comment>sky verdict&apos;s reason</comment>
        <extracomment>%1 is the moon&apos;s lit share in percent, %2 the share of the dark hours it is up, 0 to 100</extracomment>
        <translation>lune %1&#xa0;%, levée %2&#xa0;% des heures d’obscurité</translation>
    </message>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Données météo de MET Norway</translation>
    </message>
    <message>
        <source>no dark hours</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>aucune heure d’obscurité</translation>
    </message>
    <message>
        <source>low aurora chance</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>faible chance d’aurores polaires</translation>
    </message>
    <message>
        <source>Kp high enough for aurora overhead</source>
        <comment>sky verdict&apos;s reason</comment>
        <translation>Kp suffisant pour des aurores polaires au zénith</translation>
    </message>
    <message>
        <source>Worth going out</source>
        <comment>sky verdict: dark, clear enough, Kp high enough</comment>
        <translation>Ça vaut la peine de sortir</translation>
    </message>
    <message>
        <source>Perhaps</source>
        <comment>sky verdict: worth a look, but something stands in the way</comment>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>Not tonight</source>
        <comment>sky verdict: no aurora to be seen tonight</comment>
        <translation>Pas cette nuit</translation>
    </message>
    <message>
        <source>Worth going out: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: aurora worth going out for tonight. %1 its reasons, as: clear 19:00–02:00 · moon 12%, down after 21:40</extracomment>
        <translation>Ça vaut la peine de sortir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Perhaps: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: worth a look, but something stands in the way. %1 its reasons, as: clouds 60% · bright moon up most of the night</extracomment>
        <translation>Peut-être&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not tonight: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: no aurora to be seen tonight. %1 its reasons, as: Kp too low · overcast all night</extracomment>
        <translation>Pas cette nuit&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>%1 the sky verdict for tonight with its first reason, as: Worth going out: clear 19:00–02:00; %2 the aurora answer, as: Edinburgh tonight: possible low in the north (23%)</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>sky verdict: no forecast tells of tonight&apos;s aurora</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <comment>sky verdict</comment>
        <extracomment>The sky verdict as a sentence: nothing tells of tonight&apos;s aurora. %1 its reasons, as: no Kp forecast · clear 19:00–02:00</extracomment>
        <translation>Inconnu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SkyLayer</name>
    <message>
        <source>clouds %1%</source>
        <comment>a bar&apos;s sky</comment>
        <extracomment>%1 is the mean cloud cover in the slot&apos;s dark part, in percent</extracomment>
        <translation>nuages %1&#xa0;%</translation>
    </message>
    <message>
        <source>moon up</source>
        <comment>a bar&apos;s sky</comment>
        <translation>lune levée</translation>
    </message>
</context>
<context>
    <name>SolarNotice</name>
    <message>
        <source>X-ray flare %1 · R%2 radio blackout on the day side</source>
        <extracomment>%1 the flare&apos;s class, as M7.2; %2 NOAA&apos;s radio blackout level, as R2</extracomment>
        <translation>Éruption X %1 · interruption radio R%2 côté jour</translation>
    </message>
    <message>
        <source>GOES X-ray flux at %1 at %2 local: HF radio fades on the sunlit side of the Earth.</source>
        <extracomment>%1 the flare&apos;s class, as M7.2; %2 the local time of its peak so far, as 18:02</extracomment>
        <translation>Flux X de GOES à %1 à %2 heure locale&#xa0;: la radio HF s’affaiblit sur la face éclairée de la Terre.</translation>
    </message>
    <message>
        <source>S%1 solar radiation storm</source>
        <extracomment>%1 NOAA&apos;s solar radiation storm level, as 1</extracomment>
        <translation>Tempête de radiation solaire S%1</translation>
    </message>
    <message>
        <source>NOAA scales now %1: HF radio may fade across the polar caps.</source>
        <extracomment>%1 NOAA&apos;s levels now, as R1 S1 G2</extracomment>
        <translation>Échelles NOAA maintenant %1&#xa0;: la radio HF peut s’éteindre au-dessus des calottes polaires.</translation>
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
        <translation>%1 h suivantes jusqu’à %2</translation>
    </message>
    <message>
        <source>next %1 h: no forecast</source>
        <extracomment>%1 the hours looked ahead, as 24</extracomment>
        <translation>%1 h suivantes&#xa0;: pas de prévision</translation>
    </message>
    <message>
        <source>Kp %1 estimated now: %2</source>
        <comment>value, class</comment>
        <extracomment>%1 the estimated Kp, as 5.33 (5+); %2 SWPC&apos;s class, with the user&apos;s word beside it in another language, as STORM G1</extracomment>
        <translation>Kp %1 estimé maintenant&#xa0;: %2</translation>
    </message>
    <message>
        <source>Kp %1 %2 %3–%4 local</source>
        <comment>value, kind, from, to</comment>
        <extracomment>%1 the Kp, as 5.33 (5+); %2 observed, estimated or predicted; %3 the slot&apos;s local start with its day, as Mon 5 Jan 21:00; %4 its local end, as 00:00</extracomment>
        <translation>Kp %1 %2 %3–%4 heure locale</translation>
    </message>
    <message>
        <source>; dark %1 local</source>
        <translation>&#xa0;; nuit %1 heure locale</translation>
    </message>
    <message>
        <source>Aurora possible overhead at your place</source>
        <translation>Aurores polaires possibles au zénith chez vous</translation>
    </message>
    <message>
        <source>Aurora possible overhead at %1</source>
        <comment>a named place</comment>
        <translation>Aurores polaires possibles au zénith à %1</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 now</source>
        <comment>%1 the G level, 1 to 5</comment>
        <translation>Tempête géomagnétique G%1 en cours</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 expected</source>
        <comment>%1 the G level, 1 to 5</comment>
        <translation>Tempête géomagnétique G%1 attendue</translation>
    </message>
    <message>
        <source>Kp %1 now</source>
        <comment>%1 the whole Kp, 1 to 4</comment>
        <translation>Kp %1 en ce moment</translation>
    </message>
    <message>
        <source>Kp %1 expected</source>
        <comment>%1 the whole Kp, 1 to 4</comment>
        <translation>Kp %1 attendu</translation>
    </message>
    <message>
        <source>; dark all night</source>
        <comment>the place&apos;s dark hours</comment>
        <translation>&#xa0;; obscurité toute la nuit</translation>
    </message>
    <message>
        <source>Kp %1 now</source>
        <comment>the present Kp</comment>
        <extracomment>%1 the present Kp in SWPC&apos;s notation, as 6+</extracomment>
        <translation>Kp %1 en ce moment</translation>
    </message>
</context>
<context>
    <name>Tonight</name>
    <message>
        <source>all night</source>
        <translation>toute la nuit</translation>
    </message>
</context>
<context>
    <name>UserPlace</name>
    <message>
        <source>aurora overhead beyond Kp 9 here</source>
        <translation>aurores polaires au zénith ici au-delà de Kp 9</translation>
    </message>
    <message>
        <source>aurora overhead possible here from Kp %1</source>
        <extracomment>%1 the Kp at which aurora can be overhead at the place, as 4.33 (4+)</extracomment>
        <translation>aurores polaires au zénith possibles ici à partir de Kp %1</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the place line&apos;s label without a name</comment>
        <translation>Vous</translation>
    </message>
    <message>
        <source>aurora overhead possible here from Kp %1, at this Kp</source>
        <extracomment>%1 the Kp at which aurora can be overhead at the place, as 4.33 (4+); the bar&apos;s Kp reaches it</extracomment>
        <translation>aurores polaires au zénith possibles ici à partir de Kp %1 (ce Kp suffit)</translation>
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
        <translation>annulé</translation>
    </message>
    <message>
        <source>connection timed out</source>
        <translation>délai de connexion dépassé</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>pas de réponse du serveur</translation>
    </message>
    <message>
        <source>no data for %1</source>
        <extracomment>%1 how long no data came, as 5 s</extracomment>
        <translation>aucune donnée depuis %1</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <extracomment>%1 the size limit in kibibytes, as 512</extracomment>
        <translation>plus de %1 Kio</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <comment>an HTTP status code such as 404</comment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>cannot connect</source>
        <translation>connexion impossible</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>hôte introuvable</translation>
    </message>
    <message>
        <source>not complete within %1</source>
        <extracomment>%1 the time limit of the whole transfer, as 60 s</extracomment>
        <translation>incomplet au bout de %1</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>certificat non fiable</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>échec de la connexion sécurisée</translation>
    </message>
    <message>
        <source>FTP login refused</source>
        <translation>connexion FTP refusée</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>trop de redirections</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>adresse non prise en charge</translation>
    </message>
    <message>
        <source>transfer cut off</source>
        <translation>transfert interrompu</translation>
    </message>
    <message>
        <source>bad compressed data</source>
        <translation>données compressées incorrectes</translation>
    </message>
    <message>
        <source>answer headers too large</source>
        <translation>en-têtes de réponse trop grands</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>time limit reached</source>
        <translation>limite de temps atteinte</translation>
    </message>
    <message>
        <source>server said unchanged, but no stored copy</source>
        <translation>le serveur indique inchangé, mais aucune copie enregistrée</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <comment>%1 is a file name</comment>
        <translation>impossible d’enregistrer %1</translation>
    </message>
    <message>
        <source>not a daily geomagnetic indices document</source>
        <translation>pas un document des indices géomagnétiques quotidiens</translation>
    </message>
    <message>
        <source>not a 3-day forecast</source>
        <translation>pas une prévision à 3 jours</translation>
    </message>
    <message>
        <source>not a 27-day outlook</source>
        <translation>pas une perspective à 27 jours</translation>
    </message>
    <message>
        <source>%1: NUL bytes</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1&#xa0;: octets NUL</translation>
    </message>
    <message>
        <source>%1: markup</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1&#xa0;: balisage</translation>
    </message>
    <message>
        <source>%1: Kp table incomplete</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1&#xa0;: tableau Kp incomplet</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a downloaded product with nothing in it</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>an HTML page, not JSON</source>
        <translation>une page HTML, pas du JSON</translation>
    </message>
    <message>
        <source>truncated JSON</source>
        <translation>JSON tronqué</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>pas du JSON</translation>
    </message>
    <message>
        <source>unexpected shape</source>
        <comment>a JSON product laid out in an unknown way</comment>
        <translation>forme inattendue</translation>
    </message>
    <message>
        <source>no readable values</source>
        <translation>aucune valeur lisible</translation>
    </message>
    <message>
        <source>FTP: %1</source>
        <extracomment>%1 why the FTP source failed, as host not found</extracomment>
        <translation>FTP&#xa0;: %1</translation>
    </message>
    <message>
        <source>new</source>
        <comment>a download&apos;s outcome</comment>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>unchanged</source>
        <comment>a download&apos;s outcome</comment>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a download&apos;s outcome</comment>
        <translation>échec</translation>
    </message>
    <message>
        <source>not tried</source>
        <comment>a download&apos;s outcome</comment>
        <translation>pas essayé</translation>
    </message>
    <message>
        <source>Daily indices</source>
        <translation>Indices quotidiens</translation>
    </message>
    <message>
        <source>3-day forecast</source>
        <translation>Prévision à 3 jours</translation>
    </message>
    <message>
        <source>27-day outlook</source>
        <translation>Perspective à 27 jours</translation>
    </message>
    <message>
        <source>Real-time Kp</source>
        <translation>Kp en temps réel</translation>
    </message>
    <message>
        <source>3-hour Kp</source>
        <translation>Kp sur 3 heures</translation>
    </message>
    <message>
        <source>Solar wind field</source>
        <translation>Champ du vent solaire</translation>
    </message>
    <message>
        <source>Solar wind speed</source>
        <translation>Vitesse du vent solaire</translation>
    </message>
    <message>
        <source>stored file too large</source>
        <translation>fichier enregistré trop volumineux</translation>
    </message>
    <message>
        <source>HTTP: %1</source>
        <comment>a source: why it failed</comment>
        <translation>HTTP&#xa0;: %1</translation>
    </message>
    <message>
        <source>dated ahead of this computer&apos;s clock</source>
        <comment>a downloaded aurora forecast whose time lies in the future</comment>
        <translation>datée en avance sur l’horloge de cet ordinateur</translation>
    </message>
    <message>
        <source>more than a day old</source>
        <comment>a downloaded aurora forecast observed over a day ago</comment>
        <translation>datée de plus d’un jour</translation>
    </message>
    <message>
        <source>every row dated ahead of the clock</source>
        <translation>toutes les lignes sont datées dans le futur</translation>
    </message>
    <message>
        <source>forecast for another place</source>
        <comment>the weather service answered for a place other than the one asked for</comment>
        <translation>prévision pour un autre lieu</translation>
    </message>
    <message>
        <source>redirected to another host</source>
        <comment>the server sent the request to another host, or from https to http</comment>
        <translation>redirigé vers un autre hôte</translation>
    </message>
    <message>
        <source>download library %1 not available</source>
        <comment>the library is missing or damaged; %1 its file name</comment>
        <extracomment>%1 the file name of the library that downloads, as libcurl.so.4</extracomment>
        <translation>bibliothèque de téléchargement %1 indisponible</translation>
    </message>
</context>
</TS>
