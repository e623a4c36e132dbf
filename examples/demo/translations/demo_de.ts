<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppearancePage</name>
    <message>
        <location filename="../appearancepage.cpp" line="99"/>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="100"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="101"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="102"/>
        <source>Show a framed dialog</source>
        <translation>Gerahmten Dialog zeigen</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="103"/>
        <source>Skins restyle every window at once: colours, fonts, sizes, images, the title bar&apos;s buttons and the window outline. Languages translate the framework&apos;s texts and the application&apos;s together.</source>
        <translation>Skins gestalten jedes Fenster auf einmal neu: Farben, Schriften, Größen, Bilder, die Schaltflächen der Titelleiste und den Umriss des Fensters. Sprachen übersetzen die Texte des Frameworks und der Anwendung gemeinsam.</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="106"/>
        <source>Your choice is stored and applied again at the next start.</source>
        <translation>Ihre Auswahl wird gespeichert und beim nächsten Start wieder angewendet.</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="114"/>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="128"/>
        <source>%1: a package, skin/%1.rcc</source>
        <translation>%1: ein Paket, skin/%1.rcc</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="129"/>
        <source>%1: a folder, skin/%1</source>
        <translation>%1: ein Ordner, skin/%1</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="142"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="154"/>
        <source>Screen scale factor: %1 (%2 dpi). Style sheet in use: %3 characters.</source>
        <translation>Skalierungsfaktor des Bildschirms: %1 (%2 dpi). Verwendetes Stylesheet: %3 Zeichen.</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <location filename="../demowindow.cpp" line="33"/>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="34"/>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="35"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="36"/>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="37"/>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="41"/>
        <source>Framed dialog...</source>
        <translation>Gerahmter Dialog...</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="43"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="52"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="53"/>
        <source>Framed &amp;dialog...</source>
        <translation>Gerahmter &amp;Dialog...</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="55"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="56"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="57"/>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
</context>
<context>
    <name>IdentityPage</name>
    <message>
        <location filename="../identitypage.cpp" line="13"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="30"/>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="31"/>
        <source>Native name</source>
        <translation>Ursprünglicher Name</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="32"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="33"/>
        <source>Product version</source>
        <translation>Produktversion</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="34"/>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="35"/>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="36"/>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="37"/>
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="38"/>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="39"/>
        <source>Home page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="40"/>
        <source>Product page</source>
        <translation>Produktseite</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="41"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="42"/>
        <source>Sales e-mail</source>
        <translation>Vertriebs-E-Mail</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="43"/>
        <source>Support e-mail</source>
        <translation>Support-E-Mail</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="44"/>
        <source>Online manual</source>
        <translation>Online-Handbuch</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="45"/>
        <source>Purchase link</source>
        <translation>Kauflink</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="46"/>
        <source>Update server</source>
        <translation>Aktualisierungsserver</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="47"/>
        <source>Allowed skins</source>
        <translation>Erlaubte Skins</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="48"/>
        <source>Installed skins</source>
        <translation>Installierte Skins</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="49"/>
        <source>Default skin</source>
        <translation>Standard-Skin</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="50"/>
        <source>Allowed languages</source>
        <translation>Erlaubte Sprachen</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="51"/>
        <source>Installed languages</source>
        <translation>Installierte Sprachen</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="52"/>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="53"/>
        <source>Default language</source>
        <translation>Standardsprache</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="54"/>
        <source>Resource root</source>
        <translation>Ressourcenwurzel</translation>
    </message>
</context>
<context>
    <name>SampleDialog</name>
    <message>
        <location filename="../sampledialog.cpp" line="17"/>
        <source>Framed dialog</source>
        <translation>Gerahmter Dialog</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="22"/>
        <source>This dialog derives from ZrDialogBase. Drag it by any free area, resize it at its edges; its outline comes from the skin&apos;s mask image.</source>
        <translation>Dieser Dialog ist von ZrDialogBase abgeleitet. Ziehen Sie ihn an einer freien Stelle, ändern Sie seine Größe an den Rändern; sein Umriss stammt aus dem Maskenbild des Skins.</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="28"/>
        <source>Output name:</source>
        <translation>Ausgabename:</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="28"/>
        <source>holiday-video</source>
        <translation>urlaubsvideo</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="29"/>
        <source>Open the folder when done</source>
        <translation>Ordner nach Abschluss öffnen</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../settingspage.cpp" line="35"/>
        <source>Output folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="37"/>
        <source>Videos:</source>
        <translation>Videos:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="39"/>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="41"/>
        <source>Pictures:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="43"/>
        <source>Documents:</source>
        <translation>Dokumente:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="45"/>
        <source>Flash:</source>
        <translation>Flash:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="47"/>
        <source>Temporary files:</source>
        <translation>Temporäre Dateien:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="49"/>
        <source>Snapshots:</source>
        <translation>Schnappschüsse:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="65"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="65"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="70"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="121"/>
        <source>Snapshot format:</source>
        <translation>Format der Schnappschüsse:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="124"/>
        <source>Skin:</source>
        <translation>Skin:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="125"/>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="126"/>
        <source>Stored:</source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="130"/>
        <source>Every (days, 30 = monthly):</source>
        <translation>Alle (Tage, 30 = monatlich):</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="131"/>
        <source>Last check:</source>
        <translation>Letzte Prüfung:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="132"/>
        <source>Server&apos;s rules:</source>
        <translation>Regeln des Servers:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="135"/>
        <source>Purchase link:</source>
        <translation>Kauflink:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="136"/>
        <source>Installation:</source>
        <translation>Installation:</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="141"/>
        <source>Output folders</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="142"/>
        <source>Skin and language</source>
        <translation>Skin und Sprache</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="143"/>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="144"/>
        <source>Purchase</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="232"/>
        <source>Could not change %1.</source>
        <translation>%1 konnte nicht geändert werden.</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="257"/>
        <source>skin %1, language %2</source>
        <translation>Skin %1, Sprache %2</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="268"/>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="269"/>
        <source>Version %1 must be updated before use.</source>
        <translation>Version %1 muss vor der Verwendung aktualisiert werden.</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="270"/>
        <source>Version %1 may be used.</source>
        <translation>Version %1 darf verwendet werden.</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="271"/>
        <source>minimum version %1 (itself included: %2), exempt versions %3, download %4.</source>
        <translation>Mindestversion %1 (selbst eingeschlossen: %2), ausgenommene Versionen %3, Download %4.</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="279"/>
        <source>reseller build, ID %1</source>
        <translation>Händlerversion, ID %1</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="280"/>
        <source>direct sale</source>
        <translation>Direktverkauf</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="295"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="296"/>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="297"/>
        <source>Install the demo&apos;s reseller file as product/affiliate.xml</source>
        <translation>Die Händlerdatei der Demo als product/affiliate.xml installieren</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="298"/>
        <source>The product files are read at start-up: the purchase link above changes at the next start of the demo.</source>
        <translation>Die Produktdateien werden beim Start gelesen: Der Kauflink oben ändert sich beim nächsten Start der Demo.</translation>
    </message>
