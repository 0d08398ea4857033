/*
 * Drives the cipher dialog TForm2 with real Qt key and mouse events over a text area and fake
 * services. It then checks the text, the undo history, the settings file and the boxes the
 * services record. The fixture builds the services, the text area and the dialog in that order and
 * loads kText first. open() shows the dialog and pumps events, and press() clicks a button and
 * pumps again, so the dialog has finished closing before any check. Enciphered results are
 * compared with what the engine gives for the same bytes. Each refusal, question and notice is
 * checked for its text, its position and whether the busy cursor was up.
 */
#include "cipher/ui/tform2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <iterator>
#include <memory>
#include <vector>

#include "cipher/core/any_version.h"
#include "cipher/core/decipher_key.h"
#include "cipher/core/plain_check.h"
#include "cipher/core/recipe.h"
#include "cipher/core/secure.h"
#include "cipher/ui/password_edit.h"
#include "cipher_module.h"
#include "fake_services.h"
#include "icon_picture.h"
#include "platform/ui/app_icons.h"
#include "platform/ui/radio_group.h"
#include "text/ui/text_area.h"

namespace {

using namespace std::string_literals;

// Characters typed one by one, any of them, as a keyboard sends them.
void typeInto(QWidget* widget, const QString& text) {
    // Each character goes as a press and a release with no key code and the character as text, the
    // way keys without their own code arrive. sendEvent delivers both at once, without the event
    // loop.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

// CR LF line breaks and bytes above 0x7F, 36 bytes in all, which the dialog must carry through
// unchanged.
const std::string kText = "Premi\xE8re ligne\r\n\r\nDeuxi\xE8me \x80 ligne\r\n"s;
// The least work the secure version's key allows, so the tests run fast.
constexpr cipher::secure::Limits kFast{1, 8};
// The single notice shown for every secure text that does not open, whether the password is wrong
// or the text was changed.
const char* const kRefused = "Mot de passe incorrect, ou texte chiffré altéré.";

// The settings file's lines, without their line breaks.
QStringList settingsLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that does not open gives a line that no expected list holds, so the comparison
        // fails instead of matching an empty list.
        return {"<missing>"};
    }
    // Splitting on an optional CR accepts CR LF and LF files alike, and SkipEmptyParts drops the
    // empty part after the last break.
    return QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
}

// Fake services that also note whether the busy cursor was up when each box
// opened: it shows while the cipher works, never over a box.
class CursorNotingServices : public FakeServices {
  public:
    void showNotice(QWidget* owner, const QString& text, QPoint topLeft) override {
        // Recorded before the base class shows the box, so busyAtBoxes gets one entry per box, in
        // the order the boxes opened.
        busyAtBoxes.push_back(QApplication::overrideCursor() != nullptr);
        FakeServices::showNotice(owner, text, topLeft);
    }
    bool askYesNo(QWidget* owner, const QString& text, QPoint topLeft) override {
        busyAtBoxes.push_back(QApplication::overrideCursor() != nullptr);
        return FakeServices::askYesNo(owner, text, topLeft);
    }

    std::vector<bool> busyAtBoxes;
};

// The dialog over a text area, as the main window holds them.
class TForm2Test : public ::testing::Test {
  protected:
    TForm2Test() {
        // The text is loaded before create, so the dialog starts over a text that was never
        // deciphered.
        mo.loadText(kText);
        form->create();
        // A newly created dialog holds kDefaultLimits, so setting this after create makes every
        // secure encryption here use the least work.
        form->SecureLimits = kFast;
    }

    void open() {
        form->show();
        // Processing events lets the show handling read the stored version before any check; right
        // after create the designed index still holds.
        QCoreApplication::processEvents();
    }
    // Presses a button as the user does and lets the dialog close.
    void press(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        // The click runs the button's action, and processing events lets the dialog finish
        // closing.
        QCoreApplication::processEvents();
    }
    void typePassword(const QString& password) {
        // Cleared first because the dialog keeps the last password from one use to the next, so
        // typing alone would add to it.
        form->MDP->clear();
        typeInto(form->MDP, password);
    }

