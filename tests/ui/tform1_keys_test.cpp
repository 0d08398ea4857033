// The function keys of the main window.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QWheelEvent>

#include "tform1_fixture.h"

namespace {

class KeysTest : public TForm1Test {};

// Everything a key could change, to see that some keys change nothing.
struct Snapshot {
    // The defaulted == compares every field, so a key that changes anything at all fails one
    // comparison.
    std::string text;
    FontSpec font;
    TColor background;
    QString coulFont, coulFd;
    bool topmost;
    // Counts of recorded calls, not their contents: any new notice, error, shell open or font
    // request shows up.
    size_t notices, errors, shellOpened, fontRequests;
    int beeps;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const TForm1& form, const FakeServices& services) {
    return {form.mo->text(),
            form.mo->fontSpec(),
            form.mo->background(),
            form.CoulFont->text(),
            form.CoulFd->text(),
            form.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
            services.notices.size(),
            services.errors.size(),
            services.shellOpened.size(),
            services.fontRequests.size(),
            services.beeps};
}

struct DeadKey {
    int key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(KeysTest, KeysWithoutCommandChangeNothing) {
    start();
    form->mo->loadText("Bonjour");
    const Snapshot before = snapshot(*form, services);
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Keys and modifiers with no command; each press is compared with the snapshot taken before
    // the first one.
    const DeadKey keys[] = {{Qt::Key_F1, Qt::ShiftModifier},
                            {Qt::Key_F1, Qt::AltModifier},
                            {Qt::Key_F1, ctrl},
                            {Qt::Key_F2, Qt::AltModifier},
                            {Qt::Key_F5, Qt::AltModifier},
                            {Qt::Key_F5, Qt::ShiftModifier},
                            {Qt::Key_F6, ctrl},
                            {Qt::Key_F7, ctrl},
                            {Qt::Key_F8, ctrl},
                            {Qt::Key_F9, ctrl},
                            {Qt::Key_F10, Qt::NoModifier},
                            {Qt::Key_F10, ctrl},
                            {Qt::Key_F11, ctrl},
                            {Qt::Key_F12, ctrl},
                            {Qt::Key_F12, Qt::AltModifier}};
    for (const DeadKey& key : keys) {
        press(key.key, key.modifiers);
        // Qt's function-key codes are consecutive, so Key_F10 - Key_F1 + 1 gives 10 for the
        // message.
        EXPECT_EQ(snapshot(*form, services), before)
            << "key F" << key.key - Qt::Key_F1 + 1 << " modifiers " << key.modifiers.toInt();
    }
}

TEST_F(KeysTest, F1OpensTheGuideBesideTheProgramOrSaysWhy) {
    start();
    const QString guide = services.folder() + "/Aide Scrivane v480.chm";
    // First press: no file, so a notice and no shell open. After the file is written, it opens.
    // With shellOpenResult false the next press opens it again and adds a second notice.
    press(Qt::Key_F1);
    EXPECT_EQ(noticeTexts(), std::vector<QString>{guide + " introuvable."});
    EXPECT_TRUE(services.shellOpened.empty());
    writeBytes(guide, "chm");
    press(Qt::Key_F1);
    EXPECT_EQ(services.shellOpened, std::vector<QString>{guide});
    services.shellOpenResult = false;
    press(Qt::Key_F1);
    EXPECT_EQ(noticeTexts().back(), "Impossible d'afficher le fichier " + guide);
    EXPECT_EQ(services.notices.size(), 2u);
}

// An installed program lives in <prefix>/bin and its guide in
// <prefix>/share/scrivane; a guide beside the program still comes first.
TEST_F(KeysTest, F1FallsBackToTheInstalledGuide) {
    QDir(services.folder()).mkpath("bin");
    QDir(services.folder()).mkpath("share/scrivane");
    // The program path sits under bin, so the guide is looked for beside it first, then under
    // share.
    services.exePath = services.folder() + "/bin/scrivane";
    start();
    const QString beside = services.folder() + "/bin/Aide Scrivane v480.chm";
    const QString installed = services.folder() + "/share/scrivane/Aide Scrivane v480.chm";
    press(Qt::Key_F1);
    EXPECT_EQ(noticeTexts(), std::vector<QString>{beside + " introuvable."});
    writeBytes(installed, "chm");
    press(Qt::Key_F1);
    writeBytes(beside, "chm");
    press(Qt::Key_F1);
    // The installed guide was used while the one beside the program was missing; once that one
    // exists, it wins.
    EXPECT_EQ(services.shellOpened, (std::vector<QString>{installed, beside}));
    EXPECT_EQ(services.notices.size(), 1u);
}

TEST_F(KeysTest, CtrlF2OpensTheHelpNamedAfterTheProgram) {
    start();
    const QString help = services.folder() + "/scrivane.chm";
    press(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(noticeTexts(), std::vector<QString>{help + " introuvable."});
    writeBytes(help, "chm");
    services.shellOpenResult = false;
    press(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(services.shellOpened, std::vector<QString>{help});
    EXPECT_EQ(noticeTexts().back(), "Impossible d'afficher le fichier " + help);
    // The text stays empty: Ctrl+F2 only opens the help.
    EXPECT_EQ(text(), "");  // Ctrl+F2 writes no date
}

TEST_F(KeysTest, F2ReplacesTheSelectionByTheShortDate) {
    start();
    form->mo->loadText("Le XX.");
    // Selects the two X characters at offset 3. F2 replaces them with ten characters, and the
    // caret ends at 3 + 10 = 13, right after them.
    form->mo->select(3, 2);
    press(Qt::Key_F2);
    EXPECT_EQ(text(), "Le 06/12/2026.");
    EXPECT_TRUE(form->mo->isModified());
    EXPECT_EQ(form->mo->selStart(), 13);
    press(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(text(), "Le 06/12/2026.");
}

// On a background of none of the cycle's colours, so no step is skipped.
TEST_F(KeysTest, F5SixteenTimesFromSixteenPassesBlackAndEndsOnWhite) {
    // The index is set before the window shows, as restored settings would be. F5 then wraps from
    // 16 to 1 (black), then 2, and after 14 more presses reaches 16 (white).
    create().CoulFont->setText("16");
    start();
    const TColor background = rgbColor(0, 0, 127);
    form->mo->setBackground(background);
    press(Qt::Key_F5);
    EXPECT_EQ(form->CoulFont->text(), "1");
    EXPECT_EQ(form->mo->fontSpec().color, rgbColor(0, 0, 0));
    press(Qt::Key_F5);
    EXPECT_EQ(form->mo->fontSpec().color, rgbColor(128, 0, 0));
    for (int i = 3; i <= 16; ++i) {
        press(Qt::Key_F5);
    }
    EXPECT_EQ(form->CoulFont->text(), "16");
    EXPECT_EQ(form->mo->fontSpec().color, rgbColor(255, 255, 255));
    EXPECT_EQ(form->mo->background(), background);
    EXPECT_TRUE(form->CoulFd->text().isEmpty());
}

// Black text (the desktop's text colour here) on the first Ctrl+F5 would
// vanish; white on white after sixteen of each. Such a step moves on.
TEST_F(KeysTest, ColourStepsNeverGiveTheTextItsBackgroundsColour) {
    start();
    // Preconditions on the desktop palette; the skips traced below rely on black text on white.
    ASSERT_EQ(QApplication::palette().color(QPalette::Text), QColor(Qt::black));
    ASSERT_EQ(QApplication::palette().color(QPalette::Base), QColor(Qt::white));
    // Step 1 of Ctrl+F5 would be black behind black text, so the cycle moves on to 2.
    press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(form->CoulFd->text(), "2");
    EXPECT_EQ(form->mo->background(), rgbColor(128, 0, 0));
    for (int i = 0; i < 16; ++i) {
        press(Qt::Key_F5);
        EXPECT_NE(form->mo->fontSpec().color, form->mo->background()) << "F5 " << i;
        press(Qt::Key_F5, Qt::ControlModifier);
        EXPECT_NE(form->mo->fontSpec().color, form->mo->background()) << "Ctrl+F5 " << i;
    }
    // From a white background, F5 from 15 passes white and lands on black.
    form->CoulFont->setText("15");
    // The caption and FontColorIndex are set together. F5 then tries 16, which is white on a white
    // background, skips it and wraps to 1, black.
    form->FontColorIndex = 15;
    form->mo->setBackground(rgbColor(255, 255, 255));
    press(Qt::Key_F5);
    EXPECT_EQ(form->CoulFont->text(), "1");
    EXPECT_EQ(form->mo->fontSpec().color, rgbColor(0, 0, 0));
}

// Under text of none of the cycle's colours, so no step is skipped.
TEST_F(KeysTest, CtrlF5ChangesOnlyTheBackground) {
    start();
    // Text colour off the cycle, so both Ctrl+F5 presses land on steps 1 and 2 without a skip.
    FontSpec offCycle = form->mo->fontSpec();
    offCycle.color = rgbColor(0, 0, 127);
    form->mo->setFontSpec(offCycle);
    const FontSpec font = form->mo->fontSpec();
    press(Qt::Key_F5, Qt::ControlModifier);
    press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(form->CoulFd->text(), "2");
    EXPECT_EQ(form->mo->background(), rgbColor(128, 0, 0));
    EXPECT_EQ(form->mo->fontSpec(), font);
    // The text-colour caption stays empty: Ctrl+F5 never touches the font index.
    EXPECT_TRUE(form->CoulFont->text().isEmpty());
}

TEST_F(KeysTest, NegativeStoredIndexChangesOnlyTheCaption) {
    // The first F5 only moves -1 to 0 in the caption and leaves the font as it was. The second
    // reaches 1, black.
    create().CoulFont->setText("-1");
    start();
    const FontSpec font = form->mo->fontSpec();
    press(Qt::Key_F5);
    EXPECT_EQ(form->CoulFont->text(), "0");
    EXPECT_EQ(form->mo->fontSpec(), font);
    press(Qt::Key_F5);
    EXPECT_EQ(form->mo->fontSpec().color, rgbColor(0, 0, 0));
}

TEST_F(KeysTest, F6AndF7ToggleBoldAndItalicKeepingOtherStyles) {
    start();
    FontSpec font = form->mo->fontSpec();
    // Underline is set beforehand to show that F6 and F7 leave the other styles alone.
    font.underline = true;
    form->mo->setFontSpec(font);
    press(Qt::Key_F6);
    press(Qt::Key_F7);
    EXPECT_TRUE(form->mo->fontSpec().bold);
    EXPECT_TRUE(form->mo->fontSpec().italic);
    EXPECT_TRUE(form->mo->fontSpec().underline);
    press(Qt::Key_F6);
    EXPECT_FALSE(form->mo->fontSpec().bold);
    EXPECT_TRUE(form->mo->fontSpec().italic);
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(KeysTest, F8AndF9StepOnePointWithoutBoundAtZero) {
    start();
    FontSpec font = form->mo->fontSpec();
    // From size 1, two F8 give -1, and three F9 then give 2. There is no lower bound and no beep.
    font.setSize(1);
    form->mo->setFontSpec(font);
    press(Qt::Key_F8);
    press(Qt::Key_F8);
    EXPECT_EQ(form->mo->fontSpec().size(), -1);
    press(Qt::Key_F9);
    press(Qt::Key_F9);
    press(Qt::Key_F9);
    EXPECT_EQ(form->mo->fontSpec().size(), 2);
    EXPECT_EQ(services.beeps, 0);
}

// The wheel with Ctrl is F9 (away from the user) and F8 (towards), notch by
// notch, so the size is kept in the settings as theirs is; a touchpad's half
// notches add up; without Ctrl the wheel scrolls.
TEST_F(KeysTest, CtrlWheelStepsTheFontSizeAsF8AndF9Do) {
    start();
    std::string lines;
    for (int i = 0; i < 200; ++i) {
        lines += "ligne\r\n";
    }
    form->mo->loadText(lines);
    const int size = form->mo->fontSpec().size();
    // Sends a wheel event to the viewport with a vertical angle delta; 120 is one notch, positive
    // away from the user.
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        const QPointF at(20, 20);
        QWheelEvent event(at, form->mo->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->mo->viewport(), &event);
    };
    wheel(120);
    wheel(120);
    EXPECT_EQ(form->mo->fontSpec().size(), size + 2);
    press(Qt::Key_F8);
    wheel(-120);
    EXPECT_EQ(form->mo->fontSpec().size(), size);
    // The two half notches add up to one step, so the size grows only after the second one.
    wheel(60);  // half a notch: nothing yet
    EXPECT_EQ(form->mo->fontSpec().size(), size);
    wheel(60);
    EXPECT_EQ(form->mo->fontSpec().size(), size + 1);
    EXPECT_EQ(form->mo->firstVisibleRow(), 0);
    // Without Ctrl the same event scrolls the 200 loaded lines and leaves the size alone.
    wheel(-120, Qt::NoModifier);
    EXPECT_GT(form->mo->firstVisibleRow(), 0);
    EXPECT_EQ(form->mo->fontSpec().size(), size + 1);
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(KeysTest, F9PastTheLargestSizeBeepsAndSetsTen) {
    start();
    FontSpec font = form->mo->fontSpec();
    // Bold is set to show that the fallback to size 10 keeps the style.
    font.setSize(1638);
    font.bold = true;
    form->mo->setFontSpec(font);
    press(Qt::Key_F9);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(form->mo->fontSpec().size(), 10);
    EXPECT_TRUE(form->mo->fontSpec().bold);
}

// A text area that refuses every font, as a failing font engine would.
class RefusingForm : public TForm1 {
  public:
    using TForm1::TForm1;
    int refusals = 0;

  protected:
    // Refuses only the first call; later calls reach the real applyFont, so the fallback that
    // follows a refusal can take effect.
    bool applyFont(const FontSpec& font) override {
        ++refusals;
        if (refusals == 1) {
            return false;
        }
        return TForm1::applyFont(font);
    }
};

TEST_F(KeysTest, StyleThatCannotBeAppliedBeepsAndClearsEveryStyle) {
    // The form is replaced before create, so the override is in place for every font change in the
    // test.
    form = std::make_unique<RefusingForm>(services);
    form->create();
    FontSpec font = form->mo->fontSpec();
    font.italic = font.underline = font.strikeOut = true;
    form->mo->setFontSpec(font);
    start();
    press(Qt::Key_F6);
    EXPECT_EQ(services.beeps, 1);
    const FontSpec after = form->mo->fontSpec();
    EXPECT_FALSE(after.bold || after.italic || after.underline || after.strikeOut);
    // Every style is cleared, but the size is kept.
    EXPECT_EQ(after.size(), font.size());
}

TEST_F(KeysTest, SizeThatCannotBeAppliedBeepsAndSetsTen) {
    form = std::make_unique<RefusingForm>(services);
    form->create();
    FontSpec font = form->mo->fontSpec();
    font.setSize(20);
    form->mo->setFontSpec(font);
    start();
    press(Qt::Key_F8);
    EXPECT_EQ(services.beeps, 1);
    // The refused size falls back to 10, with one beep.
    EXPECT_EQ(form->mo->fontSpec().size(), 10);
}

TEST_F(KeysTest, F11FontDialogStartsFromTheTextFontAndAppliesOnlyOnConfirm) {
    start();
    FontSpec chosen;
    chosen.name = "DejaVu Sans Mono";
    chosen.setSize(14);
    chosen.strikeOut = true;
    chosen.color = rgbColor(0, 0, 255);
    // The first dialog is cancelled and the font stays. The second applies `chosen` both to the
    // text and to FontDialog1.Font. The first request shows that the dialog starts from the text's
    // font.
    services.fontAnswers = {std::nullopt, chosen};
    const FontSpec original = form->mo->fontSpec();
    press(Qt::Key_F11);
    EXPECT_EQ(form->mo->fontSpec(), original);
    press(Qt::Key_F11);
    EXPECT_EQ(form->mo->fontSpec(), chosen);
    EXPECT_EQ(form->FontDialog1.Font, chosen);
    ASSERT_EQ(services.fontRequests.size(), 2u);
    EXPECT_EQ(services.fontRequests[0], original);
}

TEST_F(KeysTest, F12TwiceLeavesTheWindowAsItWas) {
    // Written before start so the text loads as "jour"; "Bon" is then typed at the start, giving
    // "Bonjour".
    writeBytes(services.textPath, "jour");
    start();
    type("Bon");
    form->setGeometry(120, 80, 500, 400);
    const QRect geometry = form->geometry();
    // Changing window flags hides a Qt widget, so after each press the test checks that the window
    // is visible again, with the same geometry and `mo` focused.
    press(Qt::Key_F12);
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->geometry(), geometry);
    press(Qt::Key_F12);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->geometry(), geometry);
    EXPECT_EQ(text(), "Bonjour");
    EXPECT_TRUE(form->mo->isModified());
    EXPECT_EQ(QApplication::focusWidget(), form->mo);
}

// Restores a checked stay-on-top state at show, as the settings store does.
struct CheckedRestore : FormHooks {
    // Sets the checkbox before the first show, as a settings restore does, and counts how often it
    // is called.
    void beforeShow(Form& window) override {
        ++shows;
        static_cast<TForm1&>(window).CheckBox1->setChecked(true);
    }
    int shows = 0;
};

TEST_F(KeysTest, RestoredCheckedStateMakesTheWindowTopmostFromTheStart) {
    writeBytes(services.textPath, "texte");
    CheckedRestore restore;
    create().setHooks(&restore);
    start();
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form->isVisible());
    // The hook ran once, and the checked state made the window stay on top without hiding it.
    EXPECT_EQ(restore.shows, 1);
    EXPECT_EQ(text(), "texte");
    // `restore` lives on the stack and is destroyed before the fixture's destructor calls
    // destroyForm, so the form must not keep a pointer to it.
    form->setHooks(nullptr);
}

}  // namespace