</context>
<context>
    <name>SkinPreviewDialog</name>
    <message>
        <location filename="../skinpreviewdialog.cpp" line="64"/>
        <source>Skin preview</source>
        <translation>Skin-Vorschau</translation>
    </message>
    <message>
        <location filename="../skinpreviewdialog.cpp" line="66"/>
        <source>This dialog is framed by the framework: its title bar, background, mask and button row follow the current skin &quot;%1&quot;. Switch the skin or the language while it is open.</source>
        <translation>Dieser Dialog wird vom Framework gerahmt: Titelleiste, Hintergrund, Maske und Schaltflächenzeile folgen dem aktuellen Skin „%1“. Wechseln Sie Skin oder Sprache, während er geöffnet ist.</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <location filename="../updatepage.cpp" line="38"/>
        <source>Update server:</source>
        <translation>Aktualisierungsserver:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="39"/>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="40"/>
        <source>New version:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="41"/>
        <source>Download link:</source>
        <translation>Download-Link:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="42"/>
        <source>Stored update settings</source>
        <translation>Gespeicherte Aktualisierungseinstellungen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="48"/>
        <source>Release notes:</source>
        <translation>Versionshinweise:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="64"/>
        <source>Asking the update server...</source>
        <translation>Der Aktualisierungsserver wird gefragt...</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="72"/>
        <source>A newer version is available.</source>
        <translation>Eine neuere Version ist verfügbar.</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="89"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="89"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="92"/>
        <source>Automatic checks</source>
        <translation>Automatische Prüfungen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="93"/>
        <source>Check interval (days)</source>
        <translation>Prüfintervall (Tage)</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="94"/>
        <source>Last check</source>
        <translation>Letzte Prüfung</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="94"/>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="95"/>
        <source>Minimum version</source>
        <translation>Mindestversion</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="96"/>
        <source>Minimum version must update too</source>
        <translation>Auch die Mindestversion muss aktualisieren</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="97"/>
        <source>Excluded versions</source>
        <translation>Ausgenommene Versionen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="98"/>
        <source>Download link</source>
        <translation>Download-Link</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="99"/>
        <source>This version must update</source>
        <translation>Diese Version muss aktualisieren</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="110"/>
        <source>Check for updates now</source>
        <translation>Jetzt nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="115"/>
        <source>This product does not check for updates.</source>
        <translation>Dieses Produkt sucht nicht nach Aktualisierungen.</translation>
    </message>
</context>
<context>
    <name>WindowsPage</name>
    <message>
        <location filename="../windowspage.cpp" line="15"/>
        <source>This window derives from ZrWidgetBase with the extended title bar: the menu bar sits under the caption, the menu button opens its own menu, and the skin decides between the caption icon and a large product icon. Drag the window by any free area and resize it at its edges: where a window manager runs, it takes over the move and the resize.</source>
        <translation>Dieses Fenster ist von ZrWidgetBase mit der erweiterten Titelleiste abgeleitet: Die Menüleiste liegt unter der Beschriftung, die Menüschaltfläche öffnet ein eigenes Menü, und der Skin entscheidet zwischen dem Symbol der Titelleiste und einem großen Produktsymbol. Ziehen Sie das Fenster an einer freien Stelle und ändern Sie seine Größe an den Rändern: Wo ein Fenstermanager läuft, übernimmt er das Verschieben und die Größenänderung.</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="24"/>
        <source>Open a framed dialog</source>
        <translation>Gerahmten Dialog öffnen</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="28"/>
        <source>Disable the title bar&apos;s close button</source>
        <translation>Schließen-Schaltfläche der Titelleiste deaktivieren</translation>
    </message>
</context>
<context>
    <name>ZrResourceMgr</name>
    <message>
        <location filename="../appearancepage.cpp" line="26"/>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="27"/>
        <source>Midnight</source>
        <translation>Mitternacht</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="28"/>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="29"/>
        <source>Plain</source>
        <translation>Schlicht</translation>
    </message>
</context>
</TS>