    // Declared first, so it is built before the text area and the dialog that take it, and
    // destroyed after them.
    CursorNotingServices services;
    TextArea mo{services};
    // Held by pointer so a test can destroy it and build another, as on the program's next run.
    std::unique_ptr<TForm2> form = std::make_unique<TForm2>(services, mo);
};

TEST_F(TForm2Test, LooksAsDesigned) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Chiffrer - Déchiffrer le texte"));
    // A second row for the fourth version, two lines for the legacy warning.
    EXPECT_EQ(form->size(), QSize(455, 172));
    // Equal minimum and maximum sizes keep the dialog at 455 by 172.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->Label1->text(), "Mot de passe :");
    EXPECT_EQ(form->MDP->geometry(), QRect(10, 35, 145, 21));
    const struct {
        QPushButton* button;
        const char* caption;
        QRect geometry;
    } buttons[] = {{form->Button1, "&Encrypter", {186, 31, 75, 25}},
                   {form->Button2, "&Décrypter", {274, 31, 75, 25}},
                   {form->Button3, "&Annuler", {362, 31, 75, 25}}};
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->geometry(), b.geometry);
    }
    EXPECT_EQ(form->RadioGroup1->title(), " Version de Chiffrement : ");
    EXPECT_EQ(form->RadioGroup1->geometry(), QRect(15, 73, 425, 61));
    ASSERT_EQ(form->RadioGroup1->count(), 4);
    EXPECT_EQ(form->RadioGroup1->item(0)->text(), "Version 450");
    EXPECT_EQ(form->RadioGroup1->item(1)->text(), QString::fromUtf8("Versions 470 à 472 "));
    EXPECT_EQ(form->RadioGroup1->item(2)->text(), "Version 475 et 480");
    EXPECT_EQ(form->RadioGroup1->item(3)->text(), QString::fromUtf8("Version sécurisée"));
    // The third item is the designed default.
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(form->LegacyWarning->text(),
              QString::fromUtf8("Versions anciennes : pour relire d'anciens textes, elles se "
                                "cassent en quelques secondes."));
    const QRect warning = form->LegacyWarning->geometry();
    // The warning sits under the group and inside the dialog, and its height fits its wrapped
    // lines at its own width.
    EXPECT_GE(warning.top(), form->RadioGroup1->geometry().bottom());
    EXPECT_LE(warning.bottom(), form->height());
    EXPECT_LE(form->LegacyWarning->heightForWidth(warning.width()), warning.height())
        << "the warning fits";
    // An icon of its own, not the program's.
    EXPECT_EQ(iconPicture(form->windowIcon()), iconPicture(iconFor(WindowIcon::Cipher)));
}

TEST_F(TForm2Test, PasswordShowsHashesAndKeepsOnlyCodePageCharacters) {
    open();
    // "é" and "€" become their code page bytes 0xE9 and 0x80, and the field shows one "#" per
    // character.
    typeInto(form->MDP, QString::fromUtf8("café€"));
    EXPECT_EQ(form->MDP->displayText(), "#####");
    EXPECT_EQ(form->MDP->bytes(), "caf\xE9\x80");
    EXPECT_EQ(services.beeps, 0);
    // A typed character outside the code page beeps and is dropped. A paste that holds one is
    // dropped whole, its "x" included, so the two refusals give two beeps.
    typeInto(form->MDP, QString::fromUtf8("日"));
    form->MDP->insert(QString::fromUtf8("x日"));  // as a paste inserts
    EXPECT_EQ(form->MDP->bytes(), "caf\xE9\x80");
    EXPECT_EQ(services.beeps, 2);
}

