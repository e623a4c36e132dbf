/*
 * Turns language codes into names from two constant tables. One lookup gives a language's name in
 * that language and, for codes the table lacks, the English name QLocale knows. The other finds
 * the English name of a two- or three-letter ISO code and returns it as untranslated source text,
 * to be translated in the context defined here. The two lookups are independent: neither reads the
 * other's table, so a language added to one is not known to the other. Nothing is modified at run
 * time, so the functions can be called in any order.
 */
#include "languagenames_p.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstring>
#include <iterator>

namespace ZrPrivate {

namespace {

// One row of nativeNames. nativeLanguageName() compares the whole code, so a regional variant
// needs a row of its own: "zh_CN", "zh_TW" and "zh_HK" each have one, while plain "zh" has none
// and takes the QLocale route. The codes in the table are all different, so the order of the rows
// does not affect the result.
struct NativeName
{
    // Plain ASCII, with an underscore before the region and the region in capitals. The spelling
    // must equal the code that is passed in, character for character: "zh-CN" or "zh_cn" would not
    // find the "zh_CN" row.
    const char *code;
    // Decoded with QString::fromUtf8(), so the literals must reach the program as UTF-8 bytes. If
    // this source were saved or compiled in another encoding, names such as "Français" would come
    // out garbled, while pure ASCII ones such as "Deutsch" would still look right.
    const char *name; // UTF-8
};

// Each language's name in that language, as the language menus show it.
const NativeName nativeNames[] = {
    {"zh_CN", "简体中文"}, {"zh_TW", "繁體中文"},  {"zh_HK", "繁體中文(HK)"},
    {"en", "English"},     {"de", "Deutsch"},      {"el", "Ελληνικά"},
    {"fr", "Français"},    {"it", "Italiano"},     {"es", "Español"},
    {"pt", "Português"},   {"ru", "русский язык"}, {"ja", "日本語"},
    {"ko", "韓國語"},      {"ar", "العربية"},      {"bg", "български език"},
    {"th", "ไทย"},         {"he", "עברית"},        {"ca", "Català"},
    {"cs", "česky"},       {"da", "dansk"},        {"fi", "suomi"},
    {"hu", "Magyar"},      {"is", "Íslenska"},     {"nl", "Nederlands"},
    {"no", "Norsk"},       {"pl", "polski"},       {"rm", "rumantsch grischun"},
    {"ro", "română"},      {"hr", "hrvatski"},     {"sk", "slovenčina"},
    {"sq", "Shqip"},       {"sv", "svenska"},      {"tr", "Türkçe"},
    {"bo", "བོད་ཡིག"},
};

// One row of isoLanguages, pairing a two-letter and a three-letter code with one English name. A
// language with two three-letter codes takes two rows that repeat the two-letter code and the
// name: German is {"de", "ger"} and {"de", "deu"}. Keep the name identical in both, because "de"
// and "ger" are answered from the first row and "deu" from the second; different names would make
// the answer depend on which code was asked for.
struct IsoLanguage
{
    // Two characters plus the terminating zero that strcmp() relies on. The codes are stored in
    // the row itself rather than through a pointer, so a literal that is too long for the array is
    // rejected by the compiler instead of being cut.
    char twoLetters[3];
    // Three characters plus the terminating zero. This is the column that tells the paired rows
    // apart, for example "chi" and "zho" for Chinese.
    char threeLetters[4];
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools,
    // so the row holds English whatever language is active. The text is also the key under which a
    // translation is found: after a change of spelling here, existing translations no longer match
    // and the English text is shown instead.
    const char *englishName; // source text in the context languageNameContext
};

// ISO 639-1 and 639-2 codes. Where 639-2 has a bibliographic and a terminology code
// there are two rows, bibliographic first. The two Norwegian names are cut short as
// the translations already shipped expect them.
const IsoLanguage isoLanguages[] = {
    {"  ", "   ", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Not Specified")},
    {"aa", "aar", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Afar")},
    {"ab", "abk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Abkhaz")},
    {"ae", "ave", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Avestan")},
    {"af", "afr", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Afrikaans")},
    {"ak", "aka", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Akan")},
    {"am", "amh", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Amharic")},
    {"an", "arg", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Aragonese")},
    {"ar", "ara", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Arabic")},
    {"as", "asm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Assamese")},
    {"av", "ava", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Avaric")},
    {"ay", "aym", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Aymara")},
    {"az", "aze", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Azerbaijani")},
    {"ba", "bak", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bashkir")},
    {"be", "bel", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Belarusian")},
    {"bg", "bul", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bulgarian")},
    {"bh", "bih", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bihari")},
    {"bi", "bis", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bislama")},
    {"bm", "bam", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bambara")},
    {"bn", "ben", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bengali")},
    {"bo", "tib", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tibetan Standard")},
    {"bo", "bod", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tibetan Standard")},
    {"br", "bre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Breton")},
    {"bs", "bos", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bosnian")},
    {"ca", "cat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Catalan")},
    {"ce", "che", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chechen")},
    {"ch", "cha", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chamorro")},
    {"co", "cos", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Corsican")},
    {"cr", "cre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Cree")},
    {"cs", "cze", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Czech")},
    {"cs", "ces", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Czech")},
    {"cu", "chu", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Old Church Slavonic")},
    {"cv", "chv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chuvash")},
    {"cy", "wel", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Welsh")},
    {"cy", "cym", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Welsh")},
    {"da", "dan", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Danish")},
    {"de", "ger", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "German")},
    {"de", "deu", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "German")},
    {"dv", "div", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Divehi")},
    {"dz", "dzo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Dzongkha")},
    {"ee", "ewe", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ewe")},
    {"el", "gre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Greek")},
    {"el", "ell", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Greek")},
    {"en", "eng", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "English")},
    {"eo", "epo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Esperanto")},
    {"es", "spa", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Spanish")},
    {"et", "est", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Estonian")},
    {"eu", "baq", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Basque")},
    {"eu", "eus", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Basque")},
    {"fa", "per", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Persian")},
    {"fa", "fas", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Persian")},
    {"ff", "ful", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Fula")},
    {"fi", "fin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Finnish")},
    {"fj", "fij", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Fijian")},
    {"fo", "fao", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Faroese")},
    {"fr", "fre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "French")},
    {"fr", "fra", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "French")},
    {"fy", "fry", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Western Frisian")},
    {"ga", "gle", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Irish")},
    {"gd", "gla", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Scottish Gaelic")},
    {"gl", "glg", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Galician")},
    {"gn", "grn", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Guaraní")},
    {"gu", "guj", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Gujarati")},
    {"gv", "glv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Manx")},
    {"ha", "hau", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hausa")},
    {"he", "heb", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hebrew")},
    {"hi", "hin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hindi")},
    {"ho", "hmo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hiri Motu")},
    {"hr", "hrv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Croatian")},
    {"ht", "hat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Haitian")},
    {"hu", "hun", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hungarian")},
    {"hy", "arm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Armenian")},
    {"hy", "hye", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Armenian")},
    {"hz", "her", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Herero")},
    {"ia", "ina", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Interlingua")},
    {"id", "ind", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Indonesian")},
    {"ie", "ile", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Interlingue")},
    {"ig", "ibo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Igbo")},
    {"ii", "iii", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Nuosu")},
    {"ik", "ipk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Inupiaq")},
    {"io", "ido", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ido")},
    {"is", "ice", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Icelandic")},
    {"is", "isl", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Icelandic")},
    {"it", "ita", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Italian")},
    {"iu", "iku", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Inuktitut")},
    {"ja", "jpn", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Japanese")},
    {"jv", "jav", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Javanese")},
    {"ka", "geo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Georgian")},
    {"ka", "kat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Georgian")},
    {"kg", "kon", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kongo")},
    {"ki", "kik", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kikuyu")},
    {"kj", "kua", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kwanyama")},
    {"kk", "kaz", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kazakh")},
    {"kl", "kal", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kalaallisut")},
    {"km", "khm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Khmer")},
    {"kn", "kan", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kannada")},
    {"ko", "kor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Korean")},
    {"kr", "kau", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kanuri")},
    {"ks", "kas", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kashmiri")},
    {"ku", "kur", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kurdish")},
    {"kv", "kom", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Komi")},
    {"kw", "cor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Cornish")},
    {"ky", "kir", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kirghiz")},
    {"la", "lat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Latin")},
    {"lb", "ltz", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Luxembourgish")},
    {"lg", "lug", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Luganda")},
    {"li", "lim", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Limburgish")},
    {"ln", "lin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Lingala")},
    {"lo", "lao", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Lao")},
    {"lt", "lit", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Lithuanian")},
    {"lu", "lub", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Luba-Katanga")},
    {"lv", "lav", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Latvian")},
    {"mg", "mlg", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malagasy")},
    {"mh", "mah", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Marshallese")},
    {"mi", "mao", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Māori")},
    {"mi", "mri", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Māori")},
    {"mk", "mac", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Macedonian")},
    {"mk", "mkd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Macedonian")},
    {"ml", "mal", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malayalam")},
    {"mn", "mon", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Mongolian")},
    {"mr", "mar", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Marathi")},
    {"ms", "may", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malay")},
    {"ms", "msa", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malay")},
    {"mt", "mlt", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Maltese")},
    {"my", "bur", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Burmese")},
    {"my", "mya", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Burmese")},
    {"na", "nau", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Nauru")},
    {"nb", "nob", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Norwegian Bokma")},
    {"nd", "nde", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "North Ndebele")},
    {"ne", "nep", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Nepali")},
    {"ng", "ndo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ndonga")},
    {"nl", "dut", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Dutch")},
    {"nl", "nld", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Dutch")},
    {"nn", "nno", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Norwegian Nynor")},
    {"no", "nor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Norwegian")},
    {"nr", "nbl", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "South Ndebele")},
    {"nv", "nav", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Navajo")},
    {"ny", "nya", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chichewa")},
    {"oc", "oci", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Occitan")},
    {"oj", "oji", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ojibwa")},
    {"om", "orm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Oromo")},
    {"or", "ori", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Oriya")},
    {"os", "oss", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ossetian")},
    {"pa", "pan", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Panjabi")},
    {"pi", "pli", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Pāli")},
    {"pl", "pol", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Polish")},
    {"ps", "pus", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Pashto")},
    {"pt", "por", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Portuguese")},
    {"qu", "que", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Quechua")},
    {"rm", "roh", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Romansh")},
    {"rn", "run", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kirundi")},
    {"ro", "rum", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Romanian")},
    {"ro", "ron", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Romanian")},
    {"ru", "rus", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Russian")},
    {"rw", "kin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kinyarwanda")},
    {"sa", "san", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sanskrit")},
    {"sc", "srd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sardinian")},
    {"sd", "snd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sindhi")},
    {"se", "sme", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Northern Sami")},
    {"sg", "sag", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sango")},
    {"si", "sin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sinhala")},
    {"sk", "slo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Slovak")},
    {"sk", "slk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Slovak")},
    {"sl", "slv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Slovene")},
    {"sm", "smo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Samoan")},
    {"sn", "sna", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Shona")},
    {"so", "som", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Somali")},
    {"sq", "alb", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Albanian")},
    {"sq", "sqi", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Albanian")},
    {"sr", "srp", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Serbian")},
    {"ss", "ssw", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Swati")},
    {"st", "sot", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Southern Sotho")},
    {"su", "sun", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sundanese")},
    {"sv", "swe", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Swedish")},
    {"sw", "swa", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Swahili")},
    {"ta", "tam", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tamil")},
    {"te", "tel", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Telugu")},
    {"tg", "tgk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tajik")},
    {"th", "tha", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Thai")},
    {"ti", "tir", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tigrinya")},
    {"tk", "tuk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Turkmen")},
    {"tl", "tgl", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tagalog")},
    {"tn", "tsn", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tswana")},
    {"to", "ton", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tonga")},
    {"tr", "tur", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Turkish")},
    {"ts", "tso", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tsonga")},
    {"tt", "tat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tatar")},
    {"tw", "twi", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Twi")},
    {"ty", "tah", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tahitian")},
    {"ug", "uig", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Uighur")},
    {"uk", "ukr", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ukrainian")},
    {"ur", "urd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Urdu")},
    {"uz", "uzb", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Uzbek")},
    {"ve", "ven", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Venda")},
    {"vi", "vie", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Vietnamese")},
    {"vo", "vol", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Volapük")},
    {"wa", "wln", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Walloon")},
    {"wo", "wol", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Wolof")},
    {"xh", "xho", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Xhosa")},
    {"yi", "yid", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Yiddish")},
    {"yo", "yor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Yoruba")},
    {"za", "zha", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Zhuang")},
    {"zh", "chi", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chinese")},
    {"zh", "zho", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chinese")},
    {"zu", "zul", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Zulu")},
};

} // namespace

// Must stay equal to the context written out in every QT_TRANSLATE_NOOP row above. The rows repeat
// it as a literal because the tool that collects the texts reads the source and does not evaluate
// constants. If the two differ, the texts are filed under one context and looked up under another,
// and no translation is found. A const array at namespace scope is local to its source file unless
// an earlier declaration makes it extern, so other files can link to it only through such a
// declaration.
const char languageNameContext[] = "Framework_LanguageName_String";

// Returns the English source text for a two- or three-letter code, or nullptr when there is none.
// The length of the code selects the column to search, and the first matching row wins: "de" stops
// at the "ger" row, "deu" goes on to the next one, and both give "German". The result points to a
// string literal, so it stays valid for the whole run and must not be freed. It is not translated
// yet; that takes a lookup with languageNameContext.
const char *isoLanguageSourceName(const char *code)
{
    // Has to come before strlen(), which must not be given a null pointer. The caller gets the
    // same answer as for an unknown code.
    if (!code)
        return nullptr;
    // Counts bytes up to the terminating zero, not characters. For the ASCII codes in the table
    // the two are the same.
    const std::size_t length = std::strlen(code);
    // Turns away the empty string and codes with a region such as "zh_CN" (length 5) without a
    // scan; the region is not stripped to try "zh". It also means that below this point a length
    // other than 2 is exactly 3, which the choice of column depends on.
    if (length != 2 && length != 3)
        return nullptr;
    // Plain linear search from the top. The first row holds blanks instead of letters, so a code
    // of two or three spaces gives "Not Specified" rather than nullptr, while a single space has
    // already been turned away by its length.
    for (const IsoLanguage &language : isoLanguages) {
        // The column depends only on the length, so a code is never compared with codes of the
        // other kind: "fi" is checked against "fi", not against "fin" or "fij".
        const char *candidate = length == 2 ? language.twoLetters : language.threeLetters;
        // Compares the characters, not the pointers, and is case-sensitive: "de" matches, "DE" and
        // "Deu" do not. A caller with codes in capitals has to convert them to lower case first.
        if (std::strcmp(candidate, code) == 0)
            return language.englishName;
    }
    // Reached for a code of the right length that has no row, such as "xx". Null rather than an
    // empty text lets the caller choose its own substitute.
    return nullptr;
}

// Gives the number of rows, which is larger than the number of languages: the "Not Specified" row
// counts, and a language with two three-letter codes, such as German or Chinese, counts twice.
int isoLanguageCount()
{
    // The size is taken from the array at compile time, so it follows when rows are added or
    // removed.
    return int(std::size(isoLanguages));
}

// Looks for an exact match in nativeNames and otherwise lets QLocale interpret the code. The two
// routes give different kinds of name: "de" is in the table and gives "Deutsch", whereas "de_DE"
// is not and gives the English "German". Likewise "zh_TW" has its own entry, but "zh" ends up as
// "Chinese". To show another language or variant under its own name, add a row for the exact code.
// The fallback does not consult isoLanguages or the translators, so its wording may differ from
// the names there.
QString nativeLanguageName(const QString &code)
{
    // The table is searched first because QLocale keeps only the language here and drops the
    // region: through the fallback, "zh_CN" and "zh_TW" would both read "Chinese".
    for (const NativeName &entry : nativeNames) {
        // An empty or null code equals no entry, so it passes through the loop and goes to QLocale
        // like any code without a row.
        if (code == QLatin1String(entry.code))
            return QString::fromUtf8(entry.name);
    }
    // QLocale falls back to the C locale for a code it does not know.
    return QLocale::languageToString(QLocale(code).language());
}

} // namespace ZrPrivate
