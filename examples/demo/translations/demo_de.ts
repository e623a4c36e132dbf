<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppearancePage</name>
    <message>
        <location filename="../appearancepage.cpp" line="106"/>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="110"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="111"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="112"/>
        <source>Follow the system</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="113"/>
        <source>Skins with a dark variant show it when you choose Dark, or when the system asks for dark colours and you choose to follow it.</source>
        <translation>Skins mit einer dunklen Variante zeigen sie, wenn Sie „Dunkel“ wählen, oder wenn das System dunkle Farben wünscht und Sie ihm folgen.</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="117"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="118"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="119"/>
        <source>Show a framed dialog</source>
        <translation>Gerahmten Dialog zeigen</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="120"/>
        <source>Skins restyle every window at once: colours, fonts, sizes, images, the title bar&apos;s buttons and the window outline. Languages translate the framework&apos;s texts and the application&apos;s together.</source>
        <translation>Skins gestalten jedes Fenster auf einmal neu: Farben, Schriften, Größen, Bilder, die Schaltflächen der Titelleiste und den Umriss des Fensters. Sprachen übersetzen die Texte des Frameworks und der Anwendung gemeinsam.</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="123"/>
        <source>Your choice is stored and applied again at the next start.</source>
        <translation>Ihre Auswahl wird gespeichert und beim nächsten Start wieder angewendet.</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="131"/>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="145"/>
        <source>%1: a package, skin/%1.rcc</source>
        <translation>%1: ein Paket, skin/%1.rcc</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="146"/>
        <source>%1: a folder, skin/%1</source>
        <translation>%1: ein Ordner, skin/%1</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="159"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="171"/>
        <source>Screen scale factor: %1 (%2 dpi). Style sheet in use: %3 characters.</source>
        <translation>Skalierungsfaktor des Bildschirms: %1 (%2 dpi). Verwendetes Stylesheet: %3 Zeichen.</translation>
    </message>
</context>
<context>
    <name>DemoSplash</name>
    <message>
        <location filename="../splash.cpp" line="29"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="223"/>
        <source>Loading skins and languages...</source>
        <translation>Skins und Sprachen werden geladen...</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="224"/>
        <source>Building the main window...</source>
        <translation>Das Hauptfenster wird aufgebaut...</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="49"/>
        <source>Showing the start-up picture again...</source>
        <translation>Das Startbild wird noch einmal gezeigt...</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <location filename="../demowindow.cpp" line="43"/>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="44"/>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="45"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="46"/>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="47"/>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="51"/>
        <source>Widgets</source>
        <translation>Steuerelemente</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="116"/>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="117"/>
        <source>&amp;Hosted main window...</source>
        <translation>&amp;Eingebettetes Hauptfenster...</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="118"/>
        <source>&amp;Native-frame window...</source>
        <translation>Fenster mit &amp;Systemrahmen...</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="120"/>
        <source>Framed dialog...</source>
        <translation>Gerahmter Dialog...</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="121"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="vanished">&amp;Datei</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="115"/>
        <source>Framed &amp;dialog...</source>
        <translation>Gerahmter &amp;Dialog...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="vanished">&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="vanished">&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="119"/>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="50"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="48"/>
        <source>Dialogs</source>
        <translation>Dialoge</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="49"/>
        <source>Pickers</source>
        <translation>Auswahl</translation>
    </message>
