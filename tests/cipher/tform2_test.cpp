#include "cipher/ui/tform2.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "cipher/core/recipe.h"
#include "cipher/ui/password_edit.h"
#include "fake_services.h"
#include "icon_picture.h"
#include "platform/ui/app_icons.h"
#include "platform/ui/radio_group.h"
#include "text/ui/text_area.h"

namespace {

using namespace std::string_literals;

// Characters typed one by one, any of them, as a keyboard sends them.
void typeInto(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

const std::string kText = "Premi\xE8re ligne\r\n\r\nDeuxi\xE8me \x80 ligne\r\n"s;

// The settings file's lines, without their line breaks.
QStringList settingsLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {"<missing>"};
    }
    return QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
}

// The dialog over a text area, as the main window holds them.
class TForm2Test : public ::testing::Test {
  protected:
    TForm2Test() {
        mo.loadText(kText);
        form->create();
    }

    void open() {
        form->show();
        QCoreApplication::processEvents();
    }
    // Presses a button as the user does and lets the dialog close.
    void press(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void typePassword(const QString& password) {
        form->MDP->clear();
        typeInto(form->MDP, password);
    }

    FakeServices services;
    TextArea mo{services};
    std::unique_ptr<TForm2> form = std::make_unique<TForm2>(services, mo);
};

TEST_F(TForm2Test, LooksAsDesigned) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Chiffrer - Déchiffrer le texte"));
    EXPECT_EQ(form->size(), QSize(455, 122));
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
    EXPECT_EQ(form->RadioGroup1->geometry(), QRect(15, 73, 425, 41));
    ASSERT_EQ(form->RadioGroup1->count(), 3);
    EXPECT_EQ(form->RadioGroup1->item(0)->text(), "Version 450");
    EXPECT_EQ(form->RadioGroup1->item(1)->text(), QString::fromUtf8("Versions 470 à 472 "));
    EXPECT_EQ(form->RadioGroup1->item(2)->text(), "Version 475 et 480");
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 2);
    // An icon of its own, not the program's.
    EXPECT_EQ(iconPicture(form->windowIcon()), iconPicture(iconFor(WindowIcon::Cipher)));
}

TEST_F(TForm2Test, PasswordShowsHashesAndKeepsOnlyCodePageCharacters) {
    open();
    typeInto(form->MDP, QString::fromUtf8("café€"));
    EXPECT_EQ(form->MDP->displayText(), "#####");
    EXPECT_EQ(form->MDP->bytes(), "caf\xE9\x80");
    EXPECT_EQ(services.beeps, 0);
    typeInto(form->MDP, QString::fromUtf8("日"));
    form->MDP->insert(QString::fromUtf8("x日"));  // as a paste inserts
    EXPECT_EQ(form->MDP->bytes(), "caf\xE9\x80");
    EXPECT_EQ(services.beeps, 2);
}

TEST_F(TForm2Test, EmptyPasswordClosesAndChangesNothing) {
    open();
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
    QTest::keyClick(form->MDP, Qt::Key_Return);
    QTest::keyClick(form->MDP, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(mo.text(), kText);
}

TEST_F(TForm2Test, EncryptGivesThePrintableFormAndDecryptRestores) {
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
    press(form->Button2);
    EXPECT_NE(mo.text(), kText);
    EXPECT_NE(mo.text(), enciphered);
    EXPECT_TRUE(services.notices.empty());
    ASSERT_TRUE(mo.canUndo());
    mo.undoEdit();
    EXPECT_EQ(mo.text(), enciphered);
}

TEST_F(TForm2Test, DecryptedZeroBytesAreKept) {
    const std::string withZero = "avant\0apr\xE8s"s;
    mo.loadText(cipher::encipher(withZero, "pw", 2));
    open();
    typePassword("pw");
    press(form->Button2);
    EXPECT_EQ(mo.text(), withZero);
}

TEST_F(TForm2Test, FirstUseKeepsTheDesignedVersionInItsSection) {
    open();
    form->close();
    EXPECT_EQ(settingsLines(services.iniPath),
              QStringList({"[TForm2]", "FormVersion=0", "RadioGroup1_ItemIndex=2"}));
}

TEST_F(TForm2Test, VersionComesBackAfterARestartAndThePasswordDoesNot) {
    open();
    typePassword("secret");
    QTest::mouseClick(form->RadioGroup1->item(0), Qt::LeftButton);
    ASSERT_EQ(form->RadioGroup1->ItemIndex(), 0);
    press(form->Button3);
    form->destroyForm();
    EXPECT_EQ(settingsLines(services.iniPath),
              QStringList({"[TForm2]", "FormVersion=0", "RadioGroup1_ItemIndex=0"}));

    form = std::make_unique<TForm2>(services, mo);  // the next run
    form->create();
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 2) << "read before the first show";
    open();
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(form->MDP->text(), "");
}

// The recovery journal keeps nothing of a deciphered text: a decryption marks
// the text, an encryption clears the mark.
TEST_F(TForm2Test, DecryptionMarksTheTextDecipheredUntilTheNextEncryption) {
    mo.loadText(cipher::encipher("clair", "pw", 2));
    open();
    typePassword("pw");
    press(form->Button2);
    EXPECT_TRUE(mo.document().deciphered());
    open();
    typePassword("pw");
    press(form->Button1);
    EXPECT_FALSE(mo.document().deciphered());
}

}  // namespace