TEST_F(TForm2Test, EmptyPasswordClosesAndChangesNothing) {
    open();
    // With an empty password, Encrypter closes with mrOk and leaves the text, its modified flag
    // and the notices untouched.
    press(form->Button1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->modalResult(), Form::mrOk);
    EXPECT_EQ(mo.text(), kText);
    EXPECT_FALSE(mo.isModified());
    EXPECT_TRUE(services.notices.empty());
}

TEST_F(TForm2Test, CancelAndCloseBoxChangeNothing) {
    open();
    typePassword("pw");
    // Annuler gives mrCancel and the close box also hides the dialog; neither changes the text.
    press(form->Button3);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->modalResult(), Form::mrCancel);
    open();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(mo.text(), kText);
    EXPECT_FALSE(mo.isModified());
}

TEST_F(TForm2Test, EnterAndEscapePressNoButton) {
    open();
    typePassword("pw");
    // Neither key presses a button: the dialog stays open and the text is unchanged.
    QTest::keyClick(form->MDP, Qt::Key_Return);
    QTest::keyClick(form->MDP, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(mo.text(), kText);
}

TEST_F(TForm2Test, EncryptGivesThePrintableFormAndDecryptRestores) {
    // Besides the three legacy items, -1 is set directly and must give the engine's version -1
    // result.
    for (const int version : {0, 1, 2, -1}) {
        SCOPED_TRACE(version);
        mo.loadText(kText);
        open();
        typePassword(QString::fromUtf8("café"));
        form->RadioGroup1->setItemIndex(version);
        press(form->Button1);
        EXPECT_FALSE(form->isVisible());
        const std::string enciphered = mo.text();
        // The same bytes the engine gives for the code page bytes of "café".
        EXPECT_EQ(enciphered, cipher::encipher(kText, "caf\xE9", version));
        // kText's 36 bytes give 36 + 12 = 48 characters.
        EXPECT_EQ(enciphered.size(), kText.size() + (kText.size() + 2) / 3);
        EXPECT_EQ(enciphered.find_first_not_of(
                      ";<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz"),
                  std::string::npos);
        EXPECT_TRUE(mo.isModified());
        EXPECT_TRUE(form->Button1->isEnabled());

        open();  // the password stays from one use to the next
        press(form->Button2);
        EXPECT_EQ(mo.text(), kText);
    }
}

TEST_F(TForm2Test, WrongPasswordDecryptionCanBeUndone) {
    open();
    typePassword("juste");
    press(form->Button1);
    const std::string enciphered = mo.text();
    open();
    typePassword("faux");
    // The fake gives these answers in order, one per question.
    services.questionAnswers = {true};  // "Oui" to the question these bytes raise
    // The wrong password's bytes fail the text check, so a question comes and "Oui" lets them
    // replace the text. No notice is shown, since that is kept for secure texts that do not open.
    press(form->Button2);
    EXPECT_EQ(services.questions.size(), 1u);
    EXPECT_NE(mo.text(), kText);
    EXPECT_NE(mo.text(), enciphered);
    EXPECT_TRUE(services.notices.empty());
    ASSERT_TRUE(mo.canUndo());
    // The replacement is one undoable edit, so undo brings back the enciphered text.
    mo.undoEdit();
    EXPECT_EQ(mo.text(), enciphered);
}

TEST_F(TForm2Test, DecryptedZeroBytesAreKept) {
    const std::string withZero = "avant\0apr\xE8s"s;
    mo.loadText(cipher::encipher(withZero, "pw", 2));
    open();
    typePassword("pw");
    services.questionAnswers = {true};  // a zero byte does not look like text
    press(form->Button2);
    EXPECT_EQ(services.questions.size(), 1u);
    // The zero byte and the bytes after it reach the text area intact once the question is
    // answered.
    EXPECT_EQ(mo.text(), withZero);
}

TEST_F(TForm2Test, FirstUseKeepsTheDesignedVersionInItsSection) {
    open();
    form->close();
    // Closing after the first show writes the section even though nothing changed: the form
    // version and the designed index 2.
    EXPECT_EQ(settingsLines(services.iniPath),
              QStringList({"[TForm2]", "FormVersion=0", "RadioGroup1_ItemIndex=2"}));
}

TEST_F(TForm2Test, VersionComesBackAfterARestartAndThePasswordDoesNot) {
    open();
    typePassword("secret");
    // A mouse click changes the choice as the user does, and Annuler still stores it, as the
    // settings file then shows.
    QTest::mouseClick(form->RadioGroup1->item(0), Qt::LeftButton);
    ASSERT_EQ(form->RadioGroup1->ItemIndex(), 0);
    press(form->Button3);
    // Destroying the dialog writes the settings file.
    form->destroyForm();
    EXPECT_EQ(settingsLines(services.iniPath),
              QStringList({"[TForm2]", "FormVersion=0", "RadioGroup1_ItemIndex=0"}));

    form = std::make_unique<TForm2>(services, mo);  // the next run
    form->create();
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 2) << "read before the first show";
    open();
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    // The password is not stored: the new dialog's field is empty.
    EXPECT_EQ(form->MDP->text(), "");
}