</context>
<context>
    <name>DialogsPage</name>
    <message>
        <location filename="../dialogspage.cpp" line="109"/>
        <source>Message box</source>
        <translation>Meldungsfenster</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="112"/>
        <source>The conversion has finished.</source>
        <translation>Die Umwandlung ist abgeschlossen.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="115"/>
        <source>The disc is almost full.</source>
        <translation>Der Datenträger ist fast voll.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="119"/>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="122"/>
        <source>Replace the existing file?</source>
        <translation>Die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="129"/>
        <source>All files were converted.</source>
        <translation>Alle Dateien wurden umgewandelt.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="130"/>
        <source>Two files could not be converted.</source>
        <translation>Zwei Dateien konnten nicht umgewandelt werden.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="134"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="142"/>
        <source>The message box returned %1.</source>
        <translation>Das Meldungsfenster gab %1 zurück.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="148"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="149"/>
        <source>New name (at most 20 characters):</source>
        <translation>Neuer Name (höchstens 20 Zeichen):</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="150"/>
        <source>My video</source>
        <translation>Mein Video</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="153"/>
        <source>Entered: %1</source>
        <translation>Eingegeben: %1</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="155"/>
        <source>The input was cancelled.</source>
        <translation>Die Eingabe wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="161"/>
        <source>Converting</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="162"/>
        <source>Converting the files, this takes about four seconds...</source>
        <translation>Die Dateien werden umgewandelt, das dauert etwa vier Sekunden ...</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="170"/>
        <source>The job has finished.</source>
        <translation>Der Auftrag ist abgeschlossen.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="170"/>
        <source>The job was cancelled.</source>
        <translation>Der Auftrag wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="179"/>
        <source>The waiting indicator was closed by the application after 2.5 seconds.</source>
        <translation>Die Warteanzeige wurde nach 2,5 Sekunden von der Anwendung geschlossen.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="192"/>
        <source>This product does not check for updates.</source>
        <translation>Dieses Produkt sucht nicht nach Aktualisierungen.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="199"/>
        <source>Asking the update server...</source>
        <translation>Der Aktualisierungsserver wird gefragt ...</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="207"/>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="221"/>
        <source>Remind me later.</source>
        <translation>Später erinnern.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="228"/>
        <source>Update requested: %1</source>
        <translation>Aktualisierung angefordert: %1</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="234"/>
        <source>The start-up gate lets this version run.</source>
        <translation>Die Startprüfung lässt diese Version laufen.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="235"/>
        <source>The start-up gate stops this version: an update is required.</source>
        <translation>Die Startprüfung hält diese Version an: Eine Aktualisierung ist erforderlich.</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="265"/>
        <source>Message boxes</source>
        <translation>Meldungsfenster</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="266"/>
        <source>Other dialogs</source>
        <translation>Weitere Dialoge</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="268"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="269"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="270"/>
        <source>Critical</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="271"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="272"/>
        <source>Skin&apos;s OK icon</source>
        <translation>OK-Symbol des Skins</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="273"/>
        <source>Skin&apos;s Wrong icon</source>
        <translation>Fehler-Symbol des Skins</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="280"/>
        <source>Input...</source>
        <translation>Eingabe ...</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="281"/>
        <source>Progress...</source>
        <translation>Fortschritt ...</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="282"/>
        <source>Waiting...</source>
        <translation>Warten ...</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="283"/>
        <source>About...</source>
        <translation>Info ...</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="284"/>
        <source>Update prompt...</source>
        <translation>Aktualisierungshinweis ...</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="285"/>
        <source>Start-up gate</source>
        <translation>Startprüfung</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="286"/>
        <source>Force the update (a minimum version above this one)</source>
        <translation>Aktualisierung erzwingen (Mindestversion über dieser)</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <location filename="../filespage.cpp" line="92"/>
        <source>The drives of this system cannot be listed.</source>
        <translation>Die Laufwerke dieses Systems lassen sich nicht auflisten.</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="96"/>
        <source>no video disc, or no disc</source>
        <translation>keine Video-Disc oder keine Disc</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="98"/>
        <source>DVD-Video</source>
        <translation>DVD-Video</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="100"/>
        <source>Blu-ray</source>
        <translation>Blu-ray</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="103"/>
        <source>(no UDF volume)</source>
        <translation>(kein UDF-Datenträger)</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="105"/>
        <source>This system has no optical drive.</source>
        <translation>Dieses System hat kein optisches Laufwerk.</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="106"/>
        <source>Optical drives: %1</source>
        <translation>Optische Laufwerke: %1</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="111"/>
        <source>Folder to check</source>
        <translation>Zu prüfender Ordner</translation>
    </message>
    <message>
        <source>The demo runs once per user: starting it again brings this window to the front, and the new start ends.</source>
        <translation type="vanished">Die Demo läuft einmal je Benutzer: Ein erneuter Start holt dieses Fenster nach vorn, und der neue Start endet.</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="127"/>
        <source>The demo runs once per user: starting it again hands that start&apos;s arguments and folder to this window, brings it to the front, and the new start ends.</source>
        <translation>Die Demo läuft einmal je Benutzer: Ein erneuter Start übergibt seine Argumente und seinen Ordner an dieses Fenster, holt es nach vorn, und der neue Start endet.</translation>
    </message>
    <message numerus="yes">
        <location filename="../filespage.cpp" line="133"/>
        <source>A later start sent %n argument(s): %1
