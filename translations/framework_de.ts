<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DownloadDialog</name>
    <message>
        <location filename="../src/mainwindow/updateflow.cpp" line="290"/>
        <source>The update could not be started.</source>
        <translation>Die Aktualisierung konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>Framework_LanguageName_String</name>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="46"/>
        <source>Not Specified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="47"/>
        <source>Afar</source>
        <translation>Afar</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="48"/>
        <source>Abkhaz</source>
        <translation>Abchasisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="49"/>
        <source>Avestan</source>
        <translation>Avestisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="50"/>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="51"/>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="52"/>
        <source>Amharic</source>
        <translation>Amharisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="53"/>
        <source>Aragonese</source>
        <translation>Aragonesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="54"/>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="55"/>
        <source>Assamese</source>
        <translation>Assamesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="56"/>
        <source>Avaric</source>
        <translation>Awarisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="57"/>
        <source>Aymara</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="58"/>
        <source>Azerbaijani</source>
        <translation>Aserbaidschanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="59"/>
        <source>Bashkir</source>
        <translation>Baschkirisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="60"/>
        <source>Belarusian</source>
        <translation>Belarussisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="61"/>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="62"/>
        <source>Bihari</source>
        <translation>Bihari</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="63"/>
        <source>Bislama</source>
        <translation>Bislama</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="64"/>
        <source>Bambara</source>
        <translation>Bambara</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="65"/>
        <source>Bengali</source>
        <translation>Bengalisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="66"/>
        <location filename="../src/resources/languagenames.cpp" line="67"/>
        <source>Tibetan Standard</source>
        <translation>Tibetisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="68"/>
        <source>Breton</source>
        <translation>Bretonisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="69"/>
        <source>Bosnian</source>
        <translation>Bosnisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="70"/>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="71"/>
        <source>Chechen</source>
        <translation>Tschetschenisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="72"/>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="73"/>
        <source>Corsican</source>
        <translation>Korsisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="74"/>
        <source>Cree</source>
        <translation>Cree</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="75"/>
        <location filename="../src/resources/languagenames.cpp" line="76"/>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="77"/>
        <source>Old Church Slavonic</source>
        <translation>Altkirchenslawisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="78"/>
        <source>Chuvash</source>
        <translation>Tschuwaschisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="79"/>
        <location filename="../src/resources/languagenames.cpp" line="80"/>
        <source>Welsh</source>
        <translation>Walisisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="81"/>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="82"/>
        <location filename="../src/resources/languagenames.cpp" line="83"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="84"/>
        <source>Divehi</source>
        <translation>Dhivehi</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="85"/>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="86"/>
        <source>Ewe</source>
        <translation>Ewe</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="87"/>
        <location filename="../src/resources/languagenames.cpp" line="88"/>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="89"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="90"/>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="91"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="92"/>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="93"/>
        <location filename="../src/resources/languagenames.cpp" line="94"/>
        <source>Basque</source>
        <translation>Baskisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="95"/>
        <location filename="../src/resources/languagenames.cpp" line="96"/>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="97"/>
        <source>Fula</source>
        <translation>Fulfulde</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="98"/>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="99"/>
        <source>Fijian</source>
        <translation>Fidschianisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="100"/>
        <source>Faroese</source>
        <translation>Färöisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="101"/>
        <location filename="../src/resources/languagenames.cpp" line="102"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="103"/>
        <source>Western Frisian</source>
        <translation>Westfriesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="104"/>
        <source>Irish</source>
        <translation>Irisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="105"/>
        <source>Scottish Gaelic</source>
        <translation>Schottisch-Gälisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="106"/>
        <source>Galician</source>
        <translation>Galicisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="107"/>
        <source>Guaraní</source>
        <translation>Guaraní</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="108"/>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="109"/>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="110"/>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="111"/>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="112"/>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="113"/>
        <source>Hiri Motu</source>
        <translation>Hiri Motu</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="114"/>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="115"/>
        <source>Haitian</source>
        <translation>Haitianisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="116"/>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="117"/>
        <location filename="../src/resources/languagenames.cpp" line="118"/>
        <source>Armenian</source>
        <translation>Armenisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="119"/>
        <source>Herero</source>
        <translation>Herero</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="120"/>
        <source>Interlingua</source>
        <translation>Interlingua</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="121"/>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="122"/>
        <source>Interlingue</source>
        <translation>Interlingue</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="123"/>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="124"/>
        <source>Nuosu</source>
        <translation>Yi (Nuosu)</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="125"/>
        <source>Inupiaq</source>
        <translation>Inupiaq</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="126"/>
        <source>Ido</source>
        <translation>Ido</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="127"/>
        <location filename="../src/resources/languagenames.cpp" line="128"/>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="129"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="130"/>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="131"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="132"/>
        <source>Javanese</source>
        <translation>Javanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="133"/>
        <location filename="../src/resources/languagenames.cpp" line="134"/>
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="135"/>
        <source>Kongo</source>
        <translation>Kikongo</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="136"/>
        <source>Kikuyu</source>
        <translation>Kikuyu</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="137"/>
        <source>Kwanyama</source>
        <translation>Kwanyama</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="138"/>
        <source>Kazakh</source>
        <translation>Kasachisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="139"/>
        <source>Kalaallisut</source>
        <translation>Grönländisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="140"/>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="141"/>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="142"/>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="143"/>
        <source>Kanuri</source>
        <translation>Kanuri</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="144"/>
        <source>Kashmiri</source>
        <translation>Kaschmiri</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="145"/>
        <source>Kurdish</source>
        <translation>Kurdisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="146"/>
        <source>Komi</source>
        <translation>Komi</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="147"/>
        <source>Cornish</source>
        <translation>Kornisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="148"/>
        <source>Kirghiz</source>
        <translation>Kirgisisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="149"/>
        <source>Latin</source>
        <translation>Latein</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="150"/>
        <source>Luxembourgish</source>
        <translation>Luxemburgisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="151"/>
        <source>Luganda</source>
        <translation>Luganda</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="152"/>
        <source>Limburgish</source>
        <translation>Limburgisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="153"/>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="154"/>
        <source>Lao</source>
        <translation>Laotisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="155"/>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="156"/>
        <source>Luba-Katanga</source>
        <translation>Luba-Katanga</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="157"/>
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="158"/>
        <source>Malagasy</source>
        <translation>Malagasy</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="159"/>
        <source>Marshallese</source>
        <translation>Marshallesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="160"/>
        <location filename="../src/resources/languagenames.cpp" line="161"/>
        <source>Māori</source>
        <translation>Māori</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="162"/>
        <location filename="../src/resources/languagenames.cpp" line="163"/>
        <source>Macedonian</source>
        <translation>Mazedonisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="164"/>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="165"/>
        <source>Mongolian</source>
        <translation>Mongolisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="166"/>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="167"/>
        <location filename="../src/resources/languagenames.cpp" line="168"/>
        <source>Malay</source>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="169"/>
        <source>Maltese</source>
        <translation>Maltesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="170"/>
        <location filename="../src/resources/languagenames.cpp" line="171"/>
        <source>Burmese</source>
        <translation>Birmanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="172"/>
        <source>Nauru</source>
        <translation>Nauruisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="173"/>
        <source>Norwegian Bokma</source>
        <translation>Norwegisch (Bokmål)</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="174"/>
        <source>North Ndebele</source>
        <translation>Nord-Ndebele</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="175"/>
        <source>Nepali</source>
        <translation>Nepalesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="176"/>
        <source>Ndonga</source>
        <translation>Ndonga</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="177"/>
        <location filename="../src/resources/languagenames.cpp" line="178"/>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="179"/>
        <source>Norwegian Nynor</source>
        <translation>Norwegisch (Nynorsk)</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="180"/>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="181"/>
        <source>South Ndebele</source>
        <translation>Süd-Ndebele</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="182"/>
        <source>Navajo</source>
        <translation>Navajo</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="183"/>
        <source>Chichewa</source>
        <translation>Chichewa</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="184"/>
        <source>Occitan</source>
        <translation>Okzitanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="185"/>
        <source>Ojibwa</source>
        <translation>Ojibwe</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="186"/>
        <source>Oromo</source>
        <translation>Oromo</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="187"/>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="188"/>
        <source>Ossetian</source>
        <translation>Ossetisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="189"/>
        <source>Panjabi</source>
        <translation>Panjabi</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="190"/>
        <source>Pāli</source>
        <translation>Pali</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="191"/>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="192"/>
        <source>Pashto</source>
        <translation>Paschtu</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="193"/>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="194"/>
        <source>Quechua</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="195"/>
        <source>Romansh</source>
        <translation>Rätoromanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="196"/>
        <source>Kirundi</source>
        <translation>Kirundi</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="197"/>
        <location filename="../src/resources/languagenames.cpp" line="198"/>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="199"/>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="200"/>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="201"/>
        <source>Sanskrit</source>
        <translation>Sanskrit</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="202"/>
        <source>Sardinian</source>
        <translation>Sardisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="203"/>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="204"/>
        <source>Northern Sami</source>
        <translation>Nordsamisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="205"/>
        <source>Sango</source>
        <translation>Sango</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="206"/>
        <source>Sinhala</source>
        <translation>Singhalesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="207"/>
        <location filename="../src/resources/languagenames.cpp" line="208"/>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="209"/>
        <source>Slovene</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="210"/>
        <source>Samoan</source>
        <translation>Samoanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="211"/>
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="212"/>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="213"/>
        <location filename="../src/resources/languagenames.cpp" line="214"/>
        <source>Albanian</source>
        <translation>Albanisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="215"/>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="216"/>
        <source>Swati</source>
        <translation>Swazi</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="217"/>
        <source>Southern Sotho</source>
        <translation>Süd-Sotho</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="218"/>
        <source>Sundanese</source>
        <translation>Sundanesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="219"/>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="220"/>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="221"/>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="222"/>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="223"/>
        <source>Tajik</source>
        <translation>Tadschikisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="224"/>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="225"/>
        <source>Tigrinya</source>
        <translation>Tigrinya</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="226"/>
        <source>Turkmen</source>
        <translation>Turkmenisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="227"/>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="228"/>
        <source>Tswana</source>
        <translation>Tswana</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="229"/>
        <source>Tonga</source>
        <translation>Tongaisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="230"/>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="231"/>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="232"/>
        <source>Tatar</source>
        <translation>Tatarisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="233"/>
        <source>Twi</source>
        <translation>Twi</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="234"/>
        <source>Tahitian</source>
        <translation>Tahitianisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="235"/>
        <source>Uighur</source>
        <translation>Uigurisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="236"/>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="237"/>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="238"/>
        <source>Uzbek</source>
        <translation>Usbekisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="239"/>
        <source>Venda</source>
        <translation>Venda</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="240"/>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="241"/>
        <source>Volapük</source>
        <translation>Volapük</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="242"/>
        <source>Walloon</source>
        <translation>Wallonisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="243"/>
        <source>Wolof</source>
        <translation>Wolof</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="244"/>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="245"/>
        <source>Yiddish</source>
        <translation>Jiddisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="246"/>
        <source>Yoruba</source>
        <translation>Yoruba</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="247"/>
        <source>Zhuang</source>
        <translation>Zhuang</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="248"/>
        <location filename="../src/resources/languagenames.cpp" line="249"/>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="250"/>
        <source>Zulu</source>
        <translation>Zulu</translation>
    </message>