// Tab from the last button enters the versions on the stored choice, not on
// the first version.
TEST_F(TForm2Test, TabEntersTheVersionsOnTheStoredChoice) {
    QFile ini(services.iniPath);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // A stored choice of item 1, written with CR LF breaks.
    ini.write("[TForm2]\r\nFormVersion=0\r\nRadioGroup1_ItemIndex=1\r\n");
    ini.close();
    open();
    // The window must be active for focus and Tab to move between its widgets.
    QApplication::setActiveWindow(form.get());
    form->Button3->setFocus();
    QTest::keyClick(form->Button3, Qt::Key_Tab);
    // Tab enters the group on its checked item.
    EXPECT_EQ(QApplication::focusWidget(), form->RadioGroup1->item(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->MDP) << "and out of them at the next Tab";
}

TEST_F(TForm2Test, LegacyVersionsKeepTheirPlacesAboveTheSecureOne) {
    open();
    // The one-row group of the three legacy versions, as first designed.
    RadioGroup design(
        form->RadioGroup1->title(),
        {"Version 450", QString::fromUtf8("Versions 470 à 472 "), "Version 475 et 480"}, 3,
        form.get());
    // A one-row group of three columns, 41 high, where the dialog's group is 61 high with a second
    // row.
    design.setGeometry(15, 73, 425, 41);
    design.show();
    QCoreApplication::processEvents();
    // The legacy items keep the places they had in the one-row design.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form->RadioGroup1->item(i)->geometry(), design.item(i)->geometry()) << i;
    }
    const QRect first = form->RadioGroup1->item(0)->geometry();
    // The secure item starts the second row, directly under the first item.
    EXPECT_EQ(form->RadioGroup1->item(3)->geometry(), first.translated(0, first.height()));
}

TEST_F(TForm2Test, SecureVersionRoundTripsAndIsRecognisedWhateverVersionIsChosen) {
    open();
    typePassword(QString::fromUtf8("café"));
    form->RadioGroup1->setItemIndex(cipher::kSecureVersion);
    press(form->Button1);
    const std::string enciphered = mo.text();
    ASSERT_TRUE(cipher::secure::isSecureText(enciphered));
    // The dialog enciphers with the limits set in the fixture, and the header keeps them.
    EXPECT_EQ(cipher::secure::textLimits(enciphered), kFast);
    // Keyed with the code page bytes of "café".
    EXPECT_EQ(cipher::secure::decipher(enciphered, "caf\xE9"), kText);
    EXPECT_TRUE(mo.isModified());
    // The version chosen for deciphering, -1 included, does not matter: the secure text is
    // recognised and opened each time.
    for (const int version : {0, 2, cipher::kSecureVersion, -1}) {
        mo.loadText(enciphered);
        open();
        form->RadioGroup1->setItemIndex(version);
        press(form->Button2);
        EXPECT_EQ(mo.text(), kText) << version;
    }
    EXPECT_TRUE(services.notices.empty());
    EXPECT_TRUE(services.questions.empty());
    EXPECT_TRUE(form->Button2->isEnabled());
    // The busy cursor is gone once the dialog has closed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Nothing of the run stays in the module-wide text and password.
    EXPECT_EQ(CipherText, "");
    EXPECT_EQ(CipherPassword, "");
}

