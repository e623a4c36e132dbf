<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DownloadDialog</name>
    <message>
        <location filename="../src/mainwindow/updateflow.cpp" line="290"/>
        <source>The update could not be started.</source>
        <translation>无法启动更新。</translation>
    </message>
</context>
<context>
    <name>Framework_LanguageName_String</name>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="46"/>
        <source>Not Specified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="47"/>
        <source>Afar</source>
        <translation>阿法尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="48"/>
        <source>Abkhaz</source>
        <translation>阿布哈兹语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="49"/>
        <source>Avestan</source>
        <translation>阿维斯陀语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="50"/>
        <source>Afrikaans</source>
        <translation>南非荷兰语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="51"/>
        <source>Akan</source>
        <translation>阿坎语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="52"/>
        <source>Amharic</source>
        <translation>阿姆哈拉语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="53"/>
        <source>Aragonese</source>
        <translation>阿拉贡语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="54"/>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="55"/>
        <source>Assamese</source>
        <translation>阿萨姆语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="56"/>
        <source>Avaric</source>
        <translation>阿瓦尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="57"/>
        <source>Aymara</source>
        <translation>艾马拉语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="58"/>
        <source>Azerbaijani</source>
        <translation>阿塞拜疆语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="59"/>
        <source>Bashkir</source>
        <translation>巴什基尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="60"/>
        <source>Belarusian</source>
        <translation>白俄罗斯语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="61"/>
        <source>Bulgarian</source>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="62"/>
        <source>Bihari</source>
        <translation>比哈尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="63"/>
        <source>Bislama</source>
        <translation>比斯拉马语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="64"/>
        <source>Bambara</source>
        <translation>班巴拉语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="65"/>
        <source>Bengali</source>
        <translation>孟加拉语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="66"/>
        <location filename="../src/resources/languagenames.cpp" line="67"/>
        <source>Tibetan Standard</source>
        <translation>藏语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="68"/>
        <source>Breton</source>
        <translation>布列塔尼语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="69"/>
        <source>Bosnian</source>
        <translation>波斯尼亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="70"/>
        <source>Catalan</source>
        <translation>加泰罗尼亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="71"/>
        <source>Chechen</source>
        <translation>车臣语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="72"/>
        <source>Chamorro</source>
        <translation>查莫罗语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="73"/>
        <source>Corsican</source>
        <translation>科西嘉语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="74"/>
        <source>Cree</source>
        <translation>克里语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="75"/>
        <location filename="../src/resources/languagenames.cpp" line="76"/>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="77"/>
        <source>Old Church Slavonic</source>
        <translation>古教会斯拉夫语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="78"/>
        <source>Chuvash</source>
        <translation>楚瓦什语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="79"/>
        <location filename="../src/resources/languagenames.cpp" line="80"/>
        <source>Welsh</source>
        <translation>威尔士语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="81"/>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="82"/>
        <location filename="../src/resources/languagenames.cpp" line="83"/>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="84"/>
        <source>Divehi</source>
        <translation>迪维希语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="85"/>
        <source>Dzongkha</source>
        <translation>宗卡语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="86"/>
        <source>Ewe</source>
        <translation>埃维语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="87"/>
        <location filename="../src/resources/languagenames.cpp" line="88"/>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="89"/>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="90"/>
        <source>Esperanto</source>
        <translation>世界语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="91"/>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="92"/>
        <source>Estonian</source>
        <translation>爱沙尼亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="93"/>
        <location filename="../src/resources/languagenames.cpp" line="94"/>
        <source>Basque</source>
        <translation>巴斯克语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="95"/>
        <location filename="../src/resources/languagenames.cpp" line="96"/>
        <source>Persian</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="97"/>
        <source>Fula</source>
        <translation>富拉语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="98"/>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="99"/>
        <source>Fijian</source>
        <translation>斐济语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="100"/>
        <source>Faroese</source>
        <translation>法罗语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="101"/>
        <location filename="../src/resources/languagenames.cpp" line="102"/>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="103"/>
        <source>Western Frisian</source>
        <translation>西弗里西亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="104"/>
        <source>Irish</source>
        <translation>爱尔兰语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="105"/>
        <source>Scottish Gaelic</source>
        <translation>苏格兰盖尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="106"/>
        <source>Galician</source>
        <translation>加利西亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="107"/>
        <source>Guaraní</source>
        <translation>瓜拉尼语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="108"/>
        <source>Gujarati</source>
        <translation>古吉拉特语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="109"/>
        <source>Manx</source>
        <translation>马恩岛语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="110"/>
        <source>Hausa</source>
        <translation>豪萨语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="111"/>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="112"/>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="113"/>
        <source>Hiri Motu</source>
        <translation>希里莫图语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="114"/>
        <source>Croatian</source>
        <translation>克罗地亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="115"/>
        <source>Haitian</source>
        <translation>海地克里奥尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="116"/>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="117"/>
        <location filename="../src/resources/languagenames.cpp" line="118"/>
        <source>Armenian</source>
        <translation>亚美尼亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="119"/>
        <source>Herero</source>
        <translation>赫雷罗语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="120"/>
        <source>Interlingua</source>
        <translation>国际语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="121"/>
        <source>Indonesian</source>
        <translation>印度尼西亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="122"/>
        <source>Interlingue</source>
        <translation>西方国际语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="123"/>
        <source>Igbo</source>
        <translation>伊博语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="124"/>
        <source>Nuosu</source>
        <translation>彝语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="125"/>
        <source>Inupiaq</source>
        <translation>伊努皮克语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="126"/>
        <source>Ido</source>
        <translation>伊多语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="127"/>
        <location filename="../src/resources/languagenames.cpp" line="128"/>
        <source>Icelandic</source>
        <translation>冰岛语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="129"/>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="130"/>
        <source>Inuktitut</source>
        <translation>因纽特语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="131"/>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="132"/>
        <source>Javanese</source>
        <translation>爪哇语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="133"/>
        <location filename="../src/resources/languagenames.cpp" line="134"/>
        <source>Georgian</source>
        <translation>格鲁吉亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="135"/>
        <source>Kongo</source>
        <translation>刚果语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="136"/>
        <source>Kikuyu</source>
        <translation>基库尤语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="137"/>
        <source>Kwanyama</source>
        <translation>宽亚玛语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="138"/>
        <source>Kazakh</source>
        <translation>哈萨克语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="139"/>
        <source>Kalaallisut</source>
        <translation>格陵兰语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="140"/>
        <source>Khmer</source>
        <translation>高棉语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="141"/>
        <source>Kannada</source>
        <translation>卡纳达语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="142"/>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="143"/>
        <source>Kanuri</source>
        <translation>卡努里语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="144"/>
        <source>Kashmiri</source>
        <translation>克什米尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="145"/>
        <source>Kurdish</source>
        <translation>库尔德语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="146"/>
        <source>Komi</source>
        <translation>科米语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="147"/>
        <source>Cornish</source>
        <translation>康沃尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="148"/>
        <source>Kirghiz</source>
        <translation>吉尔吉斯语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="149"/>
        <source>Latin</source>
        <translation>拉丁语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="150"/>
        <source>Luxembourgish</source>
        <translation>卢森堡语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="151"/>
        <source>Luganda</source>
        <translation>卢干达语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="152"/>
        <source>Limburgish</source>
        <translation>林堡语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="153"/>
        <source>Lingala</source>
        <translation>林加拉语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="154"/>
        <source>Lao</source>
        <translation>老挝语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="155"/>
        <source>Lithuanian</source>
        <translation>立陶宛语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="156"/>
        <source>Luba-Katanga</source>
        <translation>卢巴-加丹加语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="157"/>
        <source>Latvian</source>
        <translation>拉脱维亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="158"/>
        <source>Malagasy</source>
        <translation>马达加斯加语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="159"/>
        <source>Marshallese</source>
        <translation>马绍尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="160"/>
        <location filename="../src/resources/languagenames.cpp" line="161"/>
        <source>Māori</source>
        <translation>毛利语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="162"/>
        <location filename="../src/resources/languagenames.cpp" line="163"/>
        <source>Macedonian</source>
        <translation>马其顿语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="164"/>
        <source>Malayalam</source>
        <translation>马拉雅拉姆语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="165"/>
        <source>Mongolian</source>
        <translation>蒙古语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="166"/>
        <source>Marathi</source>
        <translation>马拉地语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="167"/>
        <location filename="../src/resources/languagenames.cpp" line="168"/>
        <source>Malay</source>
        <translation>马来语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="169"/>
        <source>Maltese</source>
        <translation>马耳他语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="170"/>
        <location filename="../src/resources/languagenames.cpp" line="171"/>
        <source>Burmese</source>
        <translation>缅甸语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="172"/>
        <source>Nauru</source>
        <translation>瑙鲁语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="173"/>
        <source>Norwegian Bokma</source>
        <translation>书面挪威语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="174"/>
        <source>North Ndebele</source>
        <translation>北恩德贝莱语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="175"/>
        <source>Nepali</source>
        <translation>尼泊尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="176"/>
        <source>Ndonga</source>
        <translation>恩敦加语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="177"/>
        <location filename="../src/resources/languagenames.cpp" line="178"/>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="179"/>
        <source>Norwegian Nynor</source>
        <translation>新挪威语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="180"/>
        <source>Norwegian</source>
        <translation>挪威语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="181"/>
        <source>South Ndebele</source>
        <translation>南恩德贝莱语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="182"/>
        <source>Navajo</source>
        <translation>纳瓦霍语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="183"/>
        <source>Chichewa</source>
        <translation>齐切瓦语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="184"/>
        <source>Occitan</source>
        <translation>奥克语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="185"/>
        <source>Ojibwa</source>
        <translation>奥吉布瓦语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="186"/>
        <source>Oromo</source>
        <translation>奥罗莫语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="187"/>
        <source>Oriya</source>
        <translation>奥里亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="188"/>
        <source>Ossetian</source>
        <translation>奥塞梯语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="189"/>
        <source>Panjabi</source>
        <translation>旁遮普语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="190"/>
        <source>Pāli</source>
        <translation>巴利语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="191"/>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="192"/>
        <source>Pashto</source>
        <translation>普什图语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="193"/>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="194"/>
        <source>Quechua</source>
        <translation>克丘亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="195"/>
        <source>Romansh</source>
        <translation>罗曼什语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="196"/>
        <source>Kirundi</source>
        <translation>基隆迪语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="197"/>
        <location filename="../src/resources/languagenames.cpp" line="198"/>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="199"/>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="200"/>
        <source>Kinyarwanda</source>
        <translation>卢旺达语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="201"/>
        <source>Sanskrit</source>
        <translation>梵语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="202"/>
        <source>Sardinian</source>
        <translation>撒丁语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="203"/>
        <source>Sindhi</source>
        <translation>信德语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="204"/>
        <source>Northern Sami</source>
        <translation>北萨米语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="205"/>
        <source>Sango</source>
        <translation>桑戈语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="206"/>
        <source>Sinhala</source>
        <translation>僧伽罗语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="207"/>
        <location filename="../src/resources/languagenames.cpp" line="208"/>
        <source>Slovak</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="209"/>
        <source>Slovene</source>
        <translation>斯洛文尼亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="210"/>
        <source>Samoan</source>
        <translation>萨摩亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="211"/>
        <source>Shona</source>
        <translation>绍纳语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="212"/>
        <source>Somali</source>
        <translation>索马里语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="213"/>
        <location filename="../src/resources/languagenames.cpp" line="214"/>
        <source>Albanian</source>
        <translation>阿尔巴尼亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="215"/>
        <source>Serbian</source>
        <translation>塞尔维亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="216"/>
        <source>Swati</source>
        <translation>斯瓦蒂语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="217"/>
        <source>Southern Sotho</source>
        <translation>南索托语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="218"/>
        <source>Sundanese</source>
        <translation>巽他语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="219"/>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="220"/>
        <source>Swahili</source>
        <translation>斯瓦希里语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="221"/>
        <source>Tamil</source>
        <translation>泰米尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="222"/>
        <source>Telugu</source>
        <translation>泰卢固语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="223"/>
        <source>Tajik</source>
        <translation>塔吉克语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="224"/>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="225"/>
        <source>Tigrinya</source>
        <translation>提格利尼亚语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="226"/>
        <source>Turkmen</source>
        <translation>土库曼语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="227"/>
        <source>Tagalog</source>
        <translation>他加禄语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="228"/>
        <source>Tswana</source>
        <translation>茨瓦纳语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="229"/>
        <source>Tonga</source>
        <translation>汤加语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="230"/>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="231"/>
        <source>Tsonga</source>
        <translation>聪加语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="232"/>
        <source>Tatar</source>
        <translation>鞑靼语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="233"/>
        <source>Twi</source>
        <translation>契维语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="234"/>
        <source>Tahitian</source>
        <translation>塔希提语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="235"/>
        <source>Uighur</source>
        <translation>维吾尔语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="236"/>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="237"/>
        <source>Urdu</source>
        <translation>乌尔都语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="238"/>
        <source>Uzbek</source>
        <translation>乌兹别克语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="239"/>
        <source>Venda</source>
        <translation>文达语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="240"/>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="241"/>
        <source>Volapük</source>
        <translation>沃拉普克语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="242"/>
        <source>Walloon</source>
        <translation>瓦隆语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="243"/>
        <source>Wolof</source>
        <translation>沃洛夫语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="244"/>
        <source>Xhosa</source>
        <translation>科萨语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="245"/>
        <source>Yiddish</source>
        <translation>意第绪语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="246"/>
        <source>Yoruba</source>
        <translation>约鲁巴语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="247"/>
        <source>Zhuang</source>
        <translation>壮语</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="248"/>
        <location filename="../src/resources/languagenames.cpp" line="249"/>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <location filename="../src/resources/languagenames.cpp" line="250"/>
        <source>Zulu</source>
        <translation>祖鲁语</translation>
    </message>