from the folder %2</source>
        <translation>
            <numerusform>Ein späterer Start hat %n Argument gesendet: %1
aus dem Ordner %2</numerusform>
            <numerusform>Ein späterer Start hat %n Argumente gesendet: %1
aus dem Ordner %2</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="135"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="138"/>
        <source>Optical drives</source>
        <translation>Optische Laufwerke</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="139"/>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="139"/>
        <source>Disc</source>
        <translation>Disc</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="139"/>
        <source>Volume name</source>
        <translation>Datenträgername</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="140"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="141"/>
        <source>Writable folder</source>
        <translation>Beschreibbarer Ordner</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="143"/>
        <source>Temporary folder: %1</source>
        <translation>Temporärer Ordner: %1</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="144"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="145"/>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="147"/>
        <source>A file can be created, written and deleted in this folder.</source>
        <translation>In diesem Ordner lässt sich eine Datei anlegen, schreiben und löschen.</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="149"/>
        <source>This folder cannot be written.</source>
        <translation>In diesen Ordner lässt sich nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>GalleryPage</name>
    <message>
        <location filename="../gallerypage.cpp" line="40"/>
        <source>Push button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="41"/>
        <source>Check box</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="42"/>
        <source>Radio one</source>
        <translation>Option eins</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="43"/>
        <source>Radio two</source>
        <translation>Option zwei</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="44"/>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="46"/>
        <source>Line edit</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="49"/>
        <source>First choice</source>
        <translation>Erste Wahl</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="49"/>
        <source>Second choice</source>
        <translation>Zweite Wahl</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="53"/>
        <source>List item one</source>
        <translation>Listeneintrag eins</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="53"/>
        <source>List item two</source>
        <translation>Listeneintrag zwei</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="54"/>
        <source>List item three</source>
        <translation>Listeneintrag drei</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="59"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="59"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="60"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="61"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="65"/>
        <source>Tab one</source>
        <translation>Reiter eins</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="66"/>
        <source>Tab two</source>
        <translation>Reiter zwei</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="92"/>
        <source>Choose a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="176"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="177"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="180"/>
        <source>Open a file...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="182"/>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="184"/>
        <source>Dock widget</source>
        <translation>Andockfenster</translation>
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
    <name>NotesParts</name>
    <message>
        <location filename="../demomainwindows.cpp" line="66"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="67"/>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="68"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="69"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="70"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="71"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="72"/>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="74"/>
        <source>Introduction</source>
        <translation>Einleitung</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="74"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="74"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="75"/>
        <source>Type your notes here.</source>
        <translation>Notizen hier eingeben.</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="76"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>PickersPage</name>
    <message>
        <location filename="../pickerspage.cpp" line="117"/>
        <source>The framework&apos;s colour and font dialogs are framed and skinned like every other window of the family. The colour dialog keeps its custom colours in the same store as the toolkit&apos;s own; colours drag between its wells, its swatch and other applications. The font dialog filters the families by writing system.</source>
        <translation>Die Farb- und Schriftdialoge des Frameworks sind gerahmt und mit Skins versehen wie jedes andere Fenster der Familie. Der Farbdialog bewahrt seine benutzerdefinierten Farben am selben Ort auf wie der des Toolkits; Farben lassen sich zwischen seinen Feldern, seiner Vorschau und anderen Anwendungen ziehen. Der Schriftdialog filtert die Schriftfamilien nach Schriftsystem.</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="121"/>
        <source>Choose a colour...</source>
        <translation>Farbe wählen...</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="122"/>
        <source>Choose a font...</source>
        <translation>Schriftart wählen...</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="123"/>
        <source>Show the splash screen</source>
        <translation>Startbild zeigen</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="124"/>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Franz jagt im komplett verwahrlosten Taxi quer durch Bayern</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="107"/>
        <source>Colour %1, font %2 %3 pt</source>
        <translation>Farbe %1, Schrift %2 %3 pt</translation>
    </message>