</context>
<context>
    <name>Framework_String</name>
    <message>
        <location filename="../src/framework/forceupdatedcheck.cpp" line="18"/>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <location filename="../src/framework/forceupdatedcheck.cpp" line="19"/>
        <source>You have to update this program to go on using it.</source>
        <translation>Sie müssen dieses Programm aktualisieren, um es weiter verwenden zu können.</translation>
    </message>
</context>
<context>
    <name>ZrAboutDlg</name>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="162"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="163"/>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="164"/>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="165"/>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="166"/>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="167"/>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="168"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="169"/>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="188"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="191"/>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="194"/>
        <source>Home page:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="192"/>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="195"/>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="197"/>
        <source>Copyright © %1 %2</source>
        <translation>Copyright © %1 %2</translation>
    </message>
</context>
<context>
    <name>ZrApplicationUpdate</name>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="118"/>
        <source>No network support.</source>
        <translation>Keine Netzwerkunterstützung.</translation>
    </message>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="247"/>
        <source>Failed to connect network, please check your device and network connection.</source>
        <translation>Die Netzwerkverbindung ist fehlgeschlagen. Bitte überprüfen Sie Ihr Gerät und Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="248"/>
        <source>Error code: %1.</source>
        <translation>Fehlercode: %1.</translation>
    </message>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="265"/>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="277"/>
        <source>Server response error.</source>
        <translation>Fehlerhafte Antwort des Servers.</translation>
    </message>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="283"/>
        <source>The current version is the latest version.</source>
        <translation>Sie verwenden bereits die neueste Version.</translation>
    </message>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="285"/>
        <source>Version %1 was skipped.</source>
        <translation>Version %1 wurde übersprungen.</translation>
    </message>
