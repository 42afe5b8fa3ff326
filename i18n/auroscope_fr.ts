<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppMain</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
        <translation>Télécharger d’abord ; avec --print ou --json, afficher ensuite. Seul : ouvrir la fenêtre (ou celle en cours) et télécharger aussitôt.</translation>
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
        <translation>Usage : auroscope [options]
Affiche l’indice planétaire Kp : observé, prévu, et alertes de tempête.

Options :
  -h, --help     Afficher cette aide et quitter.
  -v, --version  Afficher la version et quitter.
  --print        Afficher le Kp actuel et les 24 prochaines heures d’après les
                 données enregistrées, puis quitter.
  --json         Afficher les données enregistrées en un objet JSON, puis quitter.
  --download     Télécharger d’abord ; avec --print ou --json, afficher ensuite.
                 Seul : ouvrir la fenêtre (ou ramener celle en cours) et télécharger
                 aussitôt.

Codes de sortie : 0 chaque document lu (et téléchargé, avec --download), 1 un
document en échec (ce qui est enregistré est quand même affiché), 2 une ligne de
commande incorrecte.
</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argument inconnu « %1 ».</translation>
    </message>
    <message>
        <source>Now (%1): Kp %2, %3
</source>
        <comment>slot, value, kind</comment>
        <translation>Maintenant (%1) : Kp %2, %3
</translation>
    </message>
    <message>
        <source>Now (%1): no value stored
</source>
        <translation>Maintenant (%1) : aucune valeur enregistrée
</translation>
    </message>
    <message>
        <source>Next 24 hours: up to Kp %1, %2
</source>
        <comment>value, slot</comment>
        <translation>24 prochaines heures : jusqu’à Kp %1, %2
</translation>
    </message>
    <message>
        <source>Next 24 hours: no forecast stored
</source>
        <translation>24 prochaines heures : aucune prévision enregistrée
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
            <numerusform>24 prochaines heures : la prévision enregistrée date de %n heure ; téléchargez à nouveau
</numerusform>
            <numerusform>24 prochaines heures : la prévision enregistrée date de %n heures ; téléchargez à nouveau
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n days old; download again
</source>
        <translation>
            <numerusform>24 prochaines heures : la prévision enregistrée date de %n jour ; téléchargez à nouveau
</numerusform>
            <numerusform>24 prochaines heures : la prévision enregistrée date de %n jours ; téléchargez à nouveau
</numerusform>
        </translation>
    </message>
    <message>
        <source>auroscope: the output could not be written: %1
</source>
        <translation>auroscope : impossible d’écrire la sortie : %1
</translation>
    </message>
</context>
<context>
    <name>HelpUI::THelpUIForm</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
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
        <translation>Kp : %1, %2</translation>
    </message>
    <message>
        <source>UTC day: </source>
        <translation>Jour UTC : </translation>
    </message>
    <message>
        <source>Local: </source>
        <translation>Local : </translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>Kp %1, %2, %3</source>
        <comment>value, class, kind</comment>
        <translation>Kp %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 (UTC day): %2</source>
        <translation>%1 (jour UTC) : %2</translation>
    </message>
    <message>
        <source>%1, %2 (%3%4%5 local): %6</source>
        <comment>day, UTC slot, local start, dash, local end, value</comment>
        <translation>%1, %2 (%3%4%5 heure locale) : %6</translation>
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
        <translation>Ligne pointillée : %1</translation>
    </message>
    <message>
        <source>Plain bars: observed · outlined: estimated · hatched: predicted</source>
        <translation>Barres pleines : observées · cernées : estimées · hachurées : prévues</translation>
    </message>
