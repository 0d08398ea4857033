// The program's own services, driven through their real boxes and dialogs.
#include "platform/ui/qt_services.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>

#include "mnemonics.h"
#include "modal_helper.h"
#include "test_application.h"

namespace {

// Filled inside the modal callback while the box is open, and compared after the service call has
// returned.
struct SeenBox {
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QPoint position;
};

class QtServicesTest : public ::testing::Test {
  protected:
    // The constructor body runs before every test body, so testApplication() has always run by the
    // time a test uses services.
    QtServicesTest() { testApplication(); }
    QtServices services;
};

}  // namespace

TEST_F(QtServicesTest, NoticeIsPlainTextWithOkOnlyAndNoIconAtItsPlace) {
    // A shared_ptr, because the callback is stored and runs later; its copy of the pointer and the
    // test's own reach the same SeenBox.
    auto seen = std::make_shared<SeenBox>();
    onNextModal([seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // An ASSERT inside a lambda returns from the lambda only. A widget of the wrong type skips
        // the dereference below, and the test goes on to fail its EXPECTs.
        ASSERT_NE(box, nullptr);
        *seen = {box->windowTitle(),     box->text(), box->textFormat(), box->icon(),
                 box->standardButtons(), box->pos()};
        // Closing the box is what lets showNotice return; a test further down shows that a box
        // left open is reported as a failure.
        box->accept();
    });
    // Rich-text markup is passed in to show that it is displayed as literal characters, with
    // Qt::PlainText as the format.
    services.showNotice(nullptr, QStringLiteral("<b>Fichier</b> introuvable."), QPoint(140, 60));
    EXPECT_EQ(seen->caption, QStringLiteral("Scrivane"));
    EXPECT_EQ(seen->text, QStringLiteral("<b>Fichier</b> introuvable."));
    EXPECT_EQ(seen->format, Qt::PlainText);
    EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen->position, QPoint(140, 60));
}

TEST_F(QtServicesTest, ABoxATestForgetsToCloseFailsTheTestInsteadOfWaiting) {
    // EXPECT_NONFATAL_FAILURE passes only if the block produces exactly one nonfatal failure whose
    // message contains "left open". So showNotice must come back on its own when the callback does
    // nothing.
    EXPECT_NONFATAL_FAILURE(
        {
            onNextModal([](QWidget*) {});
            services.showNotice(nullptr, QStringLiteral("Oublié"), QPoint(-1, -1));
        },
        "left open");
}

TEST_F(QtServicesTest, ErrorBoxHasTheErrorIcon) {
    auto seen = std::make_shared<SeenBox>();
    onNextModal([seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen->caption = box->windowTitle();
        seen->icon = box->icon();
        box->accept();
    });
    services.showError(nullptr, QStringLiteral("Disque plein."));
    EXPECT_EQ(seen->caption, QStringLiteral("Scrivane"));
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
}

// Alt+O and Alt+N answer, as in every French program (end to end under a
// window manager); Enter and Escape answer "&Non".
TEST_F(QtServicesTest, QuestionOffersOuiAndNonWithTheirAccelerators) {
    onNextModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QStringList captions;
        for (const QAbstractButton* button : box->buttons())
            captions << button->text();
        EXPECT_EQ(captions, (QStringList{"&Oui", "&Non"}));
        EXPECT_EQ(box->defaultButton()->text(), "&Non");
        EXPECT_EQ(box->escapeButton()->text(), "&Non");
        // Every button must have an accelerator and no two may share one; the lists are joined
        // into the failure message so that the broken captions show.
        const Mnemonics mnemonics = mnemonicsOf(*box);
        EXPECT_TRUE(mnemonics.buttonsWithout.isEmpty())
            << mnemonics.buttonsWithout.join("|").toStdString();
        EXPECT_TRUE(mnemonics.clashes.isEmpty()) << mnemonics.clashes.join("|").toStdString();
        // Clicking "&Oui", the first button in the list, must make askYesNo return true.
        box->buttons().value(0)->click();
    });
    EXPECT_TRUE(services.askYesNo(nullptr, QStringLiteral("Quitter ?"), QPoint(-1, -1)));
}

// A question of several buttons, in the order given, the last the default
// and the escape: the index of the one chosen.
TEST_F(QtServicesTest, ChoiceOffersItsButtonsTheLastByDefault) {
    const QStringList buttons{"&Remplacer", "&Garder les deux", "Annuler"};
    // 1 clicks "&Garder les deux" and expects index 1; -1 presses Escape, which must land on the
    // escape button "Annuler", index 2.
    for (const int clicked : {1, -1}) {
        onNextModal([buttons, clicked](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            QStringList captions;
            for (const QAbstractButton* button : box->buttons())
                captions << button->text();
            EXPECT_EQ(captions, buttons);
            // With no default index passed, both the default button and the escape button are the
            // last one, "Annuler".
            EXPECT_EQ(box->defaultButton()->text(), "Annuler");
            EXPECT_EQ(box->escapeButton()->text(), "Annuler");
            EXPECT_TRUE(mnemonicsOf(*box).clashes.isEmpty());
            if (clicked < 0) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                box->buttons().value(clicked)->click();
            }
        });
        EXPECT_EQ(
            services.askChoice(nullptr, QStringLiteral("Remplacer ?"), buttons, QPoint(-1, -1)),
            clicked < 0 ? 2 : clicked);
    }
}