</context>
<context>
    <name>ZrColorDialog</name>
    <message>
        <location filename="../src/dialogs/color/ZrColorDialog.cpp" line="79"/>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/ZrColorDialog.cpp" line="163"/>
        <source>&amp;Basic colors</source>
        <translation>&amp;Grundfarben</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/ZrColorDialog.cpp" line="164"/>
        <source>&amp;Custom colors</source>
        <translation>&amp;Benutzerdefinierte Farben</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/ZrColorDialog.cpp" line="165"/>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben hinzu&amp;fügen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="66"/>
        <source>Hu&amp;e:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="67"/>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="68"/>
        <source>&amp;Val:</source>
        <translation>&amp;Hellwert:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="69"/>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="70"/>
        <source>&amp;Green:</source>
        <translation>Gr&amp;ün:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="71"/>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;au:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="72"/>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lphakanal:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/coloraccessible.cpp" line="24"/>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/coloraccessible.cpp" line="176"/>
        <source>Hue and saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/coloraccessible.cpp" line="179"/>
        <source>Hue %1, saturation %2</source>
        <translation>Farbton %1, Sättigung %2</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/coloraccessible.cpp" line="210"/>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/coloraccessible.cpp" line="235"/>
        <source>Current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
</context>
<context>
    <name>ZrFontDialog</name>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="169"/>
        <source>Select Font</source>
        <translation>Schriftart auswählen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="290"/>
        <source>&amp;Font</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="291"/>
        <source>Font st&amp;yle</source>
        <translation>Schrifts&amp;til</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="292"/>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="293"/>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="294"/>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="295"/>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="296"/>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="297"/>
        <source>Wr&amp;iting System</source>
        <translation>Schrifts&amp;ystem</translation>
    </message>
