// Whatever the user does to a text that came from a decryption (encipher it
// again in any version, undo, redo, type, paste, replace, change its case),
// the recovery journal never holds its plain text: a random run, checked
// after every step against a marker found only in the plain text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "app/core/recovery_journal.h"
#include "cipher/core/any_version.h"
#include "cipher/ui/password_edit.h"
#include "cipher/ui/tform2.h"
#include "editor/core/lower_capitals.h"
#include "editor/core/u_conv.h"
#include "editor/ui/replace_all_in_text.h"
#include "editor/ui/transform_selection.h"
#include "fake_services.h"
#include "platform/ui/radio_group.h"
#include "text/ui/text_area.h"

namespace {

// Digits and signs: no case command changes them, and no enciphered text
// holds a digit (its characters run from ";" to "z").
const std::string kMarker = "7301958246#%&";
const std::string kPlain = "Lettre " + kMarker + " du 6 d\xE9" + "cembre\r\nfin\r\n";
const char* const kPassword = "juste";

class DecipheredJournalTest : public testing::Test {
  protected:
    DecipheredJournalTest() {
        form.create();
        form.SecureLimits = {1, 8};  // the least work, so the run is quick
        mo.setEditObserver(&journal);
        journal.setDocument(folder + "/lettre.txt");
    }
    ~DecipheredJournalTest() override { mo.setEditObserver(nullptr); }

    // The dialog as the user works it: the password, a version, a button.
    void useDialog(QPushButton* button, int version) {
        form.show();
        QCoreApplication::processEvents();
        form.MDP->clear();
        form.MDP->insert(kPassword);
        form.RadioGroup1->setItemIndex(version);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void decrypt() {
        const auto known = versions.find(mo.text());
        const int version = known != versions.end() ? known->second : 2;
        services.questionAnswers = {true};  // replace even bytes that are no text
        useDialog(form.Button2, version);
        services.questionAnswers.clear();
    }
    void encrypt(int version) {
        const std::string before = mo.text();
        services.questionAnswers = {version % 2 == 0};  // to a legacy version: yes or no
        useDialog(form.Button1, version);
        services.questionAnswers.clear();
        if (mo.text() != before) {
            versions.emplace(mo.text(), version);
        }
    }
    void type(const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(&mo, &press);
        }
    }
    void changeCase(bool upper) {
        mo.select(0, mo.textLength());
        TransformSelection(mo, upper ? UpperNoAccent : LowerPlainCapitals);
    }

    // The files of the state folder, none of which may hold the marker.
    std::vector<std::string> stateFiles() {
        std::vector<std::string> contents;
        const QDir dir(services.stateFolder());
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly)) {
                contents.push_back(file.readAll().toStdString());
            }
        }
        return contents;
    }

    FakeServices services;
    TextArea mo{services};
    TForm2 form{services, mo};
    std::string folder = QFile::encodeName(services.stateFolder()).toStdString();
    RecoveryJournal journal{folder, [this] { return mo.textView(); }};
    std::map<std::string, int> versions;  // each enciphered text and its version
};

// Rounds of a random run: the enciphered file loaded and deciphered, then
// any of the user's steps; every file of the state folder is read after
// each one.
TEST_F(DecipheredJournalTest, NoStepEverPutsThePlainTextInTheJournal) {
    const std::string secured =
        cipher::encipherAny(kPlain, kPassword, cipher::kSecureVersion, {1, 8});
    versions.emplace(secured, cipher::kSecureVersion);
    constexpr int kRounds = 30;
    std::mt19937 random(24);
    int plainShown = 0;
    int journalled = 0;
    const auto check = [&](const std::string& step) {
        journal.flush();
        for (const std::string& content : stateFiles()) {
            ASSERT_EQ(content.find(kMarker), std::string::npos) << step;
        }
        plainShown += mo.text().find(kMarker) != std::string::npos ? 1 : 0;
        journalled += journal.path().empty() ? 0 : 1;
    };
    for (int round = 0; round < kRounds; ++round) {
        mo.loadText(secured);
        decrypt();
        check("round " + std::to_string(round) + ", first decryption");
        for (int step = 0; step < 15; ++step) {
            const int action = static_cast<int>(random() % 10);
            switch (action) {
                case 0:
                    decrypt();
                    break;
                case 1:
                case 2:
                    encrypt(static_cast<int>(random() % 4));
                    break;
                case 3:
                case 4:
                    mo.undoEdit();
                    break;
                case 5:
                    mo.redoEdit();
                    break;
                case 6:
                    type(QString::fromUtf8("tapé "));
                    break;
                case 7:
                    services.clipboard = QString::fromUtf8("collé ");
                    mo.pasteClipboard();
                    break;
                case 8:
                    ReplaceAllInText(mo, "e", "E", SearchOptions{});
                    break;
                default:
                    changeCase(random() % 2 == 0);
                    break;
            }
            check("round " + std::to_string(round) + ", step " + std::to_string(step) +
                  ", action " + std::to_string(action));
        }
    }
    // Every round showed the plain text, and the journal kept the other texts.
    EXPECT_GE(plainShown, kRounds);
    EXPECT_GT(journalled, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
