<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>AppMain</name>
    <message>
        <source>Unknown error</source>
        <translation>Tuntematon virhe</translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <source>Kp chart</source>
        <translation>Kp-kaavio</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Näytä tämä ohje ja lopeta.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Näytä versio ja lopeta.</translation>
    </message>
    <message>
        <source>Print the present Kp and the coming 24 hours from the stored data, then end.</source>
        <translation>Tulosta nykyinen Kp ja seuraavat 24 tuntia tallennetuista tiedoista ja lopeta.</translation>
    </message>
    <message>
        <source>Print the stored data as one JSON object (see the README), then end.</source>
        <translation>Tulosta tallennetut tiedot yhtenä JSON-oliona (ks. README) ja lopeta.</translation>
    </message>
    <message>
        <source>Download first; with --print or --json, then print. Alone: start the window (or the running one) and download at once.</source>
        <translation>Lataa ensin; valitsimen --print tai --json kanssa tulosta sitten. Yksinään: avaa ikkuna (tai käynnissä oleva) ja lataa heti.</translation>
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
        <translation>Käyttö: auroscope [valitsimet]
Näyttää planetaarisen Kp-indeksin: havaitun, ennusteen ja myrskyvaroitukset.

Valitsimet:
  -h, --help     Näytä tämä ohje ja lopeta.
  -v, --version  Näytä versio ja lopeta.
  --print        Tulosta nykyinen Kp ja seuraavat 24 tuntia tallennetuista
                 tiedoista ja lopeta.
  --json         Tulosta tallennetut tiedot yhtenä JSON-oliona ja lopeta.
  --download     Lataa ensin; valitsimen --print tai --json kanssa tulosta sitten.
                 Yksinään: avaa ikkuna (tai tuo käynnissä oleva esiin) ja lataa
                 heti.

Paluukoodit: 0 kaikki asiakirjat luettu (ja ladattu, valitsimella --download), 1
jokin asiakirja epäonnistui (tallennettu tulostetaan silti), 2 virheellinen
komentorivi.
</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Tuntematon argumentti ”%1”.</translation>
    </message>
    <message>
        <source>Now (%1): Kp %2, %3
</source>
        <comment>slot, value, kind</comment>
        <translation>Nyt (%1): Kp %2, %3
</translation>
    </message>
    <message>
        <source>Now (%1): no value stored
</source>
        <translation>Nyt (%1): ei tallennettua arvoa
</translation>
    </message>
    <message>
        <source>Next 24 hours: up to Kp %1, %2
</source>
        <comment>value, slot</comment>
        <translation>Seuraavat 24 tuntia: enintään Kp %1, %2
</translation>
    </message>
    <message>
        <source>Next 24 hours: no forecast stored
</source>
        <translation>Seuraavat 24 tuntia: ei tallennettua ennustetta
</translation>
    </message>
    <message>
        <source>No forecast stored
</source>
        <translation>Ei tallennettua ennustetta
</translation>
    </message>
    <message>
        <source>Forecast issued %1
</source>
        <translation>Ennuste julkaistu %1
</translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n h old; download again
</source>
        <translation>
            <numerusform>Seuraavat 24 tuntia: tallennettu ennuste on %n tunnin vanha; lataa uudelleen
</numerusform>
            <numerusform>Seuraavat 24 tuntia: tallennettu ennuste on %n tuntia vanha; lataa uudelleen
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n days old; download again
</source>
        <translation>
            <numerusform>Seuraavat 24 tuntia: tallennettu ennuste on %n päivän vanha; lataa uudelleen
</numerusform>
            <numerusform>Seuraavat 24 tuntia: tallennettu ennuste on %n päivää vanha; lataa uudelleen
</numerusform>
        </translation>
    </message>
    <message>
        <source>auroscope: the output could not be written: %1
</source>
        <translation>auroscope: tulostetta ei voitu kirjoittaa: %1