</context>
<context>
    <name>Framework_String</name>
    <message>
        <location filename="../src/framework/forceupdatedcheck.cpp" line="18"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../src/framework/forceupdatedcheck.cpp" line="19"/>
        <source>You have to update this program to go on using it.</source>
        <translation>您必须更新此程序才能继续使用。</translation>
    </message>
</context>
<context>
    <name>ZrAboutDlg</name>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="162"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="163"/>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="164"/>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="165"/>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="166"/>
        <source>version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="167"/>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="168"/>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="169"/>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="188"/>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="191"/>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="194"/>
        <source>Home page:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="192"/>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="195"/>
        <source>Support:</source>
        <translation>技术支持：</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrAboutDlg.cpp" line="197"/>
        <source>Copyright © %1 %2</source>
        <translation>版权所有 © %1 %2</translation>
    </message>
</context>
<context>
    <name>ZrApplicationUpdate</name>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="118"/>
        <source>No network support.</source>
        <translation>不支持网络。</translation>
    </message>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="247"/>
        <source>Failed to connect network, please check your device and network connection.</source>
        <translation>网络连接失败，请检查您的设备和网络连接。</translation>
    </message>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="248"/>
        <source>Error code: %1.</source>
        <translation>错误代码：%1。</translation>
    </message>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="265"/>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="277"/>
        <source>Server response error.</source>
        <translation>服务器响应错误。</translation>
    </message>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="283"/>
        <source>The current version is the latest version.</source>
        <translation>当前版本已是最新版本。</translation>
    </message>
    <message>
        <location filename="../src/update/ZrApplicationUpdate.cpp" line="285"/>
        <source>Version %1 was skipped.</source>
        <translation>已跳过版本 %1。</translation>
    </message>