</context>
<context>
    <name>SampleDialog</name>
    <message>
        <location filename="../sampledialog.cpp" line="41"/>
        <source>Framed dialog</source>
        <translation>Gerahmter Dialog</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="42"/>
        <source>This dialog derives from ZrDialogBase. Drag it by any free area, resize it at its edges; its outline comes from the skin&apos;s mask image.</source>
        <translation>Dieser Dialog ist von ZrDialogBase abgeleitet. Ziehen Sie ihn an einer freien Stelle, ändern Sie seine Größe an den Rändern; sein Umriss stammt aus dem Maskenbild des Skins.</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="44"/>
        <source>Output name:</source>
        <translation>Ausgabename:</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="26"/>
        <source>holiday-video</source>
        <translation>urlaubsvideo</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="45"/>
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
        <location filename="../skinpreviewdialog.cpp" line="66"/>
        <source>Skin preview</source>
        <translation>Skin-Vorschau</translation>
    </message>
    <message>
        <location filename="../skinpreviewdialog.cpp" line="68"/>
        <source>This dialog is framed by the framework: its title bar, background, mask and button row follow the current skin &quot;%1&quot;. Switch the skin or the language while it is open.</source>
        <translation>Dieser Dialog wird vom Framework gerahmt: Titelleiste, Hintergrund, Maske und Schaltflächenzeile folgen dem aktuellen Skin „%1“. Wechseln Sie Skin oder Sprache, während er geöffnet ist.</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <location filename="../updatepage.cpp" line="157"/>
        <source>Update server:</source>
        <translation>Aktualisierungsserver:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="157"/>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="158"/>
        <source>New version:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="158"/>
        <source>Download link:</source>
        <translation>Download-Link:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="167"/>
        <source>Stored update settings</source>
        <translation>Gespeicherte Aktualisierungseinstellungen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="159"/>
        <source>Release notes:</source>
        <translation>Versionshinweise:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="98"/>
        <source>Asking the update server...</source>
        <translation>Der Aktualisierungsserver wird gefragt...</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="106"/>
        <source>A newer version is available.</source>
        <translation>Eine neuere Version ist verfügbar.</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="113"/>
        <source>none (Update Now opens the download link)</source>
        <translation>keiner (Jetzt aktualisieren öffnet den Download-Link)</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="114"/>
        <source>%1, %2 bytes, SHA-256 %3</source>
        <translation>%1, %2 Bytes, SHA-256 %3</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="129"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="129"/>
        <location filename="../updatepage.cpp" line="144"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="132"/>
        <source>Automatic checks</source>
        <translation>Automatische Prüfungen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="133"/>
        <source>Check interval (days)</source>
        <translation>Prüfintervall (Tage)</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="134"/>
        <source>Last check</source>
        <translation>Letzte Prüfung</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="134"/>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="135"/>
        <source>Minimum version</source>
        <translation>Mindestversion</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="136"/>
        <source>Minimum version must update too</source>
        <translation>Auch die Mindestversion muss aktualisieren</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="137"/>
        <source>Excluded versions</source>
        <translation>Ausgenommene Versionen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="138"/>
        <source>Download link</source>
        <translation>Download-Link</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="139"/>
        <source>This version must update</source>
        <translation>Diese Version muss aktualisieren</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="140"/>
        <source>Skipped version</source>
        <translation>Übersprungene Version</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="140"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="141"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="141"/>
        <source>beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="141"/>
        <source>stable</source>
        <translation>stabil</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="142"/>
        <source>Answers must be signed</source>
        <translation>Antworten müssen signiert sein</translation>
    </message>
    <message numerus="yes">
        <location filename="../updatepage.cpp" line="145"/>
        <source>yes, by %n key(s) of the product</source>
        <translation>
            <numerusform>ja, mit %n Schlüssel des Produkts</numerusform>
            <numerusform>ja, mit einem von %n Schlüsseln des Produkts</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="159"/>
        <source>Installer:</source>
        <translation>Installationsprogramm:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="160"/>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="168"/>
        <source>Check for updates now</source>
        <translation>Jetzt nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="169"/>
        <source>Stable releases</source>
        <translation>Stabile Versionen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="170"/>
        <source>Beta releases</source>
        <translation>Beta-Versionen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="171"/>
        <source>Forget the skipped version</source>
        <translation>Übersprungene Version vergessen</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="176"/>
        <source>This product does not check for updates.</source>
        <translation>Dieses Produkt sucht nicht nach Aktualisierungen.</translation>
    </message>
