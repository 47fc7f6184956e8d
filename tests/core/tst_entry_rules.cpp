// The entry rules: checks on Enter with their messages, date and time checks, and the
// keys as they are typed.

#include "core/entry/EntryRules.h"
#include "core/entry/SiteAlert.h"
#include "core/log/LogDate.h"
#include "core/texts/Texts.h"

#include <QTest>

using namespace zuz;
using entry::Field;
using FieldTexts = QMap<int, QString>; // a field (as int) and its text

// Lets Field, Language and LogDate travel through the QTest data columns and QFETCH of the
// data-driven tests below.
Q_DECLARE_METATYPE(zuz::entry::Field)
Q_DECLARE_METATYPE(zuz::Language)
Q_DECLARE_METATYPE(zuz::LogDate)

namespace {

// Hands the text to refusalOnEnter as Latin-1 bytes. When the text is refused, looks the message
// up in the given language and reads it as UTF-8. An accepted text gives an empty QString, which
// the data rows write as "".
QString refusalText(Field field, const QString& text, Language language)
{
    const auto refusal = entry::refusalOnEnter(field, text.toLatin1().toStdString());
    return refusal ? QString::fromUtf8(zuz::text(*refusal, language).data()) : QString();
}

// The text a field shows after `typed` is typed into it, one key at a time.
QString typeInto(Field field, const QString& typed, bool separators)
{
    // Each key sees the text built so far, so its effect can depend on what is already there. An
    // effect may add a separator ahead of the key, which is how "010116" with separators on ends
    // up as "01/01/16".
    std::string text;
    for (const QChar c : typed) {
        // The QChar is cut to one byte, so only Latin-1 characters pass through unchanged.
        const auto effect = entry::keyEffect(field, char(c.unicode()), text, separators);
        text += effect.separatorFirst;
        text += effect.character;
    }
    return QString::fromStdString(text);
}

} // namespace

