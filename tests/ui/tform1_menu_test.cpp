// The right-click menu: its entries, when they are enabled, what they do.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <map>

#include "editor/ui/find_dialog.h"
#include "editor/ui/replace_dialog.h"
#include "tform1_fixture.h"

namespace {

// Each clipboard entry used while the clipboard holds no text is expected to show this notice
// once, in the order the entries were used.
const QString kNoClipboardText = "Il n'y a pas de texte dans le Presse-papiers";

// A tool window that closes itself as soon as it is shown.
class ToolStub : public Form {
  public:
    using Form::Form;
    // Counts every FormShow call, so an entry opened twice gives 2.
    int shown = 0;

  protected:
    // Setting mrOk as soon as the window is shown ends a modal show at once, so each trigger
    // returns and a test can run several tool entries in a row.
    void FormShow() override {
        ++shown;
        setModalResult(mrOk);
    }
};

// Each test calls start() before using form; the fixture's services record clipboard, notices and
// print requests, and tests both set and read them.
class MenuTest : public TForm1Test {
  protected:
    // Captions of the enabled entries once the menu has worked out its state.
    QStringList enabledEntries() {
        // The popup handler is what sets each entry's enabled state, so it must run before
        // isEnabled reflects the current text, selection and clipboard.
        form->PopupMenu1Popup();
        QStringList enabled;
        // Separators are skipped, so the list holds only captions, in menu order, ready for
        // QStringList equality.
        for (QAction* action : form->PopupMenu1->actions()) {
            if (!action->isSeparator() && action->isEnabled()) {
                enabled << action->text();
            }
        }
        return enabled;
    }