</translation>
    </message>
</context>
<context>
    <name>HelpUI::THelpUIForm</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Tiedostoa ”%1” ei voi avata. %2</translation>
    </message>
    <message>
        <source>Help - Auroscope</source>
        <translation>Ohje - Auroscope</translation>
    </message>
</context>
<context>
    <name>KpText</name>
    <message>
        <source>quiet</source>
        <comment>the activity class QUIET in the user&apos;s language</comment>
        <translation>rauhallinen</translation>
    </message>
    <message>
        <source>unsettled</source>
        <comment>the activity class UNSETTLED in the user&apos;s language</comment>
        <translation>levoton</translation>
    </message>
    <message>
        <source>storm</source>
        <comment>the activity class STORM in the user&apos;s language</comment>
        <translation>myrsky</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>ennustettu</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>arvioitu</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>havaittu</translation>
    </message>
</context>
<context>
    <name>Main::TChartView</name>
    <message>
        <source>My place…</source>
        <comment>menu</comment>
        <translation>Oma paikka…</translation>
    </message>
    <message>
        <source>estimated at %1</source>
        <comment>%1 is the estimate&apos;s minute, 16:39</comment>
        <translation>arvioitu klo %1</translation>
    </message>
    <message>
        <source>, daily maximum</source>
        <translation>, vuorokauden maksimi</translation>
    </message>
    <message>
        <source>Kp: %1, %2</source>
        <translation>Kp: %1, %2</translation>
    </message>
    <message>
        <source>UTC day: </source>
        <translation>UTC-vuorokausi: </translation>
    </message>
    <message>
        <source>Local: </source>
        <translation>Paikallinen: </translation>
    </message>
    <message>
        <source>no value</source>
        <translation>ei arvoa</translation>
    </message>
    <message>
        <source>Kp %1, %2, %3</source>
        <comment>value, class, kind</comment>
        <translation>Kp %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 (UTC day): %2</source>
        <translation>%1 (UTC-vuorokausi): %2</translation>
    </message>
    <message>
        <source>%1, %2 (%3%4%5 local): %6</source>
        <comment>day, UTC slot, local start, dash, local end, value</comment>
        <translation>%1, %2 (%3%4%5 paikallista aikaa): %6</translation>
    </message>
    <message>
        <source>Kp chart, Detailed Forecast</source>
        <translation>Kp-kaavio, tarkka ennuste</translation>
    </message>
    <message>
        <source>Kp chart, Long Outlook</source>
        <translation>Kp-kaavio, pitkä näkymä</translation>
    </message>
    <message>
        <source>Dashed line: %1</source>
        <translation>Katkoviiva: %1</translation>
    </message>
    <message>
        <source>Plain bars: observed · outlined: estimated · hatched: predicted</source>
        <translation>Täytetyt pylväät: havaitut · reunaviivalliset: arvioidut · viivoitetut: ennustetut</translation>
    </message>