</context>
<context>
    <name>ZrMainWindow</name>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="12"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="14"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="16"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="18"/>
        <source>S&amp;kin</source>
        <translation>&amp;Oberfläche</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="20"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="22"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="25"/>
        <source>Pur&amp;chase Package</source>
        <translation>&amp;Paket kaufen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="27"/>
        <source>&amp;Purchase</source>
        <translation>&amp;Kaufen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="29"/>
        <source>&amp;User Help</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="31"/>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="33"/>
        <source>&amp;Support</source>
        <translation>&amp;Support</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="35"/>
        <source>Up&amp;date...</source>
        <translation>&amp;Aktualisieren...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="37"/>
        <source>&amp;Home Page</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="40"/>
        <source>&amp;Visit Product</source>
        <translation>&amp;Produktseite besuchen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="42"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="45"/>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="48"/>
        <source>Checking for updates...</source>
        <translation>Es wird nach Updates gesucht...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="50"/>
        <source>Update Check</source>
        <translation>Update-Prüfung</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="52"/>
        <source>User Help</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="55"/>
        <source>The user help &quot;%1&quot; was not found.</source>
        <translation>Das Benutzerhandbuch „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="58"/>
        <source>No program on this computer can open the user help &quot;%1&quot;.</source>
        <translation>Auf diesem Computer kann kein Programm das Benutzerhandbuch „%1“ öffnen.</translation>
    </message>
</context>
<context>
    <name>ZrMainWindowBase</name>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="12"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="14"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="16"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="18"/>
        <source>S&amp;kin</source>
        <translation>&amp;Oberfläche</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="20"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="22"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="24"/>
        <source>Pur&amp;chase Package</source>
        <translation>&amp;Paket kaufen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="27"/>
        <source>&amp;Purchase</source>
        <translation>&amp;Kaufen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="29"/>
        <source>&amp;User Help</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="31"/>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="33"/>
        <source>&amp;Support</source>
        <translation>&amp;Support</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="35"/>
        <source>Up&amp;date...</source>
        <translation>&amp;Aktualisieren...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="37"/>
        <source>&amp;Home Page</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="39"/>
        <source>&amp;Visit Product</source>
        <translation>&amp;Produktseite besuchen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="42"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="44"/>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="47"/>
        <source>Checking for updates...</source>
        <translation>Es wird nach Updates gesucht...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="50"/>
        <source>Update Check</source>
        <translation>Update-Prüfung</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="52"/>
        <source>User Help</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="54"/>
        <source>The user help &quot;%1&quot; was not found.</source>
        <translation>Das Benutzerhandbuch „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="57"/>
        <source>No program on this computer can open the user help &quot;%1&quot;.</source>
        <translation>Auf diesem Computer kann kein Programm das Benutzerhandbuch „%1“ öffnen.</translation>
    </message>
</context>
<context>
    <name>ZrMessageBox</name>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="37"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="40"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="43"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="46"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="49"/>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="52"/>
        <source>Failure</source>
        <translation>Fehlschlag</translation>
    </message>