    // These entries stay enabled with empty, unmodified text and an empty clipboard. Tests insert
    // into a copy of this list, so its order must match the menu's.
    const QStringList always = {"Ouvrir le fichier...",
                                "Sauvegarder sous...",
                                "&Imprimer...",
                                "Calculs sur les dates...",
                                "Calculette Plus...",
                                QString::fromUtf8("G\xC3\xA9n\xC3\xA9rateur de MDP..."),
                                "Quitter"};
};

TEST_F(MenuTest, EntriesInOrderNamedAfterCaptionsWithPictures) {
    start();
    // These members are listed in menu order; comparing them with the collected entries proves
    // that each member is the entry at its place, not just one with the same caption.
    const std::vector<QAction*> members = {form->Annuler1,
                                           form->Couper1,
                                           form->Copier1,
                                           form->Coller1,
                                           form->Supprimer1,
                                           form->Viderlepressepapier1,
                                           form->Slectionnertout1,
                                           form->Chercher1,
                                           form->ChercheretRemplacer1,
                                           form->MinusculesenMajuscules1,
                                           form->Majusculesenminuscules1,
                                           form->Vrificationorthographique1,
                                           form->Ouvrirlefichier1,
                                           form->Sauvegardersous1,
                                           form->Sauvegarderletexte1,
                                           form->Imprimer1,
                                           form->ChiffrerDchiffrerletexte1,
                                           form->Calculssurlesdates1,
                                           form->CalculettePlus1,
                                           form->GnrateurdeMDP1,
                                           form->Quitter1};
    QStringList layout;
    std::vector<QAction*> entries;
    for (QAction* action : form->PopupMenu1->actions()) {
        // A separator is written as "-", so the joined layout checks both the captions and where
        // each group breaks.
        layout << (action->isSeparator() ? "-" : action->text());
        if (!action->isSeparator()) {
            entries.push_back(action);
            // Every entry other than a separator must have a picture; streaming the caption names
            // the entry that fails.
            EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
        }
    }
    EXPECT_EQ(layout.join('|'),
              QString::fromUtf8(
                  "Annuler|-|Couper|Copier|Coller|Supprimer|Vider le presse-papier|-|"
                  "S\xC3\xA9lectionner tout|-|Rechercher...|Rechercher et Remplacer...|-|"
                  "Minuscules en Majuscules|Majuscules en Minuscules|-|"
                  "&V\xC3\xA9rification orthographique|-|Ouvrir le fichier...|"
                  "Sauvegarder sous...|Sauvegarder le fichier|&Imprimer...|-|Chiffrer/D\xC3\xA9"
                  "chiffrer le texte...|-|Calculs sur les dates...|-|Calculette Plus...|-|"
                  "G\xC3\xA9n\xC3\xA9rateur de MDP...|-|Quitter"));
    // Vector equality compares the pointers, so a member bound to the wrong action fails here even
    // when all captions match.
    EXPECT_EQ(entries, members);
    EXPECT_EQ(form->Slectionnertout1->objectName(), "Slectionnertout1");
    EXPECT_EQ(form->GnrateurdeMDP1->objectName(), "GnrateurdeMDP1");
}

TEST_F(MenuTest, EmptyUnmodifiedTextEnablesOnlyFileToolAndQuitEntries) {
    start();
    EXPECT_EQ(enabledEntries(), always);
    // Any clipboard text enables Coller and Vider. Inserting both at index 0 puts Coller first,
    // matching their order in the menu, ahead of the file entries.
    services.clipboard = "x";
    QStringList withClipboard = always;
    withClipboard.insert(0, "Vider le presse-papier");
    withClipboard.insert(0, "Coller");
    EXPECT_EQ(enabledEntries(), withClipboard);
}

TEST_F(MenuTest, SaveEntryFollowsTheModifiedFlagEvenWhenTextIsEmptied) {
    start();
    // Typing and then deleting leaves empty text that is still flagged as modified.
    type("a");
    press(Qt::Key_Backspace);
    ASSERT_EQ(text(), "");
    // Saving follows the modified flag and undo has a step to take back, yet searching stays off
    // because the text is empty.
    EXPECT_TRUE(enabledEntries().contains("Sauvegarder le fichier"));
    EXPECT_TRUE(enabledEntries().contains("Annuler"));
    EXPECT_FALSE(enabledEntries().contains("Rechercher..."));
}

TEST_F(MenuTest, SelectionEnablesEditingAndCaseEntries) {
    start();
    // Loading text enables searching but selects nothing, so cutting and the case entries stay
    // off.
    form->mo->loadText("Bonjour");
    QStringList enabled = enabledEntries();
    EXPECT_TRUE(enabled.contains("Rechercher..."));
    EXPECT_FALSE(enabled.contains("Couper"));
    EXPECT_FALSE(enabled.contains("Minuscules en Majuscules"));
    // select(0, 3) selects the first three characters; any non-empty selection turns on these five
    // entries.
    form->mo->select(0, 3);
    enabled = enabledEntries();
    for (const char* caption : {"Couper", "Copier", "Supprimer", "Minuscules en Majuscules",
                                "Majuscules en Minuscules"}) {
        EXPECT_TRUE(enabled.contains(caption)) << caption;
    }
}

TEST_F(MenuTest, ClipboardEntriesWithoutTextShowTheNoticeAtWindowCorner) {
    start();
    // A known window position makes the notice's place a checkable value.
    form->move(100, 50);
    // The fixture starts with an empty clipboard, so both entries only show the notice and leave
    // the text alone.
    form->Coller1->trigger();
    form->Viderlepressepapier1->trigger();
    EXPECT_EQ(noticeTexts(), (std::vector<QString>{kNoClipboardText, kNoClipboardText}));
    // The notice sits 40 pixels right of and 40 pixels below the frame's top-left corner; the
    // frame includes the title bar.
    EXPECT_EQ(services.notices[0].topLeft, form->frameGeometry().topLeft() + QPoint(40, 40));
    EXPECT_EQ(text(), "");
}

TEST_F(MenuTest, ClipboardEntriesWork) {
    start();
    form->mo->loadText("Bonjour tout le monde");
    // select(0, 8) covers "Bonjour" and its trailing space, which is why the remaining text starts
    // at "tout".
    form->mo->select(0, 8);
    form->Couper1->trigger();
    EXPECT_EQ(text(), "tout le monde");
    EXPECT_EQ(services.clipboard, "Bonjour ");
    // "tout le monde" has 13 characters, so select(13, 0) puts the caret at its end with nothing
    // selected, and the paste appends.
    form->mo->select(13, 0);
    form->Coller1->trigger();
    EXPECT_EQ(text(), "tout le mondeBonjour ");
    form->Viderlepressepapier1->trigger();
    // Emptying the clipboard leaves it with no value at all, not an empty string.
    EXPECT_FALSE(services.clipboard.has_value());
    // The undo still takes back the paste after the clipboard was emptied; no notice appears
    // because the clipboard held text at each use.
    form->Annuler1->trigger();
    EXPECT_EQ(text(), "tout le monde");
    EXPECT_TRUE(services.notices.empty());
}

TEST_F(MenuTest, EditingEntriesDoNothingWhenTheirGuardFails) {
    start();
    form->mo->loadText("Bonjour");
    // A filled clipboard shows whether any cut or copy ran: with no selection and nothing to undo
    // after a load, none may run.
    services.clipboard = "presse";
    for (QAction* entry : {form->Annuler1, form->Couper1, form->Copier1, form->Supprimer1,
                           form->MinusculesenMajuscules1, form->Majusculesenminuscules1}) {
        // Triggering bypasses the enabled state, so these checks show that each handler tests its
        // own guard.
        entry->trigger();
    }
    EXPECT_EQ(text(), "Bonjour");
    EXPECT_EQ(services.clipboard, "presse");
    // The flag staying false shows that no entry touched the text, not even in a way that left it
    // the same.
    EXPECT_FALSE(form->mo->isModified());
    form->mo->loadText("");
    // Select all on empty text selects nothing and shows no notice.
    form->Slectionnertout1->trigger();
    EXPECT_EQ(form->mo->selLength(), 0);
    EXPECT_TRUE(services.notices.empty());
}

TEST_F(MenuTest, SelectAllSelectsEveryCharacterCountingLineBreaksAsTwo) {
    start();
    // The six characters are a, b, CR, LF, c and d, so a full selection has a length of 6 and the
    // line break counts twice.
    form->mo->loadText("ab\r\ncd");
    form->Slectionnertout1->trigger();
    EXPECT_EQ(form->mo->selStart(), 0);
    EXPECT_EQ(form->mo->selLength(), 6);
}

TEST_F(MenuTest, ToolEntriesShowTheirWindowModallyOrNothingWhenAbsent) {
    start();
    ToolStub form2(services), form11(services), form10(services), form12(services);
    // A trigger before any windows are given must show nothing; form2 ending at 1 rather than 2
    // proves it.
    form->ChiffrerDchiffrerletexte1->trigger();  // no windows given yet
    form->setToolWindows(&form2, &form11, &form10, &form12);
    form->ChiffrerDchiffrerletexte1->trigger();
    // The calculator entry is triggered twice, and form11 alone reaches 2, so it is the window
    // bound to that entry.
    form->CalculettePlus1->trigger();
    form->CalculettePlus1->trigger();
    form->Calculssurlesdates1->trigger();
    form->GnrateurdeMDP1->trigger();
    EXPECT_EQ(form2.shown, 1);
    EXPECT_EQ(form11.shown, 2);
    EXPECT_EQ(form10.shown, 1);
    EXPECT_EQ(form12.shown, 1);
    // The main window stays visible after each modal tool window closes.
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MenuTest, QuitClosesTheWindow) {
    start();
    form->Quitter1->trigger();
    // Quitter hides the main window itself, not just the menu.
    EXPECT_FALSE(form->isVisible());
}

// Where the menu opened, closed again.
QPoint menuOpenedAt(TForm1& form) {
    // The menu must already be open; closing it here means each later isVisible check sees a fresh
    // open.
    EXPECT_TRUE(form.PopupMenu1->isVisible());
    const QPoint at = form.PopupMenu1->pos();
    form.PopupMenu1->close();
    return at;
}

// Shift+F10, the desktop's key for a context menu, opens the right-click
// menu at the caret as the Menu key does; F10 alone opens nothing.
TEST_F(MenuTest, ShiftF10AndTheMenuKeyOpenTheMenuAtTheCaret) {
    start();
    form->move(0, 0);
    form->mo->loadText("Bonjour\r\ntout le monde");
    // "Bonjour" plus its line break take 9 positions, so 12 places the caret after the third
    // character of the second line.
    form->mo->select(12, 0);
    const QPoint caret = form->mo->caretRect().center();
    emit form->mo->customContextMenuRequested(caret);  // a right-click there
    const QPoint expected = menuOpenedAt(*form);
    // Only x is checked against the caret's global position; the whole point is then the reference
    // for the keyboard opens.
    EXPECT_EQ(expected.x(), form->mo->viewport()->mapToGlobal(caret).x());

    // Shift+F10 must open the menu at exactly the same point as the open at the caret.
    press(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(menuOpenedAt(*form), expected);
    // The Menu key, as the desktop sends it to the focused widget: a
    // keyboard request at the middle of the input method's caret rectangle.
    const QPoint imCaret = form->mo->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // The event carries the Keyboard reason with both the local and the global point, as the
    // desktop sends it.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, imCaret, form->mo->mapToGlobal(imCaret));
    QApplication::sendEvent(form->mo, &menuKey);
    EXPECT_EQ(menuOpenedAt(*form), expected);

    // F10 alone, Shift+Alt+F10 and Ctrl+F10 must each leave the menu closed; the modifiers are
    // printed if one fails.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::ShiftModifier | Qt::AltModifier,
          Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        press(Qt::Key_F10, modifiers);
        EXPECT_FALSE(form->PopupMenu1->isVisible()) << modifiers.toInt();
    }
    // None of the key presses reached the text.
    EXPECT_EQ(text(), "Bonjour\r\ntout le monde");
}

// How any menu draws an action: the style option it gives the action.
class MenuProbe : public QMenu {
  public:
    using QMenu::initStyleOption;
};

// A QAction can sit in several widgets, so adding it to a throwaway menu leaves PopupMenu1 as it
// was. The style option shows the drawn text and check state without painting.
QStyleOptionMenuItem drawnAs(QAction* action) {
    MenuProbe probe;
    probe.addAction(action);
    QStyleOptionMenuItem option;
    probe.initStyleOption(&option, action);
    return option;
}

// An entry with a key shows it at its right, after a tab, as menus do; the
// caption itself is unchanged, and the key still runs through the window's
// key handler alone: the entry's action is never triggered by it.
TEST_F(MenuTest, EntriesShowTheirKeysAtTheRight) {
    start();
    form->mo->loadText("Bonjour");
    // Only these three entries show a key; every other entry must be drawn with its caption alone.
    const std::map<QAction*, QKeySequence> keys = {
        {form->Chercher1, QKeySequence(Qt::SHIFT | Qt::Key_F3)},
        {form->ChercheretRemplacer1, QKeySequence(Qt::Key_F4)},
        {form->Imprimer1, QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    for (QAction* action : form->PopupMenu1->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const auto key = keys.find(action);
        const QString shown =
            key == keys.end()
                ? action->text()
                : action->text() + '\t' + key->second.toString(QKeySequence::NativeText);
        EXPECT_EQ(drawnAs(action).text, shown);
        // The tab comes from the menu drawing the shortcut, never from the caption itself.
        EXPECT_FALSE(action->text().contains('\t'));
    }
    // The spies count triggered signals; the keys must open the dialogs and start printing without
    // firing these actions.
    QSignalSpy find(form->Chercher1, &QAction::triggered);
    QSignalSpy replace(form->ChercheretRemplacer1, &QAction::triggered);
    press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_TRUE(form->FindDialog1->isVisible());
    press(Qt::Key_F4);
    EXPECT_TRUE(form->ReplaceDialog1->isVisible());
    QSignalSpy print(form->Imprimer1, &QAction::triggered);
    // A nullopt answer cancels the print, so Ctrl+P only records one request.
    services.printAnswers.push_back(std::nullopt);
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(services.printRequests.size(), 1u);
    // The sum is zero although all three effects happened, so none of the actions fired.
    EXPECT_EQ(find.count() + replace.count() + print.count(), 0);
}

// Spell checking is on or off: the menu draws a check box for it, which a
// style draws only for an entry without a picture (with one, only a faint
// frame around the picture tells the state).
TEST_F(MenuTest, SpellCheckingShowsItsStateAsACheckMark) {
    start();
    QAction* spelling = form->Vrificationorthographique1;
    // With the action's signals blocked, setChecked changes only the checked state, and no slot
    // connected to the action runs.
    const QSignalBlocker noDictionaryHere(spelling);  // only the state is looked at
    spelling->setChecked(true);
    QStyleOptionMenuItem option = drawnAs(spelling);
    // QMenu gives NonExclusive to a checkable action that is not in an exclusive group.
    EXPECT_EQ(option.checkType, QStyleOptionMenuItem::NonExclusive);
    EXPECT_TRUE(option.checked);
    // The option carries no picture, which lets the style draw the check box.
    EXPECT_TRUE(option.icon.isNull());
    spelling->setChecked(false);
    EXPECT_FALSE(drawnAs(spelling).checked);
    // Every other entry keeps its picture.
    for (QAction* action : form->PopupMenu1->actions()) {
        if (!action->isSeparator() && action != spelling) {
            EXPECT_FALSE(drawnAs(action).icon.isNull()) << action->text().toStdString();
        }
    }
}

}  // namespace