</context>
<context>
    <name>WindowsPage</name>
    <message>
        <source>This window derives from ZrWidgetBase with the extended title bar: the menu bar sits under the caption, the menu button opens its own menu, and the skin decides between the caption icon and a large product icon. Drag the window by any free area and resize it at its edges: where a window manager runs, it takes over the move and the resize.</source>
        <translation type="vanished">Dieses Fenster ist von ZrWidgetBase mit der erweiterten Titelleiste abgeleitet: Die Menüleiste liegt unter der Beschriftung, die Menüschaltfläche öffnet ein eigenes Menü, und der Skin entscheidet zwischen dem Symbol der Titelleiste und einem großen Produktsymbol. Ziehen Sie das Fenster an einer freien Stelle und ändern Sie seine Größe an den Rändern: Wo ein Fenstermanager läuft, übernimmt er das Verschieben und die Größenänderung.</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="37"/>
        <source>This window derives from ZrMainWindowBase with the extended title bar: the menu bar sits under the caption, the menu button opens its own menu, and the skin decides between the caption icon and a large product icon. Drag the window by any free area and resize it at its edges: where a window manager runs, it takes over the move and the resize.</source>
        <translation>Dieses Fenster ist von ZrMainWindowBase mit der erweiterten Titelleiste abgeleitet: Die Menüleiste liegt unter der Beschriftung, die Menüschaltfläche öffnet ein eigenes Menü, und der Skin entscheidet zwischen dem Symbol der Titelleiste und einem großen Produktsymbol. Ziehen Sie das Fenster an einer freien Stelle und ändern Sie seine Größe an den Rändern: Wo ein Fenstermanager läuft, übernimmt er das Verschieben und die Größenänderung.</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="42"/>
        <source>Open a framed dialog</source>
        <translation>Gerahmten Dialog öffnen</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="43"/>
        <source>Open a hosted QMainWindow (ZrMainWindow)</source>
        <translation>Eingebettetes QMainWindow öffnen (ZrMainWindow)</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="44"/>
        <source>Open a window with the system&apos;s frame (ZrNativeMainWindow)</source>
        <translation>Fenster mit Systemrahmen öffnen (ZrNativeMainWindow)</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="45"/>
        <source>Disable the title bar&apos;s close button</source>
        <translation>Schließen-Schaltfläche der Titelleiste deaktivieren</translation>
    </message>
</context>
<context>
    <name>ZrResourceMgr</name>
    <message>
        <location filename="../appearancepage.cpp" line="27"/>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="28"/>
        <source>Midnight</source>
        <translation>Mitternacht</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="29"/>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="30"/>
        <source>Plain</source>
        <translation>Schlicht</translation>
    </message>
</context>
</TS>