</context>
<context>
    <name>Main::TDataPanel</name>
    <message>
        <source>No forecast</source>
        <translation>Pas de prévision</translation>
    </message>
    <message>
        <source>Forecast %1</source>
        <comment>how old it is</comment>
        <translation>Prévision émise %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: when it was issued</comment>
        <translation>%1 : %2</translation>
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
        <translation>Le SWPC émet la prochaine prévision vers %1</translation>
    </message>
    <message>
        <source>No download yet</source>
        <translation>Aucun téléchargement encore</translation>
    </message>
    <message>
        <source>Last download: %1</source>
        <translation>Dernier téléchargement : %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>outcome (reason)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: its download&apos;s outcome</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no product</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>unreadable (%1)</source>
        <translation>illisible (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a sample&apos;s time (its age)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; last download failed: %1</source>
        <translation>; dernier téléchargement en échec : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a product: its state</comment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n min old</source>
        <comment>age</comment>
        <translation>
            <numerusform>il y a %n min</numerusform>
            <numerusform>il y a %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h old</source>
        <comment>age</comment>
        <translation>
            <numerusform>il y a %n h</numerusform>
            <numerusform>il y a %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days old</source>
        <comment>age</comment>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Forecast issued %1</source>
        <comment>when it was issued</comment>
        <translation>Prévision émise %1</translation>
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
        <source>Download now</source>
        <comment>menu</comment>
        <translation>Télécharger maintenant</translation>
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
        <translation>L’indice planétaire Kp du Space Weather Prediction Center de la NOAA : les indices géomagnétiques quotidiens, la prévision à trois jours et la perspective à 27 jours.

Dossier des données : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: why it failed</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Unable to get Internet data, will use stored data</source>
        <translation>Impossible d’obtenir les données d’Internet, les données enregistrées seront utilisées</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <comment>%1 is the host, %2 the reason</comment>
        <translation>Pas de connexion à %1 : %2</translation>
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
        <source>Forecast %1: press %2</source>
        <comment>its age; the Forecast button with its key</comment>
        <translation>Prévision %1 : appuyez sur %2</translation>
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
        <translation>&amp;Latitude :</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;ongitude :</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Le fichier de réglages n’a pas pu être écrit ; il est inchangé.</translation>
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
        <translation>&amp;Latitude :</translation>
    </message>
    <message>
        <source>Lo&amp;ngitude:</source>
        <translation>Lo&amp;ngitude :</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>No&amp;m :</translation>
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
        <translation>&amp;Thème :</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Couleurs :</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>Lan&amp;gue :</translation>
    </message>
    <message>
        <source>Show an icon in the s&amp;ystem tray</source>
        <translation>Afficher une icône dans la zone de notification (&amp;y)</translation>
    </message>
    <message>
        <source>When aurora can reach my place</source>
        <translation>Quand l’aurore peut atteindre mon lieu</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>From Kp %1</source>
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
        <translation>&amp;Notifier :</translation>
    </message>
    <message>
        <source>Look &amp;ahead:</source>
        <translation>&amp;Anticipation :</translation>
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
        <translation>vide : HTTP seulement</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>&amp;Download every:</source>
        <translation>&amp;Télécharger toutes les :</translation>
    </message>
    <message>
        <source>&amp;Real-time Kp and solar wind every:</source>
        <translation>Kp en temps &amp;réel et vent solaire toutes les :</translation>
    </message>
    <message>
        <source>&amp;HTTP host:</source>
        <translation>Hôte &amp;HTTP :</translation>
    </message>
    <message>
        <source>&amp;FTP host:</source>
        <translation>Hôte &amp;FTP :</translation>
    </message>
    <message>
        <source>The HTTP host is needed: the documents come from it.</source>
        <translation>L’hôte HTTP est nécessaire : les documents en proviennent.</translation>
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
        <translation>Au moins 15 minutes, ou 0 pour jamais : les serveurs du SWPC ne sont pas interrogés plus souvent.</translation>
    </message>
    <message>
        <source>At least 5 minutes, or 0 for never.</source>
        <translation>Au moins 5 minutes, ou 0 pour jamais.</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Le fichier de réglages n’a pas pu être écrit ; il est inchangé.</translation>
    </message>
</context>
<context>
    <name>Main::TPresentKp</name>
    <message>
        <source>Local: - Kp: -</source>
        <translation>Local : - Kp : -</translation>
    </message>
    <message>
        <source>Local time and the present Kp</source>
        <translation>Heure locale et Kp actuel</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: %2</source>
        <translation>Local : %1,  Kp : %2</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: -</source>
        <translation>Local : %1,  Kp : -</translation>
    </message>
    <message>
        <source>Activity class: %1</source>
        <translation>Classe d’activité : %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no activity class</comment>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>Main::TSolarWindPanel</name>
    <message>
        <source>Bz %1 nT southward</source>
        <translation>Bz %1 nT vers le sud</translation>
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
        <translation>Vent solaire (périmé, %1) : </translation>
    </message>
    <message>
        <source>Solar wind (%1): </source>
        <comment>%1 is its age</comment>
        <translation>Vent solaire (%1) : </translation>
    </message>
    <message>
        <source>Measured %1 local</source>
        <translation>Mesuré %1 heure locale</translation>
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
        <source>Error processing data: </source>
        <translation>Erreur de traitement des données : </translation>
    </message>
    <message>
        <source>Error processing data</source>
        <translation>Erreur de traitement des données</translation>
    </message>
    <message>
        <source>Not downloaded yet: %1</source>
        <comment>the documents never stored</comment>
        <translation>Pas encore téléchargé : %1</translation>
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
        <translation>Compris : %1, %2</translation>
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
        <translation>%1 h suivantes jusqu’à %2</translation>
    </message>
    <message>
        <source>next %1 h: no forecast</source>
        <translation>%1 h suivantes : pas de prévision</translation>
    </message>
    <message>
        <source>now</source>
        <comment>a storm</comment>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>expected</source>
        <comment>a storm</comment>
        <translation>attendue</translation>
    </message>
    <message>
        <source>Aurora possible overhead at %1</source>
        <translation>Aurore possible au zénith à %1</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>votre lieu</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 %2</source>
        <comment>level, now or expected</comment>
        <translation>Tempête géomagnétique G%1 %2</translation>
    </message>
    <message>
        <source>Kp %1 %2</source>
        <comment>level, now or expected</comment>
        <translation>Kp %1 %2</translation>
    </message>
    <message>
        <source>Kp %1 estimated now: %2</source>
        <comment>value, class</comment>
        <translation>Kp %1 estimé maintenant : %2</translation>
    </message>
    <message>
        <source>Kp %1 %2 %3–%4 local</source>
        <comment>value, kind, from, to</comment>
        <translation>Kp %1 %2 %3–%4 heure locale</translation>
    </message>
    <message>
        <source>; dark %1 local</source>
        <translation>; nuit %1 heure locale</translation>
    </message>
</context>
<context>
    <name>Tonight</name>
    <message>
        <source>all night</source>
        <translation>toute la nuit</translation>
    </message>
    <message>
        <source>possible</source>
        <comment>aurora tonight</comment>
        <translation>possible</translation>
    </message>
    <message>
        <source>not expected</source>
        <comment>aurora tonight</comment>
        <translation>pas attendue</translation>
    </message>
    <message>
        <source>no darkness</source>
        <comment>aurora tonight</comment>
        <translation>pas d’obscurité</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>votre lieu</translation>
    </message>
    <message>
        <source>Tonight at %1: </source>
        <translation>Cette nuit à %1 : </translation>
    </message>
    <message>
        <source>no darkness tonight (light summer night)</source>
        <translation>pas d’obscurité cette nuit (nuit d’été claire)</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>sombre %1</translation>
    </message>
    <message>
        <source>highest forecast Kp %1 at %2%3%4</source>
        <comment>value, from, dash, to</comment>
        <translation>Kp prévu le plus haut %1 de %2%3%4</translation>
    </message>
    <message>
        <source>no forecast for the dark hours</source>
        <translation>pas de prévision pour les heures sombres</translation>
    </message>
    <message>
        <source>overhead needs %1</source>
        <comment>aurora overhead needs a Kp</comment>
        <translation>au zénith à partir de %1</translation>
    </message>
    <message>
        <source>overhead needs more than Kp 9</source>
        <translation>au zénith au-delà de Kp 9</translation>
    </message>
    <message>
        <source>: %1</source>
        <comment>before the verdict</comment>
        <translation> : %1</translation>
    </message>
</context>
<context>
    <name>UserPlace</name>
    <message>
        <source>aurora overhead beyond Kp 9 here</source>
        <translation>aurore au zénith ici au-delà de Kp 9</translation>
    </message>
    <message>
        <source>aurora overhead possible here from Kp %1</source>
        <translation>aurore au zénith possible ici à partir de Kp %1</translation>
    </message>
    <message>
        <source>, at this Kp</source>
        <translation>, à ce Kp</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the place line&apos;s label without a name</comment>
        <translation>Vous</translation>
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
        <translation>aucune donnée depuis %1</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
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
        <translation>%1 : octets NUL</translation>
    </message>
    <message>
        <source>%1: markup</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1 : balisage</translation>
    </message>
    <message>
        <source>%1: Kp table incomplete</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1 : tableau Kp incomplet</translation>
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
        <translation>FTP : %1</translation>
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
        <translation>HTTP : %1</translation>
    </message>
</context>
</TS>