</context>
<context>
    <name>ZrColorDialog</name>
    <message>
        <location filename="../src/dialogs/color/ZrColorDialog.cpp" line="79"/>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/ZrColorDialog.cpp" line="163"/>
        <source>&amp;Basic colors</source>
        <translation>基本颜色(&amp;B)</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/ZrColorDialog.cpp" line="164"/>
        <source>&amp;Custom colors</source>
        <translation>自定义颜色(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/ZrColorDialog.cpp" line="165"/>
        <source>&amp;Add to Custom Colors</source>
        <translation>添加到自定义颜色(&amp;A)</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="66"/>
        <source>Hu&amp;e:</source>
        <translation>色调(&amp;E):</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="67"/>
        <source>&amp;Sat:</source>
        <translation>饱和度(&amp;S):</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="68"/>
        <source>&amp;Val:</source>
        <translation>亮度(&amp;V):</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="69"/>
        <source>&amp;Red:</source>
        <translation>红色(&amp;R):</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="70"/>
        <source>&amp;Green:</source>
        <translation>绿色(&amp;G):</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="71"/>
        <source>Bl&amp;ue:</source>
        <translation>蓝色(&amp;U):</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/colorshower.cpp" line="72"/>
        <source>A&amp;lpha channel:</source>
        <translation>Alpha 通道(&amp;L):</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/coloraccessible.cpp" line="24"/>
        <source>Row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/coloraccessible.cpp" line="176"/>
        <source>Hue and saturation</source>
        <translation>色调和饱和度</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/coloraccessible.cpp" line="179"/>
        <source>Hue %1, saturation %2</source>
        <translation>色调 %1，饱和度 %2</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/coloraccessible.cpp" line="210"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../src/dialogs/color/coloraccessible.cpp" line="235"/>
        <source>Current color</source>
        <translation>当前颜色</translation>
    </message>
</context>
<context>
    <name>ZrFontDialog</name>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="169"/>
        <source>Select Font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="290"/>
        <source>&amp;Font</source>
        <translation>字体(&amp;F)</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="291"/>
        <source>Font st&amp;yle</source>
        <translation>字体风格(&amp;Y)</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="292"/>
        <source>&amp;Size</source>
        <translation>大小(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="293"/>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="294"/>
        <source>Stri&amp;keout</source>
        <translation>删除线(&amp;K)</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="295"/>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="296"/>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <location filename="../src/dialogs/font/ZrFontDialog.cpp" line="297"/>
        <source>Wr&amp;iting System</source>
        <translation>书写系统(&amp;I)</translation>
    </message>
</context>
<context>
    <name>ZrMainWindow</name>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="12"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="14"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="16"/>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="18"/>
        <source>S&amp;kin</source>
        <translation>皮肤(&amp;K)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="20"/>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="22"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="25"/>
        <source>Pur&amp;chase Package</source>
        <translation>购买套装(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="27"/>
        <source>&amp;Purchase</source>
        <translation>购买(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="29"/>
        <source>&amp;User Help</source>
        <translation>用户帮助(&amp;U)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="31"/>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="33"/>
        <source>&amp;Support</source>
        <translation>技术支持(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="35"/>
        <source>Up&amp;date...</source>
        <translation>更新(&amp;D)...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="37"/>
        <source>&amp;Home Page</source>
        <translation>主页(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="40"/>
        <source>&amp;Visit Product</source>
        <translation>访问产品页(&amp;V)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="42"/>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="45"/>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="48"/>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="50"/>
        <source>Update Check</source>
        <translation>更新检查</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="52"/>
        <source>User Help</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="55"/>
        <source>The user help &quot;%1&quot; was not found.</source>
        <translation>未找到用户帮助“%1”。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="58"/>
        <source>No program on this computer can open the user help &quot;%1&quot;.</source>
        <translation>此计算机上没有能打开用户帮助“%1”的程序。</translation>
    </message>
</context>
<context>
    <name>ZrMainWindowBase</name>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="12"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="14"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="16"/>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="18"/>
        <source>S&amp;kin</source>
        <translation>皮肤(&amp;K)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="20"/>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="22"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="24"/>
        <source>Pur&amp;chase Package</source>
        <translation>购买套装(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="27"/>
        <source>&amp;Purchase</source>
        <translation>购买(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="29"/>
        <source>&amp;User Help</source>
        <translation>用户帮助(&amp;U)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="31"/>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="33"/>
        <source>&amp;Support</source>
        <translation>技术支持(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="35"/>
        <source>Up&amp;date...</source>
        <translation>更新(&amp;D)...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="37"/>
        <source>&amp;Home Page</source>
        <translation>主页(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="39"/>
        <source>&amp;Visit Product</source>
        <translation>访问产品页(&amp;V)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="42"/>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="44"/>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="47"/>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="50"/>
        <source>Update Check</source>
        <translation>更新检查</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="52"/>
        <source>User Help</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="54"/>
        <source>The user help &quot;%1&quot; was not found.</source>
        <translation>未找到用户帮助“%1”。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="57"/>
        <source>No program on this computer can open the user help &quot;%1&quot;.</source>
        <translation>此计算机上没有能打开用户帮助“%1”的程序。</translation>
    </message>
</context>
<context>
    <name>ZrMessageBox</name>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="37"/>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="40"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="43"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="46"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="49"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrMessageBox.cpp" line="52"/>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>ZrNativeMainWindow</name>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="13"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="15"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="17"/>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="19"/>
        <source>S&amp;kin</source>
        <translation>皮肤(&amp;K)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="21"/>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="23"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="26"/>
        <source>Pur&amp;chase Package</source>
        <translation>购买套装(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="28"/>
        <source>&amp;Purchase</source>
        <translation>购买(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="30"/>
        <source>&amp;User Help</source>
        <translation>用户帮助(&amp;U)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="32"/>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="34"/>
        <source>&amp;Support</source>
        <translation>技术支持(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="36"/>
        <source>Up&amp;date...</source>
        <translation>更新(&amp;D)...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="38"/>
        <source>&amp;Home Page</source>
        <translation>主页(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="41"/>
        <source>&amp;Visit Product</source>
        <translation>访问产品页(&amp;V)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="43"/>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="46"/>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="49"/>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="51"/>
        <source>Update Check</source>
        <translation>更新检查</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="53"/>
        <source>User Help</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="56"/>
        <source>The user help &quot;%1&quot; was not found.</source>
        <translation>未找到用户帮助“%1”。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/mainwindowkind.cpp" line="59"/>
        <source>No program on this computer can open the user help &quot;%1&quot;.</source>
        <translation>此计算机上没有能打开用户帮助“%1”的程序。</translation>
    </message>
</context>
<context>
    <name>ZrPrivate::DownloadDialog</name>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="88"/>
        <source>The download link is not a web link.</source>
        <translation>下载链接不是网页链接。</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="90"/>
        <source>There is not enough free disk space for the download.</source>
        <translation>磁盘空间不足，无法下载。</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="92"/>
        <source>The download cannot be saved.</source>
        <translation>无法保存下载的文件。</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="94"/>
        <source>The download was interrupted. Please check your network connection.</source>
        <translation>下载已中断。请检查网络连接。</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="98"/>
        <source>The downloaded file is damaged or not the announced one. It was deleted.</source>
        <translation>下载的文件已损坏或与公布的文件不符，已将其删除。</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="113"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="115"/>
        <source>%1/s</source>
        <translation>%1/秒</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/dialogs/downloaddialog.cpp" line="118"/>
        <source>about %n min left</source>
        <translation>
            <numerusform>剩余约 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/dialogs/downloaddialog.cpp" line="119"/>
        <source>about %n s left</source>
        <translation>
            <numerusform>剩余约 %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="141"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="142"/>
        <source>Downloading the update...</source>
        <translation>正在下载更新...</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="142"/>
        <source>Downloading %1...</source>
        <translation>正在下载 %1...</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="143"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/dialogs/downloaddialog.cpp" line="144"/>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
</context>
<context>
    <name>ZrProgressDialog</name>
    <message>
        <location filename="../src/dialogs/ZrProgressDialog.cpp" line="61"/>
        <location filename="../src/dialogs/ZrProgressDialog.cpp" line="98"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrProgressDialog.cpp" line="62"/>
        <location filename="../src/dialogs/ZrProgressDialog.cpp" line="99"/>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>ZrSplashScreen</name>
    <message>
        <location filename="../src/dialogs/ZrSplashScreen.cpp" line="30"/>
        <source>Load...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrSplashScreen.cpp" line="31"/>
        <source>Copyright</source>
        <translation>版权所有</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrSplashScreen.cpp" line="32"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>ZrUpdateDialog</name>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="141"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="142"/>
        <source>You have to update this program to go on using it.</source>
        <translation>您必须更新此程序才能继续使用。</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="143"/>
        <source>A new version is available. Would you like to update now?</source>
        <translation>有新版本可用。是否立即更新？</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="144"/>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="145"/>
        <source>Remind Me Later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="146"/>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ZrUpdateDialog.cpp" line="147"/>
        <source>Release notes</source>
        <translation>发行说明</translation>
    </message>
</context>
<context>
    <name>ZrWaitingBar</name>
    <message>
        <location filename="../src/dialogs/accessiblewidgets.cpp" line="40"/>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
</context>
<context>
    <name>ZrWaitingWidget</name>
    <message>
        <location filename="../src/dialogs/accessiblewidgets.cpp" line="70"/>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
</context>
<context>
    <name>ZrWinTitleBar</name>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="84"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="242"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="252"/>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="85"/>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="86"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="87"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="240"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="251"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="88"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="244"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="253"/>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <location filename="../src/platform/systemmenu_unix.cpp" line="89"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="246"/>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="254"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="249"/>
        <source>Title bar</source>
        <translation>标题栏</translation>
    </message>
    <message>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="250"/>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <location filename="../src/window/ZrWinTitleBar.cpp" line="255"/>
        <source>Window icon</source>
        <translation>窗口图标</translation>
    </message>
</context>
</TS>