class EntryRulesTest : public QObject {
    Q_OBJECT

private slots:
    // The limits follow the log's fixed columns. A callsign holds up to 12 characters. A reference
    // holds at most 10, so a prefix of 5 plus the dash and 4 digits fits exactly (3D2FF-0025). A
    // prefix of 6 gets the fit message, and one of 8 gets the plain limit.
    void refusalOnEnter_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // French; empty when accepted
        QTest::newRow("callsign empty") << Field::Ind_A << ""
                                        << "Entrez un indicatif";
        QTest::newRow("callsign 12") << Field::Ind_A << "F4ABCDEFGHIJ"
                                     << "";
        QTest::newRow("callsign 13") << Field::Ind_A << "F4ABCDEFGHIJK"
                                     << "12 caracteres maxi pour l'indicatif";
        QTest::newRow("prefix empty") << Field::Ref_A << ""
                                      << "Entrez un préfixe";
        QTest::newRow("prefix 5") << Field::Ref_A << "3D2FF"
                                  << "";
        QTest::newRow("prefix 6 does not fit the log")
            << Field::Ref_A << "ABCDFF"
            << "5 caracteres maxi pour le préfixe : la référence doit tenir en 10 caracteres";
        QTest::newRow("prefix 8") << Field::Ref_A << "ABCDEFFF"
                                  << "7 caracteres maxi pour le préfixe";
        QTest::newRow("number empty") << Field::Num_A << ""
                                      << "Entrez un numero";
        // Length is checked before digits: "25" is all digits yet is refused for having fewer than
        // four.
        QTest::newRow("number 25") << Field::Num_A << "25"
                                   << "4 caracteres pour le numero";
        QTest::newRow("number 0025") << Field::Num_A << "0025"
                                     << "";
        QTest::newRow("number 12A4") << Field::Num_A << "12A4"
                                     << "Le numéro ne contient que des chiffres";
        QTest::newRow("number with a blank") << Field::Num_A << "12 4"
                                             << "Le numéro ne contient que des chiffres";
        // A prefix must end in FF with something before it. FF alone and a prefix with a dash
        // inside are refused with the same message.
        QTest::newRow("prefix without FF") << Field::Ref_A << "ABC"
                                           << "Le préfixe d'une référence finit par FF (FFF, "
                                              "ONFF, I1FF...)";
        QTest::newRow("prefix FF alone") << Field::Ref_A << "FF"
                                         << "Le préfixe d'une référence finit par FF (FFF, "
                                            "ONFF, I1FF...)";
        QTest::newRow("prefix with a dash") << Field::Ref_A << "F-FF"
                                            << "Le préfixe d'une référence finit par FF (FFF, "
                                               "ONFF, I1FF...)";
        QTest::newRow("date empty") << Field::Date_A << ""
                                    << "Entrez une date";
        // A short day is refused for its form, not as an impossible day. A four-digit year also
        // fails the form even when the month is out of range, as the 15/13/2024 row shows.
        QTest::newRow("date 1/1/16") << Field::Date_A << "1/1/16"
                                     << "Le format de la date doit etre JJ/MM/AA";
        QTest::newRow("date ok") << Field::Date_A << "31/12/99"
                                 << "";
        // The form is right, the day does not exist: not the format's message.
        QTest::newRow("date 31/02/24") << Field::Date_A << "31/02/24"
                                       << "Cette date n'existe pas : vérifiez le jour et le mois";
        QTest::newRow("date 29/02/23") << Field::Date_A << "29/02/23"
                                       << "Cette date n'existe pas : vérifiez le jour et le mois";
        QTest::newRow("date 00/01/24") << Field::Date_A << "00/01/24"
                                       << "Cette date n'existe pas : vérifiez le jour et le mois";
        QTest::newRow("date 15/13/24") << Field::Date_A << "15/13/24"
                                       << "Cette date n'existe pas : vérifiez le jour et le mois";
        QTest::newRow("date 15/13/2024") << Field::Date_A << "15/13/2024"
                                         << "Le format de la date doit etre JJ/MM/AA";
        QTest::newRow("time empty") << Field::Heure_A << ""
                                    << "Entrez une Heure";
        // An hour out of range, such as 31, gets the format message, not a separate range message.
        QTest::newRow("time 31:12") << Field::Heure_A << "31:12"
                                    << "Le format de l'heure doit etre HH:MM";
        QTest::newRow("mode empty") << Field::Mode_A << ""
                                    << "Entrez un Mode";
        QTest::newRow("mode 3") << Field::Mode_A << "PSK"
                                << "";
        QTest::newRow("mode 4") << Field::Mode_A << "RTTY"
                                << "3 caracteres maxi pour le Mode";
        QTest::newRow("band empty") << Field::Bande_A << ""
                                    << "Entrez une Bande";
        QTest::newRow("band 7") << Field::Bande_A << "432 Mhz"
                                << "";
        QTest::newRow("band 8") << Field::Bande_A << "1296 Mhz"
                                << "7 caracteres maxi pour la Bande";
        QTest::newRow("report empty") << Field::RST_A << ""
                                      << "Entrez un Report";
        QTest::newRow("report 59") << Field::RST_A << "59"
                                   << "";
        // The first digit of a report is the R of RST and must be 0 to 5. A letter there gets the
        // same message, and RST_B follows the same rule as RST_A.
        QTest::newRow("report 69") << Field::RST_B << "69"
                                   << "R (de RST)doit etre compris entre 0 et 5";
        QTest::newRow("report A9") << Field::RST_A << "A9"
                                   << "R (de RST)doit etre compris entre 0 et 5";
        // Four characters are refused for length, whatever the digits are.
        QTest::newRow("report 4 digits") << Field::RST_B << "5999"
                                         << "3 caracteres maxi pour le Report";
        // The site name may stay empty; 60 characters pass and 61 are refused.
        QTest::newRow("site name empty") << Field::Rem_A << ""
                                         << "";
        QTest::newRow("site name 60") << Field::Rem_A << QString(60, 'S') << "";
        QTest::newRow("site name 61")
            << Field::Rem_A << QString(61, 'S') << "60 caracteres maxi pour le nom du Site";
        // The QSL check box has no text to refuse, so it always passes.
        QTest::newRow("check box") << Field::QSL_A << ""
                                   << "";
    }

    void refusalOnEnter()
    {
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(refusalText(field, text, Language::Francais), message);
    }

    // The save checks every field as Enter does and names the first refused, in chain order.
    void firstRefusal_data()
    {
        // Only the fields listed in a row change; every other field keeps the valid contact's text
        // set in firstRefusal.
        QTest::addColumn<FieldTexts>("changed"); // over a valid contact
        QTest::addColumn<int>("field");          // -1: every field passes
        QTest::addColumn<QString>("message");
        QTest::newRow("all valid") << FieldTexts{} << -1 << "";
        QTest::newRow("impossible date")
            << FieldTexts{{int(Field::Date_A), "31/04/16"}} << int(Field::Date_A)
            << "Cette date n'existe pas : vérifiez le jour et le mois";
        // "5//4//24" has eight characters, like DD/MM/YY, but not that form, so the format message
        // comes, not the impossible-day one.
        QTest::newRow("date typed with doubled separators")
            << FieldTexts{{int(Field::Date_A), "5//4//24"}} << int(Field::Date_A)
            << "Le format de la date doit etre JJ/MM/AA";
        // Two bad fields at once: the time comes before the sent report in the chain, so only the
        // time's refusal is named.
        QTest::newRow("first in chain order")
            << FieldTexts{{int(Field::RST_B), "69"}, {int(Field::Heure_A), "24:00"}}
            << int(Field::Heure_A) << "Le format de l'heure doit etre HH:MM";
        QTest::newRow("emptied callsign")
            << FieldTexts{{int(Field::Ind_A), ""}} << int(Field::Ind_A) << "Entrez un indicatif";
        QTest::newRow("site name too long")
            << FieldTexts{{int(Field::Rem_A), QString(61, 'S')}} << int(Field::Rem_A)
            << "60 caracteres maxi pour le nom du Site";
        // A field changed after its Enter: the save still refuses what is no reference.
        QTest::newRow("number with a letter")
            << FieldTexts{{int(Field::Num_A), "00a5"}} << int(Field::Num_A)
            << "Le numéro ne contient que des chiffres";
        // "XYZ" fits the length limits but does not end in FF, so the save refuses it on form.
        QTest::newRow("prefix of no award")
            << FieldTexts{{int(Field::Ref_A), "XYZ"}} << int(Field::Ref_A)
            << "Le préfixe d'une référence finit par FF (FFF, ONFF, I1FF...)";
    }

    void firstRefusal()
    {
        QFETCH(FieldTexts, changed);
        QFETCH(int, field);
        QFETCH(QString, message);
        const FieldTexts valid = {{int(Field::Ind_A), "F4ABC"},    {int(Field::Ref_A), "FFF"},
                                  {int(Field::Num_A), "0025"},     {int(Field::Date_A), "03/04/16"},
                                  {int(Field::Heure_A), "18:38"},  {int(Field::Mode_A), "CW"},
                                  {int(Field::Bande_A), "14 Mhz"}, {int(Field::RST_A), "599"},
                                  {int(Field::RST_B), "599"},      {int(Field::Rem_A), ""}};
        // Fields named in neither map, such as the QSL boxes, read as an empty QString through
        // QMap::value, and those fields accept empty text.
        const auto refusal = entry::firstRefusal(
            [&](Field f) { return changed.value(int(f), valid.value(int(f))).toStdString(); });
        // -1 stands for no refusal; the message is compared only when a field was refused.
        QCOMPARE(refusal ? int(refusal->field) : -1, field);
        if (refusal)
            QCOMPARE(QString::fromUtf8(zuz::text(refusal->message, Language::Francais).data()),
                     message);
    }

    void messagesInEachLanguage_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("number, Italian wording")
            << Field::Num_A << "" << Language::Italien << "Immettere un rapporto";
        QTest::newRow("number length, English")
            << Field::Num_A << "1" << Language::Anglais << "4 characters for the number";
        QTest::newRow("date format, English") << Field::Date_A << "1/13/16" << Language::Anglais
                                              << "The date format should be DD / MM / AA";
        QTest::newRow("impossible date, English")
            << Field::Date_A << "01/13/16" << Language::Anglais
            << "This date does not exist: check the day and the month";
        QTest::newRow("impossible date, Italian")
            << Field::Date_A << "29/02/23" << Language::Italien
            << "Questa data non esiste: controllare il giorno e il mese";
        // "9" is a single character, yet it is refused by the R rule: 9 is outside 0 to 5.
        QTest::newRow("R of RST, Italian")
            << Field::RST_A << "9" << Language::Italien << "R (di RST) : solo valori tra 0 e 5)";
        QTest::newRow("site name, Italian") << Field::Rem_A << QString(61, 'X') << Language::Italien
                                            << "Max 60caratteri per il nome del Castello";
        QTest::newRow("prefix, English")
            << Field::Ref_A << "ABCDEFGH" << Language::Anglais << "7 characters max for the Prefix";
        QTest::newRow("number digits, Italian")
            << Field::Num_A << "00a5" << Language::Italien << "Il numero contiene solo cifre";
        QTest::newRow("number digits, English")
            << Field::Num_A << "00a5" << Language::Anglais << "The number holds digits only";
        QTest::newRow("prefix form, Italian")
            << Field::Ref_A << "ABC" << Language::Italien
            << "Il prefisso di una referenza finisce con FF (IFF, FFF, ONFF...)";
    }

    void messagesInEachLanguage()
    {
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(Language, language);
        QFETCH(QString, message);
        QCOMPARE(refusalText(field, text, language), message);
    }

    // The alert of a site already in the log says whether this contact's band and mode
    // are new there.
    void alreadyContactedText_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("both worked") << "14 Mhz"
                                     << "SSB" << Language::Francais
                                     << "Site deja contacté le 02/03/24 : bande et mode déjà "
                                        "contactés";
        // Band and mode count for the site as a whole: SSB was worked on 14 Mhz only.
        QTest::newRow("each worked apart") << "7.0 Mhz"
                                           << "SSB" << Language::Francais
                                           << "Site deja contacté le 02/03/24 : bande et mode "
                                              "déjà contactés";
        // 21 Mhz is in neither band of the earlier contacts while CW was worked, so only the band
        // is called new.
        QTest::newRow("new band") << "21 Mhz"
                                  << "CW" << Language::Francais
                                  << "Site deja contacté le 02/03/24 : nouvelle bande";
        // 14 Mhz was worked and FM was not, so only the mode is called new, here in English.
        QTest::newRow("new mode") << "14 Mhz"
                                  << "FM" << Language::Anglais
                                  << "Site already contacted 02/03/24 : new mode";
        // Neither the band nor the mode was worked, so the Italian text names both as new.
        QTest::newRow("both new") << "21 Mhz"
                                  << "FM" << Language::Italien
                                  << "Sito gia' collegato il 02/03/24 : nuova banda, nuovo modo";
    }

    void alreadyContactedText()
    {
        QFETCH(QString, band);
        QFETCH(QString, mode);
        QFETCH(Language, language);
        QFETCH(QString, said);
        // The earlier contacts of the site, summed up by hand: the date, plus every band and every
        // mode worked there, kept as separate lists with no pairing between them.
        ContactedSite earlier;
        earlier.date = "02/03/24";
        earlier.bands = {"14 Mhz", "7.0 Mhz"};
        earlier.modes = {"SSB", "CW"};
        QCOMPARE(QString::fromStdString(entry::alreadyContactedText(earlier, band.toStdString(),
                                                                    mode.toStdString(), language)),
                 said);
    }

    void alertForm_readsAnyOtherWordAsTheWindow()
    {
        // Only the exact word Bandeau reads as the banner. Lower case, empty text or any other
        // word falls back to the window. storedWord writes Bandeau back, so a banner setting
        // survives a round trip.
        QCOMPARE(entry::alertFormOf("Bandeau"), entry::AlertForm::Banner);
        for (const char* stored : {"Fenetre", "", "bandeau", "Oui"})
            QCOMPARE(entry::alertFormOf(stored), entry::AlertForm::Window);
        QCOMPARE(entry::storedWord(entry::AlertForm::Banner), std::string_view("Bandeau"));
    }

    // Controle_Date gives 0 for a valid date, 1 otherwise; the check behind it tells a
    // date of the wrong form from one of the right form that names no day.
    void controleDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<LogDate>("check");
        // Years are two digits: 00 counts as a leap year and 51 as a common one. So the 29
        // February row for 00 passes and the one for 51 does not.
        QTest::newRow("valid") << "12/03/16" << LogDate::Valid;
        QTest::newRow("29 February of a leap year") << "29/02/24" << LogDate::Valid;
        QTest::newRow("29 February 2000") << "29/02/00" << LogDate::Valid;
        QTest::newRow("last day of 1999") << "31/12/99" << LogDate::Valid;
        QTest::newRow("30 April") << "30/04/16" << LogDate::Valid;
        QTest::newRow("31 February") << "31/02/24" << LogDate::Impossible;
        QTest::newRow("29 February of a common year") << "29/02/23" << LogDate::Impossible;
        QTest::newRow("29 February 1951") << "29/02/51" << LogDate::Impossible;
        QTest::newRow("30 February 2000") << "30/02/00" << LogDate::Impossible;
        QTest::newRow("31 April") << "31/04/16" << LogDate::Impossible;
        QTest::newRow("31 November") << "31/11/16" << LogDate::Impossible;
        QTest::newRow("day 00") << "00/01/24" << LogDate::Impossible;
        QTest::newRow("month 00") << "01/00/16" << LogDate::Impossible;
        QTest::newRow("all zeros") << "00/00/00" << LogDate::Impossible;
        QTest::newRow("day 32") << "32/01/16" << LogDate::Impossible;
        QTest::newRow("month 13") << "15/13/24" << LogDate::Impossible;
        QTest::newRow("short day") << "1/1/16" << LogDate::Malformed;
        QTest::newRow("four-digit year") << "01/01/2016" << LogDate::Malformed;
        QTest::newRow("dashes") << "01-01-16" << LogDate::Malformed;
        QTest::newRow("letter") << "0A/01/16" << LogDate::Malformed;
        // Form is judged before existence: a letter in the year gives Malformed even though 31
        // February could not exist either.
        QTest::newRow("letter in an impossible date") << "31/02/2A" << LogDate::Malformed;
        QTest::newRow("blank") << " 1/01/16" << LogDate::Malformed;
        QTest::newRow("empty") << "" << LogDate::Malformed;
    }

    // Controle_Date folds the three-way result into 0 for Valid and 1 for both Impossible and
    // Malformed. Only checkLogDate tells the two failures apart.
    void controleDate()
    {
        QFETCH(QString, text);
        QFETCH(LogDate, check);
        QCOMPARE(checkLogDate(text.toStdString()), check);
        QCOMPARE(entry::Controle_Date(text.toStdString()), check == LogDate::Valid ? 0 : 1);
    }

    void controleHeure_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        // Times are exactly five characters, HH:MM, with hours 00 to 23 and minutes 00 to 59. So
        // 24:00 and 12:60 give 1, as do a dot in place of the colon and a missing colon.
        QTest::newRow("valid") << "18:34" << 0;
        QTest::newRow("midnight") << "00:00" << 0;
        QTest::newRow("last minute") << "23:59" << 0;
        QTest::newRow("hour 24") << "24:00" << 1;
        QTest::newRow("minute 60") << "12:60" << 1;
        QTest::newRow("no colon") << "18.34" << 1;
        QTest::newRow("four characters") << "1834" << 1;
    }

    void controleHeure()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        QCOMPARE(entry::Controle_Heure(text.toStdString()), result);
    }

    // While typing, the callsign, site name and mode are upper-cased, and the number keeps what is
    // typed. Date and time get separators only when the flag is on. Nothing checks ranges here, so
    // "3112" still shows as "31:12" and is only refused on Enter.
    void typing_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("separators");
        QTest::addColumn<QString>("shown");
        QTest::newRow("callsign upper case") << Field::Ind_A << "f4abc/p" << false << "F4ABC/P";
        // Upper-casing leaves the accented letter as it was typed.
        QTest::newRow("site name upper case") << Field::Rem_A << "forêt" << false << "FORêT";
        QTest::newRow("number keeps letters") << Field::Num_A << "12a4" << false << "12a4";
        QTest::newRow("date with separators") << Field::Date_A << "010116" << true << "01/01/16";
        QTest::newRow("date 311299") << Field::Date_A << "311299" << true << "31/12/99";
        QTest::newRow("date without separators") << Field::Date_A << "010116" << false << "010116";
        QTest::newRow("time with separators") << Field::Heure_A << "1834" << true << "18:34";
        QTest::newRow("time 3112") << Field::Heure_A << "3112" << true << "31:12";
        QTest::newRow("mode upper case") << Field::Mode_A << "cw" << true << "CW";
    }

    void typing()
    {
        QFETCH(Field, field);
        QFETCH(QString, typed);
        QFETCH(bool, separators);
        QFETCH(QString, shown);
        QCOMPARE(typeInto(field, typed.toLatin1(), separators), shown.toLatin1());
    }

    // In the number field, every key that is not 0 to 9 warns, including a byte above the ASCII
    // range. The prefix field never warns for a letter.
    void numberWarnsOnEveryNonDigit()
    {
        for (const char c : std::string("0123456789"))
            QVERIFY(!entry::keyEffect(Field::Num_A, c, "", false).warnNotDigit);
        for (const char c : std::string("aA/ -\x80"))
            QVERIFY(entry::keyEffect(Field::Num_A, c, "", false).warnNotDigit);
        QVERIFY(!entry::keyEffect(Field::Ref_A, 'a', "", false).warnNotDigit);
    }

    // Backspace goes to the end of the text only with separators on, only in the date and time
    // fields, and not when the field is empty.
    void backspaceWithSeparators()
    {
        QVERIFY(entry::backspaceGoesToEnd(Field::Date_A, "01/0", true));
        QVERIFY(entry::backspaceGoesToEnd(Field::Heure_A, "18:", true));
        QVERIFY(!entry::backspaceGoesToEnd(Field::Date_A, "01/0", false));
        QVERIFY(!entry::backspaceGoesToEnd(Field::Date_A, "", true));
        QVERIFY(!entry::backspaceGoesToEnd(Field::Ind_A, "F4", true));
    }

    void nextField_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<bool>("realTime");
        QTest::addColumn<Field>("next");
        // In real time, the date and time are skipped after the number and entry goes straight to
        // the mode. In deferred entry, or while modifying a contact, the date comes next. The sent
        // QSL leads to the validate button.
        QTest::newRow("real time skips date and time")
            << Field::Num_A << false << true << Field::Mode_A;
        QTest::newRow("deferred goes to the date")
            << Field::Num_A << false << false << Field::Date_A;
        QTest::newRow("modification goes to the date")
            << Field::Num_A << true << true << Field::Date_A;
        QTest::newRow("time to mode") << Field::Heure_A << false << false << Field::Mode_A;
        QTest::newRow("sent QSL to the button")
            << Field::QSLE_A << false << true << Field::Valide_A;
    }

    void nextField()
    {
        QFETCH(Field, field);
        QFETCH(bool, editMode);
        QFETCH(bool, realTime);
        QFETCH(Field, next);
        QCOMPARE(entry::nextField(field, editMode, realTime), next);
    }
};

// Same QCoreApplication-based main, since these checks open no window either.
QTEST_GUILESS_MAIN(EntryRulesTest)
#include "tst_entry_rules.moc"
