// The access keys of the menus: where the "&" goes in a caption, in each language.

#include "core/texts/MenuMnemonics.h"

#include <QTest>

using namespace zuz;

// Q_DECLARE_METATYPE lets QTest::addColumn and QFETCH carry these two enum types in the data rows.
Q_DECLARE_METATYPE(zuz::TextId)
Q_DECLARE_METATYPE(zuz::Language)

class MenuMnemonicsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a caption, its menu's text id and language, and the caption mark should
    // return with its access key marked by "&".
    void mark_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<TextId>("id");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("marked");
        QTest::newRow("first letter")
            << "Fichier" << TextId::Mnu_Fichier << Language::Francais << "&Fichier";
        // The mark goes before the first letter of "names", although the same letter already sits
        // inside "Updating" earlier on.
        QTest::newRow("a word's first letter before an earlier one")
            << "Updating the site names of the log" << TextId::Mnu_MAJ_Site << Language::Anglais
            << "Updating the site &names of the log";
        // No word of this caption begins with the letter, so the mark falls inside "Saisie",
        // before its e.
        QTest::newRow("inside a word when no word begins with it")
            << "Saisie du log" << TextId::Mnu_Date_Auto << Language::Francais << "Saisi&e du log";
        QTest::newRow("letter case ignored")
            << "punteggio" << TextId::Mnu_Score_ZUZ << Language::Italien << "&punteggio";
        // The caption's own ampersand comes back doubled, so the menu shows it rather than taking
        // it as a key mark.
        QTest::newRow("an ampersand of the caption shows")
            << "Import & export" << TextId::Mnu_Import_ADIF << Language::Anglais
            << "&Import && export";
        // A caption that lacks its id's letter comes back unchanged.
        QTest::newRow("caption without its letter")
            << "Ouvrir" << TextId::Mnu_Fichier << Language::Francais << "Ouvrir";
        QTest::newRow("not a menu") << "Date" << TextId::Label5 << Language::Francais << "Date";
    }

    void mark()
    {
        QFETCH(QString, caption);
        QFETCH(TextId, id);
        QFETCH(Language, language);
        QFETCH(QString, marked);
        QCOMPARE(QString::fromStdString(MenuMnemonics::mark(caption.toStdString(), id, language)),
                 marked);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(MenuMnemonicsTest)
#include "tst_menu_mnemonics.moc"