TEST_F(TForm2Test, SecureTextThatDoesNotOpenIsLeftAsItWasWithANotice) {
    const std::string secured = cipher::secure::encipher(kText, "juste", kFast);
    std::string changed = secured;
    // Swaps 'a' and 'b', so the character at index 40 differs from the original whatever it was.
    changed[40] = changed[40] == 'a' ? 'b' : 'a';
    const struct {
        std::string text;
        const char* password;
        int version;
    } cases[] = {
        {secured, "faux", cipher::kSecureVersion},
        {secured, "faux", 2},
        {changed, "juste", cipher::kSecureVersion},
        {changed, "juste", 0},
        {secured.substr(0, secured.size() - 1), "juste", 1},
        {"Scrivane:", "juste", 2},
        // The secure version chosen for a text without its marker.
        {cipher::encipher(kText, "juste", 2), "juste", cipher::kSecureVersion},
    };
    // In each case, a secure text that does not open, or the secure version asked of a legacy
    // text, closes the dialog with one notice. The text, its modified flag and its undo history
    // stay as they were.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        mo.loadText(c.text);
        services.notices.clear();
        open();
        typePassword(c.password);
        form->RadioGroup1->setItemIndex(c.version);
        press(form->Button2);
        EXPECT_FALSE(form->isVisible());
        ASSERT_EQ(services.notices.size(), 1u);
        EXPECT_EQ(services.notices[0].text, QString::fromUtf8(kRefused));
        // The notice opens 40 pixels right of and below the dialog's frame corner.
        EXPECT_EQ(services.notices[0].topLeft, form->frameGeometry().topLeft() + QPoint(40, 40));
        EXPECT_EQ(mo.text(), c.text);
        EXPECT_FALSE(mo.isModified());
        EXPECT_FALSE(mo.canUndo());
        // Décrypter is enabled again after each failure.
        EXPECT_TRUE(form->Button2->isEnabled());
    }
    EXPECT_TRUE(services.questions.empty());
    // One notice per case, and none opened under the busy cursor: the cursor is restored before
    // the box opens.
    EXPECT_EQ(services.busyAtBoxes, std::vector<bool>(std::size(cases), false));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TForm2Test, LegacyDecryptionThatIsNoTextAsksAndNoKeepsTheText) {
    const std::string enciphered = cipher::encipher(kText, "juste", 2);
    const std::string garbage = cipher::decipher(enciphered, "faux", 2);
    // The wrong password's result fails the text check, so the question below must come.
    ASSERT_FALSE(cipher::looksLikeText(garbage));
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        mo.loadText(enciphered);
        services.questions.clear();
        // false keeps the enciphered text and true replaces it.
        services.questionAnswers = {replace};
        open();
        typePassword("faux");
        press(form->Button2);
        ASSERT_EQ(services.questions.size(), 1u);
        EXPECT_EQ(services.questions[0].text,
                  QString::fromUtf8("Le texte déchiffré ne ressemble pas à un texte : mot de passe "
                                    "ou version incorrects ? Remplacer quand même le texte ?"));
        EXPECT_EQ(services.questions[0].topLeft, form->frameGeometry().topLeft() + QPoint(40, 40));
        EXPECT_EQ(mo.text(), replace ? garbage : enciphered);
        // "Non" leaves the text unmodified; "Oui" replaces it and flags it as modified.
        EXPECT_EQ(mo.isModified(), replace);
        EXPECT_TRUE(services.notices.empty());
    }
    // Two questions, and neither opened with the busy cursor.
    EXPECT_EQ(services.busyAtBoxes, std::vector<bool>({false, false}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TForm2Test, SecureVersionIsStoredAsItemThree) {
    open();
    QTest::mouseClick(form->RadioGroup1->item(3), Qt::LeftButton);
    press(form->Button3);
    form->destroyForm();
    EXPECT_EQ(settingsLines(services.iniPath),
              QStringList({"[TForm2]", "FormVersion=0", "RadioGroup1_ItemIndex=3"}));
    form = std::make_unique<TForm2>(services, mo);
    form->create();
    EXPECT_EQ(form->SecureLimits, cipher::secure::kDefaultLimits) << "the program's own cost";
    open();
    // The stored 3 comes back as the secure version once the dialog is shown.
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), cipher::kSecureVersion);
}