</context>
<context>
    <name>Main::TDataPanel</name>
    <message>
        <source>No forecast</source>
        <translation>Ei ennustetta</translation>
    </message>
    <message>
        <source>Forecast %1</source>
        <comment>how old it is</comment>
        <translation>Ennuste %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: when it was issued</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no document</comment>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>issued %1</source>
        <translation>julkaistu %1</translation>
    </message>
    <message>
        <source>SWPC issues the next forecast at about %1</source>
        <translation>SWPC julkaisee seuraavan ennusteen noin %1</translation>
    </message>
    <message>
        <source>No download yet</source>
        <translation>Ei vielä latausta</translation>
    </message>
    <message>
        <source>Last download: %1</source>
        <translation>Viimeisin lataus: %1</translation>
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
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>unreadable (%1)</source>
        <translation>lukukelvoton (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a sample&apos;s time (its age)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; last download failed: %1</source>
        <translation>; viimeisin lataus epäonnistui: %1</translation>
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
            <numerusform>%n min vanha</numerusform>
            <numerusform>%n min vanha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h old</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n h vanha</numerusform>
            <numerusform>%n h vanha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days old</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n vrk vanha</numerusform>
            <numerusform>%n vrk vanha</numerusform>
        </translation>
    </message>
    <message>
        <source>Forecast issued %1</source>
        <comment>when it was issued</comment>
        <translation>Ennuste julkaistu %1</translation>
    </message>
</context>
<context>
    <name>Main::TMainForm</name>
    <message>
        <source>&amp;Forecast</source>
        <comment>button: download the documents now</comment>
        <translation>&amp;Ennuste</translation>
    </message>
    <message>
        <source>&amp;Load Data</source>
        <comment>button: draw the stored documents again</comment>
        <translation>&amp;Lataa</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>button</comment>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <comment>button</comment>
        <translation>&amp;Valikko</translation>
    </message>
    <message>
        <source>&amp;Detailed Forecast</source>
        <comment>tab</comment>
        <translation>&amp;Tarkka ennuste</translation>
    </message>
    <message>
        <source>Long &amp;Outlook</source>
        <comment>tab</comment>
        <translation>&amp;Pitkä näkymä</translation>
    </message>
    <message>
        <source>Get NOAA forecast and history data...</source>
        <translation>Haetaan NOAA:n ennuste ja historia...</translation>
    </message>
    <message>
        <source>Download now</source>
        <comment>menu</comment>
        <translation>Lataa nyt</translation>
    </message>
    <message>
        <source>Load stored data</source>
        <comment>menu</comment>
        <translation>Lataa tallennetut tiedot</translation>
    </message>
    <message>
        <source>Detailed Forecast</source>
        <comment>menu</comment>
        <translation>Tarkka ennuste</translation>
    </message>
    <message>
        <source>Long Outlook</source>
        <comment>menu</comment>
        <translation>Pitkä näkymä</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>menu</comment>
        <translation>Asetukset…</translation>
    </message>
    <message>
        <source>My place…</source>
        <comment>menu</comment>
        <translation>Oma paikka…</translation>
    </message>
    <message>
        <source>Night theme</source>
        <comment>menu</comment>
        <translation>Yöteema</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>About Auroscope</source>
        <comment>menu</comment>
        <translation>Tietoja Auroscopesta</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>menu</comment>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>About Auroscope</source>
        <translation>Tietoja Auroscopesta</translation>
    </message>
    <message>
        <source>The planetary Kp index from NOAA&apos;s Space Weather Prediction Center: the daily geomagnetic indices, the three-day forecast and the 27-day outlook.

Data folder: %1</source>
        <translation>Planetaarinen Kp-indeksi NOAA:n Space Weather Prediction Centeristä: päivittäiset geomagneettiset indeksit, kolmen vuorokauden ennuste ja 27 vuorokauden näkymä.

Tietokansio: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a document: why it failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to get Internet data, will use stored data</source>
        <translation>Tietoja ei saatu Internetistä, käytetään tallennettuja tietoja</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <comment>%1 is the host, %2 the reason</comment>
        <translation>Ei yhteyttä kohteeseen %1: %2</translation>
    </message>
    <message>
        <source>storing failed</source>
        <translation>tallennus epäonnistui</translation>
    </message>
    <message>
        <source>No data yet. Connect to the internet and press Forecast (Alt+F).</source>
        <translation>Ei vielä tietoja. Yhdistä Internetiin ja paina Ennuste (Alt+E).</translation>
    </message>
    <message>
        <source>No data yet</source>
        <translation>Ei vielä tietoja</translation>
    </message>
    <message>
        <source>Forecast %1: press %2</source>
        <comment>its age; the Forecast button with its key</comment>
        <translation>Ennuste %1: paina %2</translation>
    </message>
</context>
<context>
    <name>Main::TPlaceDialog</name>
    <message>
        <source>My place</source>
        <translation>Oma paikka</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Leveysaste:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>P&amp;ituusaste:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nimi:</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Asetustiedostoa ei voitu kirjoittaa; se on ennallaan.</translation>
    </message>
    <message>
        <source>Degrees as 55.95, 42.88 S or 42° 52′ 48″ S. Leave both empty for no place.</source>
        <translation>Asteet muodossa 55,95, 42,88 S tai 42° 52′ 48″ S. Jätä molemmat tyhjiksi, jos paikkaa ei ole.</translation>
    </message>
</context>
<context>
    <name>Main::TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>My place</source>
        <translation>Oma paikka</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Leveysaste:</translation>
    </message>
    <message>
        <source>Lo&amp;ngitude:</source>
        <translation>&amp;Pituusaste:</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>Ni&amp;mi:</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Järjestelmän värit</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Yö</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Vakio (vihreä, keltainen, punainen)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Värisokeille sopiva (sininen, keltainen, sinooperi)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Järjestelmän kieli</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>Uusi kieli tulee käyttöön seuraavalla käynnistyskerralla.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Teema:</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Värit:</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>&amp;Kieli:</translation>
    </message>
    <message>
        <source>Show an icon in the s&amp;ystem tray</source>
        <translation>Näytä kuvake ilmoitusalueell&amp;a</translation>
    </message>
    <message>
        <source>When aurora can reach my place</source>
        <translation>Kun revontulet voivat ulottua paikkaani</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>From Kp %1</source>
        <translation>Kp %1 alkaen</translation>
    </message>
    <message>
        <source>For my place, only when it is dar&amp;k there</source>
        <translation>Paikalleni vain, kun siellä on pimeä&amp;ä</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hälytykset</translation>
    </message>
    <message>
        <source>&amp;Notify:</source>
        <translation>&amp;Ilmoita:</translation>
    </message>
    <message>
        <source>Look &amp;ahead:</source>
        <translation>&amp;Ennakko:</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>never</source>
        <translation>ei koskaan</translation>
    </message>
    <message>
        <source>empty: HTTP only</source>
        <translation>tyhjä: vain HTTP</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>&amp;Download every:</source>
        <translation>&amp;Lataa välein:</translation>
    </message>
    <message>
        <source>&amp;Real-time Kp and solar wind every:</source>
        <translation>&amp;Reaaliaikainen Kp ja aurinkotuuli välein:</translation>
    </message>
    <message>
        <source>&amp;HTTP host:</source>
        <translation>&amp;HTTP-palvelin:</translation>
    </message>
    <message>
        <source>&amp;FTP host:</source>
        <translation>&amp;FTP-palvelin:</translation>
    </message>
    <message>
        <source>The HTTP host is needed: the documents come from it.</source>
        <translation>HTTP-palvelin tarvitaan: asiakirjat tulevat siitä.</translation>
    </message>
    <message>
        <source>A host has no spaces.</source>
        <translation>Palvelimen nimessä ei ole välilyöntejä.</translation>
    </message>
    <message>
        <source>The HTTP host begins with http:// or https://, or with its name.</source>
        <translation>HTTP-palvelin alkaa http:// tai https:// tai nimellään.</translation>
    </message>
    <message>
        <source>The FTP host is a name (and a port), without a scheme.</source>
        <translation>FTP-palvelin on nimi (ja portti) ilman skeemaa.</translation>
    </message>
    <message>
        <source>The HTTP host needs a name.</source>
        <translation>HTTP-palvelin tarvitsee nimen.</translation>
    </message>
    <message>
        <source>At least 15 minutes, or 0 for never: SWPC&apos;s servers are not asked more often.</source>
        <translation>Vähintään 15 minuuttia tai 0, jos ei koskaan: SWPC:n palvelimilta ei kysytä useammin.</translation>
    </message>
    <message>
        <source>At least 5 minutes, or 0 for never.</source>
        <translation>Vähintään 5 minuuttia tai 0, jos ei koskaan.</translation>
    </message>
    <message>
        <source>The settings file could not be written; it is unchanged.</source>
        <translation>Asetustiedostoa ei voitu kirjoittaa; se on ennallaan.</translation>
    </message>
</context>
<context>
    <name>Main::TPresentKp</name>
    <message>
        <source>Local: - Kp: -</source>
        <translation>Paikallinen: - Kp: -</translation>
    </message>
    <message>
        <source>Local time and the present Kp</source>
        <translation>Paikallinen aika ja nykyinen Kp</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: %2</source>
        <translation>Paikallinen: %1,  Kp: %2</translation>
    </message>
    <message>
        <source>Local: %1,  Kp: -</source>
        <translation>Paikallinen: %1,  Kp: -</translation>
    </message>
    <message>
        <source>Activity class: %1</source>
        <translation>Aktiivisuusluokka: %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no activity class</comment>
        <translation>ei mitään</translation>
    </message>
</context>
<context>
    <name>Main::TSolarWindPanel</name>
    <message>
        <source>Bz %1 nT southward</source>
        <translation>Bz %1 nT etelään</translation>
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
        <translation>Aurinkotuuli (vanhentunut, %1): </translation>
    </message>
    <message>
        <source>Solar wind (%1): </source>
        <comment>%1 is its age</comment>
        <translation>Aurinkotuuli (%1): </translation>
    </message>
    <message>
        <source>Measured %1 local</source>
        <translation>Mitattu %1 paikallista aikaa</translation>
    </message>
</context>
<context>
    <name>Main::TTrayController</name>
    <message>
        <source>Show</source>
        <comment>tray menu</comment>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Forecast</source>
        <comment>tray menu</comment>
        <translation>Ennuste</translation>
    </message>
    <message>
        <source>Load Data</source>
        <comment>tray menu</comment>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>My place…</source>
        <comment>tray menu</comment>
        <translation>Oma paikka…</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>tray menu</comment>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>MainDisplay</name>
    <message>
        <source>Error processing data: </source>
        <translation>Virhe tietojen käsittelyssä: </translation>
    </message>
    <message>
        <source>Error processing data</source>
        <translation>Virhe tietojen käsittelyssä</translation>
    </message>
    <message>
        <source>Not downloaded yet: %1</source>
        <comment>the documents never stored</comment>
        <translation>Ei vielä ladattu: %1</translation>
    </message>
</context>
<context>
    <name>PlaceFields</name>
    <message>
        <source>55.95 (north positive)</source>
        <translation>55,95 (pohjoinen positiivinen)</translation>
    </message>
    <message>
        <source>-3.19 (east positive)</source>
        <translation>-3,19 (itä positiivinen)</translation>
    </message>
    <message>
        <source>Edinburgh (optional)</source>
        <translation>Edinburgh (valinnainen)</translation>
    </message>
    <message>
        <source>Latitude must be a number from -90 to 90 (degrees, north positive).</source>
        <translation>Leveysasteen on oltava luku väliltä -90–90 (asteina, pohjoinen positiivinen).</translation>
    </message>
    <message>
        <source>Longitude must be a number from -180 to 180 (degrees, east positive).</source>
        <translation>Pituusasteen on oltava luku väliltä -180–180 (asteina, itä positiivinen).</translation>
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
        <translation>Tulkittu: %1, %2</translation>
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
        <translation>seuraavat %1 h enintään %2</translation>
    </message>
    <message>
        <source>next %1 h: no forecast</source>
        <translation>seuraavat %1 h: ei ennustetta</translation>
    </message>
    <message>
        <source>now</source>
        <comment>a storm</comment>
        <translation>nyt</translation>
    </message>
    <message>
        <source>expected</source>
        <comment>a storm</comment>
        <translation>odotettavissa</translation>
    </message>
    <message>
        <source>Aurora possible overhead at %1</source>
        <translation>Revontulet mahdollisia paikan %1 yllä</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>paikkasi</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 %2</source>
        <comment>level, now or expected</comment>
        <translation>Geomagneettinen myrsky G%1 %2</translation>
    </message>
    <message>
        <source>Kp %1 %2</source>
        <comment>level, now or expected</comment>
        <translation>Kp %1 %2</translation>
    </message>
    <message>
        <source>Kp %1 estimated now: %2</source>
        <comment>value, class</comment>
        <translation>Kp %1 arvioitu nyt: %2</translation>
    </message>
    <message>
        <source>Kp %1 %2 %3–%4 local</source>
        <comment>value, kind, from, to</comment>
        <translation>Kp %1 %2 %3–%4 paikallista aikaa</translation>
    </message>
    <message>
        <source>; dark %1 local</source>
        <translation>; pimeää %1 paikallista aikaa</translation>
    </message>
</context>
<context>
    <name>Tonight</name>
    <message>
        <source>all night</source>
        <translation>koko yön</translation>
    </message>
    <message>
        <source>possible</source>
        <comment>aurora tonight</comment>
        <translation>mahdollinen</translation>
    </message>
    <message>
        <source>not expected</source>
        <comment>aurora tonight</comment>
        <translation>ei odotettavissa</translation>
    </message>
    <message>
        <source>no darkness</source>
        <comment>aurora tonight</comment>
        <translation>ei pimeää</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>paikkasi</translation>
    </message>
    <message>
        <source>Tonight at %1: </source>
        <translation>Tänä yönä paikassa %1: </translation>
    </message>
    <message>
        <source>no darkness tonight (light summer night)</source>
        <translation>ei pimeää tänä yönä (valoisa kesäyö)</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>pimeää %1</translation>
    </message>
    <message>
        <source>highest forecast Kp %1 at %2%3%4</source>
        <comment>value, from, dash, to</comment>
        <translation>korkein ennustettu Kp %1 klo %2%3%4</translation>
    </message>
    <message>
        <source>no forecast for the dark hours</source>
        <translation>ei ennustetta pimeille tunneille</translation>
    </message>
    <message>
        <source>overhead needs %1</source>
        <comment>aurora overhead needs a Kp</comment>
        <translation>yläpuolella alkaen %1</translation>
    </message>
    <message>
        <source>overhead needs more than Kp 9</source>
        <translation>yläpuolella vasta yli Kp 9</translation>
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
        <translation>revontulet yläpuolella täällä vasta yli Kp 9</translation>
    </message>
    <message>
        <source>aurora overhead possible here from Kp %1</source>
        <translation>revontulet yläpuolella mahdollisia täällä alkaen Kp %1</translation>
    </message>
    <message>
        <source>, at this Kp</source>
        <translation>, tällä Kp:llä</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the place line&apos;s label without a name</comment>
        <translation>Sinä</translation>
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
        <translation>peruttu</translation>
    </message>
    <message>
        <source>connection timed out</source>
        <translation>yhteyden aikakatkaisu</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>ei vastausta palvelimelta</translation>
    </message>
    <message>
        <source>no data for %1</source>
        <translation>ei tietoja %1 aikana</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>suurempi kuin %1 KiB</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <comment>an HTTP status code such as 404</comment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>yhteys torjuttu</translation>
    </message>
    <message>
        <source>cannot connect</source>
        <translation>yhteyttä ei saada</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>palvelinta ei löydy</translation>
    </message>
    <message>
        <source>not complete within %1</source>
        <translation>ei valmis ajassa %1</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>varmenne ei ole luotettu</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>suojattu yhteys epäonnistui</translation>
    </message>
    <message>
        <source>FTP login refused</source>
        <translation>FTP-kirjautuminen torjuttu</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>tiedostoa ei löydy</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>kansiota ei löydy</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>liian monta uudelleenohjausta</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>osoitetta ei tueta</translation>
    </message>
    <message>
        <source>transfer cut off</source>
        <translation>siirto katkesi</translation>
    </message>
    <message>
        <source>bad compressed data</source>
        <translation>virheellistä pakattua dataa</translation>
    </message>
    <message>
        <source>answer headers too large</source>
        <translation>vastauksen otsakkeet liian suuret</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>muisti loppui</translation>
    </message>
    <message>
        <source>time limit reached</source>
        <translation>aikaraja saavutettu</translation>
    </message>
    <message>
        <source>server said unchanged, but no stored copy</source>
        <translation>palvelin ilmoitti muuttumattomaksi, mutta tallennettua kopiota ei ole</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <comment>%1 is a file name</comment>
        <translation>tiedostoa %1 ei voi tallentaa</translation>
    </message>
    <message>
        <source>not a daily geomagnetic indices document</source>
        <translation>ei päivittäisten geomagneettisten indeksien asiakirja</translation>
    </message>
    <message>
        <source>not a 3-day forecast</source>
        <translation>ei 3 vuorokauden ennuste</translation>
    </message>
    <message>
        <source>not a 27-day outlook</source>
        <translation>ei 27 vuorokauden näkymä</translation>
    </message>
    <message>
        <source>%1: NUL bytes</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: NUL-tavuja</translation>
    </message>
    <message>
        <source>%1: markup</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: merkintäkieltä</translation>
    </message>
    <message>
        <source>%1: Kp table incomplete</source>
        <comment>%1 says which document it is not</comment>
        <translation>%1: Kp-taulukko vajaa</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a downloaded product with nothing in it</comment>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>an HTML page, not JSON</source>
        <translation>HTML-sivu, ei JSON</translation>
    </message>
    <message>
        <source>truncated JSON</source>
        <translation>katkennut JSON</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>ei JSON</translation>
    </message>
    <message>
        <source>unexpected shape</source>
        <comment>a JSON product laid out in an unknown way</comment>
        <translation>odottamaton rakenne</translation>
    </message>
    <message>
        <source>no readable values</source>
        <translation>ei luettavia arvoja</translation>
    </message>
    <message>
        <source>FTP: %1</source>
        <translation>FTP: %1</translation>
    </message>
    <message>
        <source>new</source>
        <comment>a download&apos;s outcome</comment>
        <translation>uusi</translation>
    </message>
    <message>
        <source>unchanged</source>
        <comment>a download&apos;s outcome</comment>
        <translation>ennallaan</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a download&apos;s outcome</comment>
        <translation>epäonnistui</translation>
    </message>
    <message>
        <source>not tried</source>
        <comment>a download&apos;s outcome</comment>
        <translation>ei yritetty</translation>
    </message>
    <message>
        <source>Daily indices</source>
        <translation>Päivittäiset indeksit</translation>
    </message>
    <message>
        <source>3-day forecast</source>
        <translation>3 vuorokauden ennuste</translation>
    </message>
    <message>
        <source>27-day outlook</source>
        <translation>27 vuorokauden näkymä</translation>
    </message>
    <message>
        <source>Real-time Kp</source>
        <translation>Reaaliaikainen Kp</translation>
    </message>
    <message>
        <source>3-hour Kp</source>
        <translation>3 tunnin Kp</translation>
    </message>
    <message>
        <source>Solar wind field</source>
        <translation>Aurinkotuulen magneettikenttä</translation>
    </message>
    <message>
        <source>Solar wind speed</source>
        <translation>Aurinkotuulen nopeus</translation>
    </message>
    <message>
        <source>stored file too large</source>
        <translation>tallennettu tiedosto liian suuri</translation>
    </message>
    <message>
        <source>HTTP: %1</source>
        <comment>a source: why it failed</comment>
        <translation>HTTP: %1</translation>
    </message>
</context>
</TS>
