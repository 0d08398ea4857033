// A deciphered text never reaches the disk in clear by the program's own
// doing: the save at close and the save before Open ask first
// ("&Rechiffrer", "En &clair", "Annuler"); a close signal and the session's
// end, with no one to ask, encipher it again; the user's own saves write it
// as shown, and it is an ordinary text from then on.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "cipher/core/any_version.h"
#include "cipher/core/secure.h"
#include "cipher/ui/password_edit.h"
#include "cipher/ui/tform2.h"
#include "platform/ui/radio_group.h"
#include "tform1_fixture.h"

namespace {

constexpr cipher::secure::Limits kFast{1, 8};  // the least key work, for speed
const std::string kPlain = "Rendez-vous \xE0 midi\r\nau port\r\n";
const std::string kTyped = "Note " + kPlain;
const char* const kPassword = "juste";
const QStringList kAnswers{"&Rechiffrer", "En &clair", "Annuler"};
enum Answer { kRechiffrer, kEnClair, kAnnuler };

class DecipheredSaveTest : public TForm1Test {
  protected:
    ~DecipheredSaveTest() override { dialog.reset(); }

    // secret.txt holds kPlain enciphered in `version`; the program starts on
    // it, the user deciphers it in the dialog and types "Note " before it.
    void startDeciphered(int version) {
        dialog.reset();
        form.reset();
        services.questions.clear();
        services.choiceButtons.clear();
        services.choiceDefaults.clear();
        secret = path("secret.txt");
        enciphered = cipher::encipherAny(kPlain, kPassword, version, kFast);
        writeBytes(secret, enciphered);
        start({secret});
        dialog = std::make_unique<TForm2>(services, *form->mo);
        dialog->create();
        dialog->show();
        dialog->MDP->insert(kPassword);
        dialog->RadioGroup1->setItemIndex(version == cipher::kSecureVersion ? 2 : version);
        QTest::mouseClick(dialog->Button2, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(text(), kPlain);
        form->mo->select(0, 0);
        type("Note ");
        ASSERT_EQ(text(), kTyped);
        ASSERT_TRUE(form->mo->document().deciphered());
        steps = form->mo->document().history().stepCount();
    }

    // The file holds the typed text enciphered again as it came: in the
    // secure version with the text's own key work, or byte for byte as the
    // legacy version enciphers it.
    void expectEncipheredAgain(int version) {
        const std::string file = readBytes(secret);
        if (version == cipher::kSecureVersion) {
            EXPECT_EQ(cipher::secure::textLimits(file), kFast);
            EXPECT_EQ(cipher::secure::decipher(file, kPassword), kTyped);
        } else {
            EXPECT_EQ(file, cipher::encipherAny(kTyped, kPassword, version));
        }
    }
    // The text shown and its history as they were.
    void expectTextUntouched() {
        EXPECT_EQ(text(), kTyped);
        EXPECT_TRUE(form->mo->document().deciphered());
        EXPECT_EQ(form->mo->document().history().stepCount(), steps);
    }
    // The question first, whatever follows it; "&Rechiffrer" the default.
    void expectAskedFirst() {
        ASSERT_GE(services.questions.size(), 1u);
        EXPECT_EQ(services.questions[0].text,
                  QString::fromUtf8("Le texte de « secret.txt » a été déchiffré. Le rechiffrer "
                                    "avant de le sauvegarder ?"));
        EXPECT_EQ(services.questions[0].topLeft, form->frameGeometry().topLeft() + QPoint(40, 40));
        ASSERT_EQ(services.choiceButtons.size(), 1u);
        EXPECT_EQ(services.choiceButtons[0], kAnswers);
        EXPECT_EQ(services.choiceDefaults[0], kRechiffrer);
    }

    std::unique_ptr<TForm2> dialog;
    QString secret;
    std::string enciphered;
    std::size_t steps = 0;
};

TEST_F(DecipheredSaveTest, AtCloseTheUserChooses) {
    for (const int version : {cipher::kSecureVersion, 0}) {
        for (const Answer answer : {kRechiffrer, kEnClair, kAnnuler}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", answer " << answer);
            startDeciphered(version);
            services.choiceAnswers = {answer};
            form->close();
            expectAskedFirst();
            EXPECT_EQ(services.questions.size(), 1u);
            EXPECT_EQ(form->isVisible(), answer == kAnnuler);
            expectTextUntouched();
            if (answer == kRechiffrer) {
                expectEncipheredAgain(version);
            } else {
                EXPECT_EQ(readBytes(secret), answer == kEnClair ? kTyped : enciphered);
            }
        }
    }
}

TEST_F(DecipheredSaveTest, BeforeOpenTheUserChooses) {
    const QString other = path("autre.txt");
    writeBytes(other, "autre");
    for (const Answer answer : {kRechiffrer, kEnClair, kAnnuler}) {
        SCOPED_TRACE(answer);
        startDeciphered(cipher::kSecureVersion);
        services.openAnswers = {other};
        services.choiceAnswers = {answer};
        form->Ouvrirlefichier1->trigger();
        expectAskedFirst();
        EXPECT_EQ(services.questions.size(), 1u);
        if (answer == kAnnuler) {
            expectTextUntouched();
            EXPECT_EQ(form->CurrentFileName(), secret);
            EXPECT_EQ(readBytes(secret), enciphered);
            continue;
        }
        EXPECT_EQ(text(), "autre");
        EXPECT_FALSE(form->mo->document().deciphered());
        EXPECT_EQ(form->CurrentFileName(), other);
        if (answer == kRechiffrer) {
            expectEncipheredAgain(cipher::kSecureVersion);
        } else {
            EXPECT_EQ(readBytes(secret), kTyped);
        }
    }
}

// A close signal and the session's end leave no one to ask: nothing typed
// is lost, and nothing is written in clear.
TEST_F(DecipheredSaveTest, WithNoOneToAskTheTextIsEncipheredAgain) {
    startDeciphered(cipher::kSecureVersion);
    form->commitSession();
    expectEncipheredAgain(cipher::kSecureVersion);
    expectTextUntouched();
    EXPECT_FALSE(form->mo->isModified());
    type("encore ");
    form->closeForSignal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(cipher::secure::decipher(readBytes(secret), kPassword), "Note encore " + kPlain);
    EXPECT_TRUE(services.questions.empty());
}

// The file was changed by another program meanwhile: with no one to ask,
// both are kept, and the copy beside it is enciphered again too.
TEST_F(DecipheredSaveTest, TheCopyKeptBesideAChangedFileIsEncipheredToo) {
    startDeciphered(cipher::kSecureVersion);
    writeBytes(secret, "version de l'autre");
    form->closeForSignal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(readBytes(secret), "version de l'autre");
    const QStringList kept =
        QDir(services.folder()).entryList({QStringLiteral("secret (Scrivane*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const std::string copy = readBytes(QDir(services.folder()).filePath(kept[0]));
    EXPECT_EQ(cipher::secure::decipher(copy, kPassword), kTyped);
}

// "Sauvegarder le fichier" writes what is shown, as the user asked; the
// text is then an ordinary one, saved at close without a question.
TEST_F(DecipheredSaveTest, TheUsersOwnSaveWritesTheTextAsShown) {
    startDeciphered(cipher::kSecureVersion);
    form->Sauvegarderletexte1->trigger();
    EXPECT_EQ(readBytes(secret), kTyped);
    EXPECT_FALSE(form->mo->document().deciphered());
    type("fin ");
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(readBytes(secret), "Note fin " + kPlain);
    EXPECT_TRUE(services.questions.empty());
}

// The enciphered copy cannot be written: today's failed-save question, and
// "Non" keeps the window with its text.
TEST_F(DecipheredSaveTest, ARechiffrerSaveThatFailsAsksAsAnyFailedSave) {
    startDeciphered(cipher::kSecureVersion);
    QFile::remove(secret);
    QDir().mkpath(secret);
    services.choiceAnswers = {kRechiffrer};
    services.questionAnswers = {false};
    form->close();
    expectAskedFirst();
    ASSERT_EQ(services.questions.size(), 2u);
    EXPECT_TRUE(services.questions[1].text.startsWith(
        QString::fromUtf8("Le texte ne sera pas sauvegardé")));
    EXPECT_TRUE(services.questions[1].text.endsWith(QString::fromUtf8("Fermer quand même ?")));
    EXPECT_TRUE(form->isVisible());
    expectTextUntouched();
    QDir(secret).removeRecursively();
}

}  // namespace