// The recovery journal keeps nothing of a deciphered text: a decryption marks
// the text, an encryption clears the mark.
TEST_F(TForm2Test, DecryptionMarksTheTextDecipheredUntilTheNextEncryption) {
    mo.loadText(cipher::encipher("clair", "pw", 2));
    open();
    typePassword("pw");
    press(form->Button2);
    // Décrypter marks the document as deciphered, and Encrypter then clears the mark.
    EXPECT_TRUE(mo.document().deciphered());
    open();
    typePassword("pw");
    press(form->Button1);
    EXPECT_FALSE(mo.document().deciphered());
}

// The mark keeps the password and the version that deciphered the text,
// the secure one when the text was secure whatever version was chosen; a
// later change of the dialog's field does not reach it.
TEST_F(TForm2Test, DecryptionKeepsItsPasswordAndVersionWithTheText) {
    const struct {
        std::string text;
        int chosen;
        int version;
    } cases[] = {
        {cipher::secure::encipher(kText, "caf\xE9", kFast), 2, cipher::kSecureVersion},
        {cipher::encipher(kText, "caf\xE9", 0), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        mo.loadText(c.text);
        open();
        typePassword(QString::fromUtf8("café"));
        form->RadioGroup1->setItemIndex(c.chosen);
        press(form->Button2);
        ASSERT_EQ(mo.text(), kText);
        // Changing the field afterwards must not reach the mark, which keeps the bytes of "café".
        typePassword("autre");
        const text::DecipheredMark mark = mo.document().decipheredMark();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->password(), "caf\xE9");
        // For the secure text the mark holds the secure version, although 2 was chosen.
        EXPECT_EQ(mark->version(), c.version);
        // Enciphered again as it came, the secure text with its own key work.
        const std::string again = mark->encipher(kText);
        EXPECT_EQ(cipher::decipherAny(again, "caf\xE9", c.version)->text, kText);
        // A secure encryption differs from one run to the next, so only its limits and its
        // decryption are compared; a legacy text comes back identical.
        if (c.version == cipher::kSecureVersion) {
            EXPECT_EQ(cipher::secure::textLimits(again), kFast);
        } else {
            EXPECT_EQ(again, c.text);
        }
        EXPECT_EQ(mo.text(), kText) << "the text shown is left as it is";
    }
}