</context>
<context>
    <name>ZrNativeMainWindow</name>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="13"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="15"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="17"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="19"/>
        <source>S&amp;kin</source>
        <translation>&amp;Oberfläche</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="21"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="23"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="26"/>
        <source>Pur&amp;chase Package</source>
        <translation>&amp;Paket kaufen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="28"/>
        <source>&amp;Purchase</source>
        <translation>&amp;Kaufen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="30"/>
        <source>&amp;User Help</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="32"/>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="34"/>
        <source>&amp;Support</source>
        <translation>&amp;Support</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="36"/>
        <source>Up&amp;date...</source>
        <translation>&amp;Aktualisieren...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="38"/>
        <source>&amp;Home Page</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="41"/>
        <source>&amp;Visit Product</source>
        <translation>&amp;Produktseite besuchen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="43"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="46"/>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="49"/>
        <source>Checking for updates...</source>
        <translation>Es wird nach Updates gesucht...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="51"/>
        <source>Update Check</source>
        <translation>Update-Prüfung</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="53"/>
        <source>User Help</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="56"/>
        <source>The user help &quot;%1&quot; was not found.</source>
        <translation>Das Benutzerhandbuch „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="59"/>
        <source>No program on this computer can open the user help &quot;%1&quot;.</source>
        <translation>Auf diesem Computer kann kein Programm das Benutzerhandbuch „%1“ öffnen.</translation>
    </message>
</context>
<context>
    <name>ZrPrivate::DownloadDialog</name>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="88"/>
        <source>The download link is not a web link.</source>
        <translation>Der Download-Link ist kein Web-Link.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="90"/>
        <source>There is not enough free disk space for the download.</source>
        <translation>Für den Download ist nicht genug freier Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="92"/>
        <source>The download cannot be saved.</source>
        <translation>Der Download kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="94"/>
        <source>The download was interrupted. Please check your network connection.</source>
        <translation>Der Download wurde unterbrochen. Bitte prüfen Sie Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="98"/>
        <source>The downloaded file is damaged or not the announced one. It was deleted.</source>
        <translation>Die heruntergeladene Datei ist beschädigt oder nicht die angekündigte. Sie wurde gelöscht.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="113"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="115"/>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/dialogs/downloaddialog.cpp" line="118"/>
        <source>about %n min left</source>
        <translation>
            <numerusform>noch etwa %n Minute</numerusform>
            <numerusform>noch etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/dialogs/downloaddialog.cpp" line="119"/>
        <source>about %n s left</source>
        <translation>
            <numerusform>noch etwa %n Sekunde</numerusform>
            <numerusform>noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="141"/>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="142"/>
        <source>Downloading the update...</source>
        <translation>Die Aktualisierung wird heruntergeladen...</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="142"/>
        <source>Downloading %1...</source>
        <translation>%1 wird heruntergeladen...</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="143"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="144"/>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
</context>
<context>
    <name>ZrProgressDialog</name>
    <message>
        <location filename="../src/dialogs/ZrProgressDialog.cpp" line="61"/>
        <location filename="../src/dialogs/ZrProgressDialog.cpp" line="98"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrProgressDialog.cpp" line="62"/>
        <location filename="../src/dialogs/ZrProgressDialog.cpp" line="99"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>ZrSplashScreen</name>
    <message>
        <location filename="../src/dialogs/ZrSplashScreen.cpp" line="30"/>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrSplashScreen.cpp" line="31"/>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrSplashScreen.cpp" line="32"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>ZrUpdateDialog</name>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="141"/>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="142"/>
        <source>You have to update this program to go on using it.</source>
        <translation>Sie müssen dieses Programm aktualisieren, um es weiter verwenden zu können.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="143"/>
        <source>A new version is available. Would you like to update now?</source>
        <translation>Eine neue Version ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="144"/>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="145"/>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="146"/>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="147"/>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
</context>
<context>
    <name>ZrWaitingBar</name>
    <message>
        <location filename="../src/dialogs/accessiblewidgets.cpp" line="40"/>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
</context>
<context>
    <name>ZrWaitingWidget</name>
    <message>
        <location filename="../src/dialogs/accessiblewidgets.cpp" line="70"/>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>ZrWinTitleBar</name>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="84"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="242"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="252"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="85"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="86"/>
        <source>Size</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="87"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="240"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="251"/>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="88"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="244"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="253"/>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="89"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="246"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="254"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="249"/>
        <source>Title bar</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="250"/>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="255"/>
        <source>Window icon</source>
        <translation>Fenstersymbol</translation>
    </message>
</context>
</TS>