// A default button other than the last: Escape and the close box still
// press the last.
TEST_F(QtServicesTest, ChoiceTakesTheDefaultItIsGiven) {
    const QStringList buttons{"&Rechiffrer", "En &clair", "Annuler"};
    // 0, 1 and 2 click each button in turn and expect its index; -1 rejects the box and expects 2,
    // the escape button.
    for (const int pressed : {0, 1, 2, -1}) {
        SCOPED_TRACE(pressed);
        onNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            QStringList captions;
            for (const QAbstractButton* button : box->buttons()) {
                captions << button->text();
            }
            EXPECT_EQ(captions, buttons);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Scrivane"));
            // The 0 passed as the last argument to askChoice makes the first button the default,
            // while the escape button stays the last.
            EXPECT_EQ(box->defaultButton()->text(), "&Rechiffrer");
            EXPECT_EQ(box->escapeButton()->text(), "Annuler");
            if (pressed < 0) {
                box->reject();  // the close box
            } else {
                box->buttons().value(pressed)->click();
            }
        });
        EXPECT_EQ(
            services.askChoice(nullptr, QStringLiteral("Rechiffrer ?"), buttons, QPoint(-1, -1), 0),
            pressed < 0 ? 2 : pressed);
    }
}

// What the program builds around the platform's font chooser has no
// accelerator clash with it.
TEST_F(QtServicesTest, FontDialogAcceleratorsDoNotClash) {
    onNextModal([](QWidget* modal) {
        // Checked as a plain QWidget; mnemonicsOf needs no cast to a dialog type.
        const Mnemonics mnemonics = mnemonicsOf(*modal);
        EXPECT_TRUE(mnemonics.buttonsWithout.isEmpty())
            << mnemonics.buttonsWithout.join("|").toStdString();
        EXPECT_TRUE(mnemonics.clashes.isEmpty()) << mnemonics.clashes.join("|").toStdString();
        // FindDirectChildrenOnly picks the dialog's own button box, not one nested deeper among
        // its children.
        auto* buttons = modal->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(buttons, nullptr);
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    // Cancel must give no font at all, not the font that was passed in.
    EXPECT_FALSE(services.fontDialog(nullptr, FontSpec()).has_value());
}

TEST_F(QtServicesTest, StandardButtonsReadInFrench) {
    // This context and source text are the ones under which Qt looks up its standard button
    // captions, so the test passes only when a French catalogue for them is loaded.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
}

TEST_F(QtServicesTest, ClipboardText) {
    services.setClipboardText(QStringLiteral("été"));
    EXPECT_TRUE(services.clipboardHasText());
    EXPECT_EQ(services.clipboardText(), QStringLiteral("été"));
    // Clearing must leave no text at all, so clipboardHasText turns false.
    services.clearClipboard();
    EXPECT_FALSE(services.clipboardHasText());
}

TEST_F(QtServicesTest, SaveDialogAddsTheDefaultExtensionToABareName) {
    onNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Fichiers texte (*.txt)"));
        // A name typed without an extension. The service must add defaultExtension as given,
        // keeping its capitals, which yields "notes.TXT".
        dialog->selectFile(QStringLiteral("notes"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    FileDialogRequest request;
    // The filter alternates descriptions and patterns, separated by '|'; the dialog must show the
    // first description as the one selected.
    request.filter = QStringLiteral("Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*");
    request.defaultExtension = QStringLiteral("TXT");
    // The proposed file "x" in the temporary folder is replaced by the name selected in the
    // callback.
    request.proposedPath = QDir::temp().filePath(QStringLiteral("x"));
    const std::optional<QString> chosen = services.saveFileDialog(nullptr, request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(chosen->endsWith(QStringLiteral("/notes.TXT"))) << chosen->toStdString();
}

// Styles are the case the French catalogue breaks: their names are
// translated ("Gras") while the installed ones are not ("Bold").
TEST_F(QtServicesTest, FontDialogGivesBackAnUnchangedFontAsItWas) {
    // Each pass shows a new dialog, so onNextModal is set again inside the loop. Clicking Ok
    // without touching anything must return every field as it was passed in.
    for (const auto& [bold, italic] : {std::pair{true, false}, {false, true}, {true, true}}) {
        onNextModal([](QWidget* modal) {
            auto* buttons =
                modal->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_NE(buttons, nullptr);
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        FontSpec initial;
        initial.setSize(14);
        initial.bold = bold;
        initial.italic = italic;
        const std::optional<FontSpec> chosen = services.fontDialog(nullptr, initial);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->name, initial.name) << "even when the family is not installed";
        EXPECT_EQ(chosen->size(), 14);
        EXPECT_EQ(chosen->bold, bold);
        EXPECT_EQ(chosen->italic, italic);
        EXPECT_EQ(chosen->color, clWindowText) << "a system colour stays one";
    }
}

TEST_F(QtServicesTest, PathsAreNamedAfterTheProgram) {
    // All three paths derive from the executable's file name: the text file adds ".txt" to it and
    // the settings file adds ".ini".
    const QString exe = services.executablePath();
    EXPECT_TRUE(QFileInfo(exe).isAbsolute());
    EXPECT_TRUE(services.defaultTextPath().endsWith(QFileInfo(exe).fileName() + ".txt"));
    EXPECT_TRUE(services.settingsPath().endsWith(QFileInfo(exe).fileName() + ".ini"));
}