TEST_F(TForm2Test, ProposesTheVersionTheTextWasDecipheredWith) {
    const struct {
        std::string text;
        int chosen;
        int proposed;
    } cases[] = {
        {cipher::secure::encipher(kText, "pw", kFast), 2, cipher::kSecureVersion},
        {cipher::encipher(kText, "pw", 0), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        mo.loadText(c.text);
        open();
        typePassword("pw");
        form->RadioGroup1->setItemIndex(c.chosen);
        press(form->Button2);
        open();
        // While the text stays deciphered, the version that deciphered it is proposed. Annuler
        // with item 1 chosen stores 1 without changing that proposal.
        EXPECT_EQ(form->RadioGroup1->ItemIndex(), c.proposed) << "over the stored choice";
        form->RadioGroup1->setItemIndex(1);
        press(form->Button3);  // keeps 1 as the stored choice
        open();
        EXPECT_EQ(form->RadioGroup1->ItemIndex(), c.proposed);
        form->RadioGroup1->setItemIndex(1);
        press(form->Button3);
    }
    mo.loadText(kText);  // no longer deciphered: the stored choice again
    open();
    // Once the text is no longer deciphered, the stored 1 is proposed again.
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
}

// A text that came in the secure version goes to a legacy one only when the
// user says "Oui"; "Non", the default, leaves it as it was.
TEST_F(TForm2Test, EncipheringASecureTextWithALegacyVersionAsksFirst) {
    mo.loadText(cipher::secure::encipher(kText, "pw", kFast));
    open();
    typePassword("pw");
    press(form->Button2);
    ASSERT_EQ(mo.text(), kText);
    // "Non" keeps the deciphered text and its mark; "Oui" enciphers with version 2 and clears the
    // mark.
    for (const bool downgrade : {false, true}) {
        SCOPED_TRACE(downgrade);
        services.questions.clear();
        services.questionAnswers = {downgrade};
        open();
        form->RadioGroup1->setItemIndex(2);
        press(form->Button1);
        ASSERT_EQ(services.questions.size(), 1u);
        EXPECT_EQ(services.questions[0].text,
                  QString::fromUtf8("Ce texte était chiffré avec la version sécurisée. Le chiffrer "
                                    "avec une version ancienne, qui se casse en quelques "
                                    "secondes ?"));
        EXPECT_EQ(services.questions[0].topLeft, form->frameGeometry().topLeft() + QPoint(40, 40));
        EXPECT_EQ(mo.text(), downgrade ? cipher::encipher(kText, "pw", 2) : kText);
        EXPECT_EQ(mo.document().deciphered(), !downgrade);
    }
    // Two questions, and neither opened with the busy cursor.
    EXPECT_EQ(services.busyAtBoxes, std::vector<bool>({false, false}));
    // Back to the secure text's decryption: the secure version asks nothing,
    // nor does a text deciphered from a legacy version.
    mo.undoEdit();
    // The undo brings back the deciphered text together with its mark.
    ASSERT_TRUE(mo.document().deciphered());
    services.questions.clear();
    open();
    // No version is set here, so the dialog keeps the secure one it proposes for this text, and
    // Encrypter gives a secure text without asking.
    press(form->Button1);
    EXPECT_TRUE(cipher::secure::isSecureText(mo.text()));
    // A text deciphered from version 0 goes to version 2 with no question.
    mo.loadText(cipher::encipher(kText, "pw", 0));
    open();
    form->RadioGroup1->setItemIndex(0);
    press(form->Button2);
    open();
    form->RadioGroup1->setItemIndex(2);
    press(form->Button1);
    EXPECT_EQ(mo.text(), cipher::encipher(kText, "pw", 2));
    EXPECT_TRUE(services.questions.empty());
}

TEST_F(TForm2Test, WarningLineShowsOnlyWhileALegacyVersionIsSelected) {
    open();
    EXPECT_TRUE(form->LegacyWarning->isVisible()) << "the default is a legacy version";
    // -1 has no item to click, so it is set directly; 3 comes first and again, to see the warning
    // both hide and return.
    for (const int version : {3, 0, 1, 2, 3, -1}) {
        if (version >= 0) {
            QTest::mouseClick(form->RadioGroup1->item(version), Qt::LeftButton);
        } else {
            form->RadioGroup1->setItemIndex(version);
        }
        EXPECT_EQ(form->LegacyWarning->isVisible(), version >= 0 && version <= 2) << version;
    }
}

}  // namespace
